// Notices: the callout box inside a panel (title, body, optional action and
// close buttons) and the floating toast near the bottom of the window.
#pragma once

#include <optional>
#include <string_view>

#include "widgets/palette.h"
#include "widgets/response.h"

namespace vd::kit {

// The responses of a callout's two buttons; none where a button is not shown.
struct CalloutResponse {
    std::optional<Response> action;
    std::optional<Response> close;
};

CalloutResponse tone_callout(Tone tone, std::string_view title, std::string_view body,
                             std::optional<std::string_view> action, bool closable);

// Whether the action button is there and was clicked.
bool inner_response_clicked(const CalloutResponse& callout);
// Whether the close button is there and was clicked.
bool response_clicked(const CalloutResponse& callout);

// A floating notice, centred 52 above the window's bottom edge; call it in
// every frame while the notice is to be seen.
void notice_toast(std::string_view text, Tone tone);

}  // namespace vd::kit
