// The commands of velduran-check. Each subject has its own file and one row
// in the table in main.cpp. A command gets its arguments after the command
// name and returns the exit code: 0 success, 1 input refused, 2 wrong usage.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/project.h"

namespace vd::check {

using Args = std::span<const std::string_view>;

int usage();

// How a command uses the project it reads: exactly as the file holds it
// (for the reader and writer alone), or as the program holds it once
// opened (non-finite numbers cleared, identifiers raised above those in use).
enum class ProjectUse { AsRead, AsOpened };

// A project argument "example:woning" or "example:zaak" names a built-in
// example instead of a file: the project as the program opens it (today's
// date, the plan at a standard scale, the example mark that brings the
// watermark), whatever the command's `ProjectUse`.
inline constexpr std::string_view kExamplePrefix = "example:";

// project_input.cpp: the project of a file or a built-in example, or none
// with the reader's message (or "cannot read <path>") on stderr.
std::optional<Project> read_project_file(std::string_view path, ProjectUse use);
// project_input.cpp: writes `bytes` whole to `path`; 0, or 1 with "cannot
// write <path>: <reason>" on stderr.
int write_output(std::string_view path, const std::string& bytes);

// check_json.cpp
int json(Args args);
// check_lang.cpp
int lang(Args args);
int languages(Args args);
int data_dir(Args args);
// check_project.cpp
int roundtrip(Args args);
int autosave(Args args);
int calc(Args args);
// check_arei.cpp
int arei(Args args);
// check_export.cpp
int export_pdf(Args args);
int export_svg(Args args);
int export_csv(Args args);
// check_pick.cpp
int pick(Args args);
// check_add.cpp
int add(Args args);
// check_tree.cpp
int tree(Args args);
// check_drop.cpp
int drop(Args args);

}  // namespace vd::check
