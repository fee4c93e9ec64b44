/*
 * Finds the largest id in use in each scope by plain scans and lifts that scope's counter past it.
 * The three scans feed raise_next_ids, which pairs each counter with its own scope; take_id draws
 * new ids from such a counter.
 */
#include "model/ids.h"

#include <algorithm>
#include <limits>

namespace vd {
namespace {

constexpr std::uint64_t kMaxId = std::numeric_limits<std::uint64_t>::max();

template <typename T>
std::uint64_t max_id_of(const std::vector<T>& items) {
    std::uint64_t m = 0;
    for (const T& x : items) m = std::max(m, x.id);
    return m;
}

// With 7 as the largest id a counter of 5 becomes 8 and one of 9 stays. The maximum is singled out
// because adding 1 to it would wrap to 0.
bool raise(std::uint64_t& counter, std::uint64_t largest) {
    const std::uint64_t least = largest == kMaxId ? kMaxId : std::max<std::uint64_t>(largest + 1, 1);
    if (counter >= least) return false;
    counter = least;
    return true;
}

}  // namespace

std::uint64_t take_id(std::uint64_t& counter) {
    const std::uint64_t id = counter == 0 ? 1 : counter;
    // Stays at the maximum, since a wrap to 0 would restart the ids at 1.
    counter = id == kMaxId ? kMaxId : id + 1;
    return id;
}

std::uint64_t largest_project_id(const Project& project) {
    std::uint64_t m = max_id_of(project.rcds);
    for (const Rcd& g : project.rcds) {
        m = std::max(m, max_id_of(g.kringen));
        for (const Kring& k : g.kringen) m = std::max(m, max_id_of(k.points));
    }
    m = std::max(m, max_id_of(project.boards));
    m = std::max(m, max_id_of(project.loose));
    return m;
}

std::uint64_t largest_plan_id(const Plan& plan) {
    std::uint64_t m = 0;
    for (const Floor& f : plan.floors) {
        m = std::max({m, max_id_of(f.rooms), max_id_of(f.walls), max_id_of(f.openings),
                      max_id_of(f.marks), max_id_of(f.texts), max_id_of(f.pictures)});
    }
    return m;
}

std::uint64_t largest_evac_id(const Evac& evac) { return max_id_of(evac.items); }

bool raise_next_ids(Project& project) {
    bool changed = raise(project.next_id, largest_project_id(project));
    // The call stands left of || so that it runs even when changed is already true.
    changed = raise(project.plan.next_id, largest_plan_id(project.plan)) || changed;
    changed = raise(project.evac.next_id, largest_evac_id(project.evac)) || changed;
    for (Evac& e : project.evac_others) changed = raise(e.next_id, largest_evac_id(e)) || changed;
    return changed;
}

}  // namespace vd
