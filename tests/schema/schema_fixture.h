// Small projects for the diagram tests.
#pragma once

#include <string>

#include "model/defaults.h"
#include "model/project.h"

namespace vd::test {

inline Point make_point(Project& p, PointKind kind, std::string room = "") {
    Point pt;
    pt.id = p.next_id++;
    pt.kind = kind;
    pt.room = std::move(room);
    return pt;
}

inline Kring& add_kring(Project& p, Rcd& g, std::string name, int points, PointKind kind = PointKind::Contactdoos) {
    Kring k;
    k.id = p.next_id++;
    k.name = std::move(name);
    k.prot.amps = 16;
    k.cable.kind = "XVB";
    k.cable.section = 2.5f;
    k.cable.length_m = 12;
    for (int i = 0; i < points; ++i) k.points.push_back(make_point(p, kind, "Keuken"));
    g.kringen.push_back(std::move(k));
    return g.kringen.back();
}

inline Rcd& add_group(Project& p, std::uint32_t ma, std::uint64_t board = 0) {
    Rcd g;
    g.id = p.next_id++;
    g.name = "Groep";
    g.ma = ma;
    g.amps = 40;
    g.board = board;
    p.rcds.push_back(std::move(g));
    return p.rcds.back();
}

inline Project bare_project() {
    Project p;
    p.supply.board_name = "Hoofdbord";
    p.supply.amps = 40;
    p.supply.main_rcd_ma = 300;
    p.supply.main_rcd_amps = 40;
    p.supply.feed_kind = "EXVB";
    p.supply.feed_section = 10;
    p.supply.feed_length_m = 8;
    return p;
}

}  // namespace vd::test
