// velduran-check add IN OUT WHAT [K:ID]: one entry of the installation
// tree's add menu with that selection (none when left out), then the frame's
// link repair; writes the project to OUT and prints
// {"status":"...","selection":"6:14"}, the status null when the action sets
// none.
//
// WHAT is kring, rcd, rem, kwh, onderbord or punt:<PointKind variant>, e.g.
// punt:Contactdoos.
#include <iostream>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/tree_edit.h"
#include "commands.h"
#include "json/writer.h"
#include "model/edits.h"
#include "model/enums.h"
#include "model/project_file.h"
#include "panels/editor_pick.h"
#include "platform/file_io.h"

namespace vd::check {

namespace {

using AddAction = void (*)(App&);

struct AddChoice {
    AddAction action = nullptr;
    std::optional<PointKind> point;
};

std::optional<AddChoice> add_choice(std::string_view what) {
    struct Named {
        std::string_view name;
        AddAction action;
    };
    static constexpr Named kActions[] = {
        {"kring", &add_kring}, {"rcd", &add_rcd},           {"rem", &add_rem_breaker},
        {"kwh", &add_kwh_meter}, {"onderbord", &add_sub_board},
    };
    for (const Named& n : kActions) {
        if (n.name == what) return AddChoice{n.action, std::nullopt};
    }
    constexpr std::string_view kPoint = "punt:";
    if (what.starts_with(kPoint)) {
        if (const auto kind = point_kind_from_name(what.substr(kPoint.size()))) return AddChoice{nullptr, kind};
    }
    return std::nullopt;
}

}  // namespace

int add(Args args) {
    if (args.size() != 3 && args.size() != 4) return usage();
    const std::optional<AddChoice> choice = add_choice(args[2]);
    if (!choice) return usage();
    Selection selection;
    if (args.size() == 4) {
        const std::optional<Selection> given = selection_from_text(args[3]);
        if (!given) return usage();
        selection = *given;
    }
    std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;
    App app;
    app.project = std::move(*project);
    repair_project_links(app.project);
    app.selection = selection;
    if (choice->point) {
        add_point(app, *choice->point);
    } else {
        choice->action(app);
    }
    repair_project_links(app.project);
    if (write_output(args[1], project_json_text(app.project)) != 0) return 1;
    std::string line;
    json::Writer w(line, json::Writer::Layout::Compact);
    w.begin_object();
    w.key("status");
    if (app.status.empty()) w.null();
    else w.string(app.status);
    w.key("selection");
    if (app.selection.kind == SelectionKind::None) w.null();
    else w.string(selection_text(app.selection));
    w.end_object();
    std::cout << line << "\n";
    return 0;
}

}  // namespace vd::check
