/*
 * Checks the UI harness itself through small draw callbacks. A callback submits an ImGui widget
 * and then notes it under a label; click, type_text and find look it up by that label in what was
 * drawn. The callbacks capture counters and strings by reference, so the effect of a simulated
 * input can be read from the test's own variables once the harness call returns.
 */
#include "ui_harness/ui_harness.h"

#include <gtest/gtest.h>

#include <imgui_stdlib.h>

#include <string>

namespace vd::test {
namespace {

TEST(UiHarness, ClickOnAButtonReachesTheCallerInOneCall) {
    UiHarness ui;
    int saved = 0;
    int cancelled = 0;
    const auto draw = [&] {
        if (ImGui::Button("Opslaan")) ++saved;
        kit::note_last_item("Opslaan");
        if (ImGui::Button("Annuleren")) ++cancelled;
        kit::note_last_item("Annuleren");
    };
    ASSERT_TRUE(ui.click("Opslaan", draw));
    // No extra frame is drawn here: the one click call has already run the frames that press and
    // release the button.
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(cancelled, 0);
    ASSERT_TRUE(ui.click("Annuleren", draw));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST(UiHarness, IdSuffixIsNotPartOfTheLabel) {
    UiHarness ui;
    int first = 0;
    int second = 0;
    const auto draw = [&] {
        if (ImGui::Button("Wissen##kring")) ++first;
        kit::note_last_item("Wissen##kring");
        if (ImGui::Button("Wissen alles##punt")) ++second;
        kit::note_last_item("Wissen alles##punt");
    };
    // "Wissen alles" begins with the same word, so second staying 0 shows that the whole shown
    // text must match, not just its start.
    ASSERT_TRUE(ui.click("Wissen", draw));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(ui.click("Wissen##kring", draw));  // matched on the shown text only
}

TEST(UiHarness, MissingLabelIsReportedAndNothingIsClicked) {
    UiHarness ui;
    int saved = 0;
    const auto draw = [&] {
        if (ImGui::Button("Opslaan")) ++saved;
        kit::note_last_item("Opslaan");
        if (ImGui::Button("Niet genoteerd")) ++saved;  // never noted: cannot be found
    };
    EXPECT_FALSE(ui.click("Openen", draw));
    EXPECT_FALSE(ui.click("opslaan", draw));  // exact text
    EXPECT_FALSE(ui.click("Niet genoteerd", draw));
    EXPECT_FALSE(ui.type_text("Naam", "abc", draw));
    // Both buttons raise the same counter, so 0 rules out a stray press in any of the calls above.
    EXPECT_EQ(saved, 0);
}

TEST(UiHarness, TypedTextReachesTheString) {
    UiHarness ui;
    std::string name;
    std::string street = "Kerkstraat";
    const auto draw = [&] {
        ImGui::InputText("Naam", &name);
        kit::note_last_item("Naam");
        ImGui::InputText("Straat", &street);
        kit::note_last_item("Straat");
    };
    // The accented capital takes two bytes in UTF-8, so equality also shows that multi-byte
    // characters arrive whole.
    ASSERT_TRUE(ui.type_text("Naam", "Élise Dubois", draw));
    EXPECT_EQ(name, "Élise Dubois");
    EXPECT_EQ(street, "Kerkstraat");
    // Typing goes on where the cursor is: at the end of the text.
    ASSERT_TRUE(ui.type_text("Straat", " 12", draw));
    EXPECT_EQ(street, "Kerkstraat 12");
    EXPECT_EQ(name, "Élise Dubois");
}

TEST(UiHarness, KeyPressLastsOneFrame) {
    UiHarness ui;
    std::vector<bool> pressed;
    // With repeat off, ImGui reports a held key only in the frame in which it goes down.
    const auto draw = [&] { pressed.push_back(ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false)); };
    ui.press_key(ImGuiKey_Enter, draw);
    ui.frame(draw);
    // Two entries come from press_key and the third from the separate frame call, so the press is
    // seen in the first frame and is gone in the next.
    EXPECT_EQ(pressed, (std::vector<bool>{true, false, false}));
}

TEST(UiHarness, ItemsAreThoseOfTheLastFrame) {
    UiHarness ui;
    bool show = true;
    const auto draw = [&] {
        if (show) {
            ImGui::Button("Tijdelijk");
            kit::note_last_item("Tijdelijk");
        }
    };
    ui.frame(draw);
    ASSERT_NE(ui.find("Tijdelijk"), nullptr);
    EXPECT_GT(ui.find("Tijdelijk")->max.x, ui.find("Tijdelijk")->min.x);
    show = false;
    ui.frame(draw);
    EXPECT_EQ(ui.find("Tijdelijk"), nullptr);
}

TEST(UiHarness, NothingIsRecordedOutsideTheHarness) {
    {
        // The inner scope destroys the harness before the check, which must then find no item log
        // left active.
        UiHarness ui;
        ui.frame([] {});
    }
    EXPECT_EQ(kit::active_item_log(), nullptr);
}

}  // namespace
}  // namespace vd::test
