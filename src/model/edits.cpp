/*
 * Changes a project tree in place: finds or makes the circuit for a kind of point, moves points,
 * links controls to what they drive, scales plan symbols and repairs references. `kring_class`
 * sorts kinds into lighting, sockets and dedicated appliances; `circuit_class_for_kind` uses it to
 * advise without changing anything, and `ensure_kring_for_kind` to set up a new circuit. The two
 * linking functions match points by trimmed room name and leave controls that already drive
 * something alone. Functions take and return ids rather than pointers, since inserting, erasing
 * and sorting move the records. `repair_project_links` runs its steps in a fixed order, each
 * relying on the one before.
 */
#include "model/edits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kringen/kring_calc.h"
#include "model/defaults.h"
#include "model/designations.h"
#include "model/ids.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/text_util.h"

namespace vd {
namespace {

// The class of a circuit (of its first point with a class) and whether a
// later point has another class.
struct KringClassInfo {
    // Empty when no point of the circuit has a class; `mixed` then stays false, so callers test
    // both.
    std::optional<KringClass> cls;
    bool mixed = false;
};

// Points without a class are skipped, so they neither set the class nor make the circuit mixed.
KringClassInfo class_of(const Kring& k) {
    KringClassInfo info;
    for (const Point& p : k.points) {
        const auto c = kring_class(p.kind);
        if (!c) continue;
        if (!info.cls) {
            info.cls = c;
        } else if (*info.cls != *c) {
            info.mixed = true;
        }
    }
    return info;
}

std::size_t socket_points(const Kring& k) {
    return static_cast<std::size_t>(
        std::count_if(k.points.begin(), k.points.end(), [](const Point& p) { return is_socket_kind(p.kind); }));
}

// 0 for a circuit without points.
std::uint64_t largest_point_id(const Kring& k) {
    std::uint64_t m = 0;
    for (const Point& p : k.points) m = std::max(m, p.id);
    return m;
}

// These kinds, all in the Dedicated class, make `ensure_kring_for_kind` look for a group of 1 to
// 30 mA first.
bool goes_behind_30ma(PointKind k) {
    return k == PointKind::Wasmachine || k == PointKind::Droogkast || k == PointKind::Vaatwasser ||
           k == PointKind::Vloerverwarming || k == PointKind::Laadpaal;
}

float clamp_size(float v, float lo, float hi) { return std::clamp(v, lo, hi); }

}  // namespace

std::optional<KringClass> kring_class(PointKind kind) {
    // The two code ranges are tested first and win over the socket test and the switch. Code 15,
    // for example, lies in neither range and goes on to those.
    const auto c = point_kind_code(kind);
    if ((c >= 2 && c <= 13) || (c >= 17 && c <= 24)) return KringClass::Lighting;
    if (is_socket_kind(kind)) return KringClass::Sockets;
    switch (kind) {
        case PointKind::Kookfornuis:
        case PointKind::Oven:
        case PointKind::Wasmachine:
        case PointKind::Droogkast:
        case PointKind::Vaatwasser:
        case PointKind::Boiler:
        case PointKind::Vloerverwarming:
        case PointKind::Airco:
        case PointKind::Warmtepomp:
        case PointKind::Laadpaal:
        case PointKind::Omvormer:
        case PointKind::Thuisbatterij:
            return KringClass::Dedicated;
        default:
            return std::nullopt;
    }
}

// Answers whether a point of this kind may stay in the chosen circuit. The default choice, `keep`,
// comes back whenever there is nothing to judge by: a kind without a class or with a code above
// 40, no circuit chosen, or a circuit that is unknown, empty, without a class or already mixed.
KringChoice circuit_class_for_kind(const std::vector<Rcd>& groups, std::optional<std::uint64_t> kring_id,
                                   PointKind kind) {
    const KringChoice keep{};
    const auto cls = kring_class(kind);
    if (point_kind_code(kind) > 40 || !cls) return keep;
    if (!kring_id || groups.empty()) return keep;
    const Kring* k = find_kring(groups, *kring_id);
    if (!k || k->points.empty()) return keep;
    const KringClassInfo info = class_of(*k);
    if (!info.cls || info.mixed) return keep;
    // The same class is enough for lighting and sockets. A dedicated circuit must already serve
    // this very kind: an Oven joins a circuit with an Oven, but a Vaatwasser offered to that
    // circuit gets a new one.
    if (*info.cls == *cls) {
        if (*cls != KringClass::Dedicated) return keep;
        const bool serves = std::any_of(k->points.begin(), k->points.end(),
                                        [kind](const Point& p) { return p.kind == kind; });
        if (serves) return keep;
    }
    if (*cls == KringClass::Dedicated) return {KringChoice::Kind::NewKring, 0};

    // Among the other unmixed circuits of the class, the one holding the largest point id wins.
    // With point ids {5, 9} in one circuit and {7, 8} in another, the first is chosen because 9 >
    // 8.
    const Kring* best = nullptr;
    std::uint64_t best_id = 0;
    for (const Rcd& g : groups) {
        for (const Kring& other : g.kringen) {
            if (&other == k || other.points.empty()) continue;
            const KringClassInfo oi = class_of(other);
            // An empty `oi.cls` compares unequal to `cls`, so circuits without a class drop out
            // here too.
            if (oi.mixed || oi.cls != cls) continue;
            if (*cls == KringClass::Sockets && socket_points(other) >= kMaxSocketsPerKring) continue;
            const std::uint64_t last = largest_point_id(other);
            if (!best || last > best_id) {
                best = &other;
                best_id = last;
            }
        }
    }
    if (best) return {KringChoice::Kind::Existing, best->id};
    return {KringChoice::Kind::NewKring, 0};
}

// Always adds a circuit, and first a group to hold it when the project has none. `group_name` is
// used only for that new group.
std::uint64_t ensure_kring_for_kind(Project& project, PointKind kind, std::string_view group_name) {
    if (project.rcds.empty()) {
        Rcd g;
        g.id = take_id(project.next_id);
        g.name = std::string(group_name);
        g.ma = 0;
        g.rtype = RcdType::A;
        g.amps = 40;
        project.rcds.push_back(std::move(g));
    }
    const bool lighting = kring_class(kind) == KringClass::Lighting;
    Kring k = new_kring(project, kring_name_for_kind(kind));
    if (lighting) {
        k.prot.amps = 16;
        k.cable.section = 1.5f;
    }

    auto& groups = project.rcds;
    std::size_t s = 0;
    // `s` is the group to start from: the first one, or for these kinds the first with 1 to 30 mA.
    // A group with `ma` 0 does not qualify, and without a match the first group is used.
    if (goes_behind_30ma(kind)) {
        const auto it = std::find_if(groups.begin(), groups.end(),
                                     [](const Rcd& g) { return g.ma >= 1 && g.ma <= 30; });
        if (it != groups.end()) s = static_cast<std::size_t>(it - groups.begin());
    }
    // The circuit goes into the last group that matches group `s` in board, mA, meter and breaker.
    // With groups of 300, 30, 30 and 300 mA, otherwise equal, a Wasmachine starts at index 1 and
    // lands in 2, while an Oven starts at 0 and lands in 3.
    std::size_t target = s;
    for (std::size_t i = s; i < groups.size(); ++i) {
        const Rcd& g = groups[i];
        if (g.board == groups[s].board && g.ma == groups[s].ma && g.meter == groups[s].meter &&
            g.breaker == groups[s].breaker) {
            target = i;
        }
    }
    const std::uint64_t id = k.id;
    groups[target].kringen.push_back(std::move(k));
    // Runs after the insertion, because it looks the circuit up in the groups by its id.
    free_kring_letter(groups, id);
    return id;
}

// Removes the point from its circuit, or else from the loose points, and hands it over. Lists of
// driven ids in other points are not touched, so links to the point hold again once it is put back
// under the same id.
std::optional<Point> take_point(Project& project, std::uint64_t point_id) {
    for (Rcd& g : project.rcds) {
        for (Kring& k : g.kringen) {
            const auto it = std::find_if(k.points.begin(), k.points.end(),
                                         [point_id](const Point& p) { return p.id == point_id; });
            if (it != k.points.end()) {
                Point p = std::move(*it);
                k.points.erase(it);
                return p;
            }
        }
    }
    const auto it = std::find_if(project.loose.begin(), project.loose.end(),
                                 [point_id](const Point& p) { return p.id == point_id; });
    if (it == project.loose.end()) return std::nullopt;
    Point p = std::move(*it);
    project.loose.erase(it);
    return p;
}

std::size_t move_points_to_kring(Project& project, std::span<const std::uint64_t> point_ids,
                                 std::uint64_t target_kring) {
    // Checked before anything is taken out, so an unknown target cannot cost the project its
    // points.
    if (!find_kring(project.rcds, target_kring)) return 0;
    std::vector<std::uint64_t> ids;
    for (const std::uint64_t id : point_ids) {
        const PointHome home = point_home(project.rcds, id);
        // Points already in the target keep their place in it and are not counted.
        if (home.kring && home.kring->id == target_kring) continue;
        ids.push_back(id);
    }
    // Every point is taken out before one is added, so a repeated id finds nothing the second
    // time. For {5, 5, 8} with 8 already in the target, 5 moves once and the result is 1. The
    // moved points are appended in the order asked for.
    std::vector<Point> taken;
    for (const std::uint64_t id : ids) {
        if (auto p = take_point(project, id)) taken.push_back(std::move(*p));
    }
    Kring* target = find_kring(project.rcds, target_kring);
    for (Point& p : taken) target->points.push_back(std::move(p));
    kring_fix_mixed(*target);
    return taken.size();
}

// Gives each free Drukknop with a room the lamps of that room, through the module. Returns the
// number of buttons linked, not of lamps; 0 when the id is not a Domotica point.
std::size_t domotica_links(Project& project, std::uint64_t module_id) {
    const Point* module = find_point(project, module_id);
    if (!module || module->kind != PointKind::Domotica) return 0;

    struct Candidate {
        bool placed;
        std::uint64_t floor;
        std::string room;
        std::uint64_t id;
    };
    // Copies of what the matching needs, taken before any button changes. Loose lamps are absent,
    // as the designation list leaves them out.
    std::vector<Candidate> candidates;
    for (const PointCodeEntry& e : point_code_list(project)) {
        const Point& q = *e.point;
        const std::string_view room = trim_ws(q.room);
        if (!is_lighting_kind(q.kind) || room.empty()) continue;
        candidates.push_back({q.place.has_value(), q.place ? q.place->floor : 0, std::string(room), q.id});
    }

    std::size_t linked = 0;
    for (Rcd& g : project.rcds) {
        for (Kring& k : g.kringen) {
            for (Point& r : k.points) {
                if (r.kind != PointKind::Drukknop || !r.drives.empty() || r.domo) continue;
                const std::string_view room = trim_ws(r.room);
                if (room.empty()) continue;
                std::vector<std::uint64_t> drives;
                for (const Candidate& c : candidates) {
                    if (c.room != room) continue;
                    // Floors count only when both points are placed. A button on floor 2 skips a
                    // lamp of the same room placed on floor 1, but takes one that is not on the
                    // plan.
                    if (r.place && c.placed && c.floor != r.place->floor) continue;
                    // A circuit listed twice lists its lamps twice; a lamp
                    // is driven once.
                    if (std::find(drives.begin(), drives.end(), c.id) == drives.end()) drives.push_back(c.id);
                }
                // Tested before `domo` is set, so a button without a matching lamp stays unlinked
                // and can be picked up by a later call.
                if (drives.empty()) continue;
                r.domo = module_id;
                r.drives = std::move(drives);
                ++linked;
            }
        }
    }
    return linked;
}

// The classic counterpart of `domotica_links`: it stays within one circuit, sets no module and
// passes over Drukknop points. Returns the number of switches that got something to drive.
std::size_t link_kring_switches(std::vector<Rcd>& groups, std::uint64_t kring_id) {
    Kring* k = find_kring(groups, kring_id);
    if (!k) return 0;
    struct Target {
        std::string room;
        std::uint64_t id;
        bool light;
    };
    std::vector<Target> targets;
    for (const Point& p : k->points) {
        const std::string_view room = trim_ws(p.room);
        // Targets without a room are left out, so a switch without a room matches nothing.
        if (!is_switchable_kind(p.kind) || room.empty()) continue;
        targets.push_back({std::string(room), p.id, point_kind_code(p.kind) < 14});
    }
    std::size_t linked = 0;
    for (Point& r : k->points) {
        if (!is_control_kind(r.kind) || r.kind == PointKind::Drukknop) continue;
        if (!r.drives.empty() || r.domo) continue;
        const std::string_view room = trim_ws(r.room);
        std::vector<std::uint64_t> appliances;
        std::vector<std::uint64_t> lamps;
        for (const Target& t : targets) {
            if (t.room != room) continue;
            (t.light ? lamps : appliances).push_back(t.id);
        }
        // A Schakelaar2p prefers the appliances of its room and falls back to the lamps; other
        // switches get lamps only. With lamp 3 and appliance 7 in the room, a Schakelaar2p drives
        // {7} and another switch {3}.
        r.drives = (r.kind == PointKind::Schakelaar2p && !appliances.empty()) ? appliances : lamps;
        if (!r.drives.empty()) ++linked;
    }
    return linked;
}

// Multiplies the symbol sizes by the factor. A factor that is zero, negative, infinite or NaN
// changes nothing.
void scale_symbol_sizes(Project& project, float factor) {
    if (!std::isfinite(factor) || !(factor > 0.0f)) return;
    Plan& plan = project.plan;
    auto each_circuit_place = [&project](auto&& fn) {
        for (Rcd& g : project.rcds) {
            for (Kring& k : g.kringen) {
                for (Point& p : k.points) {
                    if (p.place) fn(*p.place);
                }
            }
        }
    };
    // Until `abs_sizes` is set, sizes are relative to `sym_size`. They are multiplied out once,
    // and the flag keeps a later call from doing so again. With `sym_size` 2 and factor 1.5, a
    // place of size 1 becomes 2 here and 3 below; a mark of 4 is first limited to 3, becomes 6,
    // then 9, limited to 7.5.
    if (!plan.abs_sizes) {
        each_circuit_place([&plan](Place& pl) { pl.size = pl.size * plan.sym_size; });
        for (Floor& f : plan.floors) {
            for (Mark& m : f.marks) m.size = clamp_size(clamp_size(m.size, 0.3f, 3.0f) * plan.sym_size, 0.1f, 7.5f);
        }
        plan.abs_sizes = true;
    }
    each_circuit_place([factor](Place& pl) { pl.size = clamp_size(pl.size * factor, 0.1f, 7.5f); });
    for (Floor& f : plan.floors) {
        for (Mark& m : f.marks) m.size = clamp_size(m.size * factor, 0.1f, 7.5f);
    }
    // Has its own, narrower range, so it can stop growing while the symbols still scale: 2 times
    // 1.5 gives 2.5, not 3.
    plan.sym_size = clamp_size(plan.sym_size * factor, 0.4f, 2.5f);
}

// Appends a group and then, depth first, the groups below it in list order. For ids 1, 2 (under
// 3), 3 and 4 (under 1), calls from the two roots give the order 1, 4, 3, 2. `visited` keeps a
// group from being listed twice, and the depth limit bounds the recursion.
void order_groups_tree(const std::vector<Rcd>& groups, std::vector<bool>& visited,
                       std::vector<std::size_t>& order, std::size_t position, std::uint32_t depth) {
    visited[position] = true;
    order.push_back(position);
    if (depth > 32) return;
    const std::uint64_t id = groups[position].id;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!visited[i] && groups[i].parent && *groups[i].parent == id) {
            order_groups_tree(groups, visited, order, i, depth + 1);
        }
    }
}

void repair_project_links(Project& project) {
    project.supply.main_prot.amps = project.supply.amps;

    // Also keep the id counters above every id in use: an importer builds
    // its records with ids of its own before this runs.
    raise_next_ids(project);

    auto board_exists = [&project](std::uint64_t id) {
        return std::any_of(project.boards.begin(), project.boards.end(),
                           [id](const SubBoard& b) { return b.id == id; });
    };
    // Must come before the parent check, which compares the boards of both groups. Board 0 stands
    // for no sub-board.
    for (Rcd& g : project.rcds) {
        if (g.board != 0 && !board_exists(g.board)) g.board = 0;
        for (Kring& k : g.kringen) {
            if (k.feeds && !board_exists(*k.feeds)) k.feeds.reset();
        }
    }

    // Sort key of a board: 0 first, then the sub-boards by their place in the list, not by id.
    // With boards 7 and 4 listed in that order, the groups of 7 precede those of 4. The stable
    // sort keeps the order within a board.
    auto board_key = [&project](std::uint64_t board) -> std::size_t {
        if (board == 0) return 0;
        for (std::size_t i = 0; i < project.boards.size(); ++i) {
            if (project.boards[i].id == board) return i + 1;
        }
        return 0;
    };
    std::stable_sort(project.rcds.begin(), project.rcds.end(),
                     [&](const Rcd& a, const Rcd& b) { return board_key(a.board) < board_key(b.board); });

    auto& groups = project.rcds;
    for (Rcd& q : groups) {
        if (!q.parent) continue;
        const std::uint64_t p = *q.parent;
        bool clear = false;
        // A group with a residual current value or a breaker loses its parent here only if it
        // names itself; one without either also needs a meter to keep it.
        if (q.ma != 0 || q.breaker) {
            clear = p == q.id;
        } else {
            clear = p == q.id || !q.meter;
        }
        if (!clear) {
            clear = std::none_of(groups.begin(), groups.end(), [&](const Rcd& h) {
                return h.id == p && h.board == q.board && rcd_has_head(h);
            });
        }
        if (clear) q.parent.reset();
    }

    // Walks up from each group and cuts its parent link on coming back to itself or after more
    // than 32 steps. When 1 and 2 name each other, 1 is cut first; 2 then reaches a group without
    // a parent and stays under 1.
    for (Rcd& r : groups) {
        if (!r.parent) continue;
        std::uint64_t parent = *r.parent;
        for (std::size_t steps = 1;; ++steps) {
            if (parent == r.id || steps > 32) {
                r.parent.reset();
                break;
            }
            const Rcd* up = find_rcd(groups, parent);
            if (!up || !up->parent) break;
            parent = *up->parent;
        }
    }

    std::vector<bool> visited(groups.size(), false);
    std::vector<std::size_t> order;
    order.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!visited[i] && !groups[i].parent) order_groups_tree(groups, visited, order, i, 0);
    }
    // Groups not reached from a root go at the end, so `order` names every group once and the
    // rebuild below loses none.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!visited[i]) order.push_back(i);
    }
    bool same = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != i) {
            same = false;
            break;
        }
    }
    if (same) return;
    std::vector<Rcd> sorted;
    sorted.reserve(groups.size());
    // Parents share their children's board and roots are visited in list order, so the board order
    // from the sort survives.
    for (const std::size_t i : order) sorted.push_back(std::move(groups[i]));
    groups = std::move(sorted);
}

}  // namespace vd
