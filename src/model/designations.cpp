#include "model/designations.h"

#include <algorithm>
#include <unordered_set>

#include "lang/tr.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/text_util.h"

namespace vd {
namespace {

struct IndexEntry {
    std::uint64_t kring = 0;
    PointKind kind = PointKind::Contactdoos;
};

struct PairHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
        return std::hash<std::uint64_t>{}(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
    }
};

std::string designation(const Point& q, std::string_view letter, std::size_t n) {
    const std::string_view own = trim_ws(q.number);
    if (!own.empty()) return std::string(own);
    std::string code(letter);
    code += std::to_string(n);
    return code;
}

bool drives_in(std::span<const Point> points, std::uint64_t id) {
    return std::any_of(points.begin(), points.end(), [id](const Point& p) { return p.id == id; });
}

}  // namespace

std::vector<ControlLink> control_links(const std::vector<Rcd>& groups) {
    std::unordered_map<std::uint64_t, IndexEntry> index;
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) index[p.id] = {k.id, p.kind};
        }
    }
    std::vector<ControlLink> links;
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash> seen;
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            for (const Point& s : k.points) {
                if (!is_control_kind(s.kind)) continue;
                bool via = false;
                std::uint64_t module = 0;
                if (s.domo) {
                    const auto m = index.find(*s.domo);
                    if (m == index.end() || m->second.kind != PointKind::Domotica) continue;
                    via = true;
                    module = *s.domo;
                }
                for (const std::uint64_t t : s.drives) {
                    const auto it = index.find(t);
                    if (it == index.end() || !is_switchable_kind(it->second.kind)) continue;
                    if (!via && it->second.kring != k.id) continue;
                    if (!seen.insert({s.id, t}).second) continue;
                    links.push_back({via, module, s.id, t});
                }
            }
        }
    }
    return links;
}

std::vector<PointControl> point_controls(std::span<const ControlLink> links, std::uint64_t point_id) {
    std::vector<PointControl> controls;
    for (const ControlLink& l : links) {
        if (l.to != point_id) continue;
        controls.emplace_back(l.from, l.via_module ? std::optional<std::uint64_t>(l.module) : std::nullopt);
    }
    std::sort(controls.begin(), controls.end());
    controls.erase(std::unique(controls.begin(), controls.end()), controls.end());
    return controls;
}

std::vector<ControlGroup> kring_control_groups(const Project& project, std::span<const Point> points,
                                               std::span<const ControlLink> links) {
    std::vector<ControlGroup> out;
    std::vector<std::vector<PointControl>> grouped;
    for (const Point& p : points) {
        const bool is_control = std::any_of(links.begin(), links.end(),
                                            [&p](const ControlLink& l) { return l.from == p.id; });
        if (is_control) continue;
        if (p.kind == PointKind::Domotica) {
            const bool steers_here = std::any_of(links.begin(), links.end(), [&](const ControlLink& l) {
                return l.via_module && l.module == p.id && drives_in(points, l.to);
            });
            if (steers_here) continue;
        }
        ControlGroup single;
        single.point = &p;
        if (!is_switchable_kind(p.kind)) {
            out.push_back(std::move(single));
            continue;
        }
        std::vector<PointControl> controls = point_controls(links, p.id);
        if (controls.empty()) {
            out.push_back(std::move(single));
            continue;
        }
        if (std::find(grouped.begin(), grouped.end(), controls) != grouped.end()) continue;

        ControlGroup group;
        group.single = false;
        for (const Point& q : points) {
            if (is_switchable_kind(q.kind) && point_controls(links, q.id) == controls) group.driven.push_back(&q);
        }
        for (const PointControl& c : controls) {
            if (const Point* cp = find_point(project, c.first)) group.controls.push_back(cp);
        }
        for (const PointControl& c : controls) {
            if (c.second) {
                group.module = c.second;
                break;
            }
        }
        grouped.push_back(std::move(controls));
        out.push_back(std::move(group));
    }
    return out;
}

PointCodes point_codes(const Project& project) {
    const std::vector<ControlLink> links = control_links(project.rcds);
    PointCodes codes;
    for (const KringLetterRow& row : kring_letter_rows(project.rcds)) {
        const std::vector<ControlGroup> entries = kring_control_groups(project, row.kring->points, links);
        std::size_t n = 0;
        for (const ControlGroup& e : entries) {
            ++n;
            auto store = [&](const Point* q) {
                if (!codes.contains(q->id)) codes.emplace(q->id, designation(*q, row.letter, n));
            };
            if (e.single) {
                store(e.point);
            } else {
                for (const Point* q : e.controls) store(q);
                for (const Point* q : e.driven) store(q);
            }
        }
    }
    return codes;
}

std::vector<PointCodeEntry> point_code_list(const Project& project) {
    const PointCodes codes = point_codes(project);
    std::vector<PointCodeEntry> list;
    for (const KringLetterRow& row : kring_letter_rows(project.rcds)) {
        std::size_t n = 0;
        for (const Point& q : row.kring->points) {
            ++n;
            const auto it = codes.find(q.id);
            list.push_back({it != codes.end() ? it->second : designation(q, row.letter, n), &q});
        }
    }
    return list;
}

namespace {

std::string label_from(std::span<const PointCodeEntry> list, std::uint64_t point_id) {
    for (const PointCodeEntry& e : list) {
        if (e.point->id != point_id) continue;
        const std::string_view room = trim_ws(e.point->room);
        std::string label = e.code;
        label += ' ';
        label += point_kind_label(e.point->kind);
        if (!room.empty()) {
            label += " (";
            label += room;
            label += ')';
        }
        return label;
    }
    return std::string(tr("model.verwijderd_punt", "(verwijderd punt)"));
}

std::string link_label(std::span<const PointCodeEntry> list, const ControlLink& link) {
    if (link.via_module) {
        return tr_values("panels.via", "{}  →  {}   (via {})", label_from(list, link.from),
                         label_from(list, link.to), label_from(list, link.module));
    }
    return tr_values("panels.klassiek", "{}  →  {}   (klassiek)", label_from(list, link.from),
                     label_from(list, link.to));
}

}  // namespace

std::string point_label(const Project& project, std::uint64_t point_id) {
    return label_from(point_code_list(project), point_id);
}

std::string point_label(std::span<const PointCodeEntry> list, std::uint64_t point_id) {
    return label_from(list, point_id);
}

std::string control_link_label(const Project& project, const ControlLink& link) {
    return link_label(point_code_list(project), link);
}

std::vector<std::string> control_link_texts(const Project& project, std::span<const ControlLink> links,
                                            const std::function<bool(const ControlLink&)>& test) {
    std::vector<std::string> texts;
    const std::vector<PointCodeEntry> list = point_code_list(project);
    for (const ControlLink& l : links) {
        if (test(l)) texts.push_back(link_label(list, l));
    }
    return texts;
}

std::vector<PointChoice> point_choices(const Project& project, bool (*kind_test)(PointKind)) {
    const std::vector<PointCodeEntry> list = point_code_list(project);
    std::vector<PointChoice> choices;
    for (const PointCodeEntry& e : list) {
        if (kind_test(e.point->kind)) choices.push_back({e.point->id, label_from(list, e.point->id)});
    }
    return choices;
}

bool links_via_module(std::uint64_t module_id, const ControlLink& link) {
    return link.via_module && link.module == module_id;
}

bool links_driving_point(std::uint64_t point_id, const ControlLink& link) { return link.to == point_id; }

std::vector<PointChoice> choices_in_kring(std::span<const PointChoice> choices, const Project& project,
                                          std::optional<std::uint64_t> kring_id) {
    std::vector<PointChoice> kept;
    for (const PointChoice& c : choices) {
        const PointHome home = point_home(project.rcds, c.id);
        const bool keep = kring_id ? (home.kring && home.kring->id == *kring_id) : home.kring == nullptr;
        if (keep) kept.push_back(c);
    }
    return kept;
}

bool room_first(std::string_view room, const Project& project, std::uint64_t a, std::uint64_t b) {
    if (room.empty()) return false;
    auto in_room = [&](std::uint64_t id) {
        const Point* p = find_point(project, id);
        return p && trim_ws(p->room) == room;
    };
    return in_room(a) && !in_room(b);
}

}  // namespace vd
