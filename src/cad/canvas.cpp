/*
 * Draws a sheet in a canvas that can be zoomed and panned, and turns the pointer's actions into a
 * result for the caller. Each frame the view is brought up to date, the buttons are read as
 * gestures, the sheet is painted, and then wheel, pan, zoom window, handle, move and click are
 * handled in that order. What must outlast a frame lives in the view or in ImGui's state storage;
 * the result starts empty every time. Elements are not changed here: grabs, moves and clicks are
 * reported, while zoom and pan are applied to the view directly. The zoom box acts on the view of
 * the current tab.
 */
#include "cad/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "cad/active_view.h"
#include "cad/view_math.h"
#include "lang/tr.h"
#include "ui_parts/paint_shapes.h"
#include "ui_parts/shared_ui.h"
#include "widgets/composite.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd {
namespace {

// ---------------------------------------------------------------------------
// Sizes and colours
// ---------------------------------------------------------------------------

// The toolkit reports the wheel in lines; the zoom rule counts points.
constexpr float kWheelPointsPerLine = 40.0f;
// These sizes are in screen points and are not multiplied by the zoom, so handles and outlines
// look the same at any scale: a handle is 9 points wide, or 12 when lit.
constexpr float kHandleHalf = 4.5f;
constexpr float kHandleHalfHot = 6.0f;
constexpr float kOutlineWidth = 1.5f;
constexpr float kZoomWindowMinCorner = 6.0f;  // points between the corners
constexpr float kCrossGap = 8.0f;
constexpr float kOverlayWidth = 166.0f;
constexpr float kOverlayHeight = 40.0f;

// A colour written with premultiplied components, as ImGui's straight alpha.
constexpr ImU32 premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) {
    // Divides by the alpha with rounding: 9 at alpha 31 gives (2295 + 15) / 31 = 74. Alpha 0 is
    // handled apart to avoid dividing by zero, and the cap holds a component larger than its alpha
    // at 255.
    const auto straight = [a](unsigned c) { return a == 0 ? 0u : std::min(255u, (c * 255u + a / 2u) / a); };
    return IM_COL32(straight(r), straight(g), straight(b), a);
}

bool dark() { return kit::dark_mode(); }
ImU32 accent() { return kit::pick(kit::colors::kAccent); }
ImU32 desk_colour() { return dark() ? kit::rgb(0x0B111C) : kit::rgb(0xE8ECF3); }
ImU32 grid_colour() { return dark() ? kit::rgb(0x2C3A53) : kit::rgb(0xDDE3EC); }
ImU32 window_fill() { return dark() ? premultiplied(9, 16, 29, 31) : premultiplied(3, 9, 26, 31); }
ImU32 cross_colour() { return dark() ? premultiplied(26, 46, 83, 89) : premultiplied(10, 27, 76, 89); }
ImU32 scale_box_fill() { return dark() ? premultiplied(20, 28, 44, 219) : premultiplied(219, 219, 219, 219); }
ImU32 muted_text() { return dark() ? kit::rgb(0xAEB9CE) : kit::rgb(0x4A5770); }

ImVec2 to_im(Vec2 v) { return ImVec2(v.x, v.y); }
Vec2 to_vec(ImVec2 v) { return Vec2{v.x, v.y}; }
ImVec2 add(ImVec2 a, ImVec2 b) { return ImVec2(a.x + b.x, a.y + b.y); }
ImVec2 sub(ImVec2 a, ImVec2 b) { return ImVec2(a.x - b.x, a.y - b.y); }

// The first number alone decides; -1 there means that no element was hit.
bool is_none(const CanvasTarget& target) { return target[0] == -1; }

// ---------------------------------------------------------------------------
// Gestures
// ---------------------------------------------------------------------------

// What one pointer button did on the canvas this frame. ImGui keeps no
// drag state per item, so whether a press began on the canvas and whether
// it became a drag is kept in the window's state storage under the
// canvas's id.
struct Gesture {
    bool pressed = false;       // went down on the canvas this frame
    bool drag_started = false;  // moved past the drag threshold this frame
    bool dragged = false;       // a drag runs and the button is held
    bool drag_stopped = false;  // the drag ended this frame
    bool clicked = false;       // released on the canvas without a drag
};

// Advances the stored state of one button by one frame. The press must begin on the canvas, but a
// drag goes on when the pointer leaves it, since hover is asked only for the press and the click.
// A frame that starts a drag also reports it as running, so the caller can grab and move in the
// same frame.
Gesture button_gesture(ImGuiID canvas_id, int button, bool hovered) {
    ImGuiStorage* storage = ImGui::GetStateStorage();
    // The button number is part of the seed, so the three buttons keep separate states and one can
    // be released while another still drags.
    const ImGuiID press_key = ImHashStr("press", 0, canvas_id + static_cast<ImGuiID>(button));
    const ImGuiID drag_key = ImHashStr("drag", 0, canvas_id + static_cast<ImGuiID>(button));
    bool down_on_canvas = storage->GetBool(press_key, false);
    bool dragging = storage->GetBool(drag_key, false);
    Gesture g;
    if (hovered && ImGui::IsMouseClicked(button)) {
        down_on_canvas = true;
        dragging = false;
        g.pressed = true;
    }
    if (down_on_canvas && !dragging && ImGui::IsMouseDragging(button)) {
        dragging = true;
        g.drag_started = true;
    }
    // Tests that the button is up instead of waiting for the release event, so a release that
    // happened while this code did not run is still noticed.
    if (down_on_canvas && !ImGui::IsMouseDown(button)) {
        // A drag always ends, so that the screen can finish its gesture; a
        // click counts only for a release in this very frame (not for one
        // missed while the canvas was not drawn).
        if (dragging) {
            g.drag_stopped = true;
        } else if (hovered && ImGui::IsMouseReleased(button)) {
            g.clicked = true;
        }
        down_on_canvas = false;
        dragging = false;
    }
    g.dragged = dragging && ImGui::IsMouseDown(button);
    storage->SetBool(press_key, down_on_canvas);
    storage->SetBool(drag_key, dragging);
    return g;
}

bool zoom_key_typed(char wanted_a, char wanted_b) {
    const ImGuiIO& io = ImGui::GetIO();
    // A focused text field keeps its characters: typing "-" in a name must not zoom the drawing.
    // Characters are read instead of keys, so the keyboard layout does not matter.
    if (io.WantTextInput) return false;
    for (int i = 0; i < io.InputQueueCharacters.Size; ++i) {
        const ImWchar c = io.InputQueueCharacters[i];
        if (c == static_cast<ImWchar>(wanted_a) || c == static_cast<ImWchar>(wanted_b)) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

void paint_paper(ImDrawList* painter, ImVec2 top_left, ImVec2 bottom_right, const CanvasView& view) {
    painter->AddRectFilled(top_left, bottom_right, desk_colour());
    // Sheet to screen is the canvas corner plus the pan plus the sheet position times the zoom.
    // With the corner at 0, a pan of (10, 20) and zoom 2, a page from (0, 0) to (100, 50) covers
    // (10, 20) to (210, 120).
    const ImVec2 origin = add(top_left, to_im(view.pan));
    const ImVec2 p = add(origin, ImVec2(view.page[0] * view.zoom, view.page[1] * view.zoom));
    const ImVec2 q = add(origin, ImVec2(view.page[2] * view.zoom, view.page[3] * view.zoom));
    // Two faint rectangles, shifted down, go under the page as its shadow. The white page must
    // come last, as it covers all but their rims.
    painter->AddRectFilled(ImVec2(p.x - 2.0f, p.y + 4.0f), ImVec2(q.x + 2.0f, q.y + 8.0f), premultiplied(0, 0, 0, 18),
                           4.0f);
    painter->AddRectFilled(ImVec2(p.x, p.y + 3.0f), ImVec2(q.x, q.y + 3.0f), premultiplied(0, 0, 0, 28), 2.0f);
    painter->AddRectFilled(p, q, IM_COL32(255, 255, 255, 255));
}

void paint_grid(ImDrawList* painter, ImVec2 top_left, const CanvasView& view) {
    if (!view.grid || view.no_grid) return;
    const float step = grid_spacing(view.zoom);
    const Rect4& page = view.page;
    const ImVec2 origin = add(top_left, to_im(view.pan));
    const auto sx = [&](float x) { return origin.x + x * view.zoom; };
    const auto sy = [&](float y) { return origin.y + y * view.zoom; };
    const ImU32 colour = grid_colour();
    // Bounded so that a huge page at a tiny zoom cannot draw without end.
    constexpr int kMaxLines = 2000;
    int lines = 0;
    // Starts at the first multiple of the step inside the page, so lines are tied to the sheet's
    // origin and not to the page's edge: a left edge at -7 with step 5 gives a first line at -5.
    for (float x = std::ceil(page[0] / step) * step; x <= page[2] && lines < kMaxLines; x += step, ++lines) {
        painter->AddLine(ImVec2(sx(x), sy(page[1])), ImVec2(sx(x), sy(page[3])), colour, 1.0f);
    }
    // Counted anew, so the horizontal lines have their own limit and do not lose out to the
    // vertical ones.
    lines = 0;
    for (float y = std::ceil(page[1] / step) * step; y <= page[3] && lines < kMaxLines; y += step, ++lines) {
        painter->AddLine(ImVec2(sx(page[0]), sy(y)), ImVec2(sx(page[2]), sy(y)), colour, 1.0f);
    }
}

void paint_selection(ImDrawList* painter, ImVec2 top_left, const CanvasView& view, const std::vector<Rect4>& selection) {
    for (const Rect4& r : selection) {
        const ImVec2 a = add(top_left, to_im(sheet_to_screen(view, Vec2{r[0], r[1]})));
        const ImVec2 b = add(top_left, to_im(sheet_to_screen(view, Vec2{r[2], r[3]})));
        // The corners are sorted first, so a rectangle stored with its sides swapped still gets a
        // proper outline.
        painter->AddRect(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)), ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)),
                         accent(), 2.0f, ImDrawFlags_None, kOutlineWidth);
    }
}

void paint_handles(ImDrawList* painter, ImVec2 top_left, const CanvasView& view, std::optional<std::uint64_t> hot) {
    const std::size_t count = view.handles.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The dragged handle stays lit even when the pointer runs ahead of it or leaves the
        // canvas.
        const bool lit = (hot && *hot == i) || (view.handle_drag && *view.handle_drag == i);
        // Among exactly three handles the last is the middle grip, filled to set it apart from the
        // two others.
        const bool middle_grip = count == 3 && i == 2;
        const float half = lit ? kHandleHalfHot : kHandleHalf;
        const ImVec2 c = add(top_left, to_im(sheet_to_screen(view, view.handles[i])));
        const ImVec2 a(c.x - half, c.y - half);
        const ImVec2 b(c.x + half, c.y + half);
        painter->AddRectFilled(a, b, lit || middle_grip ? accent() : IM_COL32(255, 255, 255, 255), 2.0f);
        painter->AddRect(a, b, accent(), 2.0f, ImDrawFlags_None, kOutlineWidth);
    }
}

void paint_zoom_window(ImDrawList* painter, ImVec2 start, ImVec2 pointer) {
    // The pointer may be on any side of the start, so the corners are sorted. Both points are in
    // screen coordinates.
    const ImVec2 a(std::min(start.x, pointer.x), std::min(start.y, pointer.y));
    const ImVec2 b(std::max(start.x, pointer.x), std::max(start.y, pointer.y));
    painter->AddRectFilled(a, b, window_fill());
    painter->AddRect(a, b, accent(), 0.0f, ImDrawFlags_None, 1.0f);
}

void paint_crosshair(ImDrawList* painter, ImVec2 top_left, ImVec2 bottom_right, ImVec2 pointer,
                     const std::string& label) {
    const ImU32 line = cross_colour();
    // The four arms stop 8 points from the pointer, which leaves room for the square of 10 by 10
    // points drawn around it.
    painter->AddLine(ImVec2(top_left.x, pointer.y), ImVec2(pointer.x - kCrossGap, pointer.y), line, 1.0f);
    painter->AddLine(ImVec2(pointer.x + kCrossGap, pointer.y), ImVec2(bottom_right.x, pointer.y), line, 1.0f);
    painter->AddLine(ImVec2(pointer.x, top_left.y), ImVec2(pointer.x, pointer.y - kCrossGap), line, 1.0f);
    painter->AddLine(ImVec2(pointer.x, pointer.y + kCrossGap), ImVec2(pointer.x, bottom_right.y), line, 1.0f);
    painter->AddRect(ImVec2(pointer.x - 5.0f, pointer.y - 5.0f), ImVec2(pointer.x + 5.0f, pointer.y + 5.0f), accent(), 1.0f,
                     ImDrawFlags_None, kOutlineWidth);
    const kit::Galley text = kit::layout_glyph(label, kit::medium(12.0f));
    const ImVec2 at(pointer.x + 14.0f, pointer.y + 12.0f);
    painter->AddRectFilled(ImVec2(at.x - 7.0f, at.y - 3.0f), ImVec2(at.x + text.size.x + 7.0f, at.y + text.size.y + 3.0f),
                           accent(), 8.0f);
    kit::paint_galley(painter, text, at, IM_COL32(255, 255, 255, 255));
}

void paint_scale_label(ImDrawList* painter, ImVec2 top_left, ImVec2 bottom_right, float zoom) {
    const std::string text = tr_values("cad.schaal", "Schaal {}", scale_label(zoom));
    const kit::Galley galley = kit::layout_glyph(text, kit::medium(12.0f));
    // The text is measured first because it is placed from the right: with the edge at 800 and a
    // width of 60 it starts at 730, and its box runs from 725 to 795.
    const ImVec2 at(bottom_right.x - 10.0f - galley.size.x, top_left.y + 10.0f);
    painter->AddRectFilled(ImVec2(at.x - 5.0f, at.y - 5.0f), ImVec2(at.x + galley.size.x + 5.0f, at.y + galley.size.y + 5.0f),
                           scale_box_fill(), 4.0f);
    kit::paint_galley(painter, galley, at, muted_text());
}

}  // namespace

// ---------------------------------------------------------------------------
// One frame of the canvas
// ---------------------------------------------------------------------------

void cad_canvas(CanvasResult& result, CanvasView& view, const Sheet& sheet, const PictureTextures& textures,
                const std::vector<Rect4>& selection, bool editable) {
    // Clears what the caller's result held from the previous frame, so a click or a finished drag
    // is reported once.
    result = CanvasResult{};
    const ImGuiIO& io = ImGui::GetIO();

    // 1. The canvas takes all the room that is left.
    const ImVec2 top_left = ImGui::GetCursorScreenPos();
    const ImVec2 room = ImGui::GetContentRegionAvail();
    // At least one point each way, because ImGui does not accept an invisible button of size zero.
    const ImVec2 size(std::max(room.x, 1.0f), std::max(room.y, 1.0f));
    ImGui::InvisibleButton("##cad_canvas", size,
                           ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                               ImGuiButtonFlags_MouseButtonMiddle);
    kit::note_last_item("##cad_canvas");
    const ImGuiID canvas_id = ImGui::GetItemID();
    // Claims the wheel for the canvas, so that zooming does not also scroll the window around it.
    ImGui::SetItemUsingMouseWheel();
    // Hover counts even while another item is held active, which a plain hover test would refuse.
    // The rectangle test then limits it to the canvas itself.
    const bool hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                         ImGui::IsMouseHoveringRect(top_left, add(top_left, size));
    const ImVec2 bottom_right = add(top_left, size);

    // 2, 3. Remember what is shown, refit when due.
    begin_view_frame(view, Rect4{top_left.x, top_left.y, bottom_right.x, bottom_right.y}, sheet.page,
                     shapes_bounds(sheet));

    // Read on every frame, hovered or not, because a release outside the canvas must still end its
    // drag.
    const Gesture left = button_gesture(canvas_id, ImGuiMouseButton_Left, hovered);
    const Gesture right = button_gesture(canvas_id, ImGuiMouseButton_Right, hovered);
    const Gesture middle = button_gesture(canvas_id, ImGuiMouseButton_Middle, hovered);
    const ImVec2 pointer = io.MousePos;
    // The view's conversions work from the canvas's corner, while ImGui reports screen positions.
    // Take the corner off before screen_to_sheet or handle_at, and add it after sheet_to_screen.
    const Vec2 pointer_in_canvas = to_vec(sub(pointer, top_left));

    // 4–8. Paper, grid, shapes, selection and handles, clipped to the canvas.
    ImDrawList* painter = ImGui::GetWindowDrawList();
    painter->PushClipRect(top_left, bottom_right, true);
    // Read back after the push, since the new clip was cut to the one already in force and may be
    // smaller than the canvas.
    const ImVec2 clip_min = painter->GetClipRectMin();
    const ImVec2 clip_max = painter->GetClipRectMax();
    // Painted from back to front, with the view as it stands before this frame's wheel and drags;
    // their effect on the drawing shows in the next frame.
    paint_paper(painter, top_left, bottom_right, view);
    paint_grid(painter, top_left, view);
    paint_shapes(sheet.shapes, painter, ShapeView{add(top_left, to_im(view.pan)), view.zoom}, textures, clip_min, clip_max);
    paint_selection(painter, top_left, view, selection);
    const std::optional<std::uint64_t> hot_handle =
        hovered ? handle_at(view, pointer_in_canvas) : std::optional<std::uint64_t>();
    paint_handles(painter, top_left, view, hot_handle);

    // 9. Pointer and hover.
    if (hovered) {
        view.hover_pos = screen_to_sheet(view, pointer_in_canvas);
        result.hover = target_at(sheet.targets, *view.hover_pos);
    } else {
        view.hover_pos.reset();
    }

    // 10. Wheel, pinch, the middle double click and the zoom keys.
    if (hovered) {
        // One wheel line counts as 40 points and half a line as 20. A factor of exactly 1 is
        // skipped, so an idle wheel leaves the view alone.
        const float factor = wheel_zoom_factor(io.MouseWheel * kWheelPointsPerLine, 1.0f);
        if (factor != 1.0f) zoom_about(view, factor, pointer_in_canvas);
        if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Middle)) zoom_to_rect(view, fit_rect(view));
        if (zoom_key_typed('+', '=')) zoom_about(view, kZoomInStep, pointer_in_canvas);
        if (zoom_key_typed('-', '-')) zoom_about(view, kZoomOutStep, pointer_in_canvas);
    }

    // 11. Panning with the middle or the right button.
    const bool side_pan = middle.dragged || right.dragged;
    // The pan is kept in screen points, so the pointer's movement is added without dividing by the
    // zoom. This works in the zoom window mode as well.
    if (side_pan) view.pan = Vec2{view.pan.x + io.MouseDelta.x, view.pan.y + io.MouseDelta.y};

    bool left_pans = false;
    // While the mode is armed the left button belongs to it alone: handles, moves and clicks are
    // in the other branch, so drawing the rectangle cannot also select or move something.
    if (view.window_armed) {
        // 12. Zoom window. It starts with the press itself, so that a small
        // rectangle also ends the mode.
        if (left.pressed) view.window_drag = to_vec(io.MouseClickedPos[ImGuiMouseButton_Left]);
        if (view.window_drag) {
            const ImVec2 start = to_im(*view.window_drag);
            // Looks at the button itself and not at hover, so letting go outside the canvas
            // completes the rectangle too.
            if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
                paint_zoom_window(painter, start, pointer);
            } else {
                const float dx = pointer.x - start.x;
                const float dy = pointer.y - start.y;
                // Corners 3 and 4 points apart lie at a distance of 5 and do not zoom, so a mere
                // click cannot blow up a speck of the sheet; 6 and 8 apart make 10 and do.
                if (std::hypot(dx, dy) > kZoomWindowMinCorner) {
                    // Both corners are converted before zoom_to_rect changes the view they are
                    // measured with, then sorted because the rectangle may be drawn in any
                    // direction.
                    const Vec2 a = screen_to_sheet(view, to_vec(sub(start, top_left)));
                    const Vec2 b = screen_to_sheet(view, pointer_in_canvas);
                    zoom_to_rect(view, Rect4{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
                }
                view.message = tr("cad.zoom_venster_klaar", "Zoom venster klaar");
                view.window_drag.reset();
                // One rectangle per command, also when it was too small. The release was handled
                // in this branch, so it does not count as a click as well.
                view.window_armed = false;
            }
        }
        // Escape leaves the mode without zooming; the last argument turns key repeat off.
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
            view.window_drag.reset();
            view.window_armed = false;
        }
    } else {
        // 13. Handles and selection drags.
        const Vec2 press = to_vec(sub(io.MouseClickedPos[ImGuiMouseButton_Left], top_left));
        bool handle_started = false;
        if (left.drag_started) {
            // Handles go before elements, since they can lie on top of one. The assignment also
            // clears an older index when no handle is hit or the sheet cannot be edited.
            view.handle_drag = editable ? handle_at(view, press) : std::nullopt;
            if (view.handle_drag) {
                result.handle_grab = *view.handle_drag;
                handle_started = true;
            }
        }
        if (left.drag_started && !handle_started) {
            const Vec2 press_sheet = screen_to_sheet(view, press);
            const CanvasTarget target = target_at(sheet.targets, press_sheet);
            // An element moves only when the press hit a target inside the selected rectangles of
            // an editable sheet. A drag that starts on an unselected element pans instead.
            if (editable && !is_none(target) && point_in_rects(selection, press_sheet)) {
                view.moving = true;
                view.move_drag = press_sheet;
                result.grabbed = target;
            } else {
                view.moving = false;
            }
        }
        if (view.handle_drag && left.dragged) {
            // Sends the handle's new place on the sheet, not a step, in each frame that the button
            // is held, the first one included.
            result.handle_move = std::make_pair(*view.handle_drag, screen_to_sheet(view, pointer_in_canvas));
        } else if (left.dragged) {
            if (!view.moving) {
                view.pan = Vec2{view.pan.x + io.MouseDelta.x, view.pan.y + io.MouseDelta.y};
                // Remembered for this frame only, to choose the pointer's shape below.
                left_pans = true;
            } else if (view.move_drag) {
                // Looked up at the drag's own position before move_step is handed the view. When
                // nothing lies there, the element under the pointer is reported instead.
                const CanvasTarget under = target_at(sheet.targets, *view.move_drag);
                // A move is a step in sheet units and is reported only in frames where move_step
                // gives one, so the caller adds the steps up.
                if (const std::optional<Vec2> d = move_step(view, screen_to_sheet(view, pointer_in_canvas))) {
                    result.moved = CanvasMove{is_none(under) ? result.hover : under, d->x, d->y};
                }
            }
        }
        // Comes once, in the frame of the release, when no further move is sent. The caller learns
        // whether a handle or an element was let go; the end of a pan is not reported.
        if (left.drag_stopped) {
            if (view.handle_drag) {
                result.handle_done = true;
                view.handle_drag.reset();
            }
            if (view.moving) result.drag_done = true;
            view.moving = false;
            view.move_drag.reset();
        }

        // 14. Clicks.
        if (left.clicked) {
            // Looked up at the release point. The flag for an empty spot lets the caller tell a
            // click on nothing from a frame without a click.
            result.clicked = target_at(sheet.targets, screen_to_sheet(view, pointer_in_canvas));
            result.clicked_empty = is_none(result.clicked);
        }
        // A right drag pans, so only a press and release without one asks for the menu. The hover
        // target serves here because such a click requires the pointer on the canvas.
        if (right.clicked) result.context = result.hover;
    }

    // 15, 16. The crosshair of a tool, else the pointer's shape.
    if (hovered) {
        const bool panning = side_pan || left_pans;
        // The order sets the priority: a tool's crosshair gives way to the zoom window and to
        // panning, and a handle goes before the element beneath it. When no case fits, ImGui's own
        // pointer stays.
        if (view.cursor_label && !view.window_armed && !panning) {
            // The system pointer is hidden because the crosshair is painted in its place, within
            // the canvas's clip.
            ImGui::SetMouseCursor(ImGuiMouseCursor_None);
            paint_crosshair(painter, top_left, bottom_right, pointer, *view.cursor_label);
        } else if (view.window_armed) {
            ImGui::SetMouseCursor(ImGuiMouseCursor_Arrow);
        } else if (hot_handle || view.handle_drag) {
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        } else if (view.moving || panning) {
            ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeAll);
        } else if (!is_none(result.hover)) {
            ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        }
    }

    // 17. The scale the view shows.
    paint_scale_label(painter, top_left, bottom_right, view.zoom);
    painter->PopClipRect();
}

// ---------------------------------------------------------------------------
// The zoom box
// ---------------------------------------------------------------------------

void zoom_overlay(App& app, ImVec2 corner) {
    CanvasView& view = active_canvas_view(app);
    // The corner is the lower right one of the area: for (1000, 700) the box runs from (818, 648)
    // to (984, 688), which leaves 16 points on the right and 12 below.
    const ImVec2 min(corner.x - 16.0f - kOverlayWidth, corner.y - 52.0f);
    const ImVec2 max(min.x + kOverlayWidth, min.y + kOverlayHeight);
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    kit::ZoomAction action = kit::ZoomAction::None;
    if (overlay_ui("zoom", min, max)) action = kit::zoom_control(zoom_percent(view));
    // Called whether or not the overlay opened, so it stays outside the condition.
    end_overlay_ui();
    // Puts the layout position back, so the floating box takes no room from what the caller draws
    // next.
    ImGui::SetCursorScreenPos(cursor);
    switch (action) {
        case kit::ZoomAction::ZoomIn: zoom_about_centre(view, kZoomInStep); break;
        case kit::ZoomAction::ZoomOut: zoom_about_centre(view, kZoomOutStep); break;
        // Zooming acts at once, but a fit is only asked for: the flag is set and the zoom and pan
        // stay as they are here.
        case kit::ZoomAction::Fit: view.fit_requested = true; break;
        case kit::ZoomAction::None: break;
    }
}

}  // namespace vd
