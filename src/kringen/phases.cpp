/*
 * Adds up circuit currents per conductor, spreads single-phase circuits over the phases and words
 * the outcome. `phase_loads` only reads the project, while `distribute_phases` writes new phases
 * into it. `phase_balance_status` recomputes the loads from the project, so it belongs after the
 * distribution, with that call's result.
 */
#include "kringen/phases.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kringen/conductors.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "kringen/kring_calc.h"
#include "model/lookup.h"

namespace vd {

PhaseLoads phase_loads(const Project& project) {
    const NetKind net = project.supply.net;
    PhaseLoads out;
    out.count = static_cast<std::uint8_t>(net_conductor_count(net));
    std::array<float, 3> single{};  // single-phase sums per phase on N3x400
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            float current = kring_calc(k, net, 0.0f).current_a;
            const float with_inverters = points_load_estimate(k.points, true);
            if (with_inverters > 0.0f) {
                // Scales the current down to the share without inverters: 10 A at 2300 W, of which
                // 2000 W inverter, leaves about 1.3 A. The test above avoids dividing by zero.
                current = current * points_load_estimate(k.points, false) / with_inverters;
            }
            for (const std::uint8_t c : kring_conductors(k.phase, net)) {
                // Phase currents partly cancel in the neutral, so it is computed from the phase
                // sums afterwards.
                if (net == NetKind::N3x400 && c == 3) continue;
                out.amps[c] += current;
            }
            if (net == NetKind::N3x400 && k.phase != Phase::Drie) {
                single[static_cast<std::size_t>(k.phase)] += current;
            }
        }
    }
    if (net == NetKind::N3x400) {
        const float a = single[0], b = single[1], c = single[2];
        // Size of the sum of three currents 120 degrees apart: 10, 0, 0 gives 10 and 10, 10, 10
        // gives 0. Rounding can push it just below zero, hence the clamp before the root.
        const float sq = a * a + b * b + c * c - a * b - b * c - c * a;
        out.amps[3] = std::sqrt(sq > 0.0f ? sq : 0.0f);
    }
    return out;
}

PhaseDistribution distribute_phases(Project& project) {
    const NetKind net = project.supply.net;
    if (net == NetKind::N2x230) return {};
    std::array<float, 3> sums{};
    struct Item {
        std::uint64_t id;
        float current;
    };
    std::vector<Item> items;
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            const float current = kring_calc(k, net, 0.0f).current_a;
            if (k.phase == Phase::Drie) {
                // Three-phase circuits cannot be moved, so they form the starting load of every
                // phase.
                for (float& s : sums) s += current;
            } else {
                items.push_back({k.id, current});
            }
        }
    }
    // Largest first, so that small circuits even out the rest; equal currents keep their project
    // order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.current > b.current; });
    for (const Item& it : items) {
        Phase choice = Phase::P1;
        // Picks the least loaded phase, the lowest number on a tie. Currents 10, 8, 5, 4 end as
        // 10, 8 and 9.
        if (sums[2] < sums[0] && sums[2] < sums[1]) {
            choice = Phase::P3;
        } else if (sums[1] < sums[0]) {
            choice = Phase::P2;
        }
        sums[static_cast<std::size_t>(choice)] += it.current;
        if (Kring* k = find_kring(project.rcds, it.id)) k->phase = choice;
    }
    const float hi = std::max({sums[0], sums[1], sums[2], 0.0f});
    const float lo = std::min({sums[0], sums[1], sums[2]});
    return {true, hi - lo};
}

std::string phase_balance_status(const Project& project, const PhaseDistribution& result) {
    const PhaseLoads loads = phase_loads(project);
    const auto labels = net_conductor_labels(project.supply.net);
    std::string list;
    for (std::size_t i = 0; i < loads.size() && i < 3; ++i) {
        if (i > 0) list += ", ";
        list += labels[i];
        list += ' ';
        list += format_decimal(loads[i], 1);
        list += " A";
    }
    return tr_values("app.fasen_verdeeld_verschil_a", "Fasen verdeeld: {} (verschil {} A).", list,
                     format_decimal(result.spread_a, 1));
}

}  // namespace vd
