/*
 * Finds groups, circuits, points and boards by id, and collects room names. The find_ functions
 * scan the tree and return the first match, or null. For repeated lookups PointIndex walks the
 * points once, stores an entry for each and leaves the step from id to entry number to
 * IdPositions. Results and index entries are pointers into the project's vectors, so they must not
 * be used after those vectors change.
 */
#include "model/lookup.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "model/text_util.h"

namespace vd {

const Kring* find_kring(const std::vector<Rcd>& groups, std::uint64_t id) {
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            if (k.id == id) return &k;
        }
    }
    return nullptr;
}

Kring* find_kring(std::vector<Rcd>& groups, std::uint64_t id) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is allowed because groups came in as non-const.
    return const_cast<Kring*>(find_kring(std::as_const(groups), id));
}

const Rcd* find_rcd(const std::vector<Rcd>& groups, std::uint64_t id) {
    for (const Rcd& g : groups) {
        if (g.id == id) return &g;
    }
    return nullptr;
}

const Point* find_point(const Project& project, std::uint64_t id) {
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                if (p.id == id) return &p;
            }
        }
    }
    // Loose points come last, so a point in a circuit wins when both have the id.
    for (const Point& p : project.loose) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

Point* find_point_mut(Project& project, std::uint64_t id) {
    return const_cast<Point*>(find_point(std::as_const(project), id));
}

PointHome point_home(const std::vector<Rcd>& groups, std::uint64_t point_id) {
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                if (p.id == point_id) return {&g, &k};
            }
        }
    }
    // Both pointers stay null for an unknown id and for a loose point, which belongs to no
    // circuit.
    return {};
}

IdPositions::IdPositions(std::span<const std::uint64_t> ids, bool last) : last_(last) {
    // max_element on an empty range returns its end, which must not be dereferenced. With both
    // tables empty find returns npos.
    if (ids.empty()) return;
    const std::uint64_t largest = *std::max_element(ids.begin(), ids.end());
    const bool fits = ids.size() < std::numeric_limits<std::uint32_t>::max();
    // A table indexed by id is used while the ids are dense enough: for 1000 ids the largest may
    // be 12096. Beyond that, sorted pairs keep memory tied to the number of ids. The size test
    // ensures that position + 1 fits in 32 bits.
    if (fits && largest <= 8 * static_cast<std::uint64_t>(ids.size()) + 4096) {
        direct_.assign(static_cast<std::size_t>(largest) + 1, 0);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::uint32_t& slot = direct_[static_cast<std::size_t>(ids[i])];
            // Slots hold position + 1, as 0 means absent. For ids 5, 9, 5 slot 5 ends as 1
            // (position 0), or as 3 (position 2) when last is set.
            if (slot == 0 || last) slot = static_cast<std::uint32_t>(i + 1);
        }
        return;
    }
    sorted_.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) sorted_.emplace_back(ids[i], i);
    // Ids that already ascend skip the sort.
    if (!std::is_sorted(sorted_.begin(), sorted_.end())) std::sort(sorted_.begin(), sorted_.end());
}

std::size_t IdPositions::find(std::uint64_t id) const {
    // A direct table has at least one slot, so a non-empty one tells which form the constructor
    // built.
    if (!direct_.empty()) {
        if (id >= direct_.size() || direct_[static_cast<std::size_t>(id)] == 0) return npos;
        return direct_[static_cast<std::size_t>(id)] - 1;
    }
    // By id, then position: the first of an id comes first, the last last.
    const auto lo = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(id, std::size_t{0}));
    if (lo == sorted_.end() || lo->first != id) return npos;
    if (!last_) return lo->second;
    // The pair with the largest position sorts behind the real entries of this id, so the one
    // before hi is its last. It exists because lo already matched.
    const auto hi = std::upper_bound(lo, sorted_.end(), std::make_pair(id, std::numeric_limits<std::size_t>::max()));
    return (hi - 1)->second;
}

PointIndex::PointIndex(const Project& project) {
    std::size_t n = project.loose.size();
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) n += k.points.size();
    }
    entries_.reserve(n);
    std::vector<std::uint64_t> ids;
    ids.reserve(n);
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                // Entry and id are pushed together, here and for the loose points, so a position
                // found in ids is also the index into entries_.
                entries_.push_back(Entry{p.id, &p, PointHome{&g, &k}});
                ids.push_back(p.id);
            }
        }
    }
    for (const Point& p : project.loose) {
        entries_.push_back(Entry{p.id, &p, PointHome{}});
        ids.push_back(p.id);
    }
    positions_ = IdPositions(ids);
}

const PointIndex::Entry* PointIndex::first(std::uint64_t id) const {
    const std::size_t at = positions_.find(id);
    return at != IdPositions::npos ? &entries_[at] : nullptr;
}

std::size_t PointIndex::place(std::uint64_t id) const {
    const Entry* e = first(id);
    // An unknown id gives the number of entries, one past the last valid place.
    return e ? static_cast<std::size_t>(e - entries_.data()) : entries_.size();
}

const Point* PointIndex::point(std::uint64_t id) const {
    const Entry* e = first(id);
    return e ? e->point : nullptr;
}

PointHome PointIndex::home(std::uint64_t id) const {
    const Entry* e = first(id);
    return e ? e->home : PointHome{};
}

std::optional<std::uint64_t> rcd_of_element(const std::vector<Rcd>& groups, SelectionKind kind,
                                            std::uint64_t id) {
    switch (kind) {
        case SelectionKind::Rcd:
            // Returned as it came, without checking that such a group exists.
            return id;
        case SelectionKind::Kring:
            for (const Rcd& g : groups) {
                for (const Kring& k : g.kringen) {
                    if (k.id == id) return g.id;
                }
            }
            return std::nullopt;
        case SelectionKind::Point:
            // A loose point has no group and falls through to nullopt.
            if (const PointHome h = point_home(groups, id); h.group) return h.group->id;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<std::uint64_t> kring_of_element(const std::vector<Rcd>& groups, SelectionKind kind,
                                              std::uint64_t id) {
    switch (kind) {
        case SelectionKind::Kring:
            return id;
        case SelectionKind::Point:
            if (const PointHome h = point_home(groups, id); h.kring) return h.kring->id;
            return std::nullopt;
        // A group is not narrowed down to one of its circuits, so it gives nullopt as well.
        default:
            return std::nullopt;
    }
}

std::string board_name(const std::vector<SubBoard>& boards, std::uint64_t id) {
    for (const SubBoard& b : boards) {
        if (b.id == id) return b.name;
    }
    return "?";
}

std::string any_board_name(const Project& project, std::uint64_t id) {
    // Id 0 stands for the main board, whose name is in the supply and not in the list of
    // sub-boards.
    if (id == 0) return project.supply.board_name;
    return board_name(project.boards, id);
}

std::vector<std::string> room_names(const Project& project) {
    std::vector<std::string> names;
    auto add = [&names](std::string_view raw) {
        const std::string_view t = trim_ws(raw);
        if (t.empty()) return;
        // Compared after trimming but with case kept: "Bad " and "Bad" merge, "bad" stays apart.
        if (std::find(names.begin(), names.end(), t) != names.end()) return;
        names.emplace_back(t);
    };
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) add(p.room);
        }
    }
    for (const Floor& f : project.plan.floors) {
        for (const Room& r : f.rooms) add(r.name);
    }
    // Sorted by character value, so capitals come before small letters.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vd
