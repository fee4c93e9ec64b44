// The user's preferences: the choices that outlive a project (language,
// theme, circuit presets, window geometry, one-time markers), kept in
// "voorkeuren.json" in the data folder and written whole on every change.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kringen/profiles.h"

namespace vd {

// Who uses the program: a private owner or an electrical installer.
enum class UserKind : unsigned char { Particulier, Installateur };

std::string_view user_kind_name(UserKind kind);
std::optional<UserKind> user_kind_from_name(std::string_view name);

struct Prefs {
    bool expert = false;
    bool tips = true;
    std::vector<Profile> profiles;
    bool dark = false;
    bool reserve_added = false;
    bool mixed_added = false;
    bool sort_tip_shown = false;
    std::optional<UserKind> user;
    // x, y of the outer rectangle, width and height of the content area.
    std::optional<std::array<float, 4>> window;
    bool grid = true;
    bool ortho = true;
    bool installer_later = false;
    bool cloud_projects = false;
    bool cloud_unsent = false;
    std::optional<std::string> lang;
    std::optional<std::string> news_seen;
    bool auto_kring = false;

    friend bool operator==(const Prefs&, const Prefs&) = default;
};

// The preferences of a run without a usable file: the built-in presets
// (which already hold the reserve and mixed presets), tips, grid and ortho on.
Prefs default_prefs();

// The file's text read strictly: one object and nothing after it; a repeated
// key, a known key of the wrong type, an unknown role or laying, or a preset
// without one of its five required keys rejects the whole text. Unknown keys
// are skipped. Missing keys take the values of an older file (which differ
// from `default_prefs` in the two added flags and the presets).
std::optional<Prefs> prefs_from_text(std::string_view text);

// The whole file's text, pretty-printed, keys in file order. A number that is
// not finite is never written as null (no reader would take the file back):
// a window rectangle holding one is left out as null, a preset's section
// becomes 0.
std::string prefs_to_text(const Prefs& prefs);

// Adds the reserve and the mixed preset once each to a list that does not
// have them yet and sets their flags. Returns how many times the file is to
// be written (one per step that ran: 0, 1 or 2).
int add_missing_presets(Prefs& prefs);

// The preferences file's name in the data folder.
inline constexpr std::string_view kPrefsFileName = "voorkeuren.json";

// The name beside the preferences file under which an unreadable file is
// kept before defaults replace it, so presets a user made are not lost.
inline constexpr std::string_view kPrefsAsideName = "voorkeuren-onleesbaar.json";

// Reads the preferences at `path` (none: no data folder). Never fails: a
// missing or invalid file gives `default_prefs` without writing anything,
// except that an invalid file is first copied aside (`kPrefsAsideName`).
// Writes the file when presets had to be added.
Prefs read_prefs_at(const std::optional<std::filesystem::path>& path);
// Writes the whole value to `path` (temporary file, then rename), creating
// its folder; failures are ignored. False when it was not written.
bool save_prefs_at(const std::optional<std::filesystem::path>& path, const Prefs& prefs);

// Whether a saved window rectangle is plausible for the next start.
bool window_rect_plausible(const std::array<float, 4>& rect);

}  // namespace vd
