// How one canvas looks at its sheet: zoom, pan, the previous views, the
// grid, snap and ortho switches and what the pointer and the gestures are
// doing. The App keeps one per canvas tab for the whole run; the canvas,
// the command line and the menus change it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "draw/sheet.h"

namespace vd {

// Screen points per sheet unit (a tenth of a millimetre) at real size on a
// 96 dpi screen.
inline constexpr float kRealSizeZoom = 0.37795275f;
inline constexpr float kMinZoom = 0.005f;
inline constexpr float kMaxZoom = 200.0f;
inline constexpr std::size_t kPreviousViewLimit = 50;

struct ViewState {
    float zoom = 1.0f;
    Vec2 pan;

    friend bool operator==(const ViewState&, const ViewState&) = default;
};

// The last automatic fit: the canvas size it was made for and what it gave.
struct LastFit {
    float width = 0.0f;
    float height = 0.0f;
    float zoom = 1.0f;
    Vec2 pan;

    friend bool operator==(const LastFit&, const LastFit&) = default;
};

struct CanvasView {
    std::optional<std::uint64_t> handle_drag;  // index into `handles`
    std::vector<ViewState> previous_views;     // newest last, at most 50
    std::vector<Vec2> handles;                 // sheet units
    std::optional<std::string> cursor_label;
    std::optional<LastFit> last_fit;
    // Screen offset of the sheet origin from the canvas's top-left corner:
    // sheet point p shows at top-left + pan + zoom × p.
    Vec2 pan;
    Rect4 rect{};    // canvas on screen, last frame (points)
    Rect4 page{};    // shown sheet's page, last frame (sheet units)
    Rect4 bounds{};  // shapes_bounds of the shown sheet, last frame
    std::optional<Vec2> window_drag;  // screen start of a zoom-window drag
    std::optional<Vec2> hover_pos;    // pointer in sheet units, last frame
    std::optional<Vec2> move_drag;    // sheet position a move is reported up to
    float zoom = 1.0f;
    bool fit_requested = true;
    bool window_armed = false;
    bool grid = false;
    bool no_grid = false;
    bool snap = false;
    bool ortho = false;
    bool moving = false;
    // The message of the last zoom window; not shown by any screen.
    std::string message;
};

// A target of a sheet as the canvas reports it: the three integers of a
// `SheetTarget`; none when the first one is -1.
using CanvasTarget = std::array<std::int64_t, 3>;
inline constexpr CanvasTarget kNoTarget{-1, 0, 0};

struct CanvasMove {
    CanvasTarget target = kNoTarget;
    float dx = 0.0f;
    float dy = 0.0f;
};

// What one frame of the canvas saw; every field starts empty.
struct CanvasResult {
    std::optional<std::uint64_t> handle_grab;
    std::optional<std::pair<std::uint64_t, Vec2>> handle_move;
    CanvasTarget clicked = kNoTarget;
    CanvasTarget hover = kNoTarget;
    std::optional<CanvasMove> moved;
    CanvasTarget grabbed = kNoTarget;
    CanvasTarget context = kNoTarget;
    bool clicked_empty = false;
    bool drag_done = false;
    bool handle_done = false;
};

// The five canvas tabs' views, by tab: situation plan, single-line diagram,
// multi-wire diagram, evacuation plan, Listrik view.
enum class CanvasSlot : std::uint8_t { Plan = 0, SingleLine = 1, MultiWire = 2, Evacuation = 3, Listrik = 4 };
using CanvasViews = std::array<CanvasView, 5>;

// The views at start: the diagrams are drawn on their own frame and offer
// no grid; the plan, the evacuation plan and the Listrik view do.
inline CanvasViews default_canvas_views() {
    CanvasViews views{};
    views[static_cast<std::size_t>(CanvasSlot::SingleLine)].no_grid = true;
    views[static_cast<std::size_t>(CanvasSlot::MultiWire)].no_grid = true;
    return views;
}

}  // namespace vd
