// velduran-check drop IN OUT DRAGGED TARGET before|into|after: the tree's
// drop of the element DRAGGED (K:ID) on the row TARGET, then the frame's
// link repair; always writes the project to OUT and prints
// {"accepted":true,"status":"Punt verplaatst","selection":"5:12"}.
// A refusal prints "accepted":false with its status; a row that cannot take
// the element prints {"accepted":false,"status":null,"selection":null}.
#include <iostream>
#include <optional>
#include <string>

#include "app/app.h"
#include "commands.h"
#include "json/writer.h"
#include "model/edits.h"
#include "model/project_file.h"
#include "panels/editor_pick.h"
#include "panels/tree_drop.h"
#include "platform/file_io.h"

namespace vd::check {

namespace {

std::optional<DropPosition> position_from_text(std::string_view text) {
    if (text == "before") return DropPosition::Before;
    if (text == "into") return DropPosition::Into;
    if (text == "after") return DropPosition::After;
    return std::nullopt;
}

}  // namespace

int drop(Args args) {
    if (args.size() != 5) return usage();
    const std::optional<Selection> dragged = selection_from_text(args[2]);
    const std::optional<Selection> target = selection_from_text(args[3]);
    const std::optional<DropPosition> position = position_from_text(args[4]);
    if (!dragged || !target || !position) return usage();
    std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;
    repair_project_links(*project);
    App app;
    app.project = std::move(*project);
    const bool valid = drop_target_valid(*dragged, *target);
    const DropOutcome outcome = valid ? tree_drop(app, *dragged, *target, *position) : DropOutcome::Nothing;
    repair_project_links(app.project);
    if (write_output(args[1], project_json_text(app.project)) != 0) return 1;
    std::string line;
    json::Writer w(line, json::Writer::Layout::Compact);
    w.begin_object();
    w.key("accepted");
    w.boolean(outcome == DropOutcome::Accepted);
    w.key("status");
    if (valid && !app.status.empty()) w.string(app.status);
    else w.null();
    w.key("selection");
    if (valid && app.selection.kind != SelectionKind::None) w.string(selection_text(app.selection));
    else w.null();
    w.end_object();
    std::cout << line << "\n";
    return 0;
}

}  // namespace vd::check
