/*
 * Checks number boxes and sliders, from the pure text functions up to dragging and typing in a
 * drawn widget. The helpers turn one gesture into the frames ImGui needs: a Ctrl+click to open the
 * text editor, typed text closed by Enter, or a press, stepwise move and release. The widgets
 * write into variables captured by the draw callback and report changes in their result, so tests
 * can check both the value and whether a change was claimed. A stored value outside the range must
 * survive until the user really edits it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include <imgui_internal.h>

#include "ui_harness/ui_harness.h"
#include "widgets/numbers.h"

namespace vd::kit {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Ctrl+click turns a number box into its text editor.
void start_typing(test::UiHarness& ui, std::string_view label, const test::DrawFn& draw) {
    ui.set_modifiers(true, false);
    ASSERT_TRUE(ui.click(label, draw));
    // The modifier is released before any text is queued, so the typing that follows is not taken
    // as Ctrl shortcuts.
    ui.set_modifiers(false, false);
}

// The text gets a frame of its own before Enter, so the editor has taken it in by the time the key
// closes it.
void type_and_enter(test::UiHarness& ui, std::string_view text, const test::DrawFn& draw) {
    ui.queue_text(text);
    ui.frame(draw);
    ui.press_key(ImGuiKey_Enter, draw);
}

// Presses on the item's centre, moves the pointer by `dx` in four steps and
// lets go. It waits first, so that a press right after an earlier one is no
// double-click.
void drag_by(test::UiHarness& ui, std::string_view label, float dx, const test::DrawFn& draw) {
    ui.frames(30, draw);
    const ItemRecord* item = ui.find(label);
    ASSERT_NE(item, nullptr);
    ImVec2 at((item->min.x + item->max.x) * 0.5f, (item->min.y + item->max.y) * 0.5f);
    ui.move_mouse(at);
    // A frame with the pointer already on the item comes before the press, so ImGui sees it
    // hovered when the button goes down.
    ui.frame(draw);
    ui.set_mouse_button(ImGuiMouseButton_Left, true);
    ui.frame(draw);
    // Each step has its own frame, because a widget sees the pointer only once per frame: a dx of
    // 40 arrives as four moves of 10.
    for (int step = 0; step < 4; ++step) {
        at.x += dx / 4.0f;
        ui.move_mouse(at);
        ui.frame(draw);
    }
    ui.set_mouse_button(ImGuiMouseButton_Left, false);
    ui.frame(draw);
}

TEST(NumberText, TheDefaultTextCarriesTheSuffixAndItsParserTakesIt) {
    EXPECT_EQ(default_number_text(2.5, 2, " m"), "2,5 m");
    EXPECT_EQ(default_number_parse("2,5 m", " m"), 2.5);
    // A foreign unit makes the text unreadable instead of being ignored, so 7 W is never stored as
    // 7 m.
    EXPECT_EQ(default_number_parse("7 W", " m"), std::nullopt);
}

TEST(NumberText, TypedNumbersAreFiniteClampedAndWholeWhereAsked) {
    EXPECT_EQ(typed_number(std::nullopt, 0.0, 200.0, false), std::nullopt);
    EXPECT_EQ(typed_number(std::numeric_limits<double>::infinity(), 0.0, 200.0, false), std::nullopt);
    // Even without a range NaN is refused, so the check for finite numbers does not depend on
    // clamping.
    EXPECT_EQ(typed_number(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0, false), std::nullopt);
    EXPECT_EQ(typed_number(300.0, 0.0, 200.0, false), 200.0);
    EXPECT_EQ(typed_number(-5.0, 0.0, 200.0, false), 0.0);
    // Equal ends mean that there is no range; clamping to 0..0 would turn every number into 0.
    EXPECT_EQ(typed_number(-5.0, 0.0, 0.0, false), -5.0);  // no range
    // A half is rounded up to the next whole number here, not cut off to 2.
    EXPECT_EQ(typed_number(2.5, 0.0, 10.0, true), 3.0);
}

// Showing a widget, hovering it, a plain click on it: none of them may
// change a value the widget's range does not hold.
TEST(NumberWidgets, AStoredValueOutsideTheRangeIsShownAndKept) {
    test::UiHarness ui;
    float length = 250.0f;
    std::uint32_t earth = 2500;
    float simultaneity = 0.0f;
    int size = 400;
    int changes = 0;
    DragSpec length_spec;
    length_spec.max = 200.0;
    length_spec.speed = 0.5f;
    length_spec.suffix = " m";
    DragSpec earth_spec;
    earth_spec.max = 2000.0;
    SliderSpec simultaneity_spec;
    simultaneity_spec.min = 0.2;
    simultaneity_spec.max = 1.0;
    SliderSpec size_spec;
    size_spec.min = 30.0;
    size_spec.max = 300.0;
    size_spec.step = 5.0;
    size_spec.suffix = " %";
    const auto draw = [&] {
        // changed is added as 0 or 1, so the total counts every reported change over all frames
        // and all four widgets.
        changes += drag_value("length", length, length_spec).changed;
        changes += drag_value("earth", earth, earth_spec).changed;
        changes += slider("simultaneity", simultaneity, simultaneity_spec).changed;
        changes += slider("size", size, size_spec).changed;
    };
    ui.frames(3, draw);
    // A slider records its rail under its label and its value box under the label with "_box"
    // added; the boxes are clicked here, as a click on a rail is meant to set a value.
    for (const char* label : {"length", "earth", "simultaneity_box", "size_box"}) {
        ASSERT_TRUE(ui.click(label, draw)) << label;
        ui.frames(2, draw);
    }
    EXPECT_EQ(length, 250.0f);
    EXPECT_EQ(earth, 2500u);
    EXPECT_EQ(simultaneity, 0.0f);
    EXPECT_EQ(size, 400);
    EXPECT_EQ(changes, 0);
}

TEST(NumberWidgets, DraggingChangesTheValueWithinTheRange) {
    test::UiHarness ui;
    float length = 10.0f;
    int changes = 0;
    DragSpec spec;
    spec.max = 200.0;
    spec.speed = 0.5f;
    const auto draw = [&] { changes += drag_value("length", length, spec).changed; };
    drag_by(ui, "length", 40.0f, draw);
    // 40 pixels at 0.5 each give at most 20, so 30 is the upper limit; the lower one leaves room
    // for movement used up before the drag takes hold.
    EXPECT_GT(length, 20.0f);
    EXPECT_LE(length, 30.0f);
    EXPECT_GT(changes, 0);
    drag_by(ui, "length", -200.0f, draw);
    // The 100 asked for is more than is left, so the value stops at 0, the lower end when only max
    // is set.
    EXPECT_EQ(length, 0.0f);
}

TEST(NumberWidgets, DraggingAnOutOfRangeValueInwardsBringsItIntoTheRange) {
    test::UiHarness ui;
    float length = 250.0f;
    DragSpec spec;
    spec.max = 200.0;
    spec.speed = 0.5f;
    const auto draw = [&] { drag_value("length", length, spec); };
    drag_by(ui, "length", 40.0f, draw);  // outwards: kept
    EXPECT_EQ(length, 250.0f);
    drag_by(ui, "length", -8.0f, draw);  // inwards: from the range's end on
    // 8 pixels at 0.5 take off at most 4, counted from the range's end: 200 - 4 = 196. Counted
    // from the stored 250 it would be 246, still out of range.
    EXPECT_LE(length, 200.0f);
    EXPECT_GE(length, 196.0f);
}

TEST(NumberWidgets, TypingTakesADecimalCommaAndTheUnit) {
    test::UiHarness ui;
    float length = 10.0f;
    int changes = 0;
    DragSpec spec;
    spec.max = 200.0;
    spec.suffix = " m";
    const auto draw = [&] { changes += drag_value("length", length, spec).changed; };
    start_typing(ui, "length", draw);
    type_and_enter(ui, "2,5", draw);
    // The typed text replaces the old one entirely: the editor opens with its content selected.
    EXPECT_EQ(length, 2.5f);
    EXPECT_GT(changes, 0);

    // A double-click starts typing too.
    ASSERT_TRUE(ui.click("length", draw));
    // No waiting frames lie between the two clicks, so ImGui takes them as a double-click.
    ASSERT_TRUE(ui.click("length", draw));
    type_and_enter(ui, "12,75 m", draw);
    EXPECT_EQ(length, 12.75f);

    // Typed numbers are held within the range.
    start_typing(ui, "length", draw);
    type_and_enter(ui, "300", draw);
    EXPECT_EQ(length, 200.0f);
}

TEST(NumberWidgets, TypedTextThatIsNoFiniteNumberChangesNothing) {
    // 1e999 is too large even for a double, while 1e39 fits a double but not a float, so the check
    // must also hold for the type that is stored.
    for (const char* text : {"nan", "inf", "-inf", "1e999", "1e39", "abc"}) {
        // The harness and both values are new for each text, so one bad input cannot hide the
        // effect of another.
        test::UiHarness ui;
        float value = 12.5f;
        std::uint32_t whole = 7;
        DragSpec spec;  // no range, so nothing clamps an overflow away
        const auto draw = [&] {
            drag_value("value", value, spec);
            drag_value("whole", whole, spec);
        };
        start_typing(ui, "value", draw);
        type_and_enter(ui, text, draw);
        start_typing(ui, "whole", draw);
        type_and_enter(ui, text, draw);
        EXPECT_EQ(value, 12.5f) << text;
        EXPECT_EQ(whole, 7u) << text;
    }
}

TEST(NumberWidgets, EscapeRestoresTheValueTypingStartedFrom) {
    test::UiHarness ui;
    float section = 2.49999f;  // shown "2,50", which would read back as 2.5
    DragSpec spec;
    spec.max = 500.0;
    const auto draw = [&] { drag_value("section", section, spec); };
    start_typing(ui, "section", draw);
    ui.queue_text("3");
    ui.frame(draw);
    EXPECT_EQ(section, 3.0f);  // every keystroke that reads as a number counts
    ui.press_key(ImGuiKey_Escape, draw);
    ui.frames(2, draw);
    // Keystrokes have already overwritten the value, so Escape must bring back the stored number
    // itself; reading the shown text again would give 2.5.
    EXPECT_EQ(section, 2.49999f);
}

TEST(NumberWidgets, TheSliderMovesInStepsAndItsValueBoxTakesTypedNumbers) {
    test::UiHarness ui;
    int size = 100;
    SliderSpec spec;
    spec.min = 30.0;
    spec.max = 300.0;
    spec.step = 5.0;
    spec.suffix = " %";
    spec.rail_width = 200.0f;
    const auto draw = [&] { slider("size", size, spec); };
    drag_by(ui, "size", 37.0f, draw);
    EXPECT_NE(size, 100);
    // Steps are counted from min, not from 0, so the distance from 30 has to be a multiple of 5.
    EXPECT_EQ((size - 30) % 5, 0);
    ui.frame(draw);
    const ItemRecord* rail = ui.find("size");
    ASSERT_NE(rail, nullptr);
    EXPECT_FLOAT_EQ(rail->max.x - rail->min.x, 200.0f);

    start_typing(ui, "size_box", draw);
    type_and_enter(ui, "142", draw);
    // Typed numbers snap to the steps too: (142 - 30) / 5 = 22.4, rounded to 22, gives 30 + 22 * 5
    // = 140.
    EXPECT_EQ(size, 140);
}

// A formatter of the caller's own: two decimals with a point, as the one
// simultaneity slider shows them.
std::string point_text(double value) {
    char buf[32];
    // The size limit makes snprintf cut a long number short and still end the text with a null, so
    // buf cannot overflow.
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

// Passes an empty suffix, so only a bare number is expected; the default parser reads a decimal
// point as well as a comma.
std::optional<double> point_parse(std::string_view text) { return default_number_parse(text, {}); }

TEST(NumberWidgets, ACallersFormatterAndParserAreUsed) {
    test::UiHarness ui;
    float simultaneity = 0.8f;
    SliderSpec spec;
    spec.min = 0.2;
    spec.max = 1.0;
    // A rail width that is not a number must not spoil the layout: the value box is still expected
    // at its normal width.
    spec.rail_width = kNaN;
    spec.text = {&point_text, &point_parse};
    const auto draw = [&] { slider("simultaneity", simultaneity, spec); };
    ui.frame(draw);
    const ItemRecord* box = ui.find("simultaneity_box");
    ASSERT_NE(box, nullptr);
    // "0.80" fits the value box's least width.
    EXPECT_FLOAT_EQ(box->max.x - box->min.x, 64.0f);
    start_typing(ui, "simultaneity_box", draw);
    // Looks at the text ImGui's editor was opened with. The point shows that the caller's
    // formatter was used, as the default text has a comma.
    EXPECT_STREQ(ui.context()->InputTextState.InitialTextA.Data, "0.80");
    type_and_enter(ui, "0.55", draw);
    EXPECT_FLOAT_EQ(simultaneity, 0.55f);
}

}  // namespace
}  // namespace vd::kit
