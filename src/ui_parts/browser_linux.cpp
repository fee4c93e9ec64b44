#include "ui_parts/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace vd {

bool browser_url_allowed(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

std::string open_in_browser(std::string_view url) {
    if (!browser_url_allowed(url)) return "not a web address: " + std::string(url);
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) return std::string("cannot start xdg-open: ") + std::strerror(rc);
    // Reap the child when it ends so that no zombie is left; xdg-open
    // returns as soon as the browser has the address.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return {};
}

}  // namespace vd
