// Phase loads and phase balancing of a three-phase installation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project.h"

namespace vd {

// The current (A) per conductor of the net, in conductor order: 2 entries on
// N2x230 (L, N), 3 on N3x230 (L1, L2, L3), 4 on N3x400 (L1, L2, L3, N).
struct PhaseLoads {
    std::array<float, 4> amps{};
    std::uint8_t count = 0;

    const float* begin() const { return amps.data(); }
    const float* end() const { return amps.data() + count; }
    std::size_t size() const { return count; }
    float operator[](std::size_t i) const { return amps[i]; }
};

// Every circuit's current (without the share of solar inverters, which feed
// rather than load) added to each conductor it uses. On N3x400 the neutral
// carries the unbalance of the single-phase circuits,
// sqrt(a² + b² + c² − ab − bc − ca); three-phase circuits add nothing to it.
PhaseLoads phase_loads(const Project& project);

// The outcome of `distribute_phases`: whether it ran, and the spread
// (largest minus smallest) of the phase sums it built, in A.
struct PhaseDistribution {
    bool done = false;
    float spread_a = 0.0f;
};

// Spreads the single-phase circuits over P1, P2 and P3, largest current
// first, each onto the phase with the smallest sum so far (ties to the lower
// phase); three-phase circuits count on all three and keep their phase. On
// N2x230 nothing changes and the result is not done. Changes only
// `Kring.phase`.
PhaseDistribution distribute_phases(Project& project);

// The status line after balancing: the first three conductor currents of
// `phase_loads` ("L1 10,0 A, L2 ...") and the spread of the distribution,
// each with one decimal. The caller shows it only when the distribution ran.
std::string phase_balance_status(const Project& project, const PhaseDistribution& result);

}  // namespace vd
