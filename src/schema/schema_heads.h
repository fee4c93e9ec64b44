// The fixed templates at the left of a board's first sheet (the supply chain
// of the main board, the feed of a sub-board) and the head devices of an RCD
// group rising from its bus.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "schema/schema_context.h"

namespace vd {

// The supply block; afterwards the main bus starts at x = 420.
void schema_main_board_head(SchemaContext& ctx);

// The head of sub-board `board`; afterwards the main bus starts at x = 150.
void schema_sub_board_head(SchemaContext& ctx, std::uint64_t board);

// The head devices of group g at x on base level y0, in colour `cg`.
void schema_group_head(SchemaContext& ctx, const Rcd& g, float x, float y0, float bus_y,
                       const std::optional<std::string>& letter, ShapeColour cg);

// "40 A 2P" or, on a three-phase net with a known phase, "40 A 2P L2-N".
std::string group_head_rating_label(const Project& project, const Rcd& g);

}  // namespace vd
