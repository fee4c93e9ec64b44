// The arithmetic of looking at a sheet: fitting a rectangle into the canvas,
// zooming about a point, the scale a zoom stands for, finding what lies
// under the pointer and the snap and ortho rules of dragging an element.
// Pure functions over a `CanvasView`; the canvas and the command line call
// them, and the tests call them without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cad/canvas_view.h"
#include "draw/sheet.h"

namespace vd {

// Snap step of element moves: 5 mm in sheet units.
inline constexpr float kSnapStep = 50.0f;
// Height of the strip at the bottom of the canvas left free for the zoom box.
inline constexpr float kZoomBoxStrip = 64.0f;
// Share of the canvas a fitted rectangle fills in its limiting dimension.
inline constexpr float kFitFill = 0.96f;
// Zoom steps of the keys and the zoom box.
inline constexpr float kZoomInStep = 1.25f;
inline constexpr float kZoomOutStep = 0.8f;
// Wheel zoom: factor per point scrolled.
inline constexpr float kWheelZoomPerPoint = 1.0025f;

float clamp_zoom(float zoom);

// The smallest rectangle holding both.
Rect4 rect_union(const Rect4& a, const Rect4& b);
// The page and the drawn shapes together: what the fit commands show.
Rect4 fit_rect(const CanvasView& view);

// Appends the current zoom and pan to the previous views, dropping the
// oldest beyond the limit.
void push_previous_view(CanvasView& view);

// Fits `rect` (sheet units) into the canvas of the last frame, centred in
// the part above the zoom box strip with a margin of 2 % on its limiting
// side, after keeping the current view among the previous ones. Nothing
// happens on a canvas narrower than 10 points or an empty or inverted
// rectangle.
void zoom_to_rect(CanvasView& view, Rect4 rect);

// Multiplies the zoom by `factor` (clamped) so that the screen point
// `pivot`, relative to the canvas's top-left corner, keeps showing the same
// sheet point.
void zoom_about(CanvasView& view, float factor, Vec2 pivot);
// Sets the zoom (clamped) about the pivot in the same way.
void set_zoom_about(CanvasView& view, float zoom, Vec2 pivot);
// The centre of the canvas of the last frame, relative to its top-left.
Vec2 canvas_centre(const CanvasView& view);
// Zooms by `factor` about that centre.
void zoom_about_centre(CanvasView& view, float factor);

// The zoom factor of one frame's wheel scroll (points, up positive) and the
// toolkit's pinch factor; 1 when nothing happened.
float wheel_zoom_factor(float scroll_points, float pinch);

// The drawing scale that a zoom shows at real size: "2,0:1", "1:50".
std::string scale_label(float zoom);

// The zoom box's percentage: the zoom relative to the fit of the page,
// 1 … 99999; 100 when the page or the canvas gives no fit.
std::uint32_t zoom_percent(const CanvasView& view);

// Grid spacing in sheet units for a zoom: 1 cm, 5 cm or 10 cm, the finest
// whose lines lie more than 14 points apart.
float grid_spacing(float zoom);

// Steps 1.2 and 1.3 of a canvas frame: keeps the canvas rectangle, the page
// and the shapes' bounds, drops the last automatic fit once the user moved
// the view, asks for a refit when the canvas changed size since, and fits
// when asked to and the canvas is wider than 50 points.
void begin_view_frame(CanvasView& view, Rect4 canvas, Rect4 page, Rect4 bounds);

// Sheet point shown at the screen point (canvas top-left relative), and back.
Vec2 screen_to_sheet(const CanvasView& view, Vec2 screen_in_canvas);
Vec2 sheet_to_screen(const CanvasView& view, Vec2 sheet);

// The first target whose rectangle holds the point (edges included); none
// when there is no such target.
CanvasTarget target_at(const std::vector<SheetTarget>& targets, Vec2 point);
// Whether any rectangle holds the point (edges included).
bool point_in_rects(const std::vector<Rect4>& rects, Vec2 point);

// The first handle whose screen position lies within 9 points of the screen
// point (canvas top-left relative).
std::optional<std::uint64_t> handle_at(const CanvasView& view, Vec2 screen_in_canvas);

// Rounds to the nearest snap step, halves away from zero.
float snap_to_step(float value);
// A drag displacement under the ortho rule (the smaller component becomes
// 0, a tie keeps the vertical one) and the snap rule (each component to the
// nearest step).
Vec2 constrain_drag(Vec2 d, bool ortho, bool snap);
// One frame of an element move with the pointer at `pointer` (sheet units):
// the displacement to report since the position in `move_drag`, which
// advances by it; none when nothing is to be reported yet (below one snap
// step) or no move runs.
std::optional<Vec2> move_step(CanvasView& view, Vec2 pointer);

}  // namespace vd
