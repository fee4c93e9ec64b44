// Choosing: the checkbox, the on/off switch and the segmented control. The flag and the chosen
// index are the caller's and are changed in place.
#pragma once

#include <string_view>
#include <vector>

#include "widgets/response.h"

namespace vd::kit {

// Toggles `checked` once per completed click (not on press); the response
// is marked changed in the frame of the click only.
Response checkbox(bool& checked, std::string_view text);

// An on/off switch with its label: a completed click flips `on` and marks
// the response changed in that frame.
Response toggle_switch(bool& on, std::string_view text);

// True when the user chose another segment in this frame (`index` then
// holds it). An index that matches no segment shows none as chosen.
bool segmented_control(unsigned& index, const std::vector<std::string_view>& labels);

// The widths of the texts in "medium" at that size.
std::vector<float> segment_widths(const std::vector<std::string_view>& labels, float font_size);

// The widths of the segments and their font size for the available width:
// natural at 13; compressed to 12, then 11, then equal shares of at least 18.
struct SegmentLayout {
    std::vector<float> widths;
    float font_size = 13.0f;
    bool compressed = false;
};
SegmentLayout segment_layout(const std::vector<std::string_view>& labels, float available);

}  // namespace vd::kit
