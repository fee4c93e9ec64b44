// The standard power of each point kind.
//
// One table serves two rules that must agree: the power a new point starts
// with, and the reference power against which the load estimate decides
// whether a point carries the standard figure (and so shares in the
// diversity of its kind) or a power the user entered (counted in full).
#pragma once

#include <array>

#include "model/enums.h"

namespace vd {

inline constexpr std::array<float, kPointKindCount> kPointKindDefaultPower = {
    300, 300,                                   // 0, 1 sockets
    40, 40, 40, 5, 15, 15, 15, 40, 15, 40, 15, 15,  // 2 .. 13 lighting
    300, 300, 300,                              // 14 .. 16 sockets
    0, 0, 0, 0, 0, 0, 0, 0,                     // 17 .. 24 controls
    6000,  // 25 Kookfornuis
    3000,  // 26 Oven
    1200,  // 27 Microgolf
    2200,  // 28 Wasmachine
    2500,  // 29 Droogkast
    2000,  // 30 Vaatwasser
    150,   // 31 Koelkast
    200,   // 32 Diepvriezer
    2400,  // 33 Boiler
    2000,  // 34 Verwarming
    1500,  // 35 Vloerverwarming
    1500,  // 36 Airco
    3000,  // 37 Warmtepomp
    7400,  // 38 Laadpaal
    4000,  // 39 Omvormer
    3000,  // 40 Thuisbatterij
    60,    // 41 Ventilator
    750,   // 42 Motor
    150,   // 43 Rolluik
    10,    // 44 Domotica
    5,     // 45 Bel
    1000,  // 46 Toestel
};

// The power (W) a new point of the kind starts with; 0 for a kind outside
// the table.
constexpr float point_kind_default_power(PointKind kind) {
    const auto c = point_kind_code(kind);
    return c < kPointKindCount ? kPointKindDefaultPower[c] : 0.0f;
}

}  // namespace vd
