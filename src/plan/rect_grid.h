// Rectangles sorted into square cells, for a pass that asks of many boxes how
// many rectangles each overlaps (the plan's label placement: every label
// tries up to twelve spots against thousands of obstacles). Built once per
// pass; a query looks only at the cells its box covers and allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/project.h"  // Rect4

namespace vd {

// Whether two rectangles (x0, y0, x1, y1) share an inner point; touching
// edges do not count, and a rectangle with a coordinate that is not a
// number overlaps nothing.
inline bool rects_overlap(const Rect4& a, const Rect4& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

class RectGrid {
public:
    // Cells cover `area`; rectangles reaching beyond it land in the cells
    // along its edge, so any rectangle can be added and counted.
    explicit RectGrid(const Rect4& area);

    void add(const Rect4& r);

    // How many of the added rectangles overlap `box` (`rects_overlap`); the
    // counting stops at `limit`, for a caller that only needs to know
    // whether the count is below it.
    std::size_t count_overlaps(const Rect4& box, std::size_t limit = SIZE_MAX) const;

private:
    std::size_t column(float x) const;
    std::size_t row(float y) const;

    float x0_ = 0.0f, y0_ = 0.0f, cell_ = 1.0f;
    std::size_t columns_ = 1, rows_ = 1;
    std::vector<Rect4> rects_;
    std::vector<std::vector<std::uint32_t>> cells_;  // row-major, indexes into rects_
};

}  // namespace vd
