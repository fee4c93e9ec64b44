// Small builders for project trees in tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"

namespace vd::test {

// A power left out is 0, which fill_missing_powers takes as missing for a kind that has a standard
// power.
inline Point point(std::uint64_t id, PointKind kind, float power_w = 0.0f, std::string room = {}) {
    Point p;
    p.id = id;
    p.kind = kind;
    p.count = 1;
    p.power_w = power_w;
    p.room = std::move(room);
    return p;
}

// The points are taken by value and moved in, so a braced list can stand directly in the call.
inline Kring kring(std::uint64_t id, std::vector<Point> points = {}, std::uint32_t amps = 16,
                   float section = 2.5f, float length_m = 20.0f) {
    Kring k;
    k.id = id;
    k.prot.kind = ProtectionKind::Automaat;
    k.prot.curve = Curve::C;
    k.prot.amps = amps;
    k.prot.ka = 3.0f;
    k.cable.kind = "XVB";
    k.cable.section = section;
    k.cable.length_m = length_m;
    k.points = std::move(points);
    return k;
}

inline Rcd group(std::uint64_t id, std::vector<Kring> kringen = {}, std::uint32_t ma = 30,
                 std::uint64_t board = 0) {
    Rcd g;
    g.id = id;
    g.name = "Differentieel";
    g.ma = ma;
    g.amps = 40;
    g.kringen = std::move(kringen);
    g.board = board;
    return g;
}

// A circuit whose load is exactly `watts` (one appliance point away from
// every standard power).
inline Kring load_kring(std::uint64_t id, float watts, Phase phase = Phase::P1) {
    // The point id follows from the circuit id: circuit 2 gets point 200, so circuits with
    // different ids do not clash. A test that adds points of its own must keep off these numbers.
    Kring k = kring(id, {point(id * 100, PointKind::Toestel, watts)});
    k.phase = phase;
    return k;
}

inline Project project_with(std::vector<Rcd> groups, NetKind net = NetKind::N2x230) {
    Project p;
    p.supply.net = net;
    p.supply.amps = 40;
    p.supply.main_prot.amps = 40;
    p.supply.main_rcd_ma = 300;
    p.supply.board_name = "Hoofdbord";
    p.supply.simultaneity = 0.5f;
    p.rcds = std::move(groups);
    // A fixed start, not derived from the groups: ids written by hand stay clear of newly given
    // ones only below 1000.
    p.next_id = 1000;
    return p;
}

}  // namespace vd::test
