// The circuits ticked for editing together (`App::ticked_ids`), and what a
// click on a diagram sheet does to the selection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/app.h"
#include "cad/canvas_view.h"

namespace vd {

// Ticks the circuit, or unticks it when it is ticked already; returns how
// many are ticked then. Without a list, one is first made holding the
// circuit in focus (the selected circuit, or that of the selected point), so
// that Ctrl+clicking a second circuit edits both. The list stays when its
// last circuit is unticked: the multi-circuit editor remains open until the
// user closes it.
std::size_t toggle_kring_multi_selection(App& app, std::uint64_t kring_id);

// The installation element a diagram region stands for: a selection item
// of variant 0 (an element by kind and id). None for any other item, an
// unknown kind, and for no region.
std::optional<Selection> diagram_element(const CanvasTarget& target);

// Applies one frame's clicks on a diagram sheet: a click on a circuit with
// Ctrl held, or while circuits are ticked, ticks or unticks it and leaves
// the selection alone; any other click on an element selects it; a click
// on blank paper clears the selection; a right click on an element
// selects it as well.
void select_from_sheet(App& app, const CanvasResult& result, bool ctrl_held);

}  // namespace vd
