/*
 * Turns a saved window rectangle into a place to open, and the running window's state back into
 * such a rectangle. window_placement picks the work area with the largest overlap and has on_area
 * fit the size first and the corner second, or falls back to the default size.
 * keep_window_geometry stores what window_placement reads at the next start, the outer corner with
 * the content size. Nothing is remembered here between calls.
 */
#include "app/window_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vd {
namespace {

// The shared area, 0 when the rectangles are apart or only touch. Without the sign test, two
// negative sides would multiply to a positive area. The sides are 64-bit so that their product
// does not overflow int.
std::int64_t overlap(const ScreenRect& a, const ScreenRect& b) {
    const std::int64_t w = std::int64_t{std::min(a.x + a.width, b.x + b.width)} - std::max(a.x, b.x);
    const std::int64_t h = std::int64_t{std::min(a.y + a.height, b.y + b.height)} - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The content size that fits the area with its border, not below the minimum.
int fitted(int size, int area, int border, int minimum) {
    return std::max(std::min(size, area - border), minimum);
}

// The outer corner that keeps the outer extent within [start, start + area),
// at the area's start when the window is larger.
int clamped(int at, int extent, int start, int area) {
    // The start is applied last, so it wins for an oversized window. With start 0, area 1920 and
    // extent 1200, a corner at 1500 moves back to 720.
    return std::max(std::min(at, start + area - extent), start);
}

WindowPlacement on_area(int x, int y, int width, int height, const ScreenRect& area, const FrameExtents& frame) {
    WindowPlacement p;
    // The size is settled before the corner, which is clamped with the final outer size.
    p.width = fitted(width, area.width, frame.left + frame.right, kMinWindowWidth);
    p.height = fitted(height, area.height, frame.top + frame.bottom, kMinWindowHeight);
    const int outer_w = p.width + frame.left + frame.right;
    const int outer_h = p.height + frame.top + frame.bottom;
    p.position = std::array<int, 2>{clamped(x, outer_w, area.x, area.width), clamped(y, outer_h, area.y, area.height)};
    return p;
}

}  // namespace

WindowPlacement window_placement(const std::optional<std::array<float, 4>>& saved,
                                 std::span<const ScreenRect> work_areas, const FrameExtents& frame, int default_width,
                                 int default_height) {
    if (work_areas.empty()) {
        WindowPlacement p{std::nullopt, default_width, default_height};
        // With no area to clamp against, only the saved size is used and the position stays empty.
        if (saved && window_rect_plausible(*saved)) {
            p.width = static_cast<int>((*saved)[2]);
            p.height = static_cast<int>((*saved)[3]);
        }
        return p;
    }
    if (saved && window_rect_plausible(*saved)) {
        // The plausibility bounds keep every value well within int.
        const int x = static_cast<int>(std::floor((*saved)[0]));
        // Floor rounds the same way on both sides of zero: -0.5 becomes -1, where a bare cast
        // would give 0.
        const int y = static_cast<int>(std::floor((*saved)[1]));
        const int width = static_cast<int>((*saved)[2]);
        const int height = static_cast<int>((*saved)[3]);
        const ScreenRect outer{x, y, width + frame.left + frame.right, height + frame.top + frame.bottom};
        const ScreenRect* best = nullptr;
        std::int64_t best_overlap = 0;
        for (const ScreenRect& area : work_areas) {
            const std::int64_t o = overlap(outer, area);
            // Strictly greater, so the first area wins a tie, and a rectangle that overlaps none
            // leaves best null and falls through to the default.
            if (o > best_overlap) {
                best_overlap = o;
                best = &area;
            }
        }
        if (best != nullptr) return on_area(x, y, width, height, *best, frame);
    }
    const ScreenRect& primary = work_areas.front();
    // On a borderless 1920 by 1080 area at 0,0 the default 1440 by 900 opens at 240,90. The
    // default size is not shrunk; if it is too large, the corner stays at the area's start.
    const int outer_w = default_width + frame.left + frame.right;
    const int outer_h = default_height + frame.top + frame.bottom;
    return {std::array<int, 2>{primary.x + std::max(primary.width - outer_w, 0) / 2,
                               primary.y + std::max(primary.height - outer_h, 0) / 2},
            default_width, default_height};
}

void keep_window_geometry(Prefs& prefs, const WindowGeometry& geometry) {
    // Returning early keeps the last stored rectangle, so a maximized window does not overwrite
    // its normal one.
    if (geometry.maximized || !geometry.outer || !geometry.inner) return;
    prefs.window = std::array<float, 4>{static_cast<float>(geometry.outer->x), static_cast<float>(geometry.outer->y),
                                        static_cast<float>(geometry.inner->width),
                                        static_cast<float>(geometry.inner->height)};
}

}  // namespace vd
