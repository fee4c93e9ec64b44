// The example house built in code: the fallback of the built-in examples
// when their stored text cannot be read, so that an example can always be
// opened. Every identifier follows from the order of building, which is
// kept exactly as below.
#include <utility>

#include "kringen/phases.h"
#include "lang/tr.h"
#include "model/defaults.h"
#include "model/edits.h"
#include "model/examples.h"
#include "model/kind_power.h"
#include "plan/auto_place.h"

namespace vd {

namespace {

// One entry of a circuit. The count stays within a single point, so {Contactdoos, 3, ...} becomes
// one point with count 3, not three points.
struct PointSpec {
    PointKind kind;
    std::uint32_t count;
    std::string_view room;
    float power_w;  // < 0: the kind's default
};

// The settings in which the example circuits differ; whatever is not listed here keeps the value
// new_kring gives it.
struct KringSpec {
    std::string_view name;
    std::uint32_t amps;
    float section;
    float length_m;
    bool three_phase;
    bool xvb;  // "XVB", "Cca", on the wall instead of the household default
    std::vector<PointSpec> points;
};

// A group with its circuits in building order. The names are views, so their text must outlive the
// table; they are copied into strings when the records are made.
struct GroupSpec {
    std::string_view name;
    std::uint32_t ma;
    RcdType rtype;
    std::vector<KringSpec> kringen;
};

// Takes the next project id, so the order of the calls fixes the ids of the points.
Point make_point(Project& project, const PointSpec& spec) {
    Point p;
    p.id = project.next_id++;
    p.kind = spec.kind;
    p.count = spec.count;
    p.room = std::string(spec.room);
    // Only a negative power asks for the default; a specified 0 would be kept as 0.
    p.power_w = spec.power_w < 0 ? point_kind_default_power(spec.kind) : spec.power_w;
    p.earthed = true;
    p.child_safe = true;
    return p;
}

// Rooms, openings and marks draw their ids from the plan's own counter, separate from the
// project's. The rectangle is given as two opposite corners.
Room room(Plan& plan, std::string_view name, float x0, float y0, float x1, float y1) {
    return Room{plan.next_id++, std::string(name), {x0, y0, x1, y1}};
}

// Position, angle and length vary per opening; the width is 180 for all of them.
Opening opening(Plan& plan, OpeningKind kind, float x, float y, float angle, float len,
                std::uint8_t flip, bool outer) {
    Opening o;
    o.id = plan.next_id++;
    o.kind = kind;
    o.c = {x, y};
    o.angle = angle;
    o.len = len;
    o.width = 180;
    o.flip = flip;
    o.outer = outer;
    return o;
}

// The window, door and stair pattern both floors share.
void outer_windows(Plan& plan, Floor& floor) {
    // Each window is centred on an outer wall of the two upper rooms in the drawing: 800 lies
    // halfway between 200 and 1400, and 575 halfway between 150 and 1000. Both floors must keep
    // that outline for the shared positions to fit.
    floor.openings.push_back(opening(plan, OpeningKind::Raam, 800, 150, 0, 300, 0, true));
    floor.openings.push_back(opening(plan, OpeningKind::Raam, 2000, 150, 0, 240, 0, true));
    floor.openings.push_back(opening(plan, OpeningKind::Raam, 200, 575, 90, 240, 0, true));
    floor.openings.push_back(opening(plan, OpeningKind::Raam, 2600, 575, 90, 200, 0, true));
}

}  // namespace

// Builds the electrical tree first: groups with circuits and points from a table, then a sub-board
// that takes over two of those circuits. The links are repaired and the phases distributed once
// that tree is complete. Only then is the two-floor plan drawn and stored, so that the points can
// be placed on it last.
Project build_example_house() {
    Project project = new_project();
    Info& info = project.info;
    info.name = std::string(tr("model.voorbeeldwoning", "Voorbeeldwoning"));
    info.street = std::string(tr("model.voorbeeldstraat_1", "Voorbeeldstraat 1"));
    info.city = std::string(tr("model.n2000_antwerpen", "2000 Antwerpen"));
    info.installer = std::string(tr("cover.installateur", "Installateur"));
    info.date = today_text();
    // The notes repeat facts set further down, such as the 30 mA groups and the type B group, and
    // have to change along with them.
    info.notes = std::string(tr("model.eengezinswoning_3n_400_v",
                                "Eengezinswoning, 3N 400 V (40 A), hoofddifferentieel 300 mA + 30 mA "
                                "voor natte ruimten en wasgoed, laadpaal met eigen 30 mA type B. "
                                "Eenfasige kringen gelijk verdeeld over L1, L2 en L3."));
    info.building_kind = std::string(tr("model.eengezinswoning", "Eengezinswoning"));
    info.build_year = 1995;
    project.supply.net = NetKind::N3x400;
    project.supply.ean = "541448800000000000";

    // Each room name is fetched once and used both for the points and for the plan's rooms, so the
    // two texts are equal whatever tr returns.
    const std::string_view living = tr("kringen.living", "Living");
    const std::string_view keuken = tr("kringen.keuken", "Keuken");
    const std::string_view hal = tr("kringen.hal", "Hal");
    const std::string_view berging = tr("kringen.berging", "Berging");
    const std::string_view slaap1 = tr("kringen.slaapkamer_1", "Slaapkamer 1");
    const std::string_view slaap2 = tr("kringen.slaapkamer_2", "Slaapkamer 2");
    const std::string_view badkamer = tr("kringen.badkamer", "Badkamer");
    const std::string_view overloop = tr("plan.overloop", "Overloop");
    using K = PointKind;
    // Order matters beyond the ids: the sub-board step below picks the second group by index and
    // its circuits at positions 1 and 2. Putting a group or circuit in front of those would move
    // the wrong circuits.
    const std::vector<GroupSpec> groups = {
        {tr("app.hoofddifferentieel", "Hoofddifferentieel"), 0, RcdType::A,
         {{tr("model.verlichting_gelijkvloers", "Verlichting gelijkvloers"), 16, 1.5f, 18, false, false,
           {{K::Lichtpunt, 1, living, 40}, {K::Schakelaar, 1, living, -1}, {K::Lichtpunt, 1, keuken, 40},
            {K::Wissel, 1, hal, -1}, {K::Lichtpunt, 1, hal, 40}}},
          {tr("model.contactdozen_living", "Contactdozen living"), 20, 2.5f, 16, false, false,
           {{K::Contactdoos, 2, living, 300}, {K::Contactdoos, 2, living, 300},
            {K::Contactdoos, 1, living, 300}, {K::Contactdoos, 3, living, 300}}},
          {tr("model.contactdozen_keuken", "Contactdozen keuken"), 20, 2.5f, 12, false, false,
           {{K::Contactdoos, 2, keuken, 300}, {K::Contactdoos, 2, keuken, 300}, {K::Koelkast, 1, keuken, 150}}},
          {tr("model.kookplaat", "Kookplaat"), 16, 2.5f, 9, true, false, {{K::Kookfornuis, 1, keuken, 6000}}},
          {tr("model.oven", "Oven"), 20, 2.5f, 9, false, false, {{K::Oven, 1, keuken, 3000}}},
          {tr("model.verlichting_verdieping", "Verlichting verdieping"), 16, 1.5f, 20, false, false,
           {{K::Lichtpunt, 1, slaap1, 40}, {K::Schakelaar, 1, slaap1, -1}, {K::Lichtpunt, 1, slaap2, 40},
            {K::Schakelaar, 1, slaap2, -1}}},
          {tr("model.contactdozen_slaapkamers", "Contactdozen slaapkamers"), 20, 2.5f, 22, false, false,
           {{K::Contactdoos, 2, slaap1, 300}, {K::Contactdoos, 1, slaap1, 300},
            {K::Contactdoos, 2, slaap2, 300}}}}},
        {tr("material.differentieel_30_ma", "Differentieel 30 mA"), 30, RcdType::A,
         {{tr("kringen.badkamer", "Badkamer"), 16, 2.5f, 14, false, false,
           {{K::Lichtpunt, 1, badkamer, 40}, {K::Schakelaar, 1, badkamer, -1},
            {K::ContactdoosWaterdicht, 1, badkamer, 300}}},
          {tr("app.wasmachine", "Wasmachine"), 20, 2.5f, 12, false, false, {{K::Wasmachine, 1, berging, 2200}}},
          {tr("app.droogkast", "Droogkast"), 20, 2.5f, 12, false, false, {{K::Droogkast, 1, berging, 2500}}},
          {tr("model.vaatwasser", "Vaatwasser"), 20, 2.5f, 10, false, false, {{K::Vaatwasser, 1, keuken, 2000}}}}},
        {tr("model.differentieel_laadpaal", "Differentieel laadpaal"), 30, RcdType::B,
         {{tr("model.laadpaal", "Laadpaal"), 16, 6, 15, true, true, {{K::Laadpaal, 1, berging, 11000}}}}},
    };

    for (const GroupSpec& gs : groups) {
        Rcd g;
        g.id = project.next_id++;
        // All groups of the table start on board 0; only the group added later carries a
        // sub-board's id.
        g.board = 0;
        g.amps = 40;
        g.ma = gs.ma;
        g.rtype = gs.rtype;
        g.name = std::string(gs.name);
        for (const KringSpec& ks : gs.kringen) {
            Kring k = new_kring(project, ks.name);
            k.prot.amps = ks.amps;
            k.cable.section = ks.section;
            k.cable.length_m = ks.length_m;
            // The other circuits keep the phase from new_kring until distribute_phases runs.
            if (ks.three_phase) k.phase = Phase::Drie;
            if (ks.xvb) {
                k.cable.kind = "XVB";
                k.cable.fire = "Cca";
                k.cable.laying = Laying::OpWand;
            }
            for (const PointSpec& ps : ks.points) k.points.push_back(make_point(project, ps));
            g.kringen.push_back(std::move(k));
        }
        project.rcds.push_back(std::move(g));
    }

    // The storage room's sub-board takes the washing machine and the dryer,
    // fed from the 30 mA group in their place.
    SubBoard bord{project.next_id++, std::string(tr("model.bord_berging", "Bord berging")),
                  std::string(berging)};
    // The circuit that supplies the sub-board. It gets no points; its load is the board named in
    // `feeds`.
    Kring feed = new_kring(project, "");
    feed.prot.amps = 32;
    feed.phase = Phase::Drie;
    feed.cable.kind = "XVB";
    feed.cable.section = 6;
    feed.cable.length_m = 8;
    feed.cable.fire = "Cca";
    feed.cable.laying = Laying::OpWand;
    // The same id goes into `feeds` here and into `direct.board` below, which ties the supplying
    // circuit and the supplied group to one board.
    feed.feeds = bord.id;
    Rcd direct;
    direct.id = project.next_id++;
    direct.board = bord.id;
    direct.amps = 40;
    direct.name = std::string(tr("app.rechtstreeks", "Rechtstreeks"));
    // A reference into project.rcds, valid only until the push_back of `direct` may reallocate the
    // vector; its last use comes before that. Index 1 is the second table group provided
    // new_project starts without groups.
    auto& wet = project.rcds[1].kringen;
    // The end is exclusive, so this takes positions 1 and 2, the washing machine and the dryer.
    // Moving leaves two emptied circuits behind, which the erase removes before the feed goes in
    // at position 1. Four circuits become three: bathroom, feed, dishwasher.
    direct.kringen.assign(std::make_move_iterator(wet.begin() + 1), std::make_move_iterator(wet.begin() + 3));
    wet.erase(wet.begin() + 1, wet.begin() + 3);
    wet.insert(wet.begin() + 1, std::move(feed));
    project.boards.push_back(std::move(bord));
    project.rcds.push_back(std::move(direct));

    // Runs after the board and its group are stored, since the repair also deals with links that
    // name no sub-board. It may reorder the groups, so access by a fixed index such as rcds[1]
    // belongs before it.
    repair_project_links(project);
    distribute_phases(project);

    Plan plan = plan_default();
    // Leaves exactly one floor whatever the default plan holds, so floors[0] exists.
    plan.floors.resize(1);
    plan.floors[0].name = std::string(tr("plan.gelijkvloers", "Gelijkvloers"));
    Floor upper;
    upper.name = std::string(tr("plan.verdieping", "Verdieping"));
    // Valid only until the upper floor is pushed, which may reallocate the floors; code after that
    // goes through plan.floors[0] again.
    Floor& ground = plan.floors[0];
    // Neighbouring rooms repeat the coordinate of their common wall, such as x 1400 or y 1000, so
    // they meet without a gap. The braced list is evaluated left to right, which fixes the order
    // of the ids.
    ground.rooms = {room(plan, living, 200, 150, 1400, 1000), room(plan, keuken, 1400, 150, 2600, 1000),
                    room(plan, hal, 200, 1000, 1100, 1700), room(plan, berging, 1100, 1000, 2600, 1700)};
    outer_windows(plan, ground);
    // Inner doors sit on shared walls: x 1100 separates the hall from the storage room. The
    // openings at y 1700 lie on the outline and are therefore marked outer.
    for (const Opening& o : {opening(plan, OpeningKind::Deur, 650, 1000, 0, 180, 2, false),
                             opening(plan, OpeningKind::Deur, 1100, 1200, 90, 180, 2, false),
                             opening(plan, OpeningKind::Deur, 1400, 800, 90, 180, 0, false),
                             opening(plan, OpeningKind::Deur, 350, 1700, 0, 200, 0, true),
                             opening(plan, OpeningKind::Poort, 2000, 1700, 0, 500, 0, true),
                             opening(plan, OpeningKind::Trap, 790, 1605, 0, 540, 0, false)})
        ground.openings.push_back(o);
    upper.rooms = {room(plan, slaap1, 200, 150, 1400, 1000), room(plan, slaap2, 1400, 150, 2600, 1000),
                   room(plan, overloop, 200, 1000, 1600, 1700), room(plan, badkamer, 1600, 1000, 2600, 1700)};
    outer_windows(plan, upper);
    // The second door has little room: the landing and bedroom 2 share only x 1400 to 1600, and a
    // length of 180 centred on 1500 covers 1410 to 1590. The stairs repeat the ground floor's
    // position so that both floors line up.
    for (const Opening& o : {opening(plan, OpeningKind::Deur, 650, 1000, 0, 180, 2, false),
                             opening(plan, OpeningKind::Deur, 1500, 1000, 0, 180, 2, false),
                             opening(plan, OpeningKind::Deur, 1600, 1250, 90, 180, 0, false),
                             opening(plan, OpeningKind::Trap, 790, 1605, 0, 540, 0, false)})
        upper.openings.push_back(o);
    plan.floors.push_back(std::move(upper));
    // Adds to the ground floor only. The symbol is 0 because none of the marks made here is of the
    // variant `Ander`.
    auto mark = [&](MarkKindVariant kind, float x, float y, std::string label) {
        Mark m;
        m.id = plan.next_id++;
        m.kind = MarkKind{kind, 0};
        m.pos = {x, y};
        m.label = std::move(label);
        m.size = 1.0f;
        plan.floors[0].marks.push_back(std::move(m));
    };
    mark(MarkKindVariant::Teller, 300, 1270, std::string(tr("plan.teller", "Teller")));
    mark(MarkKindVariant::Bord, 300, 1440, project.supply.board_name);
    // The name is read from the project because the local `bord` has been moved from by now. The
    // label is a copy and does not follow a later renaming.
    mark(MarkKindVariant::Bord, 2480, 1560, project.boards[0].name);
    project.plan = std::move(plan);

    // Must follow the storing of the plan, as it receives only the project and finds the rooms
    // through it.
    auto_place_points(project);
    return project;
}

}  // namespace vd
