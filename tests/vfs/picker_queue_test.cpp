/*
 * Runs file pickers against a scripted dialog and checks what ends up in the queue.
 * open_file_picker shows the dialog and, when a path comes back, stores it in picker_queue() under
 * the caller's tag; take_picked_file later removes the oldest entry with that tag. A save picker
 * bypasses the queue and returns its path directly. The queue is reached through a free function
 * and shared by the tests, so the fixture empties it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "vfs/picker_queue.h"

namespace vd {
namespace {

class PickerQueueTest : public ::testing::Test {
protected:
    void SetUp() override { picker_queue().clear(); }
    void TearDown() override { picker_queue().clear(); }
    // googletest builds a new fixture object per test, so answers and shown start fresh each time.
    // Answers are used up in order, one per dialog, and a nullopt answer plays a cancelled dialog.
    ScriptedFileDialog dialog;
};

TEST_F(PickerQueueTest, EachTagIsTakenByItsOwnTakerWhateverTheOrder) {
    dialog.answers = {"/tmp/a.velduran", "/tmp/b.png"};
    open_file_picker(dialog, "open", "Open", {});
    open_file_picker(dialog, "plan_bg", "Achtergrond", {});
    EXPECT_EQ(take_picked_file("plan_bg"), "/tmp/b.png");
    EXPECT_EQ(take_picked_file("open"), "/tmp/a.velduran");
    // The take above removed the only "open" entry, so asking again finds nothing.
    EXPECT_EQ(take_picked_file("open"), std::nullopt);
}

TEST_F(PickerQueueTest, TwoResultsOfOneTagComeOldestFirstAndOthersKeepTheirOrder) {
    dialog.answers = {"1", "x", "2", "y"};
    open_file_picker(dialog, "scan", "", {});
    open_file_picker(dialog, "trik", "", {});
    open_file_picker(dialog, "scan", "", {});
    open_file_picker(dialog, "trik", "", {});
    EXPECT_EQ(take_picked_file("scan"), "1");
    // The queue held 1, x, 2, y. Taking "scan" removes index 0 and the rest close up as x, 2, y;
    // an ASSERT, because the next lines index into the queue.
    ASSERT_EQ(picker_queue().size(), 3u);
    EXPECT_EQ(picker_queue()[0].path, "x");
    EXPECT_EQ(picker_queue()[1].path, "2");
    EXPECT_EQ(take_picked_file("scan"), "2");
    EXPECT_EQ(take_picked_file("trik"), "x");
}

TEST_F(PickerQueueTest, ACancelledDialogQueuesNothing) {
    dialog.answers = {std::nullopt};
    open_file_picker(dialog, "open", "Open", {});
    EXPECT_TRUE(picker_queue().empty());
    EXPECT_EQ(take_picked_file("open"), std::nullopt);
    // Tags are compared byte for byte.
    picker_queue().push_back({"open", "/p"});
    EXPECT_EQ(take_picked_file("Open"), std::nullopt);
    EXPECT_EQ(take_picked_file("open "), std::nullopt);
}

TEST_F(PickerQueueTest, TheDialogGetsTitleFiltersAndModeAsGiven) {
    dialog.answers = {"/x"};
    open_file_picker(dialog, "logo_project", "",
                     {{"Afbeelding", {"png", "jpg"}}, {"Geen Nederlandse tekst van een sleutel", {"*"}}});
    // Must stop the test on failure, since shown[0] is bound to a reference next.
    ASSERT_EQ(dialog.shown.size(), 1u);
    const FileDialogSpec& spec = dialog.shown[0];
    EXPECT_EQ(spec.mode, FileDialogMode::Open);
    EXPECT_TRUE(spec.title.empty());  // the dialog keeps its own title
    ASSERT_EQ(spec.filters.size(), 2u);
    EXPECT_EQ(spec.filters[0].name, "Afbeelding");  // Dutch is current
    EXPECT_EQ(spec.filters[0].extensions, (std::vector<std::string>{"png", "jpg"}));
    EXPECT_EQ(spec.filters[1].name, "Geen Nederlandse tekst van een sleutel");
}

TEST_F(PickerQueueTest, SavePickerReturnsThePathWithOneFilterAndTheProposedName) {
    dialog.answers = {"/home/u/zekeringlijst.csv", std::nullopt};
    EXPECT_EQ(save_file_picker(dialog, {"CSV", {"csv"}}, "zekeringlijst.csv"), "/home/u/zekeringlijst.csv");
    // The second answer is nullopt: a cancelled save gives no path, yet its dialog still counts in
    // shown below.
    EXPECT_EQ(save_file_picker(dialog, {"SVG", {"svg"}}, "blad.svg"), std::nullopt);
    ASSERT_EQ(dialog.shown.size(), 2u);
    EXPECT_EQ(dialog.shown[0].mode, FileDialogMode::Save);
    EXPECT_TRUE(dialog.shown[0].title.empty());
    EXPECT_EQ(dialog.shown[0].file_name, "zekeringlijst.csv");
    ASSERT_EQ(dialog.shown[0].filters.size(), 1u);
    EXPECT_TRUE(picker_queue().empty());  // a save picker queues nothing
}

TEST_F(PickerQueueTest, PurposesHaveTheirTitlesAndFilters) {
    const auto import = picker_purpose("import");
    ASSERT_TRUE(import);
    EXPECT_EQ(import->title, "Importeren vanuit bestand");
    ASSERT_EQ(import->filters.size(), 2u);
    // The number of extensions is pinned, so adding or dropping an import format means changing it
    // here too.
    EXPECT_EQ(import->filters[0].extensions.size(), 15u);
    EXPECT_EQ(import->filters[1].extensions, std::vector<std::string>{"*"});
    const auto open = picker_purpose("open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->filters[0].extensions, (std::vector<std::string>{"velduran", "quorintabe"}));
    const auto logo = picker_purpose("logo_installer");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->filters[0].name, "Afbeelding");
    // An unknown purpose gives an empty result, so callers have to test it before use.
    EXPECT_FALSE(picker_purpose("onbekend"));
}

}  // namespace
}  // namespace vd
