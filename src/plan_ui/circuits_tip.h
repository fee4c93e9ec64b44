// The small window "Kringen uitzoeken" that the plan shows once when points
// are placed without a circuit: a line of explanation and two buttons. The
// frame draws the window around it and closes it when `dismiss` is set.
#pragma once

namespace vd {

// The text, 380 wide, then the button row. Sets `dismiss` when either
// button was clicked.
void circuits_tip_content(bool& dismiss);

// "Zo doe je het" asks for the knowledge-base article on finding out which
// breaker feeds what and dismisses; "Later" only dismisses.
void circuits_tip_buttons(bool& dismiss);

}  // namespace vd
