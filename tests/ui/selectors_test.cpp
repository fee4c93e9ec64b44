/*
 * Drives the checkbox, switch, segmented control and text fields through simulated ImGui frames,
 * and checks both the caller's variable and what the item log recorded. The tests hand the harness
 * a lambda that it runs once per frame, so counters captured by the lambda add up over frames.
 * What find() returns belongs to the latest frame, because the log is cleared at the start of each
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui_harness/ui_harness.h"
#include "widgets/fields.h"
#include "widgets/selectors.h"

namespace vd::kit {
namespace {

TEST(Checkbox, TogglesOncePerClickAndIsChangedOnlyInThatFrame) {
    // The checkbox and the on/off switch behave alike.
    for (auto* widget : {&checkbox, &toggle_switch}) {
        test::UiHarness ui;
        bool checked = false;
        int changed = 0;
        const auto draw = [&] {
            if (widget(checked, "Tonen").changed) ++changed;
        };
        // click() draws four frames (layout, hover, press, release), so a count of 1 means that
        // one of the four reported the change.
        ASSERT_TRUE(ui.click("Tonen", draw));
        EXPECT_TRUE(checked);
        EXPECT_EQ(changed, 1);
        // Two frames without new input: a flag that stayed set would bring the count to 3.
        ui.frames(2, draw);
        EXPECT_EQ(changed, 1);
        ASSERT_TRUE(ui.click("Tonen", draw));
        EXPECT_FALSE(checked);
        EXPECT_EQ(changed, 2);
        // One more frame, so that the record comes from a draw that began with the new value.
        ui.frame(draw);
        EXPECT_EQ(ui.find("Tonen")->selected, false);
        // Set without a click: the widget must show the caller's variable and keep no state of its
        // own.
        checked = true;
        ui.frame(draw);
        EXPECT_EQ(ui.find("Tonen")->selected, true);
    }
}

TEST(Checkbox, PressWithoutReleaseDoesNotToggle) {
    test::UiHarness ui;
    bool checked = false;
    const auto draw = [&] { checkbox(checked, "Vast"); };
    ui.frame(draw);
    const ItemRecord* item = ui.find("Vast");
    ASSERT_NE(item, nullptr);
    // The position is read before the next frame clears the log that `item` points into.
    ui.move_mouse(ImVec2(item->min.x + 5.0f, item->min.y + 5.0f));
    ui.frame(draw);
    ui.set_mouse_button(0, true);
    ui.frames(2, draw);
    EXPECT_FALSE(checked);
    ui.set_mouse_button(0, false);
    ui.frame(draw);
    EXPECT_TRUE(checked);
}

TEST(SegmentedControl, ChoosingAnotherSegmentReportsIt) {
    test::UiHarness ui;
    unsigned index = 0;
    int changes = 0;
    const std::vector<std::string_view> labels = {"Licht", "Donker", "Systeem"};
    const auto draw = [&] {
        if (segmented_control(index, labels)) ++changes;
    };
    ASSERT_TRUE(ui.click("Donker", draw));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(changes, 1);
    ui.frame(draw);
    EXPECT_EQ(ui.find("Donker")->selected, true);
    EXPECT_EQ(ui.find("Licht")->selected, false);
    ASSERT_TRUE(ui.click("Donker", draw));  // the chosen one again: no change
    EXPECT_EQ(changes, 1);
    // With no segments there is nothing to choose, so even an index out of range must report no
    // change.
    unsigned none = 7;  // matches no segment
    const std::vector<std::string_view> empty;
    ui.frame([&] { EXPECT_FALSE(segmented_control(none, empty)); });
}

TEST(SegmentLayout, NaturalCompressedAndAtLeast18) {
    test::UiHarness ui;
    ui.frame([] {
        const std::vector<std::string_view> labels = {"Eerste keuze", "Tweede keuze", "Derde keuze"};
        const SegmentLayout natural = segment_layout(labels, 2000.0f);
        EXPECT_FALSE(natural.compressed);
        EXPECT_EQ(natural.font_size, 13.0f);
        const std::vector<float> widths = segment_widths(labels, 13.0f);
        for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_FLOAT_EQ(natural.widths[i], widths[i] + 22.0f);

        // Three segments of at least 18 need 54, so the minimum width wins over the 30 that is
        // available.
        const SegmentLayout tight = segment_layout(labels, 30.0f);
        EXPECT_TRUE(tight.compressed);
        EXPECT_EQ(tight.font_size, 11.0f);
        for (const float w : tight.widths) EXPECT_EQ(w, 18.0f);
    });
}

TEST(TextField, TypedTextLandsInTheCallersString) {
    test::UiHarness ui;
    std::string name;
    std::string query;
    const auto draw = [&] {
        text_field("naam", name, "Naam");
        search_field("zoek", query, "Zoeken");
    };
    ASSERT_TRUE(ui.type_text("naam", "Keuken", draw));
    EXPECT_EQ(name, "Keuken");
    // The click inside type_text() moves the focus to the second field before the text is queued.
    ASSERT_TRUE(ui.type_text("zoek", "lamp", draw));
    EXPECT_EQ(query, "lamp");
}

}  // namespace
}  // namespace vd::kit
