/*
 * Works out which controls drive which points, and which designation and label each circuit point
 * gets. `control_links` flattens the drives of the control points into links, `ControlLinkIndex`
 * sorts those for lookup, and `kring_control_groups` uses it to gather the points of a circuit
 * that share the same controls. `PointDesignations` numbers these groups row by row, and the code
 * lists, labels and choices are built on its codes. Entries and groups hold pointers to the
 * project's points, so the project must outlive them and its point vectors must not change
 * meanwhile.
 */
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

// What `control_links` needs to know of a point to judge a link to it: its circuit and its kind.
struct IndexEntry {
    std::uint64_t id = 0;
    std::uint64_t kring = 0;
    PointKind kind = PointKind::Contactdoos;
};

// The multiplication makes the hash depend on the order of the pair. A plain xor would give (3, 5)
// and (5, 3) the same hash, and 0 for any pair of equal ids.
struct PairHash {
    std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
        return std::hash<std::uint64_t>{}(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
    }
};

// A number typed on the point wins over the generated one: letter "A" and n 3 give "A3", but a
// point with its own number " 7 " is "7".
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

// Needs an entry with a point; `e.point` is not tested for null.
std::string entry_label(const PointCodeEntry& e) {
    std::string label = e.code;
    label += ' ';
    label += loose_point_label(*e.point);
    return label;
}

std::string deleted_label() { return std::string(tr("model.verwijderd_punt", "(verwijderd punt)")); }

}  // namespace

// Links come out in circuit order, then in the order of each control's `drives`. A first pass
// indexes the points, because a control may drive a point further on.
std::vector<ControlLink> control_links(const std::vector<Rcd>& groups) {
    // Every circuit point by id, indexed once; of points sharing an id the
    // last in circuit order counts.
    std::vector<IndexEntry> in_order;
    std::size_t controls = 0;
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                in_order.push_back({p.id, k.id, p.kind});
                if (is_control_kind(p.kind)) ++controls;
            }
        }
    }
    std::vector<ControlLink> links;
    if (controls == 0) return links;
    std::vector<std::uint64_t> ids;
    ids.reserve(in_order.size());
    for (const IndexEntry& e : in_order) ids.push_back(e.id);
    // `ids` has the same order as `in_order`, so a position found in the index is also the place
    // of the entry.
    const IdPositions index(ids, true);
    const auto find = [&](std::uint64_t id) -> const IndexEntry* {
        const std::size_t at = index.find(id);
        return at != IdPositions::npos ? &in_order[at] : nullptr;
    };
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, PairHash> seen;
    seen.reserve(controls * 2);
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            for (const Point& s : k.points) {
                if (!is_control_kind(s.kind)) continue;
                bool via = false;
                std::uint64_t module = 0;
                if (s.domo) {
                    const IndexEntry* m = find(*s.domo);
                    // A control assigned to a module that is gone, or to a point of another kind,
                    // gives no links at all; it does not fall back to direct ones.
                    if (m == nullptr || m->kind != PointKind::Domotica) continue;
                    via = true;
                    module = *s.domo;
                }
                for (const std::uint64_t t : s.drives) {
                    const IndexEntry* it = find(t);
                    if (it == nullptr || !is_switchable_kind(it->kind)) continue;
                    // Without a module a control reaches only points of its own circuit; through
                    // one it may also drive points of other circuits.
                    if (!via && it->kring != k.id) continue;
                    // A target named twice gives one link. Ids 4 and 9 with drives {9, 9} insert
                    // (4, 9) once, and the first link found stays.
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
    // Sorted by control id and then module, with "no module" before any module. The fixed order
    // lets two points' controls be compared element by element.
    std::sort(controls.begin(), controls.end());
    controls.erase(std::unique(controls.begin(), controls.end()), controls.end());
    return controls;
}

// Builds sorted arrays from the links: `from_` with the distinct controls, `to_` and `controls_`
// side by side for the driven points, and `module_to_` with module and target pairs.
ControlLinkIndex::ControlLinkIndex(std::span<const ControlLink> links) {
    from_.reserve(links.size());
    std::vector<std::pair<std::uint64_t, PointControl>> driven;
    driven.reserve(links.size());
    for (const ControlLink& l : links) {
        from_.push_back(l.from);
        driven.emplace_back(l.to, PointControl{l.from, l.via_module ? std::optional<std::uint64_t>(l.module)
                                                                    : std::nullopt});
        if (l.via_module) module_to_.emplace_back(l.module, l.to);
    }
    std::sort(from_.begin(), from_.end());
    from_.erase(std::unique(from_.begin(), from_.end()), from_.end());
    // Sorted by driven point, then control: each point's controls in the
    // order `point_controls` sorts them into.
    std::sort(driven.begin(), driven.end());
    driven.erase(std::unique(driven.begin(), driven.end()), driven.end());
    to_.reserve(driven.size());
    controls_.reserve(driven.size());
    for (const auto& [to, control] : driven) {
        to_.push_back(to);
        controls_.push_back(control);
    }
    // Repeated pairs may stay, since `steers_any` stops at the first hit.
    std::sort(module_to_.begin(), module_to_.end());
    // The position indexes refer to places in the arrays, so they are built once sorting and
    // erasing are done.
    from_positions_ = IdPositions(from_);
    to_positions_ = IdPositions(to_);
}

bool ControlLinkIndex::is_control(std::uint64_t point_id) const {
    return from_positions_.find(point_id) != IdPositions::npos;
}

// Equal targets lie together, and the scan starts at the position found, which must be the first
// of them. With `to_` {4, 7, 7, 9}, id 7 gives places 1 and 2. The span points into this index and
// is valid as long as it is.
std::span<const PointControl> ControlLinkIndex::controls_of(std::uint64_t point_id) const {
    const std::size_t at = to_positions_.find(point_id);
    if (at == IdPositions::npos) return {};
    std::size_t end = at + 1;
    while (end < to_.size() && to_[end] == point_id) ++end;
    return std::span<const PointControl>(controls_).subspan(at, end - at);
}

bool ControlLinkIndex::steers_any(std::uint64_t module_id, std::span<const Point> points) const {
    // Target 0 is the lowest possible, so the search lands on the module's first pair.
    auto it = std::lower_bound(module_to_.begin(), module_to_.end(), std::make_pair(module_id, std::uint64_t{0}));
    for (; it != module_to_.end() && it->first == module_id; ++it) {
        if (drives_in(points, it->second)) return true;
    }
    return false;
}

std::vector<ControlGroup> kring_control_groups(const Project& project, std::span<const Point> points,
                                               std::span<const ControlLink> links) {
    // Both indexes are temporaries that last until the call returns; the groups keep points and a
    // copied module id, no spans into the link index.
    return kring_control_groups(PointIndex(project), ControlLinkIndex(links), points);
}

// Returns the entries in the order of `points`. A point without controls stands alone; a
// controlled one opens a group at the place of its first driven point.
std::vector<ControlGroup> kring_control_groups(const PointIndex& points_by_id, const ControlLinkIndex& links,
                                               std::span<const Point> points) {
    const auto same = [](std::span<const PointControl> a, std::span<const PointControl> b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    };
    std::vector<ControlGroup> out;
    out.reserve(points.size());
    std::vector<std::span<const PointControl>> grouped;
    for (const Point& p : points) {
        // A control gets no entry of its own, even when what it drives lies in another circuit; it
        // shows up in the group of its driven points.
        if (links.is_control(p.id)) continue;
        // A module that steers a point of this circuit is left out here for the same reason; one
        // that steers only other circuits keeps its own entry.
        if (p.kind == PointKind::Domotica && links.steers_any(p.id, points)) continue;
        ControlGroup single;
        single.point = &p;
        if (!is_switchable_kind(p.kind)) {
            out.push_back(std::move(single));
            continue;
        }
        const std::span<const PointControl> controls = links.controls_of(p.id);
        if (controls.empty()) {
            out.push_back(std::move(single));
            continue;
        }
        // This set of controls already has a group, and the inner loop below gathered this point
        // into it.
        if (std::any_of(grouped.begin(), grouped.end(),
                        [&](std::span<const PointControl> g) { return same(g, controls); }))
            continue;

        ControlGroup group;
        group.single = false;
        for (const Point& q : points) {
            // Controls must match as a whole: a lamp driven by 4 and one driven by 4 and 6 land in
            // different groups. `p` itself is found here too.
            if (is_switchable_kind(q.kind) && same(links.controls_of(q.id), controls)) group.driven.push_back(&q);
        }
        group.controls.reserve(controls.size());
        for (const PointControl& c : controls) {
            if (const Point* cp = points_by_id.point(c.first)) group.controls.push_back(cp);
        }
        // A group names one module, the first in control order, even if its controls use several.
        for (const PointControl& c : controls) {
            if (c.second) {
                group.module = c.second;
                break;
            }
        }
        grouped.push_back(controls);
        out.push_back(std::move(group));
    }
    return out;
}

PointDesignations::PointDesignations(const Project& project)
    : PointDesignations(project, kring_letter_rows(project.rcds)) {}

// `codes_` has one slot for each place in `index_` and takes its size from it, so `index_` must be
// declared before it in the class.
PointDesignations::PointDesignations(const Project& project, std::span<const KringLetterRow> rows)
    : index_(project), codes_(index_.size()) {
    // The first row of every circuit; a circuit without device and letter
    // has a second one further down.
    letters_.reserve(rows.size());
    for (const KringLetterRow& row : rows) letters_.emplace_back(row.kring, row.letter);
    // The stable sort keeps the rows of one circuit in their order, so `unique` keeps the first.
    // `std::less` gives pointers into different vectors a defined order.
    std::stable_sort(letters_.begin(), letters_.end(),
                     [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
    letters_.erase(std::unique(letters_.begin(), letters_.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   letters_.end());
    const std::vector<ControlLink> links = control_links(project.rcds);
    const ControlLinkIndex link_index(links);
    for (const KringLetterRow& row : rows) {
        const std::vector<ControlGroup> entries = kring_control_groups(index_, link_index, row.kring->points);
        std::size_t n = 0;
        for (const ControlGroup& e : entries) {
            // Counts entries, not points: a switch and the two lamps it drives as second entry of
            // row "A" all become "A2".
            ++n;
            // The first row that numbers a point gives its designation.
            auto store = [&](const Point* q) {
                const std::size_t at = index_.place(q->id);
                // A place past the end means an id that the index does not have. A control reached
                // from several circuits keeps the code of the earliest row.
                if (at < codes_.size() && codes_[at].empty()) codes_[at] = designation(*q, row.letter, n);
            };
            if (e.single) {
                store(e.point);
            } else {
                for (const Point* q : e.controls) store(q);
                for (const Point* q : e.driven) store(q);
            }
        }
    }
}

std::string PointDesignations::label(std::uint64_t point_id) const {
    const Point* q = index_.point(point_id);
    const Kring* kring = index_.home(point_id).kring;
    if (q == nullptr || kring == nullptr) return deleted_label();  // missing, or loose
    std::string code(this->code(point_id));
    if (code.empty()) {
        // Not numbered by any row: as the list numbers it, by its place in
        // its circuit's first row.
        const auto it = std::lower_bound(letters_.begin(), letters_.end(), kring,
                                         [](const auto& e, const Kring* k) { return std::less<>()(e.first, k); });
        const std::string_view letter = it != letters_.end() && it->first == kring ? it->second : std::string_view();
        // `q` lies in the circuit's own vector, so the pointer difference is its place: the third
        // point has offset 2 and gets number 3.
        code = designation(*q, letter, static_cast<std::size_t>(q - kring->points.data()) + 1);
    }
    return entry_label(PointCodeEntry{std::move(code), q});
}

// The view points into `codes_` and is valid as long as this object. It is empty for an unknown id
// and for a point that no row numbered.
std::string_view PointDesignations::code(std::uint64_t point_id) const {
    const std::size_t at = index_.place(point_id);
    return at < codes_.size() ? std::string_view(codes_[at]) : std::string_view();
}

// Walks circuit points only, so loose points are absent; points without a code are left out too.
PointCodes point_codes(const Project& project) {
    const PointDesignations designations(project);
    PointCodes codes;
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& q : k.points) {
                const std::string_view code = designations.code(q.id);
                if (!code.empty()) codes.emplace(q.id, code);
            }
        }
    }
    return codes;
}

// One entry per point and row, so a circuit with two rows is listed twice. Using the same `rows`
// for the codes and the list keeps their letters in step.
std::vector<PointCodeEntry> point_code_list(const Project& project) {
    const std::vector<KringLetterRow> rows = kring_letter_rows(project.rcds);
    const PointDesignations designations(project, rows);
    std::size_t count = 0;
    for (const KringLetterRow& row : rows) count += row.kring->points.size();
    std::vector<PointCodeEntry> list;
    list.reserve(count);
    for (const KringLetterRow& row : rows) {
        std::size_t n = 0;
        for (const Point& q : row.kring->points) {
            ++n;
            const std::string_view code = designations.code(q.id);
            // A point skipped in the numbering, such as a steering module, falls back to its place
            // in the circuit, which counts points and not groups.
            list.push_back({code.empty() ? designation(q, row.letter, n) : std::string(code), &q});
        }
    }
    return list;
}

namespace {


std::string label_from(std::span<const PointCodeEntry> list, std::uint64_t point_id) {
    for (const PointCodeEntry& e : list) {
        if (e.point->id == point_id) return entry_label(e);
    }
    return deleted_label();
}

// Takes any callable from id to text, so that a single label and a whole batch share the same
// wording.
template <class Label>
std::string link_label(const Label& label, const ControlLink& link) {
    if (link.via_module) {
        return tr_values("panels.via", "{}  →  {}   (via {})", label(link.from), label(link.to), label(link.module));
    }
    return tr_values("panels.klassiek", "{}  →  {}   (klassiek)", label(link.from), label(link.to));
}

}  // namespace

std::string loose_point_label(const Point& point) {
    const std::string_view room = trim_ws(point.room);
    std::string label = point_kind_label(point.kind);
    if (!room.empty()) {
        label += " (";
        label += room;
        label += ')';
    }
    return label;
}

// Builds the complete list for one label; for many labels, `PointLabels` does that work once.
std::string point_label(const Project& project, std::uint64_t point_id) {
    return label_from(point_code_list(project), point_id);
}

std::string point_label(std::span<const PointCodeEntry> list, std::uint64_t point_id) {
    return label_from(list, point_id);
}

PointLabels::PointLabels(const Project& project) : PointLabels(point_code_list(project)) {}

PointLabels::PointLabels(std::vector<PointCodeEntry> list) : list_(std::move(list)) {
    by_id_.reserve(list_.size());
    for (std::size_t i = 0; i < list_.size(); ++i) by_id_.emplace_back(list_[i].point->id, i);
    // By id, then list position: a point's first entry comes first.
    std::sort(by_id_.begin(), by_id_.end());
}

std::string PointLabels::label(std::uint64_t point_id) const {
    // Position 0 is the lowest, so the search lands on the point's first entry, as the scan in
    // `label_from` does.
    const auto it = std::lower_bound(by_id_.begin(), by_id_.end(), std::make_pair(point_id, std::size_t{0}));
    if (it == by_id_.end() || it->first != point_id) return deleted_label();
    return entry_label(list_[it->second]);
}

std::string control_link_label(const Project& project, const ControlLink& link) {
    const std::vector<PointCodeEntry> list = point_code_list(project);
    return link_label([&](std::uint64_t id) { return label_from(list, id); }, link);
}

std::vector<std::string> control_link_texts(const Project& project, std::span<const ControlLink> links,
                                            const std::function<bool(const ControlLink&)>& test) {
    std::vector<std::string> texts;
    const PointLabels labels(project);
    for (const ControlLink& l : links) {
        if (test(l)) texts.push_back(link_label([&](std::uint64_t id) { return labels.label(id); }, l));
    }
    return texts;
}

std::vector<PointChoice> point_choices(const Project& project, bool (*kind_test)(PointKind)) {
    const PointLabels labels(project);
    std::vector<PointChoice> choices;
    for (const PointCodeEntry& e : labels.list()) {
        // The label is looked up by id and not taken from the entry, so a point listed twice shows
        // its first entry's text both times.
        if (kind_test(e.point->kind)) choices.push_back({e.point->id, labels.label(e.point->id)});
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
        // Without a circuit id, the choices that lie in no circuit are kept.
        const bool keep = kring_id ? (home.kring && home.kring->id == *kring_id) : home.kring == nullptr;
        if (keep) kept.push_back(c);
    }
    return kept;
}

// Usable as a sort order: two points that are both in the room, or both outside it, count as
// equal. Only the points' rooms are trimmed, so `room` must come trimmed already.
bool room_first(std::string_view room, const Project& project, std::uint64_t a, std::uint64_t b) {
    if (room.empty()) return false;
    auto in_room = [&](std::uint64_t id) {
        const Point* p = find_point(project, id);
        return p && trim_ws(p->room) == room;
    };
    return in_room(a) && !in_room(b);
}

}  // namespace vd
