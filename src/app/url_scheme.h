// Registering the `velduran:` URL scheme for the current user, so that the
// web version can hand projects and example houses to this program: a
// desktop entry with the scheme's MIME type in the user's applications
// folder. Written only when missing or pointing at another program, and
// never for a packaged app, whose package registers it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

inline constexpr std::string_view kDesktopEntryName = "velduran-url.desktop";

// The desktop entry that opens `program` with the URL as its argument.
std::string url_scheme_desktop_entry(const std::filesystem::path& program);

// The user's applications folder: $XDG_DATA_HOME/applications, else
// $HOME/.local/share/applications; none without an absolute base.
std::optional<std::filesystem::path> user_applications_folder();

enum class Registration : unsigned char { Written, AlreadyThere, Skipped, Failed };

// Writes the entry into `folder` unless one with the same text is there.
Registration register_url_scheme_in(const std::filesystem::path& folder, const std::filesystem::path& program);

// The same for the running program in the user's folder; skipped for a
// packaged app or when the program's path cannot be found.
Registration register_url_scheme();

}  // namespace vd
