// Small projects built in code for the compliance tests, and lookups over
// findings by key.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "safety/arei.h"

namespace vd::test {

// A household whose supply raises nothing: 40 A connection and main
// breaker, a 300 mA type A main RCD of 40 A, 20 ohm earth, a described
// 10 mm² feed and an EAN.
inline Project quiet_project() {
    Project p;
    p.info.household = true;
    p.info.build_year = 0;
    Supply& s = p.supply;
    s.net = NetKind::N2x230;
    s.amps = 40;
    s.main_prot.amps = 40;
    s.main_rcd_ma = 300;
    s.main_rcd_type = RcdType::A;
    s.main_rcd_amps = 40;
    s.earth_ohm = 20.0f;
    s.board_name = "Hoofdbord";
    s.simultaneity = 0.5f;
    s.feed_section = 10.0f;
    s.feed_kind = "EXVB";
    s.feed_fire = "Cca";
    s.feed_laying = Laying::InBuisInWand;
    s.ean = "541448800000000000";
    p.next_id = 1000;
    return p;
}

inline Rcd make_group(std::uint64_t id, std::string name, std::uint32_t ma, std::uint32_t amps) {
    Rcd g;
    g.id = id;
    g.name = std::move(name);
    g.ma = ma;
    g.amps = amps;
    return g;
}

// A 16 A circuit with a described 2.5 mm² cable of 10 m.
inline Kring make_kring(std::uint64_t id, std::uint32_t amps = 16, float section = 2.5f) {
    Kring k;
    k.id = id;
    k.name = "Kring";
    k.prot.kind = ProtectionKind::Automaat;
    k.prot.amps = amps;
    k.cable.kind = "XVB";
    k.cable.section = section;
    k.cable.length_m = 10.0f;
    k.cable.fire = "Cca";
    k.cable.laying = Laying::InBuisInWand;
    return k;
}

inline Point make_point(std::uint64_t id, PointKind kind, std::string room = "Living") {
    Point pt;
    pt.id = id;
    pt.kind = kind;
    pt.room = std::move(room);
    pt.earthed = true;
    pt.child_safe = true;
    return pt;
}

// Copies, so that a lookup straight on the result of arei_check() does not
// point into a list that is already gone.
inline std::vector<AreiFinding> with_key(const std::vector<AreiFinding>& findings, std::string_view key) {
    std::vector<AreiFinding> out;
    for (const AreiFinding& f : findings) {
        if (f.key == key) out.push_back(f);
    }
    return out;
}

inline std::optional<AreiFinding> first_with_key(const std::vector<AreiFinding>& findings, std::string_view key) {
    for (const AreiFinding& f : findings) {
        if (f.key == key) return f;
    }
    return std::nullopt;
}

inline bool has_key(const std::vector<AreiFinding>& findings, std::string_view key) {
    return first_with_key(findings, key).has_value();
}

using Args = std::vector<std::string>;

}  // namespace vd::test
