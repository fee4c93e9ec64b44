// The supply card and the main board card, each in a narrow form (the plan's
// side panel) and a wide form of two columns (the customer tab), and their
// headings. Their choice lists and pick effects are in supply_rules.h.
#pragma once

#include "model/project.h"

namespace vd {

// An accent icon badge with the heading "Aansluiting (teller)" / "Hoofdbord".
void supply_heading();
void main_board_heading();

// Draw the card into the current window and write edits into `supply` in
// place. Showing never changes a stored value. The narrow and the wide form
// keep their own "Meer instellingen" state ("supply"/"supply_wide",
// "board"/"board_wide").
void supply_card(Supply& supply, bool wide);
void board_card(Supply& supply, bool wide);

}  // namespace vd
