// The names of the plan's marks and openings, and the hint shown when an
// opening is placed away from a wall. Every screen that names a mark or an
// opening goes through these, so one word is used everywhere.
#pragma once

#include <cstdint>
#include <string>

#include "model/enums.h"

namespace vd {

// The symbol number counts only for `Ander`, which is named by its symbol.
std::string mark_kind_label(MarkKindVariant kind, std::uint32_t symbol);
std::string opening_kind_label(OpeningKind kind);
// For a window, door or gate; any other kind gets the gate's hint.
std::string opening_wall_hint(OpeningKind kind);

}  // namespace vd
