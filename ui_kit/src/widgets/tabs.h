// Tabs and list rows: the strip of document tabs, each with its position
// number or a done mark and an optional count, and the plain selectable row
// of page bars and chip lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "widgets/response.h"

namespace vd::kit {

// One tab of a toolbar row. `mark`: 0 the position number, 1 done (a check
// in the success tone), 2 the count in a pill (shown when above 0).
struct TabItem {
    std::uint32_t mark = 0;
    std::uint32_t count = 0;
    std::string_view label;
};

// Horizontal space between two tabs of a toolbar row.
inline constexpr float kTabGap = 4.0f;

// The tabs left to right, 36 high; the selected one (none: no tab) in the
// accent look with its number in an accent disc. One response per tab, in
// order, with click sense.
std::vector<Response> toolbar_row(const std::vector<TabItem>& items, std::optional<std::size_t> selected);

// The width of a tab of a toolbar row.
float toolbar_tab_width(const TabItem& item, bool selected);

// A row of text at 13 ("medium"), as wide as its text plus 24 and 28 high,
// on the accent background while selected. Click sense.
Response selectable_row(std::string_view text, bool selected);

// The width selectable_row gives the text.
float selectable_row_width(std::string_view text);

}  // namespace vd::kit
