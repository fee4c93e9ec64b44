// The built-in table of drawing symbols and its path language.
//
// Every symbol is one static row whose geometry is text in a small path
// language; the rows are parsed once, on the first lookup anywhere, into a
// map from symbol id to `SymbolDef`, which is then shared read-only for the
// rest of the run. Keeping the geometry as text (not as arrays of points)
// keeps the rows readable and lets the plan, the diagrams, the palette and the
// import of foreign drawings all read one catalogue.
//
// Path language of the line and shape texts: elements separated by "#";
// an element is pieces separated by ",", each a command letter and two
// numbers: "M x y" / "m dx dy" (absolute / relative move, restarting the
// polyline), "L x y" (absolute line) and any other letter (relative line).
// A "Z" or "z" closes the element; after it "/a/b" gives the fill mark b.
// Elements that contain "(" are parametric templates and are skipped.
// Circle and arc texts: groups "cx,cy,r,a,b" separated by "#"; a = 3 with a
// whole b from 1 to 7 is a full circle with fill mark b, anything else the
// arc from a to b degrees (clockwise on the page, y grows downwards).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/project.h"  // Vec2

namespace vd {

// One static row of the table.
struct SymbolRecord {
    std::string_view name;  // Dutch row name; not carried into the parsed symbol
    std::string_view lines;
    std::string_view shapes;
    std::string_view circles;
    std::string_view arcs;
    float in_x = 0.0f, in_y = 0.0f;
    float out_x = 0.0f, out_y = 0.0f;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    std::uint16_t id = 0;
};

struct SymbolPath {
    std::vector<Vec2> points;  // at least 2
    bool closed = false;
    std::uint8_t fill = 1;

    friend bool operator==(const SymbolPath&, const SymbolPath&) = default;
};

struct SymbolCircle {
    Vec2 centre;
    float r = 0.0f;  // > 0
    float start = 0.0f, end = 0.0f;  // degrees; meaningless for a full circle
    std::uint8_t fill = 1;
    bool full = false;

    friend bool operator==(const SymbolCircle&, const SymbolCircle&) = default;
};

struct SymbolDef {
    std::vector<SymbolPath> paths;      // lines text, then shapes text
    std::vector<SymbolCircle> circles;  // circles text, then arcs text
    Vec2 in;
    Vec2 out;
    Rect4 bbox{};  // x0, y0, x1, y1

    friend bool operator==(const SymbolDef&, const SymbolDef&) = default;
};

// The static rows in stored (ascending id) order: ids 1..209, 385..409.
std::span<const SymbolRecord> symbol_rows();

// Appends the paths of a line or shape text. Never fails: what cannot be
// read is skipped.
void parse_symbol_lines(std::string_view text, std::vector<SymbolPath>& out);
// Appends the circles and arcs of a circle or arc text.
void parse_symbol_circles(std::string_view text, std::vector<SymbolCircle>& out);

// The parsed form of one row (empty lists when it yields nothing).
SymbolDef symbol_def_from_record(const SymbolRecord& row);

// The parsed symbol of an id, or null. The first call builds the table
// (thread-safe); afterwards a lookup is one hash probe.
const SymbolDef* symbol_table_get(std::uint32_t id);

// Number of entries in the table (218 rows that yield a primitive, plus 900).
std::size_t symbol_table_size();

// Whether a symbol's wire runs along its own y axis.
bool symbol_is_vertical(const SymbolDef& def);

// How far a symbol fitted by `symbol_draw_on_wire` onto a straight wire of
// `length` reaches sideways from the wire; length x 0.4 for an unknown id.
float symbol_side_extent(std::uint32_t id, float length);

}  // namespace vd
