// The fuse-list sheets: every protected circuit, board by board, laid out
// over as many framed sheets as it needs.
#pragma once

#include <cstdint>
#include <vector>

#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

// Rows end at this y so that they stay clear of the title block.
inline constexpr float kFuseRowsBottom = 1760.0f;
inline constexpr float kFuseRowsTop = 280.0f;

// The sheets, never empty.
std::vector<Sheet> fuse_list_sheets(const Project& project);
Sheet fuse_list_first_sheet(const Project& project);

// A new framed sheet with the heading, the column headings and (on the
// first sheet) the feed cable; rows start at kFuseRowsTop.
Sheet fuse_sheet_title(const Project& project, std::size_t sheet_index);

// Appends a board header at y and advances y by 64.
void fuse_sheet_board_header(const Project& project, Sheet& sheet, float& y, std::uint64_t board,
                             bool continuation);

// The poles a group head row is labelled with.
std::uint32_t fuse_head_poles(const Project& project, const Rcd& group);

// The conductors a circuit's phase names on the net: "L-N" on 2x230 V,
// "L1-L2" … "L1-L2-L3" on 3x230 V, "L1-N" … "L1-L2-L3-N" on 3N400 V.
std::string fuse_phase_text(NetKind net, Phase phase);

}  // namespace vd
