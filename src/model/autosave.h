// The session autosave: the open project kept across runs without the user
// saving it, as the compact document in "autosave.velduran" in the data
// folder.
//
// Written whole (temporary file, flush, rename), so a failed write leaves
// the previous autosave as it was and says so, rather than leaving a cut-off
// file that the next start-up could not read.
//
// An autosave that cannot be restored (unreadable, not UTF-8, invalid JSON,
// a record that does not read, or a file of a newer version marked with
// "_velduran_versie") is not silently overwritten by the next exit: the
// restore moves it aside under a name of its own, so the session's work can
// still be recovered by hand. The same happens at exit to an autosave whose
// work the session did not take up. Only the newest few such copies are
// kept, and a copy whose bytes are already kept is not made twice, so they
// cannot pile up.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"
#include "model/project_file.h"

namespace vd {

// The member that marks an autosave of a newer version; such a file is not
// restored.
inline constexpr std::string_view kVersionMarkerKey = "_velduran_versie";

// Writes the autosave document of `project` whole to `file`, creating the
// folders above it. False, with the reason in `error` when given, when it
// could not be written.
bool write_autosave(const Project& project, const std::filesystem::path& file,
                    std::string* error = nullptr);

// Reads an autosave's text: parsed into a tree, refused when the document
// carries the version marker, then read by `project_from_value`.
ProjectRead project_from_autosave_text(std::string_view text);

// The outcome of a restore at start-up.
struct AutosaveRestore {
    // The restored project, already taken over (`take_over_read_project`);
    // none when nothing could be restored.
    std::optional<Project> project;
    // The file that was restored from.
    std::optional<std::filesystem::path> source;
    // Where an autosave that could not be restored was moved.
    std::optional<std::filesystem::path> moved_aside;
};

// The project in the autosave `file` (or, when that is missing, cannot be
// read or is not UTF-8, in the file of the same name with the legacy
// extension beside it), already taken over; none when neither restores.
// Reads only: nothing is moved.
AutosaveRestore read_autosave_from(const std::filesystem::path& file);

// Restores as `read_autosave_from`. When `file` exists but was not restored
// from, it is kept aside (`keep_autosave_aside`) so that the next autosave
// does not replace it.
AutosaveRestore restore_autosave_from(const std::filesystem::path& file);

// Whether the autosave `file` holds the same work as `project`: the same
// document once the project identity, which every opening of a file without
// one gives anew, is left out. False when it cannot be read.
bool autosave_holds(const std::filesystem::path& file, const Project& project);

// How many copies moved aside are kept, the newest.
inline constexpr std::size_t kAutosaveCopiesKept = 10;

// The name the next copy of `file` moved aside gets, in its own folder:
// "autosave-niet-hersteld.velduran", then "-2", "-3", ..., always one past
// the highest number there, so the numbers tell the copies' order.
std::filesystem::path autosave_aside_path(const std::filesystem::path& file);

// Moves an existing `file` aside under `autosave_aside_path`, unless a copy
// with the same bytes is already kept (then `file` stays where it is), and
// removes all but the `kAutosaveCopiesKept` newest copies. Where it was
// moved; none when nothing was moved.
std::optional<std::filesystem::path> keep_autosave_aside(const std::filesystem::path& file);

}  // namespace vd
