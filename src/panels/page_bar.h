// The page bar under a diagram: which sheets get a button when the bar is
// too narrow for all of them. A run of neighbouring sheets grows around the
// current one, alternately to the left and to the right, while it fits; the
// sheets outside the run are reached through the overflow list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vd {

// Gap between two page buttons.
inline constexpr float kPageButtonGap = 6.0f;
// Room kept for the overflow button when not every sheet fits.
inline constexpr float kOverflowButtonRoom = 96.0f;

// The sheets that get a button: first to last (inclusive). `all` when every
// sheet fits; otherwise the overflow button shows the others.
struct PageRun {
    std::size_t first = 0;
    std::size_t last = 0;
    bool all = true;

    std::size_t shown() const { return last - first + 1; }
};

// The run for buttons of the given widths (one per sheet, at least one) in
// `budget`: every sheet when their widths and gaps fit; else the current
// sheet (clamped to the last) alone, then one more to the left and one more
// to the right per round while each still fits in the budget less the
// overflow button's room, until a round adds nothing. The current sheet is
// always in the run, even when it alone is too wide.
PageRun page_run(const std::vector<float>& widths, std::size_t current, float budget);

// How many sheets lie outside the run.
std::size_t hidden_pages(const PageRun& run, std::size_t sheet_count);

// A sheet's label: the diagram number, a full stop and the 1-based page
// number ("1.1", "2.3").
std::string sheet_label(int diagram, std::size_t index);

}  // namespace vd
