// What the program learns about its own process from the operating system.
// Linux implementation in process_linux.cpp.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace vd::platform {

// Path of the running program file, or none when it cannot be determined.
std::optional<std::filesystem::path> executable_path();

// The value of an environment variable; none when it is not set.
std::optional<std::string> env_var(const char* name);

// Whether the process runs inside an installed app package (Flatpak or Snap).
// Asked of the environment afresh on every call; callers keep the answer.
bool in_app_package();

// Programs are started without a shell, looked up on PATH, so no character
// of an argument is ever interpreted.

// Starts `program` with `args` and does not wait for it; it is reaped when
// it ends. Returns what went wrong, or an empty text.
std::string start_program(const std::string& program, std::span<const std::string> args);

// Runs `program` with `args` to its end, its output discarded. Its exit
// status; none when it could not be started or did not exit by itself.
std::optional<int> run_program_quietly(const std::string& program, std::span<const std::string> args);

}  // namespace vd::platform
