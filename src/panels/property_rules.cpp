#include "panels/property_rules.h"

#include <algorithm>

#include "model/text_util.h"

namespace vd {
namespace {

// The label wraps this far inside the label area: with a help icon it
// leaves room for the icon's 11 from the label's end plus half its square.
constexpr float kWrapWithHelp = 122.0f;
constexpr float kWrapWithoutHelp = 140.0f;
constexpr float kHelpIconGap = 11.0f;

// The slider's value box is at least this wide, whatever the theme's
// minimum; the rail stays between the two bounds.
constexpr float kValueBoxMinWidth = 64.0f;
constexpr float kRailMargin = 8.0f;
constexpr float kRailMin = 40.0f;
constexpr float kRailMax = 220.0f;

constexpr std::size_t kLetterChars = 4;

}  // namespace

float property_label_wrap_width(bool has_help) { return has_help ? kWrapWithHelp : kWrapWithoutHelp; }

float property_label_top(float area_top, float text_height) {
    return area_top + kPropertyRowHeight * 0.5f - text_height * 0.5f;
}

IconCentre property_help_icon_centre(float area_left, float area_top, float label_width) {
    return {area_left + label_width + kHelpIconGap, area_top + kPropertyRowHeight * 0.5f};
}

std::optional<float> slider_rail_width(float available, float min_widget_width, float spacing_x) {
    if (!std::isfinite(available)) return std::nullopt;
    const float beside = std::max(min_widget_width, kValueBoxMinWidth) + spacing_x + kRailMargin;
    return std::clamp(available - beside, kRailMin, kRailMax);
}

std::optional<std::size_t> combo_list_entry(const ComboRows& rows, unsigned picked, std::size_t count) {
    if (rows.extra) {
        if (picked == 0) return std::nullopt;
        --picked;
    }
    if (picked >= count) return std::nullopt;
    return picked;
}

std::string normalise_letter(std::string_view typed) {
    const std::string upper = to_upper_full(trim_ws(typed));
    return std::string(first_chars(upper, kLetterChars));
}

}  // namespace vd
