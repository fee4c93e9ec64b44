// Reading and writing whole files. Every file the program writes is written
// whole: into a temporary file beside the target, flushed, then renamed over
// it, so a crash or a full disk never leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vd::platform {

// The whole content of a regular file, or none when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Writes `bytes` as the whole new content of `path`. On failure the old file
// (if any) is untouched, no temporary file is left, and the result is false
// with `error` (if given) holding the system's reason.
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       std::string* error = nullptr);

// As write_file_atomic, but leaves the file alone (and its time stamp
// unchanged) when it already holds exactly `bytes`. Used by the build-time
// tools so that an unchanged output does not cause a rebuild.
bool write_file_if_changed(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error = nullptr);

}  // namespace vd::platform
