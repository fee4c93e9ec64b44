// velduran-check roundtrip IN OUT: read a project file, write it again as a
// project file.
// velduran-check autosave IN OUT: read a project file, write the autosave's
// compact form.
// velduran-check calc IN: the figures of every circuit, one JSON object per
// line, in letter order.
//
// The reader and the writer alone, with nothing in between: no take-over
// repair, no link repair, no size conversion, so that what a test sees is
// what the file form does. Dutch is the language (defaults such as the name
// of the first floor of a file without a plan are Dutch).
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "json/writer.h"
#include "kringen/kring_calc.h"
#include "lang/language_files.h"
#include "model/letters.h"
#include "model/project_file.h"
#include "model/protection.h"
#include "platform/file_io.h"

namespace vd::check {

int roundtrip(Args args) {
    if (args.size() != 2) return usage();
    const std::optional<Project> project = read_project_file(args[0], ProjectUse::AsRead);
    if (!project) return 1;
    return write_output(args[1], project_json_text(*project));
}

int autosave(Args args) {
    if (args.size() != 2) return usage();
    const std::optional<Project> project = read_project_file(args[0], ProjectUse::AsRead);
    if (!project) return 1;
    return write_output(args[1], project_autosave_text(*project));
}

int calc(Args args) {
    if (args.size() != 1) return usage();
    const std::optional<Project> project = read_project_file(args[0], ProjectUse::AsRead);
    if (!project) return 1;
    std::string line;
    for (const LetterRow& row : letter_rows(project->rcds)) {
        if (row.is_head()) continue;
        const Kring& k = *row.kring;
        const KringCalc c = kring_calc(k, project->supply.net, kring_feed_extra_w(*project, k));
        line.clear();
        json::Writer w(line, json::Writer::Layout::Compact);
        w.begin_object();
        w.key("id");
        w.unsigned_integer(k.id);
        w.key("letter");
        w.string(row.letter);
        const std::pair<const char*, float> figures[] = {
            {"load_w", c.load_w},     {"current_a", c.current_a},
            {"load_pct", c.load_pct}, {"drop_pct", c.drop_pct},
            {"drop_pct_at_rated", c.drop_pct_at_rated},
            {"max_length_m", c.max_length_m},
        };
        for (const auto& [key, value] : figures) {
            w.key(key);
            w.f32(value);
        }
        w.key("max_breaker_a");
        w.unsigned_integer(c.max_breaker_a);
        w.key("sockets");
        w.unsigned_integer(c.sockets);
        w.key("light_points");
        w.unsigned_integer(c.light_points);
        w.key("breaker_fits");
        w.boolean(c.breaker_fits);
        w.end_object();
        std::cout << line << "\n";
    }
    return 0;
}

}  // namespace vd::check
