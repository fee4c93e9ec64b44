// Which conductors a circuit occupies, and the pole counts and RCD types a
// group head may be given.
//
// Conductors are numbered 0 L1, 1 L2, 2 L3, 3 N. The results are fixed tables
// or small fixed arrays: these run for every circuit in every frame (phase
// loads, diagrams, labels) and allocate nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/enums.h"

namespace vd {

// Up to four conductor indices, in the order the circuit uses them.
struct Conductors {
    std::array<std::uint8_t, 4> index{};
    std::uint8_t count = 0;

    const std::uint8_t* begin() const { return index.data(); }
    const std::uint8_t* end() const { return index.data() + count; }
    std::size_t size() const { return count; }
    std::uint8_t operator[](std::size_t i) const { return index[i]; }
};

// N2x230: [0, 1] whatever the phase. N3x230: P1 [0, 1], P2 [1, 2], P3 [2, 0],
// Drie [0, 1, 2]. N3x400: P1 [0, 3], P2 [1, 3], P3 [2, 3], Drie [0, 1, 2, 3].
// The count is the number of live conductors the cable labels are given.
Conductors kring_conductors(Phase phase, NetKind net);

// The labels of a net's conductors, by position: "L", "N" on N2x230; "L1",
// "L2", "L3" on N3x230; "L1", "L2", "L3", "N" on N3x400.
std::span<const std::string_view> net_conductor_labels(NetKind net);

// The pole counts a group head may have: N2x230 [2]; N3x230 [2, 3] for a
// breaker head, [2, 4] otherwise; N3x400 [2, 4]. The first is the reduced,
// single-phase count, the last the full count of the net.
std::span<const std::uint8_t> rcd_pole_choices(NetKind net, bool breaker);

// The RCD types a choice list offers: A, B, F, S, and Ac after them only
// while Ac is the current value.
std::span<const RcdType> rcd_type_choices(RcdType current);

}  // namespace vd
