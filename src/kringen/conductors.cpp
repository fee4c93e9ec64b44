/*
 * Tables and lookups that tell, for a kind of net, which conductors a circuit uses, how they are
 * labelled and which RCD pole counts and types can be chosen. The conductor indices count
 * positions in the label list of the same net, so the two must be changed together. The lists are
 * returned as views of constants with static lifetime, so callers may keep them.
 */
#include "kringen/conductors.h"

namespace vd {
namespace {

constexpr std::array<std::string_view, 2> kLabels2 = {"L", "N"};
constexpr std::array<std::string_view, 3> kLabels3 = {"L1", "L2", "L3"};
constexpr std::array<std::string_view, 4> kLabels4 = {"L1", "L2", "L3", "N"};

constexpr std::array<std::uint8_t, 1> kPoles2 = {2};
constexpr std::array<std::uint8_t, 2> kPoles23 = {2, 3};
constexpr std::array<std::uint8_t, 2> kPoles24 = {2, 4};

constexpr std::array<RcdType, 4> kTypes = {RcdType::A, RcdType::B, RcdType::F, RcdType::S};
constexpr std::array<RcdType, 5> kTypesWithAc = {RcdType::A, RcdType::B, RcdType::F, RcdType::S,
                                                 RcdType::Ac};

// Appends in list order, so the order written at the call is kept. The longest list here has four
// entries.
Conductors make(std::initializer_list<std::uint8_t> list) {
    Conductors c;
    for (const std::uint8_t i : list) c.index[c.count++] = i;
    return c;
}

}  // namespace

Conductors kring_conductors(Phase phase, NetKind net) {
    switch (net) {
        case NetKind::N3x230:
            switch (phase) {
                case Phase::P1: return make({0, 1});
                case Phase::P2: return make({1, 2});
                // Without a neutral, a single phase lies between two lines; the third pair wraps
                // round to L3 and L1, in that order.
                case Phase::P3: return make({2, 0});
                case Phase::Drie: return make({0, 1, 2});
            }
            break;
        case NetKind::N3x400:
            switch (phase) {
                case Phase::P1: return make({0, 3});
                case Phase::P2: return make({1, 3});
                case Phase::P3: return make({2, 3});
                case Phase::Drie: return make({0, 1, 2, 3});
            }
            break;
        case NetKind::N2x230:
            break;
    }
    // The two-wire net ends here whatever the phase, even for `Drie`: L and N.
    return make({0, 1});
}

std::span<const std::string_view> net_conductor_labels(NetKind net) {
    switch (net) {
        case NetKind::N3x230: return kLabels3;
        case NetKind::N3x400: return kLabels4;
        case NetKind::N2x230: break;
    }
    return kLabels2;
}

std::span<const std::uint8_t> rcd_pole_choices(NetKind net, bool breaker) {
    switch (net) {
        case NetKind::N3x230: return breaker ? std::span<const std::uint8_t>(kPoles23) : kPoles24;
        case NetKind::N3x400: return kPoles24;
        case NetKind::N2x230: break;
    }
    return kPoles2;
}

// `Ac` is offered only when it is already the current type; once another type is set, it is no
// longer in the list.
std::span<const RcdType> rcd_type_choices(RcdType current) {
    if (current == RcdType::Ac) return kTypesWithAc;
    return kTypes;
}

}  // namespace vd
