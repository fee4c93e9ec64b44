// Widgets built from the kit's buttons, badges and labels: the zoom control
// of the drawing canvases, the notice card of findings lists, the empty
// state of lists with nothing to show, and the help icon with a link.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "widgets/buttons.h"
#include "widgets/palette.h"
#include "widgets/response.h"

namespace vd::kit {

enum class ZoomAction : std::uint8_t { ZoomIn = 0, ZoomOut = 1, Fit = 2, None = 255 };

// The control changes no zoom: the caller applies the step it reports.
ZoomAction zoom_control(std::uint32_t percent);

std::vector<Response> notice_card(Tone tone, std::string_view badge, std::string_view title, std::string_view body,
                                  std::optional<std::string_view> main_action,
                                  const std::vector<std::string_view>& further_actions);

std::optional<Response> empty_state(std::string_view glyph, std::string_view title, std::string_view body,
                                    std::optional<std::string_view> action);

// The question-mark help icon; unlike icon_button it may carry a link.
Response centered_icon(std::string_view hover, std::optional<HoverLink> link);

}  // namespace vd::kit
