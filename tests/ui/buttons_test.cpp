/*
 * Checks the buttons, tiles, tree rows and hover texts of the widget kit, partly by calling the
 * style functions directly and partly by drawing the widgets in frames of a UiHarness. In the
 * click tests a lambda draws the widget anew for every frame and adds its response to counters
 * outside it, so a click reported in two frames would count as 2. The harness finds a widget by
 * its label, and only after a frame has drawn it. Dark mode and the list of requested addresses
 * are not part of the harness, so the tests that use them set or empty them first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui_harness/ui_harness.h"
#include "widgets/buttons.h"
#include "widgets/palette.h"

namespace vd::kit {
namespace {

// The class changes at 30 and at 40, and both limits belong to the higher class: 29.9 still gives
// margin 20 and font 13, while 30.0 gives 28 and 14. From 40 on only the margin grows, to 36.
TEST(ButtonClass, HeightPicksMarginAndFontSize) {
    struct Case {
        float height;
        float margin;
        float font;
    };
    for (const Case c : {Case{26.0f, 20.0f, 13.0f}, Case{29.9f, 20.0f, 13.0f}, Case{30.0f, 28.0f, 14.0f},
                         Case{39.9f, 28.0f, 14.0f}, Case{40.0f, 36.0f, 14.0f}, Case{64.0f, 36.0f, 14.0f}}) {
        EXPECT_EQ(button_class(c.height).margin, c.margin) << c.height;
        EXPECT_EQ(button_class(c.height).font_size, c.font) << c.height;
    }
}

TEST(ButtonColors, StatesAndDisabledLooks) {
    // The expected colours below are those of light mode, so the mode is set rather than taken as
    // found.
    write_dark_mode(false);
    // Bright has no pressed colour: pressed looks hovered.
    EXPECT_EQ(button_colors(ButtonStyle::Bright, WidgetState::Pressed).fill,
              button_colors(ButtonStyle::Bright, WidgetState::Hovered).fill);
    EXPECT_EQ(button_colors(ButtonStyle::Primary, WidgetState::Idle).fill, rgb(0x1D4ED8));
    EXPECT_EQ(button_colors(ButtonStyle::Primary, WidgetState::Pressed).fill, rgb(0x1638A1));
    EXPECT_EQ(button_colors(ButtonStyle::Warning, WidgetState::Idle).text, rgb(0x0F1B33));
    // A packed colour of 0 has zero alpha, so a quiet button at rest paints no background.
    EXPECT_EQ(button_colors(ButtonStyle::Quiet, WidgetState::Idle).fill, 0u);
    EXPECT_EQ(button_colors(ButtonStyle::Quiet, WidgetState::Disabled).border, 0u);
    EXPECT_EQ(button_colors(ButtonStyle::OnDark, WidgetState::Disabled).text, rgb(0xB7C2D9));
    EXPECT_EQ(button_colors(ButtonStyle::Bright, WidgetState::Disabled).fill, rgb(0x1E2D50));
    // A disabled Danger button gives up its own colour and shares the fill of the neutral tone.
    EXPECT_EQ(button_colors(ButtonStyle::Danger, WidgetState::Disabled).fill, tone_fill(Tone::Neutral));
    EXPECT_EQ(button_colors(ButtonStyle::Secondary, WidgetState::Disabled).text, rgb(0xA6AFBF));
    write_dark_mode(true);
    EXPECT_EQ(button_colors(ButtonStyle::Secondary, WidgetState::Idle).fill, rgb(0x172033));
    EXPECT_EQ(button_colors(ButtonStyle::Secondary, WidgetState::Disabled).text, rgb(0x55627B));
    // The mode is not tied to this test's scope, so it goes back to light for whatever runs next
    // in the process.
    write_dark_mode(false);
}

TEST(ToneButton, ClickCountsOnceAndADisabledButtonNeverClicks) {
    test::UiHarness ui;
    int saved = 0;
    int disabled = 0;
    const auto draw = [&] {
        ButtonSpec save;
        save.label = "Opslaan";
        save.style = ButtonStyle::Primary;
        if (tone_button(save).clicked) ++saved;
        ButtonSpec off;
        off.label = "Uit";
        off.enabled = false;
        if (tone_button(off).clicked) ++disabled;
    };
    ASSERT_TRUE(ui.click("Opslaan", draw));
    EXPECT_EQ(saved, 1);
    // Three more frames without new input: the click may be true in one frame only, otherwise the
    // counter would climb with every redraw.
    ui.frames(3, draw);
    EXPECT_EQ(saved, 1);
    // The result of this click is not checked, only that the button reports nothing.
    ui.click("Uit", draw);
    EXPECT_EQ(disabled, 0);
}

TEST(ToneButton, RightClickIsNoClick) {
    test::UiHarness ui;
    int clicks = 0;
    const auto draw = [&] {
        ButtonSpec spec;
        spec.label = "Rechts";
        if (tone_button(spec).clicked) ++clicks;
    };
    // An item can be looked up only after a frame has recorded it, so the widget is drawn once
    // before its position is read.
    ui.frame(draw);
    const ItemRecord* item = ui.find("Rechts");
    ASSERT_NE(item, nullptr);
    ui.move_mouse(ImVec2((item->min.x + item->max.x) / 2, (item->min.y + item->max.y) / 2));
    ui.frame(draw);
    // Button 1 is the right one in ImGui. Press and release each get their own frame, as in a full
    // left click, so only the choice of button can explain the missing click.
    ui.set_mouse_button(1, true);
    ui.frame(draw);
    ui.set_mouse_button(1, false);
    ui.frame(draw);
    EXPECT_EQ(clicks, 0);
}

TEST(ToneButton, SizesFollowTheSizeClassMinimumWidthAndWrapping) {
    test::UiHarness ui;
    // Draws one button in a child window of the given width and returns its size. The child sets
    // the available width that wrapping and full width depend on; its height of 400 leaves room
    // for a wrapped label.
    const auto size_of = [&](const ButtonSpec& spec, float area) {
        Response r;
        ui.frame([&] {
            ImGui::BeginChild("area", ImVec2(area, 400.0f));
            r = tone_button(spec);
            ImGui::EndChild();
        });
        return ImVec2(r.width(), r.height());
    };
    ButtonSpec empty;
    empty.height = 32.0f;
    // A height of 32 falls in the class with margin 28, and an empty label adds no width, so 28 is
    // the margin of both sides together.
    EXPECT_EQ(size_of(empty, 600.0f).x, 28.0f);
    empty.min_width = 90.0f;
    EXPECT_EQ(size_of(empty, 600.0f).x, 90.0f);
    // A NaN minimum counts as no minimum: the width returns to 28 and does not become NaN itself.
    empty.min_width = std::nanf("");
    EXPECT_EQ(size_of(empty, 600.0f).x, 28.0f);

    ButtonSpec long_label;
    long_label.label = "Een heel lange knoptekst die niet in een smalle kolom past en dus moet afbreken";
    long_label.height = 32.0f;
    const ImVec2 wrapped = size_of(long_label, 200.0f);
    EXPECT_LE(wrapped.x, 200.0f);
    EXPECT_GT(wrapped.y, 32.0f);  // the label wraps, the button grows
    // Below 60 available it never wraps: it overflows.
    const ImVec2 narrow = size_of(long_label, 50.0f);
    EXPECT_EQ(narrow.y, 32.0f);
    EXPECT_GT(narrow.x, 50.0f);

    ButtonSpec full;
    full.label = "OK";
    full.full_width = true;
    // "OK" alone is far narrower than this, so passing 250 shows that the button stretched; the 50
    // left over leaves room for padding.
    EXPECT_GT(size_of(full, 300.0f).x, 250.0f);
}

TEST(TileButton, NeverNarrowerThan232NorTheAvailableWidth) {
    test::UiHarness ui;
    Response narrow;
    Response wide;
    ui.frame([&] {
        ImGui::BeginChild("a", ImVec2(100.0f, 100.0f));
        narrow = tile_button({}, "Kort", {});
        ImGui::EndChild();
        ImGui::BeginChild("b", ImVec2(500.0f, 100.0f));
        wide = tile_button({}, "Kort", "Ctrl+K");
        ImGui::EndChild();
    });
    EXPECT_EQ(narrow.width(), 232.0f);
    EXPECT_EQ(narrow.height(), 32.0f);
    // The lower bound leaves out the window padding on both sides, so it holds whether or not the
    // child window applies it.
    EXPECT_GE(wide.width(), 500.0f - 2.0f * ImGui::GetStyle().WindowPadding.x);
}

TEST(HoverText, ALinkOpensItsAddressOnClick) {
    test::UiHarness ui;
    // Taking the addresses also empties the list, so the check below sees only what this click
    // asks for.
    take_requested_urls();
    const auto draw = [&] {
        const Response r = allocate(ImVec2(40.0f, 20.0f), Sense::Click, "Uitleg");
        hover_text(r, "Uitleg bij dit veld", HoverLink{"Hoe lees ik dit af?", "https://velduran.be/hulp#kabel"});
    };
    ASSERT_TRUE(ui.click("Uitleg", draw));
    EXPECT_EQ(take_requested_urls(), std::vector<std::string>{"https://velduran.be/hulp#kabel"});
    // Without a link and without a help-link hook it stays a plain tooltip.
    const auto plain = [&] { icon_button("Gewone uitleg"); };
    ASSERT_TRUE(ui.click("Gewone uitleg", plain));
    EXPECT_TRUE(take_requested_urls().empty());
}

TEST(TreeRow, ReportsItsClick) {
    test::UiHarness ui;
    int clicks = 0;
    const auto draw = [&] {
        TreeRowSpec spec;
        spec.badge = "B12";
        spec.title = "Keuken";
        spec.badge_color = rgb(0x1D4ED8);
        if (tree_row(spec).clicked) ++clicks;
    };
    ASSERT_TRUE(ui.click("Keuken", draw));
    EXPECT_EQ(clicks, 1);
    // The row height is fixed at 34, not derived from the title.
    EXPECT_EQ(ui.find("Keuken")->max.y - ui.find("Keuken")->min.y, 34.0f);
}

// A press that moves past the drag threshold starts one drag and is then no
// click; a press that stays put is a click and no drag.
TEST(TreeRow, DragStartsOnceAndIsNoClick) {
    test::UiHarness ui;
    int clicks = 0;
    int drags = 0;
    const auto draw = [&] {
        TreeRowSpec spec;
        spec.title = "Keuken";
        const Response r = tree_row(spec);
        if (r.clicked) ++clicks;
        if (r.drag_started) ++drags;
    };
    ui.frame(draw);
    // A point well inside the row, used for both presses so that they differ only in the movement
    // between press and release.
    const ImVec2 at = ImVec2(ui.find("Keuken")->min.x + 40.0f, ui.find("Keuken")->min.y + 10.0f);
    ui.move_mouse(at);
    ui.frame(draw);
    ui.set_mouse_button(0, true);
    ui.frame(draw);
    ui.move_mouse(ImVec2(at.x + 1.0f, at.y));  // within the threshold
    ui.frame(draw);
    EXPECT_EQ(drags, 0);
    ui.move_mouse(ImVec2(at.x + 30.0f, at.y + 12.0f));
    // The button stays down past the threshold for three frames, yet drag_started may be true in
    // just one of them.
    ui.frames(3, draw);
    EXPECT_EQ(drags, 1);
    // The pointer is now 10 + 12 = 22 below the top of the row, still within a height of 34. The
    // release thus happens over the row, and the click is missing because of the drag, not because
    // the pointer left.
    ui.set_mouse_button(0, false);
    ui.frame(draw);
    EXPECT_EQ(clicks, 0);

    // The same row is pressed again without moving: the finished drag must leave nothing behind
    // that swallows this click or counts as a second drag.
    ui.move_mouse(at);
    ui.frame(draw);
    ui.set_mouse_button(0, true);
    ui.frame(draw);
    ui.set_mouse_button(0, false);
    ui.frame(draw);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 1);
}

}  // namespace
}  // namespace vd::kit
