// Registering the `velduran:` URL scheme for the current user, so that the
// web version can hand projects and example houses to this program: a
// desktop entry with the scheme's MIME type in the user's applications
// folder, made the scheme's default application in the user's
// mimeapps.list. Each is written only when missing or pointing at another
// program, and never for a packaged app, whose package registers it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

inline constexpr std::string_view kDesktopEntryName = "velduran-url.desktop";
inline constexpr std::string_view kSchemeMimeType = "x-scheme-handler/velduran";

// The desktop entry that opens `program` with the URL as its argument.
std::string url_scheme_desktop_entry(const std::filesystem::path& program);

// `mimeapps` (the text of a mimeapps.list, empty for none) with the desktop
// entry as the scheme's default application: its line in the
// [Default Applications] group replaced or added, the group added when
// missing, every other line kept as it was.
std::string mimeapps_with_scheme_default(std::string_view mimeapps);

// The user's applications folder: $XDG_DATA_HOME/applications, else
// $HOME/.local/share/applications; none without an absolute base.
std::optional<std::filesystem::path> user_applications_folder();

// The user's configuration folder, where mimeapps.list lives:
// $XDG_CONFIG_HOME, else $HOME/.config; none without an absolute base.
std::optional<std::filesystem::path> user_config_folder();

enum class Registration : unsigned char { Written, AlreadyThere, Skipped, Failed };

// Writes the entry into `applications` and makes it the default in
// `config`/mimeapps.list, each unless it is so already. After a new entry
// the folder's desktop database is refreshed when update-desktop-database
// is installed. Written when anything was written; Failed when a write
// failed (an existing mimeapps.list that cannot be read is left alone).
Registration register_url_scheme_in(const std::filesystem::path& applications, const std::filesystem::path& config,
                                    const std::filesystem::path& program);

// The same for the running program in the user's folders; skipped for a
// packaged app or when the program's path or the folders cannot be found.
Registration register_url_scheme();

}  // namespace vd
