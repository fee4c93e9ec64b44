/*
 * Chooses page buttons from their widths alone, without drawing.
 */
#include "panels/page_bar.h"

#include <algorithm>

namespace vd {

PageRun page_run(const std::vector<float>& widths, std::size_t current, float budget) {
    PageRun run;
    if (widths.empty()) return run;
    float needed = 0.0f;
    for (std::size_t i = 0; i < widths.size(); ++i) needed += widths[i] + (i > 0 ? kPageButtonGap : 0.0f);
    run.last = widths.size() - 1;
    if (needed <= budget) return run;

    run.all = false;
    const float limit = budget - kOverflowButtonRoom;
    const std::size_t start = std::min(current, widths.size() - 1);
    run.first = run.last = start;
    float used = widths[start];
    const auto fits = [&](std::size_t i) { return used + kPageButtonGap + widths[i] <= limit; };
    // With five widths of 60, a budget of 300 and current sheet 2, all need 324 and the limit
    // becomes 204. The run grows from 60 to 126 on the left and 192 on the right; another sheet
    // would make 258, so it ends as sheets 1 to 3.
    for (bool grew = true; grew;) {
        grew = false;
        if (run.first > 0 && fits(run.first - 1)) {
            --run.first;
            used += kPageButtonGap + widths[run.first];
            grew = true;
        }
        if (run.last + 1 < widths.size() && fits(run.last + 1)) {
            ++run.last;
            used += kPageButtonGap + widths[run.last];
            grew = true;
        }
    }
    return run;
}

std::size_t hidden_pages(const PageRun& run, std::size_t sheet_count) {
    // For no sheets the default run still counts one as shown, and the unsigned subtraction would
    // wrap.
    return sheet_count > run.shown() ? sheet_count - run.shown() : 0;
}

std::string sheet_label(int diagram, std::size_t index) {
    return std::to_string(diagram) + "." + std::to_string(index + 1);
}

}  // namespace vd
