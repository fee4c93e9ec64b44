// Small projects for the diagram tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/defaults.h"
#include "draw/sheet.h"
#include "model/project.h"

namespace vd::test {

// Takes the next free id of the project but does not add the point to it; the caller does that.
inline Point make_point(Project& p, PointKind kind, std::string room = "") {
    Point pt;
    pt.id = p.next_id++;
    pt.kind = kind;
    pt.room = std::move(room);
    return pt;
}

// The reference points into g.kringen, so adding another circuit to the group can leave it
// dangling. Copy the id first if it is needed later.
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

// Like add_kring, the reference lasts only until the next group is added. A ma of 0 gives a group
// without a head in the diagram.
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

// The text shapes of a sheet that show exactly `text`.
inline std::vector<const ShapeText*> texts(const Sheet& sheet, std::string_view text) {
    // The pointers are valid only as long as the sheet lives and its shapes stay unchanged.
    std::vector<const ShapeText*> out;
    for (const Shape& s : sheet.shapes)
        if (const auto* t = std::get_if<ShapeText>(&s); t != nullptr && t->text == text) out.push_back(t);
    return out;
}

// Whether the sheet has a line with these ends (within 0.01).
inline bool has_line(const Sheet& sheet, float x1, float y1, float x2, float y2) {
    // The ends are compared in the order given, so a line drawn from the other end does not match.
    return std::any_of(sheet.shapes.begin(), sheet.shapes.end(), [&](const Shape& s) {
        const auto* l = std::get_if<ShapeLine>(&s);
        return l != nullptr && std::abs(l->x1 - x1) < 0.01f && std::abs(l->y1 - y1) < 0.01f &&
               std::abs(l->x2 - x2) < 0.01f && std::abs(l->y2 - y2) < 0.01f;
    });
}

}  // namespace vd::test
