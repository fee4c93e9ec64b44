// Two small pieces of the sheets view: the list of the sheets that have no
// button in a page bar (the content of its overflow pop-up), and the empty
// state shown where there is no sheet at all.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The sheet picked in the list; the caller clears it before the call.
struct PickedSheet {
    bool picked = false;
    std::size_t index = 0;
};

// The list is at least this wide, and at least as wide as asked.
inline constexpr float kOtherSheetsMinWidth = 220.0f;

// The title, then one row per sheet outside first..last (inclusive): those
// before the run with a left caret, those after it with a right caret, each
// with its label. A click fills `picked`.
void other_sheets_list(float min_width, std::string_view title, const std::vector<std::string>& labels,
                       std::size_t first, std::size_t last, PickedSheet& picked);

// "Geen bladen" with its line of text, without an action.
void empty_sheets_tab();

}  // namespace vd
