// Projects the frame benchmarks share.
#pragma once

#include <cstddef>
#include <vector>

#include "model/examples.h"
#include "model/project.h"

namespace vd::bench {

// The household example with its circuits copied (fresh ids) until the
// project holds `circuits` of them; the copies keep their places on the plan.
inline Project household_grown_to(std::size_t circuits) {
    Project p = household_example();
    std::vector<Kring> pattern;
    for (const Rcd& g : p.rcds) pattern.insert(pattern.end(), g.kringen.begin(), g.kringen.end());
    std::size_t count = pattern.size();
    for (std::size_t i = 0; count < circuits; ++i, ++count) {
        Kring k = pattern[i % pattern.size()];
        k.id = p.next_id++;
        for (Point& pt : k.points) pt.id = p.next_id++;
        p.rcds[i % p.rcds.size()].kringen.push_back(std::move(k));
    }
    return p;
}

}  // namespace vd::bench
