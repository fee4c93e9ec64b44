// Number widgets: the drag value and the slider with its value box.
//
// ImGui 1.86's own drags and sliders print their value through printf, with
// a decimal point; ours draw their own text (a decimal comma by default, or a
// caller's formatter) over ImGui's DragBehavior and SliderBehavior.
//
// Showing never changes the value. The behaviours clamp the number they are
// handed, so the widgets hand them a copy and write the caller's value back
// only in a frame in which the user dragged, moved or typed: a stored value
// outside the range (a 250 m cable on a 0 to 200 drag) is shown as it is and
// kept until the user changes it. The range bounds what the user drags or
// types, nothing else.
//
// Ctrl+click or double-click turns the widget into a text field for typing
// the number. The typed text is read with the parser at every keystroke; a
// text that is no finite number ("nan", "inf", "1e999", "abc") changes
// nothing, a finite one is clamped into the range and written.
//
// Ids follow the kit's scheme (next_widget_id): the widget's place in its id
// scope, not its text. The `id` text names the widget in the item log, so
// that a headless test finds it, and is never shown.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "widgets/response.h"

namespace vd::kit {

// The whole shown text of a value, unit included; null for the kit's default.
using NumberFormatFn = std::string (*)(double value);
// A typed text to its number; none when the text is no number. Null for the
// kit's default. A parser need not refuse non-finite numbers: the widgets do.
using NumberParseFn = std::optional<double> (*)(std::string_view text);

// How the value reads. The default writes the value with a decimal comma and
// as many decimals as it needs, at most `max_decimals` (none for integers),
// followed by the suffix; its parser takes a decimal comma or point, blanks
// around the number and the suffix (or its trimmed form) after it.
// A custom formatter's text is shown as it is, without the suffix.
struct NumberText {
    NumberFormatFn format = nullptr;
    NumberParseFn parse = nullptr;
};

struct DragSpec {
    // The range the user can drag or type into; none when min >= max.
    double min = 0.0;
    double max = 0.0;
    float speed = 1.0f;       // change of the value per pixel dragged
    std::string_view suffix;  // unit after the number: " m", " W"
    int max_decimals = 2;     // for float values; also the precision a drag rounds to
    NumberText text;
};

struct SliderSpec {
    double min = 0.0;
    double max = 1.0;
    double step = 0.0;  // the value moves in multiples of step from min; 0: freely
    std::string_view suffix;
    int max_decimals = 2;
    // The rail's width; NaN: the width of the scope (ImGui's item width when
    // one is pushed, as the property row does, else the theme's slider width).
    float rail_width = std::numeric_limits<float>::quiet_NaN();
    NumberText text;
};

// A drag value of its natural width (its text, at least the theme's minimum
// width). The response is `changed` in a frame that wrote the value.
Response drag_value(std::string_view id, float& value, const DragSpec& spec);
Response drag_value(std::string_view id, int& value, const DragSpec& spec);
Response drag_value(std::string_view id, std::uint32_t& value, const DragSpec& spec);

// A slider: the rail, then its value box (at least 64 wide) showing the
// value's text; typing goes into the value box.
Response slider(std::string_view id, float& value, const SliderSpec& spec);
Response slider(std::string_view id, int& value, const SliderSpec& spec);

// The default text of a value: format_decimal_as_needed (lang/number_text.h)
// with at most `max_decimals`, then the suffix: "250 m", "2,5", "0,33".
std::string default_number_text(double value, int max_decimals, std::string_view suffix);
// The default parser: parse_decimal (lang/number_text.h) with the suffix as
// the unit: "2,5", " 2.5 ", "2,5 m" with suffix " m"; none for a text that
// is no number, and for "nan", "inf" or an overflow.
std::optional<double> default_number_parse(std::string_view text, std::string_view suffix);

// The value a typed text gives a widget: the parsed number when it is
// finite, clamped into [min, max] when min < max, and rounded to a whole
// number for integer widgets; none otherwise.
std::optional<double> typed_number(std::optional<double> parsed, double min, double max, bool whole);

}  // namespace vd::kit
