// The widget kit's help-link hook over the help pages' map: a hover text
// becomes a link only when it is an explanation the help pages know; a help
// icon always leads to the help pages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "widgets/text_hooks.h"

namespace vd {

std::optional<std::string> help_link_hook(std::string_view text, kit::HoverOwner owner);

}  // namespace vd
