/*
 * Applies one frame's canvas result in a fixed order: undo snapshot at the grab, movement of the
 * symbol, then the click.
 */
#include "app/evac_editing.h"

#include "app/undo.h"
#include "safety/evac.h"

namespace vd {
namespace {

bool is_item(const CanvasTarget& t) { return t[0] == kEvacItemTarget; }

// A placed symbol must lie on the paper inside the frame.
bool on_paper(Vec2 p) { return p.x > 70.0f && p.x < 2380.0f && p.y > 70.0f && p.y < 1770.0f; }

}  // namespace

void evac_canvas_act(App& app, const CanvasResult& result) {
    const CanvasView& view = app.canvas_views[static_cast<std::size_t>(CanvasSlot::Evacuation)];
    // Must come before the move below, so that the snapshot holds the symbol's old place.
    if (is_item(result.grabbed)) push_undo(app);
    if (result.moved && is_item(result.moved->target)) {
        evac_move_item(app.project.evac, static_cast<std::uint64_t>(result.moved->target[1]),
                       Vec2{result.moved->dx, result.moved->dy});
    }
    if (result.clicked == kNoTarget && result.clicked_empty) {
        // 255 means that no kind is armed; a click on empty canvas then clears the selection.
        if (app.armed_evac_kind == 255) {
            // With a kind armed, a click off the paper changes nothing and takes no snapshot.
            app.selected_evac_item.reset();
        } else if (view.hover_pos && on_paper(*view.hover_pos)) {
            push_undo(app);
            app.selected_evac_item =
                add_evac_item(app.project.evac, static_cast<EvacKind>(app.armed_evac_kind), *view.hover_pos);
        }
    }
    if (is_item(result.clicked)) app.selected_evac_item = static_cast<std::uint64_t>(result.clicked[1]);
}

}  // namespace vd
