// velduran-check tree IN [K:ID]: the rows of the installation tree with that
// selection (none without one), one compact JSON object per row:
// {"tag":4,"id":12,"level":1,"badge":"A","colour":"sensitive",
//  "title":"Verlichting","right":"16A/2P","selected":false}
// The project is taken as the program holds it once opened and drawn, and
// the findings are those of one compliance pass, as in a frame.
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "json/writer.h"
#include "model/edits.h"
#include "panels/editor_pick.h"
#include "panels/tree_rows.h"
#include "safety/arei.h"

namespace vd::check {

int tree(Args args) {
    if (args.empty() || args.size() > 2) return usage();
    Selection selection;
    if (args.size() == 2) {
        const std::optional<Selection> s = selection_from_text(args[1]);
        if (!s) {
            std::cerr << "not a selection: " << args[1] << "\n";
            return usage();
        }
        selection = *s;
    }
    std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;
    repair_project_links(*project);
    const std::vector<AreiFinding> findings = arei_check(*project);
    for (const TreeRow& r : tree_rows(*project, selection, std::nullopt, findings)) {
        std::string line;
        json::Writer w(line, json::Writer::Layout::Compact);
        w.begin_object();
        w.key("tag");
        w.unsigned_integer(static_cast<std::uint64_t>(r.tag));
        w.key("id");
        w.unsigned_integer(r.id);
        w.key("level");
        w.integer(r.level);
        w.key("badge");
        w.string(r.badge);
        w.key("colour");
        w.string(row_colour_name(r.colour));
        w.key("title");
        w.string(r.title);
        w.key("right");
        w.string(r.right);
        w.key("selected");
        w.boolean(r.selected);
        w.end_object();
        std::cout << line << "\n";
    }
    return 0;
}

}  // namespace vd::check
