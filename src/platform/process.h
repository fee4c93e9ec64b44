// What the program learns about its own process from the operating system.
// Linux implementation in process_linux.cpp.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vd::platform {

// Path of the running program file, or none when it cannot be determined.
std::optional<std::filesystem::path> executable_path();

// The value of an environment variable; none when it is not set.
std::optional<std::string> env_var(const char* name);

// Whether the process runs inside an installed app package (Flatpak or Snap).
// Asked of the environment afresh on every call; callers keep the answer.
bool in_app_package();

}  // namespace vd::platform
