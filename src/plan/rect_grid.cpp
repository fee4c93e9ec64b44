#include "plan/rect_grid.h"

#include <algorithm>
#include <cmath>

namespace vd {
namespace {

constexpr float kMinCell = 64.0f;
constexpr float kMaxCellsPerSide = 128.0f;

bool has_nan(const Rect4& r) {
    return std::isnan(r[0]) || std::isnan(r[1]) || std::isnan(r[2]) || std::isnan(r[3]);
}

}  // namespace

RectGrid::RectGrid(const Rect4& area) {
    const bool usable = std::isfinite(area[0]) && std::isfinite(area[1]) && std::isfinite(area[2]) &&
                        std::isfinite(area[3]) && area[2] > area[0] && area[3] > area[1];
    if (usable) {
        x0_ = area[0];
        y0_ = area[1];
        const float w = area[2] - area[0];
        const float h = area[3] - area[1];
        cell_ = std::max(kMinCell, std::max(w, h) / kMaxCellsPerSide);
        columns_ = static_cast<std::size_t>(std::ceil(w / cell_));
        rows_ = static_cast<std::size_t>(std::ceil(h / cell_));
        columns_ = std::max<std::size_t>(columns_, 1);
        rows_ = std::max<std::size_t>(rows_, 1);
    }
    cells_.resize(columns_ * rows_);
}

// Monotone in x, clamped to the grid; infinities land on the edges.
std::size_t RectGrid::column(float x) const {
    const float f = (x - x0_) / cell_;
    if (!(f >= 0.0f)) return 0;
    if (f >= static_cast<float>(columns_ - 1)) return columns_ - 1;
    return static_cast<std::size_t>(f);
}

std::size_t RectGrid::row(float y) const {
    const float f = (y - y0_) / cell_;
    if (!(f >= 0.0f)) return 0;
    if (f >= static_cast<float>(rows_ - 1)) return rows_ - 1;
    return static_cast<std::size_t>(f);
}

void RectGrid::add(const Rect4& r) {
    if (has_nan(r)) return;  // overlaps nothing
    const auto index = static_cast<std::uint32_t>(rects_.size());
    rects_.push_back(r);
    // A turned-over rectangle (x1 < x0) can still overlap a wide box: it
    // goes into the cells between its two edges either way.
    const std::size_t c0 = column(std::min(r[0], r[2]));
    const std::size_t c1 = column(std::max(r[0], r[2]));
    const std::size_t r0 = row(std::min(r[1], r[3]));
    const std::size_t r1 = row(std::max(r[1], r[3]));
    for (std::size_t y = r0; y <= r1; ++y)
        for (std::size_t x = c0; x <= c1; ++x) cells_[y * columns_ + x].push_back(index);
}

std::size_t RectGrid::count_overlaps(const Rect4& box, std::size_t limit) const {
    if (has_nan(box) || limit == 0) return 0;
    std::size_t count = 0;
    const std::size_t c0 = column(std::min(box[0], box[2]));
    const std::size_t c1 = column(std::max(box[0], box[2]));
    const std::size_t r0 = row(std::min(box[1], box[3]));
    const std::size_t r1 = row(std::max(box[1], box[3]));
    for (std::size_t y = r0; y <= r1; ++y) {
        for (std::size_t x = c0; x <= c1; ++x) {
            for (const std::uint32_t i : cells_[y * columns_ + x]) {
                const Rect4& o = rects_[i];
                if (!rects_overlap(box, o)) continue;
                // A rectangle sits in every cell it covers: count it only in
                // the cell of the point (larger x0, larger y0), which lies
                // between the edges of both whenever they overlap.
                if (column(std::max(box[0], o[0])) != x || row(std::max(box[1], o[1])) != y) continue;
                if (++count >= limit) return count;
            }
        }
    }
    return count;
}

}  // namespace vd
