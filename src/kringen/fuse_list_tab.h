// The centre tab "Zekeringlijst": every circuit board by board in a card,
// with the button that saves the list as CSV. The rows come ready from
// `fuse_list_build` (app/fuse_rows.h); the tab only draws them and reports
// what was clicked in this frame.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <imgui.h>

#include "app/fuse_rows.h"
#include "app/selection.h"

namespace vd {

struct FuseListColumn {
    std::string heading;
    float width = 0.0f;  // 0: shares the width the others leave
};

// The ten columns with their headings in the current language; the last
// one as wide as its heading needs.
std::array<FuseListColumn, kFuseColumns> fuse_list_columns();

// Two lines of text under a leading space, no spacing between them; each
// line cut with "…" to `width`. An empty second text draws one line.
void two_line_cell(std::string_view first, std::string_view second, float leading, float text_size,
                   ImU32 colour, float width);

// The heading line and one line per row at the given widths; the row that
// matches the selection is marked. Returns the index of the row clicked in
// this frame.
std::optional<std::size_t> fuse_list_rows_draw(std::span<const FuseRow> rows,
                                               const std::array<std::string, kFuseColumns>& headings,
                                               const std::array<float, kFuseColumns>& widths, float text_size,
                                               const Selection& selection);

// The whole tab: the header with the count and "CSV bewaren", then a card
// per group. Fills `out` with what the user did in this frame.
void fuse_list_tab(const FuseList& list, const Selection& selection, FuseListOutputs& out);

}  // namespace vd
