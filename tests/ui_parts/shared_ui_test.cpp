/*
 * Tests the controls that several screens share: combo box, list chooser, suggestion field,
 * settings toggle, side panels, symbol icons and step rows. Pure helpers for widths, item lists
 * and squares are checked with plain numbers. The widgets are drawn in harness frames, found by
 * label and clicked, while their values live in the test and are changed through references.
 * Popups need a click or hover first, since their items can be found only once they have been
 * drawn.
 */
#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "ui_parts/shared_ui.h"
#include "widgets/item_log.h"

namespace vd {
namespace {

TEST(ComboBox, PopupWidthStaysBetweenTheComboAnd380) {
    EXPECT_EQ(combo_popup_width(200.0f, 100.0f), 200.0f);
    // The text gets 24 + 8 points of room, so 150 becomes 182, which is wider than the combo's
    // 100.
    EXPECT_EQ(combo_popup_width(100.0f, 150.0f), 150.0f + 24.0f + 8.0f);
    EXPECT_EQ(combo_popup_width(100.0f, 2000.0f), 380.0f);
    // The cap of 380 limits only the growth for long texts; a combo that is wider itself keeps its
    // own width.
    EXPECT_EQ(combo_popup_width(500.0f, 2000.0f), 500.0f);
}

TEST(ComboBox, ClickingTheChosenLabelAgainReportsAChange) {
    test::UiHarness ui;
    unsigned index = 1;
    int changes = 0;
    const std::vector<std::string_view> labels = {"Automaat", "Smeltzekering", "Geen"};
    const auto draw = [&] {
        if (combo_box("prot", index, labels).first) ++changes;
    };
    ASSERT_TRUE(ui.click("prot", draw));  // opens the popup
    // This entry is already chosen: the index stays 1, yet the call reports a change, so callers
    // cannot take a report as proof of a new value.
    ASSERT_TRUE(ui.click("Smeltzekering", draw));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(ui.click("prot", draw));
    ASSERT_TRUE(ui.click("Geen", draw));
    EXPECT_EQ(index, 2u);
    EXPECT_EQ(changes, 2);
}

TEST(ComboBox, AnIndexOutOfRangeShowsNothingAndAnEmptyListNeverChanges) {
    test::UiHarness ui;
    unsigned index = 9;
    const std::vector<std::string_view> none;
    const auto draw = [&] { EXPECT_FALSE(combo_box("leeg", index, none).first); };
    // The result is ignored on purpose: what counts is that no frame reports a change or touches
    // the index, whether or not the click finds the item.
    ui.click("leeg", draw);
    ui.frames(2, draw);
    EXPECT_EQ(index, 9u);
}

TEST(ListChooser, OwnValuesFirstAndSuggestionsHiddenByAsciiCaseOnly) {
    const std::vector<std::string> own = {"Keuken", "BERGING", "Één"};
    const std::vector<std::string_view> builtin = {"keuken", "Berging", "één", "Zolder"};
    // Case is folded for ASCII letters only: \"Keuken\" hides \"keuken\" and \"BERGING\" hides
    // \"Berging\", but \"Één\" and \"één\" differ in a letter outside ASCII, so both stay.
    EXPECT_EQ(list_chooser_items(own, builtin),
              (std::vector<std::string>{"Keuken", "BERGING", "Één", "één", "Zolder"}));
    EXPECT_TRUE(list_chooser_items({}, {}).empty());
}

TEST(SuggestField, ChoosingASuggestionReplacesTheText) {
    test::UiHarness ui;
    std::string room = "ke";
    const std::vector<std::string> own = {"Living"};
    const std::vector<std::string_view> builtin = {"Keuken"};
    const auto draw = [&] { suggest_field("ruimte", room, own, builtin, "Ruimte"); };
    // The button may carry its text key or its Dutch text as label. A failed click does not press
    // anything, so trying the second label is harmless.
    ASSERT_TRUE(ui.click("ui_parts.kies_uit_lijst", draw) || ui.click("Kies uit de lijst", draw));
    ASSERT_TRUE(ui.click("Keuken", draw));
    EXPECT_EQ(room, "Keuken");
}

TEST(ListChooser, InsideAnOpenMenuItIsASubMenuThatOpensOnHover) {
    test::UiHarness ui;
    std::string room;
    const std::vector<std::string> own = {"Living"};
    const std::vector<std::string_view> builtin = {"Keuken"};
    bool open_menu = true;
    const auto draw = [&] {
        // Opens the popup in the first frame only; after that it has to stay open by itself, which
        // is part of what is tested.
        if (open_menu) ImGui::OpenPopup("##menu");
        open_menu = false;
        if (ImGui::BeginPopup("##menu")) {
            list_chooser(room, own, builtin);
            ImGui::EndPopup();
        }
    };
    ui.frame(draw);
    const kit::ItemRecord* chooser = ui.find("Kies uit de lijst");
    ASSERT_NE(chooser, nullptr);
    // Pointing at it is enough, as for every sub-menu; the menu stays open.
    ui.move_mouse(ImVec2((chooser->min.x + chooser->max.x) * 0.5f, (chooser->min.y + chooser->max.y) * 0.5f));
    // Opening on hover takes more than one frame: the pointer must first be seen on the item, and
    // then the sub-menu's own items have to be drawn and noted.
    ui.frames(3, draw);
    const kit::ItemRecord* item = ui.find("Keuken");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->visible);
    EXPECT_NE(ui.find("Kies uit de lijst"), nullptr);
    ASSERT_TRUE(ui.click("Keuken", draw));
    EXPECT_EQ(room, "Keuken");
}

TEST(NoteLabel, TakesTheWholeWidth) {
    test::UiHarness ui;
    float available = 0.0f;
    kit::Response note;
    ui.frame([&] {
        // Must be read inside the frame and before the note is drawn, while the whole width is
        // still free.
        available = kit::available_width();
        note = note_label("Kort.");
    });
    EXPECT_FLOAT_EQ(note.width(), available);
}

TEST(MoreSettingsToggle, EachSectionHasItsOwnStateAndAClickShowsNextFrame) {
    test::UiHarness ui;
    bool kring = false;
    bool punt = false;
    const auto draw = [&] {
        // The two toggles show the same label, so each is drawn under its own ImGui ID to keep
        // them apart.
        ImGui::PushID("kring");
        kring = more_settings_toggle("kring");
        ImGui::PopID();
        ImGui::PushID("punt");
        punt = more_settings_toggle("punt");
        ImGui::PopID();
    };
    ui.frame(draw);
    EXPECT_FALSE(kring);
    // Both toggles carry this label; click() takes the first one drawn, which is \"kring\".
    ASSERT_TRUE(ui.click("Meer instellingen", draw));
    EXPECT_FALSE(kring);  // the frame of the click still reads the old state
    ui.frame(draw);
    EXPECT_TRUE(kring);
    EXPECT_FALSE(punt);
    EXPECT_NE(ui.find("Minder instellingen"), nullptr);
}

TEST(SidePanels, FixedWidths) {
    test::UiHarness ui;
    const SidePanel left = left_side_panel("tree");
    const SidePanel right = right_side_panel("props");
    EXPECT_EQ(left.min_width, 300.0f);
    EXPECT_EQ(left.max_width, 300.0f);
    EXPECT_FALSE(left.resizable);
    EXPECT_EQ(right.default_width, 344.0f);
    EXPECT_EQ(right.side, PanelSide::Right);
    EXPECT_NE(left_side_panel("tree").id, left_side_panel("lpages").id);
    // The same name must give the same id on each call, and different names different ids.
    EXPECT_EQ(left_side_panel("tree").id, left.id);
}

TEST(SymbolIcon, TheSquareIsCentredInTheRectangle) {
    // The side is the shorter edge, 20, and the spare width is split evenly: (40 - 20) / 2 = 10 on
    // the left.
    const IconSquare s = icon_square(ImVec2(0.0f, 0.0f), ImVec2(40.0f, 20.0f));
    EXPECT_EQ(s.side, 20.0f);
    EXPECT_EQ(s.min.x, 10.0f);
    EXPECT_EQ(s.min.y, 0.0f);
}

TEST(SymbolIcon, DrawsTheSymbolThroughTheGivenDrawer) {
    test::UiHarness ui;
    // Static, so that the drawer below can report its call without capturing anything.
    static int calls = 0;
    static float size = 0.0f;
    const SymbolDrawFn drawer = [](Sheet& sheet, std::uint32_t, Vec2 centre, float s, float, ShapeColour, float) {
        ++calls;
        size = s;
        push_line(sheet, centre.x - 10.0f, centre.y, centre.x + 10.0f, centre.y, 2.0f, ShapeColour::Ink);
    };
    ui.frame([&] { symbol_icon(ImGui::GetWindowDrawList(), ImVec2(10, 10), ImVec2(50, 30), 7, drawer); });
    EXPECT_EQ(calls, 1);
    // The size handed to the drawer is not the rectangle's 20-point height.
    EXPECT_EQ(size, 70.0f);
    // The symbol table's own drawing, also for an id it does not hold.
    ui.frame([&] {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        const int before = painter->VtxBuffer.Size;
        // No drawer is passed, so the default one is used; an unknown id must still leave
        // something on screen.
        symbol_icon(painter, ImVec2(10, 10), ImVec2(50, 50), 0xFFFFFFu);
        EXPECT_GT(painter->VtxBuffer.Size, before);
    });
}

TEST(StepRow, ShowsEveryDigit) {
    test::UiHarness ui;
    ui.frame([] {
        step_row(0, "Eerst", "Begin hier", true);
        step_row(12345, "Later", "Daarna", false);
    });
    EXPECT_NE(ui.find("0"), nullptr);
    const kit::ItemRecord* big = ui.find("12345");
    ASSERT_NE(big, nullptr);
    // Five digits must not widen the item: it stays 24 points wide.
    EXPECT_EQ(big->max.x - big->min.x, 24.0f);
}

TEST(CloseButton, SetsTheFlag) {
    test::UiHarness ui;
    bool close = false;
    const auto draw = [&] { close_button(close); };
    ASSERT_TRUE(ui.click("Sluiten", draw));
    EXPECT_TRUE(close);
}

}  // namespace
}  // namespace vd
