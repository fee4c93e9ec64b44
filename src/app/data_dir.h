// The data folder: where the program keeps its own files (preferences,
// installer details, session autosave, log, account files and backups, extra
// language files), and the few facts about the run that decide it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vd {

using Path = std::filesystem::path;

// Name of the portable folder beside the program, and of the per-user folder.
inline constexpr std::string_view kPortableFolderName = "Velduran-gegevens";
inline constexpr std::string_view kUserFolderName = "Velduran";
inline constexpr std::string_view kDataSubfolderName = "klant";

// Whether the program runs as an installed app package; decided once per run.
bool is_packaged_app();

// Which per-user base folder is meant. On Windows these are the roaming and
// the local application data; on Linux both are the XDG data home.
enum class UserFolder { Roaming, Local };

// The portable data folder "klant" inside `Velduran-gegevens` in
// `program_folder`, when that folder exists, the program is not packaged and
// a test write there succeeds; else none. Creates "klant" when needed.
std::optional<Path> portable_data_dir_at(const Path& program_folder, bool packaged);

// The portable data folder beside the running program, decided on the first
// call and kept for the run.
std::optional<Path> portable_data_dir_init();

// The per-user data folder: <base>/Velduran/klant, where <base> is
// $XDG_DATA_HOME, else $HOME/.local/share; none when neither is set to an
// absolute path (empty and relative values are ignored). Read from the
// environment afresh on every call; never created here.
std::optional<Path> data_dir_from_env(UserFolder which);

// The data folder: the portable one when found at start-up, else the
// per-user one. None when neither can be determined.
std::optional<Path> data_dir();

std::optional<Path> autosave_path();  // data folder / "autosave.velduran"
std::optional<Path> prefs_path();     // data folder / "voorkeuren.json"

// Extension of project files of an earlier version, without the full stop.
std::string_view legacy_extension();

// Extension of the project file, without the full stop.
inline constexpr std::string_view kProjectExtension = "velduran";

}  // namespace vd
