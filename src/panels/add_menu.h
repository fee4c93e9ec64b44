// The add menu at the head of the installation tree: the "Toevoegen" button
// with its drop-down of elements to add, and the four buttons that act on
// the selected element. Every entry only calls an edit action of the tree
// editing; the menu keeps nothing between frames.
#pragma once

#include <cstdint>

#include "app/app.h"

namespace vd {

// How the list of point kinds is drawn: as the add menu's icon entries, or
// as the plain rows of the menu bar.
enum class PointMenuStyle : std::uint8_t { Icons, Plain };

// The whole row: the "Toevoegen" button on the left, the element buttons at
// the right end. Drawn once per frame by the installation tree's header.
void add_menu_row(App& app);

// The content of the "Toevoegen" drop-down.
void add_menu(App& app);

// Delete, duplicate, down and up for the selection; disabled while nothing,
// the supply or the main board is selected.
void element_actions(App& app);

// The "Punt" row and, once opened, the list of point kinds beside it.
void point_kind_submenu(App& app, PointMenuStyle style);

// The scrollable list of the point kinds the project offers; a click adds a
// point of that kind and closes the whole menu.
void point_kind_list(App& app, PointMenuStyle style);

}  // namespace vd
