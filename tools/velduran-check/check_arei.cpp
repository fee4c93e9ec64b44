// velduran-check arei IN [LANG]: the compliance findings of a project file,
// in the order arei_check returns them, one JSON object per line: target,
// id (null for targets without one), severity, key, args and the text as
// shown in LANG (Dutch by default).
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "json/writer.h"
#include "lang/language_files.h"
#include "model/project_file.h"
#include "platform/file_io.h"
#include "safety/arei.h"

namespace vd::check {

namespace {

bool target_has_id(FindingTarget t) {
    return t == FindingTarget::Group || t == FindingTarget::Kring || t == FindingTarget::Point ||
           t == FindingTarget::Board;
}

}  // namespace

int arei(Args args) {
    if (args.empty() || args.size() > 2) return usage();
    const std::string_view lang = args.size() == 2 ? args[1] : std::string_view("nl");
    if (!set_language(lang)) {
        std::cout << "language not available: " << lang << "\n";
        return 1;
    }
    // The check runs on the project as the program would hold it once opened.
    const std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;

    std::string line;
    for (const AreiFinding& f : arei_check(*project)) {
        line.clear();
        json::Writer w(line, json::Writer::Layout::Compact);
        w.begin_object();
        w.key("target");
        w.string(finding_target_variant_name(f.target));
        w.key("id");
        if (target_has_id(f.target)) {
            w.unsigned_integer(f.target_id);
        } else {
            w.null();
        }
        w.key("severity");
        w.string(finding_severity_variant_name(f.severity));
        w.key("key");
        w.string(f.key);
        w.key("args");
        w.begin_array();
        for (const std::string& a : f.args) w.string(a);
        w.end_array();
        w.key("text");
        w.string(f.message);
        w.end_object();
        std::cout << line << "\n";
    }
    return 0;
}

}  // namespace vd::check
