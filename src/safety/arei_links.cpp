// The second rule group: letters used twice, and control links (switches,
// push buttons, detectors) that name missing points, points that cannot be
// switched, or points of another circuit.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "lang/tr.h"
#include "model/designations.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

std::string points_text(std::uint64_t n) {
    std::string out = std::to_string(n);
    out += ' ';
    out += n == 1 ? tr("cover.punt", "punt") : tr("cover.punten", "punten");
    return out;
}

void duplicate_letters(const Project& project, FindingSink& sink) {
    // The letters live only for one callback; they are kept for the
    // comparison with later rows.
    std::vector<std::string> letters;
    std::unordered_set<std::string_view> seen;
    struct Row {
        FindingTarget target;
        std::uint64_t id;
    };
    std::vector<Row> rows;
    for_each_letter_row(project.rcds, [&](std::string_view letter, const Rcd& g, const Kring* k) {
        letters.emplace_back(letter);
        rows.push_back(k ? Row{FindingTarget::Kring, k->id} : Row{FindingTarget::Group, g.id});
        return true;
    });
    seen.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].empty()) continue;
        if (!seen.insert(letters[i]).second) {
            sink.add(rows[i].target, rows[i].id, kNakijken, "arei.letter_dubbel", {letters[i]}, "3.1.2.1");
        }
    }
}

// The circuit that holds a point (the first in search order); none for a
// loose or missing point.
std::optional<std::uint64_t> circuit_of(const PointIndex& index, std::uint64_t id) {
    const PointHome home = index.home(id);
    if (home.kring == nullptr) return std::nullopt;
    return home.kring->id;
}

// The designations of the whole project, built the first time a control
// finding needs a label and shared by all later ones of the pass.
struct LabelSource {
    const Project& project;
    std::optional<PointDesignations> labels;

    std::string label(std::uint64_t id) {
        if (!labels) labels.emplace(project);
        return labels->label(id);
    }
};

void check_control(const PointIndex& index, const Point& control, LabelSource& labels, FindingSink& sink) {
    const std::optional<std::uint64_t> own = circuit_of(index, control.id);
    std::string label;
    auto get_label = [&]() -> const std::string& {
        // A loose control has no designation: its kind and room name it.
        if (label.empty()) label = own ? labels.label(control.id) : loose_point_label(control);
        return label;
    };

    if (control.domo) {
        const Point* module = index.point(*control.domo);
        if (module == nullptr || module->kind != PointKind::Domotica) {
            sink.add(FindingTarget::Point, control.id, kNakijken, "arei.domo_weg", {get_label()});
        }
    } else {
        std::uint64_t other = 0;
        for (const std::uint64_t d : control.drives) {
            const Point* p = index.point(d);
            if (p != nullptr && is_switchable_kind(p->kind) && circuit_of(index, d) != own) ++other;
        }
        if (other > 0) {
            sink.add(FindingTarget::Point, control.id, kNakijken, "arei.bediening_andere_kring",
                     {get_label(), points_text(other)});
        }
    }
    if (control.domo && control.drives.empty()) {
        sink.add(FindingTarget::Point, control.id, kTip, "arei.domo_leeg", {get_label()});
    }
    if (!control.drives.empty()) {
        std::uint64_t broken = 0;
        for (const std::uint64_t d : control.drives) {
            const Point* p = index.point(d);
            if (p == nullptr || !is_switchable_kind(p->kind)) ++broken;
        }
        if (broken > 0) {
            sink.add(FindingTarget::Point, control.id, kTip, "arei.bediening_weg",
                     {get_label(), points_text(broken)});
        }
    }
}

}  // namespace

void letter_and_link_rules(const Project& project, FindingSink& sink) {
    duplicate_letters(project, sink);
    LabelSource labels{project, std::nullopt};
    std::optional<PointIndex> index;
    const auto examine = [&](const Point& p) {
        if (!is_control_kind(p.kind) || (!p.domo && p.drives.empty())) return;
        if (!index) index.emplace(project);
        check_control(*index, p, labels, sink);
    };
    // Every circuit point once, in circuit order. (The designation list
    // repeats the points of a circuit that has two letter rows; judging a
    // control twice would only repeat its findings.)
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) examine(p);
        }
    }
    // Then the loose controls: a loose switch that drives a lamp of some
    // circuit is as much a link across circuits as one inside a circuit.
    for (const Point& p : project.loose) examine(p);
}

}  // namespace vd::arei
