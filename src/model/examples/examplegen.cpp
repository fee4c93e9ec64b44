// velduran-examplegen OUT-DIR: writes the built-in household example
// ("woning.velduran") as a project file.
//
// The example is authored here, in code, so that its figures (groups,
// circuits, points by kind, links, floors) can be read and changed in one
// place and the stored text regenerated; a test regenerates it and compares
// it with the file kept beside this program. Texts are Dutch; the date is
// fixed (loading sets today's date).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/project_file.h"
#include "platform/file_io.h"

namespace vd {
namespace {

struct Builder {
    Project p;
    std::uint64_t& id = p.next_id;
    // Where the next point goes: a row-by-row grid per floor.
    std::vector<int> placed_on_floor = std::vector<int>(5, 0);

    Point point(PointKind kind, std::string room, std::uint64_t floor, float power = 0) {
        Point pt;
        pt.id = id++;
        pt.kind = kind;
        pt.room = std::move(room);
        pt.power_w = power;
        pt.earthed = true;
        pt.child_safe = true;
        const int n = placed_on_floor[floor]++;
        pt.place = Place{floor, {260.0f + 110.0f * static_cast<float>(n % 22),
                                 260.0f + 120.0f * static_cast<float>(n / 22)},
                         0.0f, 1.0f};
        return pt;
    }

    Kring kring(std::string name, std::uint32_t amps, Phase phase, std::string cable, float section,
                float length, std::optional<Laying> laying, float ka = 3.0f) {
        Kring k;
        k.id = id++;
        k.name = std::move(name);
        k.prot = Protection{ProtectionKind::Automaat, Curve::C, amps, ka, 0, RcdType::A};
        k.phase = phase;
        k.cable = Cable{std::move(cable), section, length, "Eca", laying};
        return k;
    }

    Kring reserve(std::string name) {
        Kring k = kring(std::move(name), 16, Phase::P1, "Geen", 0, 0, std::nullopt);
        return k;
    }

    Rcd group(std::string name, std::uint32_t ma, RcdType type, std::uint64_t board,
              std::optional<std::uint64_t> parent) {
        Rcd g;
        g.id = id++;
        g.name = std::move(name);
        g.ma = ma;
        g.rtype = type;
        g.amps = 40;
        g.board = board;
        g.parent = parent;
        return g;
    }
};

// A floor outline of `walls` segments around a rectangle with inner walls.
Floor floor_with_walls(Plan& plan, std::string name, int walls, int windows, int doors,
                       std::vector<std::pair<std::string, Vec2>> texts) {
    Floor f;
    f.name = std::move(name);
    const float x0 = 200, y0 = 150, x1 = 2700, y1 = 1750;
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4 && i < walls; ++i)
        f.walls.push_back(Wall{plan.next_id++, corners[i], corners[(i + 1) % 4]});
    for (int i = 4; i < walls; ++i) {
        const float t = static_cast<float>(i - 3) / static_cast<float>(walls - 3);
        if (i % 2 == 0)
            f.walls.push_back(Wall{plan.next_id++, {x0 + (x1 - x0) * t, y0}, {x0 + (x1 - x0) * t, y0 + 600}});
        else
            f.walls.push_back(Wall{plan.next_id++, {x0, y0 + (y1 - y0) * t}, {x0 + 700, y0 + (y1 - y0) * t}});
    }
    for (int i = 0; i < windows + doors; ++i) {
        Opening o;
        o.id = plan.next_id++;
        o.kind = i < windows ? OpeningKind::Raam : OpeningKind::Deur;
        o.c = {x0 + 300.0f + 200.0f * static_cast<float>(i), i < windows ? y0 : y1};
        o.len = 180;
        o.width = 180;
        o.outer = true;
        f.openings.push_back(o);
    }
    for (auto& [text, pos] : texts) {
        PlanText t;
        t.id = plan.next_id++;
        t.pos = pos;
        t.text = text;
        t.size = 40;
        f.texts.push_back(std::move(t));
    }
    return f;
}

Project household() {
    Builder b;
    Project& p = b.p;
    p.next_id = 1;
    Info& info = p.info;
    info.name = "Familie Vormelin";
    info.street = "Lindenlaan 14";
    info.city = "9200 Dendermonde";
    info.installer = "Installateur";
    info.date = "01-03-2026";
    info.notes = "Gerenoveerde woning met zonnepanelen, laadpaal, warmtepomp en domotica op een "
                 "Nikobus-bus, met een onderbord.";
    info.build_year = 1960;
    info.household = true;
    info.building_kind = "Eengezinswoning";
    Supply& s = p.supply;
    s.net = NetKind::N3x400;
    s.amps = 50;
    s.ean = "541448912345678901";
    s.main_prot = Protection{ProtectionKind::Automaat, Curve::C, 50, 10, 0, RcdType::A};
    s.main_rcd_ma = 300;
    s.main_rcd_type = RcdType::A;
    s.main_rcd_amps = 63;
    s.earth_ohm = 19;
    s.board_name = "Bord 1";
    s.simultaneity = 0.5f;
    s.feed_kind = "EXVB";
    s.feed_fire = "Eca";
    s.feed_section = 10;
    s.feed_laying = Laying::OpWand;
    s.feed_length_m = 5;
    p.boards.push_back(SubBoard{b.id++, "Bord 2", "Kelder"});
    const std::uint64_t bord2 = p.boards[0].id;
    using K = PointKind;
    const auto vob = [&](std::string name, std::uint32_t amps, float section) {
        return b.kring(std::move(name), amps, Phase::P1, "VOB", section, 15, Laying::InBuisInWand);
    };

    // Main board: the solar installation without its own RCD.
    Rcd pv = b.group("PV-installatie", 0, RcdType::A, 0, std::nullopt);
    Kring pvk = b.kring("PV-installatie", 20, Phase::Drie, "XVB", 4, 12, Laying::OpWand, 4.5f);
    pvk.points.push_back(b.point(K::Omvormer, "Berging", 0, 6000));
    pvk.points.push_back(b.point(K::Toestel, "Berging", 0, 15));
    pvk.points.back().note = "DC/AC omvormer";
    pv.kringen.push_back(std::move(pvk));

    // The REM breaker that feeds board 2, the kWh meter below it.
    Rcd rem = b.group("REM", 0, RcdType::A, 0, std::nullopt);
    rem.breaker = true;
    Kring feed = b.kring("Voeding bord 2", 40, Phase::Drie, "XVB", 10, 6, Laying::OpWand);
    feed.prot.kind = ProtectionKind::Geen;
    feed.feeds = bord2;
    rem.kringen.push_back(std::move(feed));
    Rcd meter = b.group("kWh-teller", 0, RcdType::A, 0, rem.id);
    meter.meter = true;
    Rcd charge = b.group("Differentieel 30 mA", 30, RcdType::A, 0, meter.id);
    Kring lp = b.kring("Laadpaal", 20, Phase::Drie, "XVB", 6, 18, Laying::OpWand, 4.5f);
    lp.points.push_back(b.point(K::Laadpaal, "Voortuin", 1, 11000));
    charge.kringen.push_back(std::move(lp));

    // The 30 mA group of the main board: 20 circuits, 57 points.
    Rcd main30 = b.group("Differentieel 30 mA", 30, RcdType::A, 0, meter.id);
    auto single = [&](std::string name, std::uint32_t amps, PointKind kind, std::string room,
                      std::uint64_t floor, float power, bool three_phase = false) {
        Kring k = b.kring(std::move(name), amps, three_phase ? Phase::Drie : Phase::P1, "XVB", 2.5f, 14,
                          Laying::InBuisInWand);
        k.points.push_back(b.point(kind, std::move(room), floor, power));
        main30.kringen.push_back(std::move(k));
    };
    single("Kookplaat", 20, K::Kookfornuis, "Keuken", 1, 7000, true);
    single("Warmtepomp", 20, K::Warmtepomp, "Berging", 1, 3500, true);
    const char* airco_rooms[4] = {"Woonkamer", "Slaapkamer 1", "Slaapkamer 2", "Slaapkamer 3"};
    for (int i = 0; i < 4; ++i)
        single("Airco " + std::string(airco_rooms[i]), 16, K::Airco, airco_rooms[i], i == 0 ? 1 : 3, 1200);
    {
        Kring k = vob("Ventilatie wc", 16, 1.5f);
        k.points.push_back(b.point(K::Ventilator, "Wc", 1, 60));
        k.points.push_back(b.point(K::Schakelaar, "Wc", 1));
        k.points.back().drives = {k.points.front().id};
        main30.kringen.push_back(std::move(k));
    }
    single("Alarm", 16, K::Toestel, "Hal", 1, 30);
    main30.kringen.back().points.back().note = "inbraakalarmcentrale";
    const int sockets[8] = {5, 5, 5, 4, 4, 4, 4, 3};
    const char* socket_rooms[8] = {"Woonkamer", "Keuken", "Keuken", "Bureau",
                                   "Slaapkamer 1", "Slaapkamer 2", "Slaapkamer 3", "Hal"};
    for (int i = 0; i < 8; ++i) {
        Kring k = vob("Contactdozen " + std::string(socket_rooms[i]), 20, 2.5f);
        for (int j = 0; j < sockets[i]; ++j)
            k.points.push_back(b.point(K::Contactdoos, socket_rooms[i], i < 4 ? 1 : 3, 300));
        main30.kringen.push_back(std::move(k));
    }
    const char* wet_rooms[3] = {"Badkamer", "Wasberging", "Terras"};
    for (int i = 0; i < 3; ++i) {
        Kring k = b.kring("Contactdozen " + std::string(wet_rooms[i]), 20, Phase::P1, "XVB", 2.5f, 16,
                          Laying::InBuisInWand);
        for (int j = 0; j < 4; ++j)
            k.points.push_back(b.point(K::ContactdoosWaterdicht, wet_rooms[i], i == 0 ? 3 : 2, 300));
        if (i < 2) {
            k.points.push_back(b.point(K::Schakelaar, wet_rooms[i], i == 0 ? 3 : 2));
            k.points.back().drives = {k.points.front().id};
        }
        main30.kringen.push_back(std::move(k));
    }
    main30.kringen.push_back(b.reserve("reserve"));

    // Board 2: a 300 mA type S head with three 30 mA groups.
    Rcd head = b.group("Differentieel 300 mA", 300, RcdType::S, bord2, std::nullopt);
    Rcd nik = b.group("Differentieel 30 mA", 30, RcdType::A, bord2, head.id);
    auto nikobus = [&](std::string name, std::string room, std::uint64_t floor, int buttons,
                       std::vector<std::pair<PointKind, int>> loads) {
        Kring k = vob(std::move(name), 16, 1.5f);
        k.points.push_back(b.point(K::Domotica, "Berging", 0, 15));
        k.points.back().note = "Nikobus-module";
        const std::uint64_t module = k.points.back().id;
        std::vector<std::uint64_t> lights;
        for (auto [kind, n] : loads)
            for (int i = 0; i < n; ++i) {
                k.points.push_back(b.point(kind, room, floor, kind == K::Schakelaar2p ? 0 : 60));
                lights.push_back(k.points.back().id);
            }
        for (int i = 0; i < buttons; ++i) {
            k.points.push_back(b.point(K::Drukknop, room, floor));
            k.points.back().domo = module;
            k.points.back().drives = {lights[static_cast<std::size_t>(i) % lights.size()]};
        }
        nik.kringen.push_back(std::move(k));
    };
    nikobus("Verlichting via nikobus", "Woonkamer", 1, 26, {{K::Lichtpunt, 17}, {K::Wandlicht, 11}});
    nikobus("Rolluiken via nikobus", "Slaapkamer 1", 3, 26, {{K::Schakelaar2p, 7}});
    // The 2p switches of the second bus circuit drive the blinds' module.
    for (Point& pt : nik.kringen.back().points)
        if (pt.kind == K::Schakelaar2p) pt.drives = {nik.kringen.back().points.front().id};
    const std::pair<PointKind, int> spots[8] = {{K::SpotLed, 2}, {K::SpotLed, 2}, {K::SpotLed, 2},
                                                {K::SpotLed, 2}, {K::SpotLed, 2}, {K::Tl, 3},
                                                {K::Tl, 2},      {K::Bewegingsmelder, 1}};
    const char* spot_rooms[8] = {"Keuken", "Badkamer", "Hal", "Bureau", "Terras", "Berging", "Wasberging", "Voortuin"};
    for (int i = 0; i < 8; ++i) {
        Kring k = vob("Verlichting " + std::string(spot_rooms[i]), 16, 1.5f);
        for (int j = 0; j < spots[i].second; ++j)
            k.points.push_back(b.point(spots[i].first, spot_rooms[i], i < 5 ? 1 : 0, 30));
        nik.kringen.push_back(std::move(k));
    }
    Rcd g8 = b.group("Differentieel 30 mA", 30, RcdType::A, bord2, head.id);
    {
        Kring k = vob("Verlichting plat dak", 16, 1.5f);
        for (int j = 0; j < 4; ++j) k.points.push_back(b.point(K::Spot, "Plat dak", 4, 50));
        for (int j = 0; j < 3; ++j) k.points.push_back(b.point(K::LichtpuntLed, "Plat dak", 4, 20));
        g8.kringen.push_back(std::move(k));
        for (int c = 0; c < 2; ++c) {
            Kring s2 = vob("Contactdozen kelder " + std::to_string(c + 1), 20, 2.5f);
            for (int j = 0; j < 5; ++j) s2.points.push_back(b.point(K::Contactdoos, "Berging", 0, 300));
            g8.kringen.push_back(std::move(s2));
        }
        g8.kringen.push_back(b.reserve("Reserve"));
    }
    Rcd g9 = b.group("Differentieel 30 mA", 30, RcdType::A, bord2, head.id);
    {
        for (int c = 0; c < 2; ++c) {
            Kring k = b.kring("Buitencontactdozen " + std::to_string(c + 1), 20, Phase::P1, "XVB", 2.5f, 20,
                              Laying::OpWand);
            for (int j = 0; j < 2; ++j) k.points.push_back(b.point(K::ContactdoosWaterdicht, "Voortuin", 1, 300));
            g9.kringen.push_back(std::move(k));
        }
        Kring k = vob("Contactdozen wasberging", 20, 2.5f);
        for (int j = 0; j < 2; ++j) k.points.push_back(b.point(K::Contactdoos, "Wasberging", 2, 300));
        g9.kringen.push_back(std::move(k));
        g9.kringen.push_back(b.reserve("Reserve"));
    }
    for (Rcd* g : {&pv, &rem, &meter, &charge, &main30, &head, &nik, &g8, &g9}) p.rcds.push_back(std::move(*g));

    // The plan: five floors, room names as texts, no outlines or pictures.
    Plan& plan = p.plan;
    plan = Plan{};
    plan.scale = 98;
    plan.sym_size = 1.0f;
    plan.floors.push_back(floor_with_walls(plan, "Kelder", 15, 0, 0, {{"Berging", {900, 900}}}));
    {
        Opening stair;
        stair.id = plan.next_id++;
        stair.kind = OpeningKind::Trap;
        stair.c = {600, 1500};
        stair.len = 540;
        stair.width = 180;
        plan.floors[0].openings.push_back(stair);
        const std::pair<MarkKindVariant, Vec2> marks[3] = {{MarkKindVariant::Aardelektrode, {400, 400}},
                                                           {MarkKindVariant::Bord, {500, 600}},
                                                           {MarkKindVariant::Bord, {700, 600}}};
        const char* labels[3] = {"", "Bord 1", "Bord 2"};
        for (int i = 0; i < 3; ++i) {
            Mark m;
            m.id = plan.next_id++;
            m.kind = MarkKind{marks[i].first, 0};
            m.pos = marks[i].second;
            m.label = labels[i];
            plan.floors[0].marks.push_back(std::move(m));
        }
    }
    plan.floors.push_back(floor_with_walls(
        plan, "Gelijkvloers", 33, 11, 7,
        {{"Hal", {500, 1400}}, {"Woonkamer", {800, 500}}, {"Keuken", {1800, 500}}, {"Bureau", {2300, 1300}},
         {"Wc", {1100, 1400}}, {"Voortuin", {1500, 1650}}, {"Terras", {2400, 300}}, {"Berging", {2000, 1300}}}));
    plan.floors.push_back(floor_with_walls(plan, "Gelijkvloers (deel 2)", 21, 8, 6,
                                           {{"Wasberging", {600, 600}}, {"Berging", {1200, 600}},
                                            {"Terras", {1800, 600}}, {"Hal", {600, 1200}},
                                            {"Voortuin", {1800, 1200}}}));
    plan.floors.push_back(floor_with_walls(plan, "1ste verdieping", 11, 4, 2,
                                           {{"Slaapkamer 1", {700, 600}}, {"Badkamer", {1800, 600}}}));
    plan.floors.push_back(floor_with_walls(plan, "Plat dak", 12, 6, 3,
                                           {{"Plat dak", {900, 900}}, {"Terras", {1900, 900}}}));
    p.checks_done.assign(kCheckItemCount, true);
    p.evac = Evac{};
    p.evac.title = "Evacuatieplan";
    return p;
}

}  // namespace
}  // namespace vd

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velduran-examplegen <out-dir>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::string error;
    if (!vd::platform::write_file_atomic(dir / "woning.velduran", vd::project_json_text(vd::household()),
                                         &error)) {
        std::fprintf(stderr, "cannot write: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
