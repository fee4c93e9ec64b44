// The project document: a whole `Project` as one JSON object, in the pretty
// project file (saving, account uploads, backups, the built-in examples) and
// in the compact form of the session autosave.
//
// Reading checks form only and gives back exactly what the text holds. A
// project that is then taken over as the open project goes through
// `take_over_read_project`, which clears non-finite numbers and raises id
// counters that lag behind their ids. The one-time conversion of relative
// symbol sizes is separate again (`make_symbol_sizes_absolute`): the shell
// runs it at the start of the first frame with the project open.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "json/value.h"
#include "model/project.h"

namespace vd {

// A read project, or the reader's message.
struct ProjectRead {
    std::optional<Project> project;
    std::string error;  // empty on success

    explicit operator bool() const { return project.has_value(); }
};

// Reads a document from UTF-8 text. The message of a failure ends in
// " at line L column C".
ProjectRead project_from_json(std::string_view text);

// Reads a document from a parsed tree, which the call takes texts from. The
// message of a failure carries no position.
ProjectRead project_from_value(json::Value& value);

// Appends the pretty document to `out`. Cannot fail; never writes null for
// a number (see record_json.h).
void write_project_json(const Project& project, std::string& out);

// The pretty document in a new buffer.
std::string project_json_text(const Project& project);

// The autosave's compact document: the same members, no white space, every
// single-precision number shown by the digits of its double widening.
std::string project_autosave_text(const Project& project);

// What a read project needs before it becomes the open project: non-finite
// numbers replaced, id counters raised above the ids in use. Returns whether
// anything changed.
bool take_over_read_project(Project& project);

// A plan whose symbol sizes are still relative to its symbol size factor
// (`abs_sizes` false) is made absolute, once: every placed point of every
// circuit gets its size times `sym_size`; every mark its size limited to
// 0.3..3.0, times `sym_size`, limited to 0.1..7.5. Returns whether the plan
// was converted.
bool make_symbol_sizes_absolute(Project& project);

// The path a project is saved under: a file with the legacy extension gets
// the project extension instead; a file with any other extension but the
// project's gets ".velduran" appended.
std::filesystem::path project_save_path(const std::filesystem::path& path);

}  // namespace vd
