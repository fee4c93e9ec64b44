// Two widgets with the same text are two widgets: a tree with two circuits
// called "Verlichting", a "Verwijderen" button on every row.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "ui_harness/ui_harness.h"
#include "widgets/buttons.h"
#include "widgets/callouts.h"
#include "widgets/composite.h"
#include "widgets/selectors.h"
#include "widgets/tabs.h"
#include "widgets/tiles.h"

namespace vd::kit {
namespace {

// One widget of a kind, drawn with `text` as its label; true when clicked.
using DrawOne = std::function<bool(std::string_view text)>;

struct Case {
    const char* kind;
    const char* text;
    DrawOne draw;
};

bool checkbox_clicked(std::string_view text) {
    bool flag = false;
    return checkbox(flag, text).clicked;
}

const Case kCases[] = {
    {"tone_button", "Verwijderen",
     [](std::string_view t) {
         ButtonSpec spec;
         spec.label = t;
         return tone_button(spec).clicked;
     }},
    {"toggle_button", "Sluiten",
     [](std::string_view t) {
         IconButtonSpec spec;
         spec.glyph = "x";
         spec.tooltip = t;
         return toggle_button(spec).clicked;
     }},
    {"tile_button", "Dupliceren", [](std::string_view t) { return tile_button({}, t, {}).clicked; }},
    {"tree_row", "Verlichting",
     [](std::string_view t) {
         TreeRowSpec spec;
         spec.badge = "A";
         spec.title = t;
         return tree_row(spec).clicked;
     }},
    {"title_card", "Woning", [](std::string_view t) { return title_card("x", t, "Een huis", false, 240, 140).clicked; }},
    {"option_row", "Keuken", [](std::string_view t) { return option_row("x", t, false, 240).clicked; }},
    {"choice_chip", "Raster", [](std::string_view t) { return choice_chip(t, false).clicked; }},
    {"selectable_row", "Gelijkvloers", [](std::string_view t) { return selectable_row(t, false).clicked; }},
    {"checkbox", "Buiten", &checkbox_clicked},
    {"notice_card action", "Nakijken",
     [](std::string_view t) { return notice_card(Tone::Warning, "Na te kijken", "Kring A", "Tekst", t, {})[0].clicked; }},
    {"tone_callout action", "Openen",
     [](std::string_view t) {
         return inner_response_clicked(tone_callout(Tone::Accent, "Tip", "Tekst", t, false));
     }},
};

TEST(WidgetIds, EqualLabelsAreTwoWidgetsThatBothReact) {
    test::UiHarness ui;
    for (const Case& c : kCases) {
        std::array<int, 2> clicks = {0, 0};
        const auto draw = [&] {
            for (int& count : clicks) {
                if (c.draw(c.text)) ++count;
            }
        };
        ASSERT_TRUE(ui.click(c.text, draw, 1)) << c.kind;
        EXPECT_EQ(clicks[0], 0) << c.kind;
        EXPECT_EQ(clicks[1], 1) << c.kind << ": the second of two equal labels";
        ASSERT_TRUE(ui.click(c.text, draw, 0)) << c.kind;
        EXPECT_EQ(clicks[0], 1) << c.kind << ": the first of two equal labels";
        EXPECT_EQ(clicks[1], 1) << c.kind;
        // The two are told apart in the item log as well.
        EXPECT_NE(ui.find(c.text, 0)->id, ui.find(c.text, 1)->id) << c.kind;
    }
}

TEST(WidgetIds, AnIdStaysWithItsPlaceWhenTheTextChanges) {
    test::UiHarness ui;
    std::string title = "Verlichting";
    int clicks = 0;
    const auto draw = [&] {
        TreeRowSpec spec;
        spec.badge = "A";
        spec.title = title;
        if (tree_row(spec).clicked) ++clicks;
    };
    ui.frame(draw);
    const ImGuiID before = ui.find("Verlichting")->id;
    title = "Verlichting keuken";  // renamed while it is being pointed at
    ui.frame(draw);
    EXPECT_EQ(ui.find("Verlichting keuken")->id, before);
}

TEST(WidgetIds, AnItemScopeKeepsTheRowsOfAListApart) {
    // A list whose rows come and go pushes an id per row: the other rows
    // keep their ids when one before them disappears.
    test::UiHarness ui;
    std::vector<int> rows = {7, 8, 9};
    const auto draw = [&] {
        for (const int row : rows) {
            ImGui::PushID(row);
            ButtonSpec spec;
            spec.label = "Verwijderen";
            tone_button(spec);
            ImGui::PopID();
        }
    };
    ui.frame(draw);
    const ImGuiID nine = ui.find("Verwijderen", 2)->id;
    rows.erase(rows.begin());
    ui.frame(draw);
    EXPECT_EQ(ui.find("Verwijderen", 1)->id, nine);
}

}  // namespace
}  // namespace vd::kit
