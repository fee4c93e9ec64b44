// Drawing symbols of the table onto a sheet's shape list.
//
// Every caller (diagrams, plan, palette icons, the viewer of imported
// drawings) goes through these four functions, so one symbol looks the same
// everywhere. All shapes of one call share one stroke colour; fills are
// white, light grey, the stroke colour or none, by the fill mark.
#pragma once

#include <cstdint>

#include "draw/sheet.h"
#include "symbols/symbol_table.h"

namespace vd {

// Appends one symbol under the placement transform: flips, then scale, then
// a turn by `angle_deg` (clockwise on the page), then `pos`. Closed paths,
// full circles, open paths and arcs are appended in that order, so fills lie
// under the outlines.
void symbol_emit(Sheet& sheet, const SymbolDef& def, Vec2 pos, float scale, float angle_deg,
                 bool flip_x, bool flip_y, ShapeColour style, float line_width);

// By id with an explicit transform (scale at least 0.05, line width 2).
// Returns false and appends nothing when the id has no entry.
bool symbol_draw_id(Sheet& sheet, std::uint32_t id, Vec2 pos, float scale, float angle_deg,
                    bool flip_x, bool flip_y, ShapeColour style);

// Fits the symbol onto the straight wire from `from` to `to` (standard scale:
// a wire of 68 symbol units; shrunk when the symbol would overrun the wire by
// more than 2 %), and with `with_leads` joins the wire ends to its wire-in and
// wire-out points. An unknown id draws the generic pictogram.
void symbol_draw_on_wire(Sheet& sheet, std::uint32_t id, Vec2 from, Vec2 to, bool with_leads,
                         ShapeColour style, float line_width);

// Centres the symbol's box on `centre`, at `size` / 56 units per symbol unit.
void symbol_draw_centered(Sheet& sheet, std::uint32_t id, Vec2 centre, float size,
                          float angle_deg, ShapeColour style, float line_width);

}  // namespace vd
