// Opening a web address in the desktop's default browser.
#pragma once

#include <string>
#include <string_view>

namespace vd {

// Starts "xdg-open" with the address as its one argument, without a shell
// (so no character of the address is ever interpreted), and does not wait
// for it. Only http and https addresses are opened. Returns what went wrong,
// or an empty text.
std::string open_in_browser(std::string_view url);

// Whether the address may be handed to the desktop: http(s), no control
// characters and no leading "-" that a program could take for an option.
bool browser_url_allowed(std::string_view url);

}  // namespace vd
