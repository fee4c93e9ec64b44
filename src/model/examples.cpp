/*
 * Opens the two example projects from packed text, falls back to projects built in code, and marks
 * the result so that it can later be recognised as unchanged. Stored text is parsed, dated, tidied
 * and translated on the way. Marking comes last because it copies the customer name, which
 * translation may have changed.
 */
#include "model/examples.h"

#include "kringen/kring_calc.h"
#include "model/defaults.h"
#include "model/designations.h"
#include "model/edits.h"
#include "model/project_file.h"
#include "model/text_util.h"
#include "pack/packed_items.h"
#include "plan/plan_geometry.h"

namespace vd {

ExampleMark example_mark_of(const Info& info) {
    return ExampleMark{std::string(trim_ws(info.name)), std::string(trim_ws(info.street)),
                       std::string(trim_ws(info.city))};
}

Project mark_as_example(Project project) {
    project.example = example_mark_of(project.info);
    return project;
}

// A project without a mark gives false. Changing the street and then typing the old one back gives
// true again.
bool is_unchanged_example(const Project& project) {
    return project.example && example_mark_of(project.info) == *project.example;
}

ExampleRead load_example_json(std::string_view text) {
    ProjectRead read = project_from_json(text);
    if (!read) return ExampleRead{std::nullopt, read.error};
    Project& project = *read.project;
    project.info.date = today_text();
    for (Rcd& g : project.rcds)
        for (Kring& k : g.kringen) kring_fix_mixed(k);
    plan_scale_snap(project);
    localize_example(project);
    return ExampleRead{std::move(read.project), {}};
}

namespace {

// The house built in code carries no control links; they are derived as a
// user would make them: push buttons to the first home-automation module,
// then every switch to the lamps of its room in its circuit.
void derive_control_links(Project& project) {
    // A single existing link stops the whole derivation, so derived links are never mixed with
    // links already present.
    for (const Rcd& g : project.rcds)
        for (const Kring& k : g.kringen)
            for (const Point& pt : k.points)
                if (!pt.drives.empty() || pt.domo) return;
    for (const PointCodeEntry& entry : point_code_list(project))
        if (entry.point && entry.point->kind == PointKind::Domotica) {
            domotica_links(project, entry.point->id);
            // Only the first module found gets the buttons, and the list made before linking is
            // not read again.
            break;
        }
    // Ids are gathered first, so no loop over the circuits is running while link_kring_switches
    // works on them.
    std::vector<std::uint64_t> ids;
    for (const Rcd& g : project.rcds)
        for (const Kring& k : g.kringen) ids.push_back(k.id);
    for (std::uint64_t id : ids) link_kring_switches(project.rcds, id);
}

// Drops the reader's error: missing and unreadable text both come back empty, which sends the
// caller to its fallback.
std::optional<Project> read_stored_example(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    ExampleRead read = load_example_json(*text);
    return std::move(read.project);
}

// The view borrows from `text`, so callers keep the unpacked string alive until reading is done.
std::optional<std::string_view> view_of(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

Project cafe_example_from(std::optional<std::string_view> text) {
    if (std::optional<Project> read = read_stored_example(text)) return mark_as_example(std::move(*read));
    return mark_as_example(build_example_shop());
}

Project cafe_example() {
    const std::optional<std::string> text = unpack_item("model/zaak.velduran");
    return cafe_example_from(view_of(text));
}

Project household_example() {
    const std::optional<std::string> text = unpack_item("model/woning.velduran");
    if (std::optional<Project> read = read_stored_example(view_of(text))) return mark_as_example(std::move(*read));
    Project house = build_example_house();
    derive_control_links(house);
    return mark_as_example(std::move(house));
}

}  // namespace vd
