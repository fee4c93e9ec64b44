#include "platform/process.h"

#include <cstdlib>
#include <system_error>

namespace vd::platform {

std::optional<std::filesystem::path> executable_path() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || p.empty()) return std::nullopt;
    return p;
}

std::optional<std::string> env_var(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr) return std::nullopt;
    return std::string(v);
}

bool in_app_package() {
    // Flatpak sets FLATPAK_ID and mounts /.flatpak-info in the sandbox;
    // Snap sets SNAP and SNAP_NAME for a confined program.
    if (env_var("FLATPAK_ID")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/.flatpak-info", ec)) return true;
    if (env_var("SNAP") && env_var("SNAP_NAME")) return true;
    return false;
}

}  // namespace vd::platform
