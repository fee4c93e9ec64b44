// Editing the installation tree through the App's selection: adding groups,
// REM breakers, kWh meters, circuits and points, moving, deleting and
// duplicating. Every change takes an undo snapshot first; an added or copied
// element becomes the selection, a moved one stays selected, a deleted one
// leaves nothing selected. Ids that are not found make an operation do
// nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"

namespace vd {

void add_rcd(App& app);
void add_rem_breaker(App& app);
void add_kwh_meter(App& app);
// A sub-board on the selected board (or the selected element's board, else
// the main board), fed by a new 32 A circuit of the selected element's group
// or of that board's direct group; the new board becomes the selection.
void add_sub_board(App& app);
void add_kring(App& app);
void add_point(App& app, PointKind kind);

// `up` moves towards the start of the list.
void move_selection(App& app, bool up);
void delete_selection(App& app);
void duplicate_selection(App& app);

// The id of the board's direct group (no RCD, breaker or meter of its own),
// made when missing. Takes no undo snapshot: its callers have.
std::uint64_t direct_group_for_board(Project& project, std::uint64_t board);

// The name for a board about to be added: "Onderbord n" with the first n
// from the number of sub-boards plus one that no board carries yet, so that
// a deleted board in the middle never makes two boards share a name.
std::string new_sub_board_name(const Project& project);

// The group's label in the tree and in messages.
std::string rcd_group_label(const Project& project, std::size_t index);

// One item of the situation-plan sheet with its rectangle on the sheet.
struct SheetItem {
    SelectionItem item;
    std::array<float, 4> rect{};
};

// The rectangles, in list order, of the sheet items that the selection holds.
std::vector<std::array<float, 4>> selected_rects(std::span<const SheetItem> items,
                                                 std::span<const SelectionItem> selected);

}  // namespace vd
