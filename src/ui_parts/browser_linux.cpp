/*
 * Passes a web address to xdg-open only after checking its prefix and characters, and otherwise
 * returns an error text without starting anything.
 */
#include "ui_parts/browser.h"

#include <span>

#include "platform/process.h"

namespace vd {

bool browser_url_allowed(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    for (const char c : url) {
        // Where char is signed, UTF-8 bytes are negative and would otherwise count as control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string open_in_browser(std::string_view url) {
    if (!browser_url_allowed(url)) return "not a web address: " + std::string(url);
    // xdg-open returns as soon as the browser has the address.
    const std::string argument(url);
    return platform::start_program("xdg-open", std::span(&argument, 1));
}

}  // namespace vd
