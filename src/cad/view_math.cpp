/*
 * Works with one mapping, screen = pan + zoom × sheet, and derives fits, pivoted zooms and hit
 * tests from it. begin_view_frame stores the canvas rectangle, page and bounds that the fits, the
 * centre and the percentage read afterwards, so it belongs before them in a frame. New zooms pass
 * through clamp_zoom, which keeps the zoom above zero for the divisions. Dragging is split into
 * displacements to report, with the position reached so far kept in the view.
 */
#include "cad/view_math.h"

#include <algorithm>
#include <cmath>

#include "lang/number_text.h"

namespace vd {
namespace {

constexpr float kHandleReach = 9.0f;  // points
constexpr float kMinCanvasWidth = 10.0f;
constexpr float kAutoFitMinWidth = 50.0f;
constexpr float kRefitTolerance = 1.0f;  // points of size change
constexpr float kGridMinGap = 14.0f;     // points between grid lines
constexpr float kFactorEpsilon = 0.0001f;

float canvas_width(const CanvasView& view) { return view.rect[2] - view.rect[0]; }
float canvas_height(const CanvasView& view) { return view.rect[3] - view.rect[1]; }

bool rect_holds(const Rect4& r, Vec2 p) { return p.x >= r[0] && p.x <= r[2] && p.y >= r[1] && p.y <= r[3]; }

}  // namespace

float clamp_zoom(float zoom) {
    // std::clamp would hand a NaN back unchanged, since its comparisons with the limits all fail.
    if (!(zoom == zoom)) return kMinZoom;  // NaN
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

Rect4 rect_union(const Rect4& a, const Rect4& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

Rect4 fit_rect(const CanvasView& view) { return rect_union(view.page, view.bounds); }

void push_previous_view(CanvasView& view) {
    view.previous_views.push_back(ViewState{view.zoom, view.pan});
    if (view.previous_views.size() > kPreviousViewLimit) {
        view.previous_views.erase(view.previous_views.begin(),
                                  view.previous_views.end() - static_cast<std::ptrdiff_t>(kPreviousViewLimit));
    }
}

void zoom_to_rect(CanvasView& view, Rect4 rect) {
    const float w = canvas_width(view);
    const float h = canvas_height(view);
    // The negated comparisons also refuse NaN. Both checks stand before push_previous_view, so a
    // refused fit leaves no entry among the previous views.
    if (!(w >= kMinCanvasWidth)) return;
    if (!(rect[0] < rect[2]) || !(rect[1] < rect[3])) return;
    push_previous_view(view);
    // Half the height is the floor for low canvases: a height of 600 leaves 536, but a height of
    // 100 leaves 50 instead of 36.
    const float usable = std::max(h - kZoomBoxStrip, h / 2.0f);
    const float zoom_x = kFitFill * w / (rect[2] - rect[0]);
    const float zoom_y = kFitFill * usable / (rect[3] - rect[1]);
    // The smaller zoom lets both sides fit. On a canvas of 1000 by 664 points (600 usable), a
    // rectangle from (0, 0) to (2000, 1000) gives 0.48 and 0.576, so 0.48 is taken and the pan
    // becomes (20, 60).
    view.zoom = clamp_zoom(std::min(zoom_x, zoom_y));
    const float cx = (rect[0] + rect[2]) / 2.0f;
    const float cy = (rect[1] + rect[3]) / 2.0f;
    view.pan = Vec2{w / 2.0f - cx * view.zoom, usable / 2.0f - cy * view.zoom};
}

void set_zoom_about(CanvasView& view, float zoom, Vec2 pivot) {
    const float old_zoom = view.zoom > 0.0f ? view.zoom : 1.0f;
    const float new_zoom = clamp_zoom(zoom);
    // Taken from the clamped zoom, so at a zoom limit the ratio is 1 and the pan stays put. With
    // pan 100, pivot 300 and a zoom from 1 to 2, the new pan is 300 - 2 * 200 = -100, and sheet
    // point 200 still shows at 300.
    const float ratio = new_zoom / old_zoom;
    view.pan = Vec2{pivot.x - ratio * (pivot.x - view.pan.x), pivot.y - ratio * (pivot.y - view.pan.y)};
    view.zoom = new_zoom;
}

void zoom_about(CanvasView& view, float factor, Vec2 pivot) {
    set_zoom_about(view, factor * (view.zoom > 0.0f ? view.zoom : 1.0f), pivot);
}

Vec2 canvas_centre(const CanvasView& view) { return Vec2{canvas_width(view) / 2.0f, canvas_height(view) / 2.0f}; }

void zoom_about_centre(CanvasView& view, float factor) { zoom_about(view, factor, canvas_centre(view)); }

float wheel_zoom_factor(float scroll_points, float pinch) {
    // Being a power, equal scrolls up and down cancel out; 100 points up give about 1.28.
    float factor = std::pow(kWheelZoomPerPoint, scroll_points);
    if (std::fabs(pinch - 1.0f) > kFactorEpsilon) factor *= pinch;
    // Returns exactly 1 for a negligible change, and for a NaN as well.
    if (!(std::fabs(factor - 1.0f) > kFactorEpsilon)) return 1.0f;
    return factor;
}

std::string scale_label(float zoom) {
    const float ratio = zoom / kRealSizeZoom;
    // One decimal below 10, none from there on: zoom 0.1 is a ratio of about 0.265, shown as 1 to
    // 3.8.
    const auto number = [](float value) { return format_decimal(value, value < 10.0f ? 1 : 0); };
    if (ratio >= 1.0f) return number(ratio) + ":1";
    return "1:" + number(1.0f / ratio);
}

std::uint32_t zoom_percent(const CanvasView& view) {
    const float page_w = view.page[2] - view.page[0];
    const float page_h = view.page[3] - view.page[1];
    const float w = canvas_width(view);
    if (!(page_w > 0.0f) || !(page_h > 0.0f) || !(w >= kMinCanvasWidth)) return 100;
    // Measured against the page alone, so a fit that also takes in shapes outside the page can
    // read below 100. A canvas no higher than the strip makes this zero or negative and gives 100.
    const float fit = std::min(kFitFill * w / page_w, kFitFill * (canvas_height(view) - kZoomBoxStrip) / page_h);
    if (!(fit > 0.0f)) return 100;
    const float percent = std::round(view.zoom / fit * 100.0f);
    // Clamped before the cast, because converting a float outside the integer's range is
    // undefined.
    return static_cast<std::uint32_t>(std::clamp(percent, 1.0f, 99999.0f));
}

float grid_spacing(float zoom) {
    // At zoom 0.1, 100 units are 10 points, too close, while 500 units are 50 points, so 500 is
    // returned.
    if (100.0f * zoom > kGridMinGap) return 100.0f;
    if (500.0f * zoom > kGridMinGap) return 500.0f;
    return 1000.0f;
}

void begin_view_frame(CanvasView& view, Rect4 canvas, Rect4 page, Rect4 bounds) {
    // A view set from outside may hold anything; the arithmetic below
    // divides by the zoom.
    view.zoom = clamp_zoom(view.zoom);
    if (!std::isfinite(view.pan.x) || !std::isfinite(view.pan.y)) view.pan = Vec2{};
    view.rect = canvas;
    view.page = page;
    view.bounds = bounds;
    const float w = canvas_width(view);
    const float h = canvas_height(view);
    if (view.last_fit) {
        const LastFit& fit = *view.last_fit;
        // Exact comparison works because last_fit was copied from these same values; any
        // difference means the view was changed since, and a resize then no longer refits it.
        if (view.zoom != fit.zoom || !(view.pan == fit.pan)) {
            view.last_fit.reset();
        } else if (std::hypot(w - fit.width, h - fit.height) > kRefitTolerance) {
            view.fit_requested = true;
        }
    }
    // On a narrower canvas the request stays set and waits for a later frame.
    if (view.fit_requested && w > kAutoFitMinWidth) {
        view.fit_requested = false;
        zoom_to_rect(view, fit_rect(view));
        // Drops the entry zoom_to_rect has just pushed along with the older ones, so one cannot
        // step back past an automatic fit.
        view.previous_views.clear();
        view.last_fit = LastFit{w, h, view.zoom, view.pan};
    }
}

Vec2 screen_to_sheet(const CanvasView& view, Vec2 screen_in_canvas) {
    return Vec2{(screen_in_canvas.x - view.pan.x) / view.zoom, (screen_in_canvas.y - view.pan.y) / view.zoom};
}

Vec2 sheet_to_screen(const CanvasView& view, Vec2 sheet) {
    return Vec2{view.pan.x + view.zoom * sheet.x, view.pan.y + view.zoom * sheet.y};
}

CanvasTarget target_at(const std::vector<SheetTarget>& targets, Vec2 point) {
    // Where targets overlap, the earlier one in the list wins.
    for (const SheetTarget& target : targets) {
        if (rect_holds(target.rect, point)) return target.item;
    }
    return kNoTarget;
}

bool point_in_rects(const std::vector<Rect4>& rects, Vec2 point) {
    return std::any_of(rects.begin(), rects.end(), [&](const Rect4& r) { return rect_holds(r, point); });
}

std::optional<std::uint64_t> handle_at(const CanvasView& view, Vec2 screen_in_canvas) {
    for (std::size_t i = 0; i < view.handles.size(); ++i) {
        const Vec2 at = sheet_to_screen(view, view.handles[i]);
        // Compared in screen points, so a handle is equally easy to grab at every zoom.
        if (std::hypot(at.x - screen_in_canvas.x, at.y - screen_in_canvas.y) <= kHandleReach) return i;
    }
    return std::nullopt;
}

float snap_to_step(float value) { return std::round(value / kSnapStep) * kSnapStep; }

Vec2 constrain_drag(Vec2 d, bool ortho, bool snap) {
    // Ortho goes before snap so that it compares the raw components: (60, 55) becomes (50, 0),
    // whereas snapping first would give a tie at (50, 50) and keep the vertical.
    if (ortho) {
        if (std::fabs(d.x) > std::fabs(d.y)) {
            d.y = 0.0f;
        } else {
            d.x = 0.0f;
        }
    }
    if (snap) {
        d.x = snap_to_step(d.x);
        d.y = snap_to_step(d.y);
    }
    return d;
}

std::optional<Vec2> move_step(CanvasView& view, Vec2 pointer) {
    if (!view.move_drag) return std::nullopt;
    Vec2& from = *view.move_drag;
    const Vec2 d = constrain_drag(Vec2{pointer.x - from.x, pointer.y - from.y}, view.ortho, view.snap);
    if (d.x == 0.0f && d.y == 0.0f) return std::nullopt;
    // Advances by the reported displacement and not to the pointer, so the remainder carries over.
    // With snap, a pointer 20 units away reports nothing; at 30 it reports 50, and the start moves
    // by 50.
    from.x += d.x;
    from.y += d.y;
    return d;
}

}  // namespace vd
