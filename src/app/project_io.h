// Moving projects between files and the App: which reader a file goes to,
// replacing the open project with a loaded one, and saving to a project file
// with the extension rules. The native dialogs are the UI layer's; they hand
// their choice to these functions.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"

namespace vd {

// How a file is opened, tried in this order: the EDS and Trikker extensions,
// a scanned drawing by its content, the Listrik extensions, and everything
// else as the own project file.
enum class OpenKind : std::uint8_t { Eds, Trik, Scan, Listrik, Project };

// The extension of the path's last component (after its last full stop),
// lower-cased; empty for "..", for a name whose only full stop is its first
// character, and for a name without one.
std::string path_extension(const std::filesystem::path& path);

// A PNG, BMP, JPEG or TIFF signature at the start, or "%PDF-" within the
// first 1024 bytes.
bool is_scan_content(std::string_view head);

OpenKind open_kind(const std::filesystem::path& path, std::string_view head);

// A customer name made into a file name: letters, digits (any script),
// blanks and "-" stay, everything else (separators included) becomes "_";
// trimmed; "installatie" when nothing is left.
std::string project_file_stem(std::string_view name);

// The last component of the path as text; empty when there is none.
std::string file_name_text(const std::filesystem::path& path);

// "1 <singular>" or "<n> <plural>".
std::string count_phrase(std::size_t n, std::string_view singular, std::string_view plural);

// A version-4 UUID in its text form from 16 random bytes.
std::string project_id_from_bytes(std::array<std::uint8_t, 16> bytes);
// The same from the system's random source.
std::string new_project_id();

// Replaces the open project (after an undo snapshot) with `project`, with
// its file; clears the selections, shows the single-line diagram, gives the
// project an id when it has none. Points without a power get an estimate
// and own prices are matched to the Dutch row texts; the project counts as
// changed exactly when either did something. The frame copy is taken anew,
// so the end-of-frame comparison does not mark the fresh project as changed.
// Returns the number of points whose power was estimated.
std::size_t set_project(App& app, Project project, std::optional<std::filesystem::path> path);

// Opens one file as the user asked for it; reports through `status`. A
// failure leaves the project, its file and the undo lists as they were.
void open_file(App& app, const std::filesystem::path& path);
// As `open_file`, but also tries the content of unknown files.
void import_file(App& app, const std::filesystem::path& path);

// Where a project chosen to be saved as `chosen` is written: the legacy
// extension becomes the project's own, any other gets ".velduran" appended.
// None when that changed name is another file that already exists (not the
// project's own file): appending must never overwrite a file the user did
// not choose.
std::optional<std::filesystem::path> save_target(const std::filesystem::path& chosen,
                                                 const std::optional<std::filesystem::path>& own_file);

// Before a Save as of a project that already has a file: a new id, the old
// one kept as the source when there was none.
void prepare_save_as(App& app);

// Writes the project whole to the target of `chosen`; reports through
// `status`. True when it was written.
bool save_project_to(App& app, const std::filesystem::path& chosen);

}  // namespace vd
