// One tip of the step guide: a callout with a title, an explanation, an
// optional action and a close button that hides the tips.
#pragma once

#include <optional>
#include <string_view>

#include "widgets/palette.h"

namespace vd {

// Sets `action` when the action button was clicked and `hide` when the
// close button was; the caller resets both before the frame and acts on
// them after it.
void guide_tip_callout(kit::Tone tone, std::string_view title, std::string_view body,
                       std::optional<std::string_view> action_text, bool& action, bool& hide);

}  // namespace vd
