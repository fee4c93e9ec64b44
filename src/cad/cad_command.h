// The typed view commands of the drawing canvas ("Z E", "Z W", "1:50", "2X",
// "F7" …): each changes the canvas view and returns the message for the
// status line. The command line, its buttons and scale presets, the
// function keys and the View menu all go through here.
#pragma once

#include <string>
#include <string_view>

#include "cad/canvas_view.h"

namespace vd {

// Trimmed, upper case, with a leading "ZOOM" or "Z " taken off (and trimmed
// again): "z e", "ZE" and "zoom e" all give a fit.
std::string normalise_cad_command(std::string_view command);

// Runs one command on the view and returns its message in the current
// language (empty for an empty command).
std::string cad_command(CanvasView& view, std::string_view command);

}  // namespace vd
