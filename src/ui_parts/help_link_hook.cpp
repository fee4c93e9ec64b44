/*
 * Chooses the lookup by the hover's owner: help icons always get an address, other texts may get
 * none.
 */
#include "ui_parts/help_link_hook.h"

#include "ui_parts/help_links.h"

namespace vd {

std::optional<std::string> help_link_hook(std::string_view text, kit::HoverOwner owner) {
    if (owner == kit::HoverOwner::HelpIcon) return help_icon_link(text);
    return help_link_for_text(text);
}

}  // namespace vd
