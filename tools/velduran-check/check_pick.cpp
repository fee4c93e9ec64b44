// velduran-check pick IN OUT K:ID ROW VALUE: one pick in the editor of the
// selected element, as the side panel applies it, then the frame's link
// repair; writes the project to OUT and prints
// {"changed":true,"status":null,"selection":"3:7"}.
//
// K:ID is the selection's kind code and id ("1:0" the supply, "2:0" the main
// board, "3:7" group 7). ROW and VALUE are as `pick_editor_row` takes them.
// A row the editor does not show, or a value it does not offer, prints
// "not offered: VALUE" and exits 2. The project is taken as the program
// holds it once opened and drawn (its links repaired), so that "changed"
// tells what the pick did, not what the first frame's repair did.
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "json/writer.h"
#include "model/edits.h"
#include "model/project_file.h"
#include "panels/editor_pick.h"
#include "platform/file_io.h"

namespace vd::check {

int pick(Args args) {
    if (args.size() != 5) return usage();
    const std::optional<Selection> selection = selection_from_text(args[2]);
    if (!selection) {
        std::cerr << "not a selection: " << args[2] << "\n";
        return 2;
    }
    std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;
    repair_project_links(*project);
    const Project before = *project;
    if (pick_editor_row(*project, *selection, args[3], args[4]) == PickOutcome::NotOffered) {
        std::cerr << "not offered: " << args[4] << "\n";
        return 2;
    }
    repair_project_links(*project);
    if (write_output(args[1], project_json_text(*project)) != 0) return 1;
    // The editors' picks leave the status line alone.
    const std::optional<std::string> status;
    std::string line;
    json::Writer w(line, json::Writer::Layout::Compact);
    w.begin_object();
    w.key("changed");
    w.boolean(*project != before);
    w.key("status");
    if (status) w.string(*status);
    else w.null();
    w.key("selection");
    w.string(selection_text(*selection));
    w.end_object();
    std::cout << line << "\n";
    return 0;
}

}  // namespace vd::check
