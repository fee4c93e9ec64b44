#include "model/lookup.h"

#include <algorithm>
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
    return {};
}

PointIndex::PointIndex(const Project& project) {
    std::size_t n = project.loose.size();
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) n += k.points.size();
    }
    std::vector<Entry> in_order;
    in_order.reserve(n);
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) in_order.push_back(Entry{p.id, &p, PointHome{&g, &k}});
        }
    }
    for (const Point& p : project.loose) in_order.push_back(Entry{p.id, &p, PointHome{}});
    // Sorted by id, then search order, so that of equal ids the first in
    // search order comes first; the small keys sort much faster than the
    // entries themselves would.
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    keys.reserve(in_order.size());
    for (std::size_t i = 0; i < in_order.size(); ++i) keys.emplace_back(in_order[i].id, i);
    std::sort(keys.begin(), keys.end());
    entries_.reserve(keys.size());
    ids_.reserve(keys.size());
    for (const auto& [id, at] : keys) {
        entries_.push_back(in_order[at]);
        ids_.push_back(id);
    }
}

const PointIndex::Entry* PointIndex::first(std::uint64_t id) const {
    const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    return it != ids_.end() && *it == id ? &entries_[static_cast<std::size_t>(it - ids_.begin())] : nullptr;
}

std::size_t PointIndex::place(std::uint64_t id) const {
    const Entry* e = first(id);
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
            return id;
        case SelectionKind::Kring:
            for (const Rcd& g : groups) {
                for (const Kring& k : g.kringen) {
                    if (k.id == id) return g.id;
                }
            }
            return std::nullopt;
        case SelectionKind::Point:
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
    if (id == 0) return project.supply.board_name;
    return board_name(project.boards, id);
}

std::vector<std::string> room_names(const Project& project) {
    std::vector<std::string> names;
    auto add = [&names](std::string_view raw) {
        const std::string_view t = trim_ws(raw);
        if (t.empty()) return;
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
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vd
