// The menu bar of the top bar: six menus whose rows start operations on the
// App. Rows whose screen does not exist yet are shown greyed out. What needs
// the file dialog or the window is raised in `App::menu_requests` and
// carried out by the frame after drawing.
#pragma once

#include <string_view>

#include "app/app.h"

namespace vd {

// Draws the six menu titles in a row and the pop-up of the one that is open.
void menu_bar(App& app);

void file_menu(App& app);
void edit_menu(App& app);
void insert_menu(App& app);
void view_menu(App& app);
void settings_menu(App& app);
void help_menu(App& app);

// One command row: icon glyph, translated label, shortcut text (may be
// empty). True when clicked in this frame; the open menu is then closed.
bool menu_item(std::string_view icon, std::string_view label, std::string_view shortcut);

}  // namespace vd
