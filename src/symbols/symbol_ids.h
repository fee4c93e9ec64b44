// Which symbol a point is drawn with, and the display name of every symbol.
#pragma once

#include <cstdint>
#include <string>

#include "model/project.h"

namespace vd {

// The fixed symbol of a point kind; `count` picks the multiple sockets
// (0 counts as 1, above 5 as 5). The plain socket kind gives the earthed,
// child-safe socket whatever the flags.
std::uint32_t point_kind_symbol_id(PointKind kind, std::uint32_t count);

// The symbol to draw for a point: its own chosen symbol when the table has
// it, else the kind's symbol, with the flags of a plain socket.
std::uint32_t point_symbol_id(const Point& point);

// The symbol's name in the current language; "Symbool" for an id without one.
std::string symbol_name(std::uint32_t id);

}  // namespace vd
