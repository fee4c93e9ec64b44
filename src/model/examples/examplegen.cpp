// velduran-examplegen OUT-DIR: writes the built-in examples, the household
// one ("woning.velduran") and the café ("zaak.velduran"), as project files.
//
// The example is authored here, in code, so that its figures (groups,
// circuits, points by kind, links, floors) can be read and changed in one
// place and the stored text regenerated; a test regenerates it and compares
// it with the file kept beside this program. Texts are Dutch; the date is
// fixed (loading sets today's date).
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kringen/phases.h"
#include "model/project.h"
#include "model/project_file.h"
#include "platform/file_io.h"
#include "safety/evac.h"

namespace vd {
namespace {

struct Builder {
    Project p;
    std::uint64_t& id = p.next_id;

    Point point(PointKind kind, std::string room, std::uint64_t floor, float power = 0) {
        Point pt;
        pt.id = id++;
        pt.kind = kind;
        pt.room = std::move(room);
        pt.power_w = power;
        pt.earthed = true;
        pt.child_safe = true;
        pt.place = Place{floor, {}, 0.0f, 1.0f};  // the position follows from the room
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

// One room of a floor: its rectangle and whether its name stands on the
// plan as a text. The plan carries no room outlines; the rectangles give
// the walls and where the points of the room are placed.
struct RoomBox {
    const char* name;
    float x0, y0, x1, y1;
    bool text;
};

// A floor built from its rooms: the outline, one wall per inner room edge,
// walls split where a window or door would break them until the floor has
// `walls` segments; windows spread along the outline, doors in the middle
// of the inner walls (then in the outline). The generator stops when the
// rooms need more walls than asked for.
Floor floor_from_rooms(Plan& plan, std::string name, const std::vector<RoomBox>& rooms, int walls,
                       int windows, int doors) {
    Floor f;
    f.name = std::move(name);
    float x0 = rooms[0].x0, y0 = rooms[0].y0, x1 = rooms[0].x1, y1 = rooms[0].y1;
    for (const RoomBox& r : rooms) {
        x0 = std::min(x0, r.x0);
        y0 = std::min(y0, r.y0);
        x1 = std::max(x1, r.x1);
        y1 = std::max(y1, r.y1);
    }
    std::vector<std::pair<Vec2, Vec2>> outer = {
        {{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}}, {{x0, y1}, {x0, y0}}};
    std::vector<std::pair<Vec2, Vec2>> inner;
    const auto on_outline = [&](Vec2 a, Vec2 b) {
        return (a.x == b.x && (a.x == x0 || a.x == x1)) || (a.y == b.y && (a.y == y0 || a.y == y1));
    };
    for (const RoomBox& r : rooms) {
        const std::pair<Vec2, Vec2> edges[4] = {{{r.x0, r.y0}, {r.x1, r.y0}}, {{r.x1, r.y0}, {r.x1, r.y1}},
                                                {{r.x0, r.y1}, {r.x1, r.y1}}, {{r.x0, r.y0}, {r.x0, r.y1}}};
        for (const auto& [ea, eb] : edges) {
            if (on_outline(ea, eb)) continue;
            bool seen = false;
            for (const auto& [ia, ib] : inner)
                seen = seen || (ia == ea && ib == eb) || (ia == eb && ib == ea);
            if (!seen) inner.push_back({ea, eb});
        }
    }
    const auto length = [](const std::pair<Vec2, Vec2>& w) {
        return std::hypot(w.second.x - w.first.x, w.second.y - w.first.y);
    };
    const auto mid = [](const std::pair<Vec2, Vec2>& w) {
        return Vec2{(w.first.x + w.second.x) / 2, (w.first.y + w.second.y) / 2};
    };
    const auto angle = [](const std::pair<Vec2, Vec2>& w) { return w.first.y == w.second.y ? 0.0f : 90.0f; };
    // Openings first, on the unsplit walls: windows at even steps along the
    // outline, doors in the middle of the inner walls.
    const float perimeter = 2 * (x1 - x0) + 2 * (y1 - y0);
    for (int i = 0; i < windows; ++i) {
        float t = perimeter * (static_cast<float>(i) + 0.5f) / static_cast<float>(windows);
        for (const auto& w : outer) {
            const float l = length(w);
            if (t <= l) {
                const float u = std::clamp(t / l, 0.15f, 0.85f);
                Opening o;
                o.id = plan.next_id++;
                o.kind = OpeningKind::Raam;
                o.c = {w.first.x + (w.second.x - w.first.x) * u, w.first.y + (w.second.y - w.first.y) * u};
                o.angle = angle(w);
                o.len = 200;
                o.width = 180;
                o.outer = true;
                f.openings.push_back(o);
                break;
            }
            t -= l;
        }
    }
    for (int i = 0; i < doors; ++i) {
        const bool in = static_cast<std::size_t>(i) < inner.size();
        const auto& w = in ? inner[static_cast<std::size_t>(i)] : outer[static_cast<std::size_t>(i) % 4];
        Opening o;
        o.id = plan.next_id++;
        o.kind = OpeningKind::Deur;
        // Off the middle, so that a door does not meet a wall joining there.
        const float u = in ? 0.4f : 0.3f;
        o.c = {w.first.x + (w.second.x - w.first.x) * u, w.first.y + (w.second.y - w.first.y) * u};
        o.angle = angle(w);
        o.len = 180;
        o.width = 180;
        o.flip = in ? 2 : 0;
        o.outer = !in;
        f.openings.push_back(o);
    }
    std::vector<std::pair<Vec2, Vec2>> all = outer;
    all.insert(all.end(), inner.begin(), inner.end());
    if (all.size() > static_cast<std::size_t>(walls)) {
        std::fprintf(stderr, "floor %s: its rooms need %zu walls, more than %d\n", f.name.c_str(), all.size(), walls);
        std::exit(1);
    }
    while (all.size() < static_cast<std::size_t>(walls)) {
        std::size_t longest = 0;
        for (std::size_t i = 1; i < all.size(); ++i)
            if (length(all[i]) > length(all[longest])) longest = i;
        const auto w = all[longest];
        const Vec2 m = mid(w);
        all[longest] = {w.first, m};
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(longest) + 1, {m, w.second});
    }
    for (const auto& [a, b] : all) f.walls.push_back(Wall{plan.next_id++, a, b});
    for (const RoomBox& r : rooms) {
        if (!r.text) continue;
        PlanText t;
        t.id = plan.next_id++;
        t.pos = {(r.x0 + r.x1) / 2, r.y0 + 80};
        t.text = r.name;
        t.size = 40;
        f.texts.push_back(std::move(t));
    }
    return f;
}

// Places every point of the project inside the room of its name on its
// floor, in rows below the room's name. The generator stops for a point
// whose room is not on its floor, so that the example cannot drift from its
// plan.
void place_in_rooms(Project& p, const std::vector<std::vector<RoomBox>>& floors) {
    struct Slot {
        std::uint64_t floor;
        std::string room;
        std::vector<Point*> points;
    };
    std::vector<Slot> slots;
    for (Rcd& g : p.rcds)
        for (Kring& k : g.kringen)
            for (Point& pt : k.points) {
                const std::uint64_t floor = pt.place ? pt.place->floor : 0;
                Slot* slot = nullptr;
                for (Slot& s : slots)
                    if (s.floor == floor && s.room == pt.room) slot = &s;
                if (!slot) {
                    slots.push_back(Slot{floor, pt.room, {}});
                    slot = &slots.back();
                }
                slot->points.push_back(&pt);
            }
    for (const Slot& s : slots) {
        const RoomBox* box = nullptr;
        if (s.floor < floors.size())
            for (const RoomBox& r : floors[s.floor])
                if (s.room == r.name) box = &r;
        if (!box) {
            std::fprintf(stderr, "room %s is not on floor %llu\n", s.room.c_str(),
                         static_cast<unsigned long long>(s.floor));
            std::exit(1);
        }
        const float w = box->x1 - box->x0 - 120, h = box->y1 - box->y0 - 200;
        const auto n = static_cast<float>(s.points.size());
        const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * w / h))));
        const int rows = static_cast<int>(std::ceil(n / static_cast<float>(cols)));
        const float dx = w / static_cast<float>(cols), dy = h / static_cast<float>(std::max(rows, 1));
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            const int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
            s.points[i]->place = Place{s.floor,
                                       {std::round(box->x0 + 60 + dx * (static_cast<float>(c) + 0.5f)),
                                        std::round(box->y0 + 140 + dy * (static_cast<float>(r) + 0.5f))},
                                       0.0f, 1.0f};
        }
    }
}

// Moves the opening centred at `from` to `to`, along its own wall: the
// generator spreads the openings evenly, and a few of them belong where the
// building's use puts them (the café's front door in the bar). The generator
// stops when no opening stands at `from`.
void move_opening(Floor& f, Vec2 from, Vec2 to) {
    for (Opening& o : f.openings)
        if (std::fabs(o.c.x - from.x) < 0.5f && std::fabs(o.c.y - from.y) < 0.5f) {
            o.c = to;
            return;
        }
    std::fprintf(stderr, "floor %s: no opening at %g, %g\n", f.name.c_str(), static_cast<double>(from.x),
                 static_cast<double>(from.y));
    std::exit(1);
}

void add_opening(Plan& plan, Floor& f, OpeningKind kind, Vec2 c, float angle, float len, float width, bool outer) {
    Opening o;
    o.id = plan.next_id++;
    o.kind = kind;
    o.c = c;
    o.angle = angle;
    o.len = len;
    o.width = width;
    o.outer = outer;
    f.openings.push_back(o);
}

// One evacuation sign as the electrician places it on the floor, in plan
// units; the generator maps it onto the plan's sheet.
struct EvacSpot {
    EvacKind kind;
    float x, y;
    float angle;
};

// The plan of one floor with its signs at their sheet positions, through
// the same fit of the floor that the evacuation sheet draws it with.
Evac evac_plan_of(const Plan& plan, std::string title, std::uint64_t floor, const std::vector<EvacSpot>& spots) {
    Evac e;
    e.title = std::move(title);
    e.plan_floor = floor;
    const std::optional<EvacFit> fit = evac_floor_fit(plan.floors, floor);
    if (!fit) {
        std::fprintf(stderr, "evacuation plan %s: its floor has no extent\n", e.title.c_str());
        std::exit(1);
    }
    const EvacMapping mapping = evac_plan_mapping(e, *fit);
    for (const EvacSpot& spot : spots) {
        const Vec2 at = mapping.apply({spot.x, spot.y});
        e.items.push_back(EvacItem{e.next_id++, spot.kind, {std::round(at.x), std::round(at.y)}, spot.angle, ""});
    }
    return e;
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
    // Type B: the charger itself does not detect a smooth DC fault current.
    Rcd charge = b.group("Differentieel 30 mA", 30, RcdType::B, 0, meter.id);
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
            k.points.push_back(b.point(K::Contactdoos, socket_rooms[i], i < 4 || i == 7 ? 1 : 3, 300));
        main30.kringen.push_back(std::move(k));
    }
    const char* wet_rooms[3] = {"Badkamer", "Wasberging", "Terras"};
    for (int i = 0; i < 3; ++i) {
        Kring k = b.kring("Contactdozen " + std::string(wet_rooms[i]), 20, Phase::P1, "XVB", 2.5f, 16,
                          Laying::InBuisInWand);
        for (int j = 0; j < 4; ++j)
            k.points.push_back(b.point(K::ContactdoosWaterdicht, wet_rooms[i], i == 0 ? 3 : 2, 300));
        // A switch beside the sockets, wired as a local isolator: it drives
        // no point of the drawing.
        if (i < 2) k.points.push_back(b.point(K::Schakelaar, wet_rooms[i], i == 0 ? 3 : 2));
        main30.kringen.push_back(std::move(k));
    }
    main30.kringen.push_back(b.reserve("reserve"));

    // Board 2: a 300 mA type S head with three 30 mA groups.
    Rcd head = b.group("Differentieel 300 mA", 300, RcdType::S, bord2, std::nullopt);
    Rcd nik = b.group("Differentieel 30 mA", 30, RcdType::A, bord2, head.id);
    // The two bus circuits: the lighting circuit carries the lights with
    // their local 2p switches and part of the push buttons, the second one
    // the rest of the buttons. Every button acts through its circuit's
    // module; a module link lets a button switch lights of another circuit,
    // a plain switch only those of its own.
    std::vector<std::uint64_t> bus_lights;
    {
        Kring k = vob("Verlichting via nikobus", 16, 1.5f);
        k.points.push_back(b.point(K::Domotica, "Berging", 0, 15));
        k.points.back().note = "Nikobus-module A";
        const std::uint64_t module = k.points.back().id;
        for (auto [kind, n] : {std::pair{K::Lichtpunt, 17}, std::pair{K::Wandlicht, 11}})
            for (int i = 0; i < n; ++i) {
                k.points.push_back(b.point(kind, "Woonkamer", 1, 60));
                bus_lights.push_back(k.points.back().id);
            }
        for (int i = 0; i < 7; ++i) {
            k.points.push_back(b.point(K::Schakelaar2p, "Woonkamer", 1));
            k.points.back().drives = {bus_lights[static_cast<std::size_t>(i) * 4],
                                      bus_lights[static_cast<std::size_t>(i) * 4 + 1]};
        }
        for (int i = 0; i < 19; ++i) {
            k.points.push_back(b.point(K::Drukknop, "Woonkamer", 1));
            k.points.back().domo = module;
            k.points.back().drives = {bus_lights[static_cast<std::size_t>(i) % bus_lights.size()]};
        }
        nik.kringen.push_back(std::move(k));
    }
    {
        Kring k = vob("Sturing via nikobus", 16, 1.5f);
        k.points.push_back(b.point(K::Domotica, "Berging", 0, 15));
        k.points.back().note = "Nikobus-module B";
        const std::uint64_t module = k.points.back().id;
        for (int i = 0; i < 33; ++i) {
            k.points.push_back(b.point(K::Drukknop, "Woonkamer", 1));
            k.points.back().domo = module;
            k.points.back().drives = {bus_lights[static_cast<std::size_t>(i + 5) % bus_lights.size()]};
        }
        nik.kringen.push_back(std::move(k));
    }
    // Lighting circuits of single rooms; the front garden's lamp is switched
    // by its motion detector.
    const std::pair<PointKind, int> spots[8] = {{K::SpotLed, 2}, {K::SpotLed, 2}, {K::SpotLed, 2},
                                                {K::SpotLed, 2}, {K::SpotLed, 1}, {K::Tl, 3},
                                                {K::Tl, 2},      {K::SpotLed, 1}};
    const char* spot_rooms[8] = {"Keuken", "Badkamer", "Hal", "Bureau", "Terras", "Berging", "Wasberging", "Voortuin"};
    const std::uint64_t spot_floor[8] = {1, 3, 1, 1, 2, 0, 2, 1};
    for (int i = 0; i < 8; ++i) {
        Kring k = vob("Verlichting " + std::string(spot_rooms[i]), 16, 1.5f);
        for (int j = 0; j < spots[i].second; ++j)
            k.points.push_back(b.point(spots[i].first, spot_rooms[i], spot_floor[i], 30));
        if (i == 7) {
            const std::uint64_t lamp = k.points.back().id;
            k.points.push_back(b.point(K::Bewegingsmelder, spot_rooms[i], spot_floor[i]));
            k.points.back().drives = {lamp};
        }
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
    // The letters as the electrician wrote them on the boards: the
    // solar circuit and the charger apart as W and X, the REM breaker Y, the
    // main 30 mA group A to P and on to BA; on board 2 a gap of two letters
    // left after the bus group for circuits to come.
    pv.kringen[0].letter = "W";
    rem.letter = "Y";
    charge.kringen[0].letter = "X";
    for (std::size_t i = 0; i < main30.kringen.size(); ++i)
        main30.kringen[i].letter = i < 16 ? std::string(1, static_cast<char>('A' + i))
                                          : "B" + std::string(1, static_cast<char>('A' + (i - 16)));
    const auto sub_letters = [](Rcd& g, char first) {
        for (std::size_t i = 0; i < g.kringen.size(); ++i)
            g.kringen[i].letter = "A" + std::string(1, static_cast<char>(first + static_cast<int>(i)));
    };
    sub_letters(nik, 'A');
    sub_letters(g8, 'M');
    sub_letters(g9, 'Q');
    for (Rcd* g : {&pv, &rem, &meter, &charge, &main30, &head, &nik, &g8, &g9}) p.rcds.push_back(std::move(*g));
    distribute_phases(p);

    // The plan: five floors, room names as texts, no outlines or pictures.
    Plan& plan = p.plan;
    plan = Plan{};
    plan.scale = 98;
    plan.sym_size = 1.0f;
    const std::vector<std::vector<RoomBox>> rooms = {
        {{"Berging", 200, 150, 1600, 1750, true},
         {"Stookplaats", 1600, 150, 2700, 900, false},
         {"Kelder", 1600, 900, 2700, 1750, false}},
        {{"Woonkamer", 200, 150, 1400, 1000, true},
         {"Keuken", 1400, 150, 2200, 1000, true},
         {"Terras", 2200, 150, 2700, 1000, true},
         {"Hal", 200, 1000, 800, 1750, true},
         {"Wc", 800, 1000, 1100, 1750, true},
         {"Bureau", 1100, 1000, 1700, 1750, true},
         {"Berging", 1700, 1000, 2200, 1750, true},
         {"Voortuin", 2200, 1000, 2700, 1750, true}},
        {{"Wasberging", 200, 150, 1200, 900, true},
         {"Berging", 1200, 150, 2700, 900, true},
         {"Hal", 200, 900, 900, 1750, true},
         {"Terras", 900, 900, 1800, 1750, true},
         {"Voortuin", 1800, 900, 2700, 1750, true}},
        {{"Slaapkamer 1", 200, 150, 1200, 950, true},
         {"Slaapkamer 2", 1200, 150, 2700, 950, false},
         {"Slaapkamer 3", 200, 950, 1200, 1750, false},
         {"Badkamer", 1200, 950, 2700, 1750, true}},
        {{"Plat dak", 200, 150, 1800, 1750, true}, {"Terras", 1800, 150, 2700, 1750, true}},
    };
    plan.floors.push_back(floor_from_rooms(plan, "Kelder", rooms[0], 15, 0, 0));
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
    plan.floors.push_back(floor_from_rooms(plan, "Gelijkvloers", rooms[1], 33, 11, 7));
    plan.floors.push_back(floor_from_rooms(plan, "Gelijkvloers (deel 2)", rooms[2], 21, 8, 6));
    plan.floors.push_back(floor_from_rooms(plan, "1ste verdieping", rooms[3], 11, 4, 2));
    plan.floors.push_back(floor_from_rooms(plan, "Plat dak", rooms[4], 12, 6, 3));
    place_in_rooms(p, rooms);
    p.checks_done.assign(kCheckItemCount, true);
    p.evac = Evac{};
    p.evac.title = "Evacuatieplan";
    return p;
}


// One circuit of the café: its points as (kind, count, room, floor).
struct Bundle {
    PointKind kind;
    int count;
    const char* room;
    std::uint64_t floor;
};

Project cafe() {
    Builder b;
    Project& p = b.p;
    p.next_id = 1;
    Info& info = p.info;
    info.name = "Café De Kroon";
    info.street = "Kerkplein 3";
    info.city = "9300 Aalst";
    info.installer = "Installateur";
    info.date = "01-03-2026";
    info.notes = "Café met keuken op het gelijkvloers, een kelder, kamers en een zolder boven en zes "
                 "onderborden.\n\nRisicoanalyse: de keuken en de kelder zijn vochtig (AD4), de bar is "
                 "publiek toegankelijk (BD3); de wc en de badkamer vragen bescherming tegen een natte "
                 "huid (BB2).";
    info.build_year = 2004;
    info.household = false;
    info.building_kind = "Horeca";
    Supply& s = p.supply;
    s.net = NetKind::N3x400;
    s.amps = 40;
    s.ean = "541448934567890123";
    s.main_prot = Protection{ProtectionKind::Automaat, Curve::C, 40, 10, 0, RcdType::A};
    s.main_rcd_ma = 300;
    s.main_rcd_type = RcdType::A;
    s.main_rcd_amps = 40;
    s.earth_ohm = 13;
    s.board_name = "Bord 1";
    s.simultaneity = 0.6f;
    s.feed_kind = "XVB";
    s.feed_fire = "Eca";
    s.feed_section = 10;
    s.feed_laying = Laying::OpWand;
    s.feed_length_m = 3;
    const char* board_names[6][2] = {{"Bord 2", "Kelder"}, {"Bord 2 bis", "Kelder"}, {"Bord 3", "Zolder"},
                                     {"Bord 4", "Keuken"}, {"Bord 4 bis", "Keuken"}, {"Bord 5", "Bar"}};
    std::uint64_t bord[6];
    for (int i = 0; i < 6; ++i) {
        p.boards.push_back(SubBoard{b.id++, board_names[i][0], board_names[i][1]});
        bord[i] = p.boards.back().id;
    }
    using K = PointKind;
    const auto circuit = [&](Rcd& g, std::string name, std::vector<Bundle> bundles, bool vob = false) {
        Kring k = vob ? b.kring(std::move(name), 16, Phase::P1, "VOB", 2.5f, 14, Laying::InBuisInWand)
                      : b.kring(std::move(name), 16, Phase::P1, "XVB", 2.5f, 14, Laying::InWand);
        for (const Bundle& bu : bundles)
            for (int i = 0; i < bu.count; ++i)
                k.points.push_back(b.point(bu.kind, bu.room, bu.floor,
                                           bu.kind == K::Contactdoos || bu.kind == K::ContactdoosWaterdicht ? 300 : 0));
        g.kringen.push_back(std::move(k));
    };
    // A feed from a sub-board is one step below the feed of that board, so
    // that the breakers stay selective.
    const auto feed = [&](Rcd& g, std::uint64_t board, float section) {
        Kring k = b.kring("", g.board == 0 ? 32 : 25, Phase::Drie, "XVB", section, 10, Laying::OpWand, 6);
        k.feeds = board;
        g.kringen.push_back(std::move(k));
    };
    const auto reserves = [&](Rcd& g, int n) {
        for (int i = 0; i < n; ++i) g.kringen.push_back(b.reserve("reserve"));
    };

    Rcd g1 = b.group("Rechtstreeks", 0, RcdType::A, 0, std::nullopt);
    feed(g1, bord[0], 10);
    feed(g1, bord[3], 10);
    feed(g1, bord[5], 6);
    circuit(g1, "Terrasverlichting", {{K::Lichtpunt, 2, "Bar", 1}, {K::Schakelaar, 1, "Bar", 1}});
    circuit(g1, "Uithangbord", {{K::Toestel, 1, "Bar", 1}});
    reserves(g1, 2);
    Rcd g2 = b.group("Rechtstreeks", 0, RcdType::A, bord[0], std::nullopt);
    feed(g2, bord[2], 6);
    reserves(g2, 1);
    Rcd g3 = b.group("Differentieel 300 mA", 300, RcdType::A, bord[0], std::nullopt);
    feed(g3, bord[1], 6);
    Rcd g4 = b.group("Rechtstreeks", 0, RcdType::A, bord[1], std::nullopt);
    circuit(g4, "Verlichting kelder", {{K::Lichtpunt, 4, "Kelder", 0}, {K::Schakelaar, 1, "Kelder", 0},
                                       {K::Noodverlichting, 1, "Kelder", 0}});
    circuit(g4, "Contactdozen kelder", {{K::Contactdoos, 4, "Kelder", 0}});
    circuit(g4, "Koelcel", {{K::Motor, 1, "Kelder", 0}});
    circuit(g4, "Pomp", {{K::Toestel, 1, "Kelder", 0}});
    reserves(g4, 2);
    Rcd g5 = b.group("Differentieel 300 mA", 300, RcdType::S, bord[2], std::nullopt);
    Rcd g6 = b.group("Differentieel 30 mA", 30, RcdType::A, bord[2], g5.id);
    circuit(g6, "Verlichting kamer 1", {{K::Lichtpunt, 3, "Kamer 1", 3}, {K::Schakelaar, 1, "Kamer 1", 3}});
    circuit(g6, "Contactdozen kamer 1", {{K::Contactdoos, 2, "Kamer 1", 3}});
    circuit(g6, "Contactdozen kamer 1 bed", {{K::Contactdoos, 2, "Kamer 1", 3}});
    circuit(g6, "Verlichting kamer 2", {{K::Lichtpunt, 3, "Kamer 2", 4}, {K::Schakelaar, 1, "Kamer 2", 4}});
    circuit(g6, "Contactdozen kamer 2", {{K::Contactdoos, 4, "Kamer 2", 4}});
    circuit(g6, "Badkamer", {{K::Lichtpunt, 1, "Badkamer", 3}, {K::ContactdoosWaterdicht, 2, "Badkamer", 3},
                             {K::Schakelaar, 1, "Badkamer", 3}});
    circuit(g6, "Verlichting zolder", {{K::Lichtpunt, 3, "Zolder", 5}, {K::Wissel, 2, "Zolder", 5}});
    circuit(g6, "Contactdozen zolder", {{K::Contactdoos, 3, "Zolder", 5}});
    circuit(g6, "Noodverlichting kamers", {{K::Noodverlichting, 2, "Kamer 1", 3}});
    circuit(g6, "Noodverlichting zolder", {{K::Noodverlichting, 2, "Zolder", 5}});
    circuit(g6, "Trapverlichting", {{K::Lichtpunt, 2, "Kamer 1", 3}, {K::Wissel, 1, "Kamer 1", 3},
                                    {K::Schakelaar2p, 2, "Kamer 1", 3}});
    circuit(g6, "Wc boven", {{K::Lichtpunt, 1, "Wc", 3}, {K::Schakelaar, 1, "Wc", 3}});
    circuit(g6, "Verwarming badkamer", {{K::Toestel, 1, "Badkamer", 3}});
    reserves(g6, 3);
    Rcd g7 = b.group("Differentieel 30 mA", 30, RcdType::A, bord[3], std::nullopt);
    feed(g7, bord[4], 6);
    circuit(g7, "Verlichting bar", {{K::Lichtpunt, 7, "Bar", 1}, {K::Schakelaar, 2, "Bar", 1},
                                    {K::Wandlicht, 1, "Bar", 1}, {K::SpotLed, 1, "Bar", 1}});
    circuit(g7, "Verlichting zaal", {{K::Lichtpunt, 4, "Bar", 2}, {K::Drukknop, 5, "Bar", 2},
                                     {K::Domotica, 1, "Bar", 2}});
    circuit(g7, "Contactdozen bar", {{K::Contactdoos, 3, "Bar", 1}});
    circuit(g7, "Contactdozen bar achter", {{K::Contactdoos, 3, "Bar", 1}});
    circuit(g7, "Verlichting keuken", {{K::Lichtpunt, 3, "Keuken", 1}, {K::Schakelaar, 1, "Keuken", 1}});
    circuit(g7, "Contactdozen keuken", {{K::Contactdoos, 4, "Keuken", 1}});
    circuit(g7, "Noodverlichting bar", {{K::Noodverlichting, 2, "Bar", 1}});
    circuit(g7, "Noodverlichting uitgangen", {{K::Noodverlichting, 2, "Bar", 1}});
    circuit(g7, "Wc beneden", {{K::Lichtpunt, 1, "Wc", 2}, {K::ContactdoosWaterdicht, 2, "Wc", 2},
                               {K::Schakelaar, 1, "Wc", 2}});
    for (const char* name : {"Koffiemachine", "Frigo bar", "IJsmachine", "Glazenspoeler"})
        circuit(g7, name, {{K::Contactdoos, 1, "Bar", 1}});
    reserves(g7, 1);
    Rcd g8 = b.group("Differentieel 30 mA", 30, RcdType::A, bord[4], std::nullopt);
    circuit(g8, "Kookfornuis", {{K::Kookfornuis, 1, "Keuken", 1}});
    g8.kringen.back().phase = Phase::Drie;
    g8.kringen.back().prot.amps = 20;
    g8.kringen.back().points.back().power_w = 9000;
    circuit(g8, "Vaatwasser", {{K::Vaatwasser, 1, "Keuken", 1}});
    g8.kringen.back().points.back().power_w = 3000;
    g8.kringen.back().prot.amps = 20;
    Rcd g9 = b.group("Differentieel 300 mA", 300, RcdType::S, bord[5], std::nullopt);
    Rcd g10 = b.group("Differentieel 30 mA", 30, RcdType::A, bord[5], g9.id);
    circuit(g10, "Contactdozen keuken 2", {{K::ContactdoosWaterdicht, 3, "Keuken", 1}}, true);
    circuit(g10, "Dampkap", {{K::Toestel, 1, "Keuken", 1}}, true);
    for (const char* name : {"Contactdozen zaal 1", "Contactdozen zaal 2"})
        circuit(g10, name, {{K::Contactdoos, 2, "Bar", 2}}, true);
    circuit(g10, "Contactdozen zaal 3", {{K::Contactdoos, 1, "Bar", 2}}, true);
    circuit(g10, "Podium", {{K::Contactdoos, 1, "Bar", 2}}, true);
    reserves(g10, 1);
    Rcd g11 = b.group("Differentieel 30 mA", 30, RcdType::A, bord[5], g9.id);
    Rcd g12 = b.group("Differentieel 30 mA", 30, RcdType::A, bord[5], g9.id);
    circuit(g12, "Contactdozen kelderbar", {{K::Contactdoos, 1, "Kelder", 0}}, true);
    circuit(g12, "Netwerk", {{K::Toestel, 1, "Zolder", 5}}, true);
    g12.kringen.back().points.back().note = "router en modem";
    reserves(g12, 4);
    {
        Kring& k = g1.kringen[4];
        k.points.back().note = "verlicht uithangbord";
    }
    // One XGB circuit: the cold room's motor.
    g4.kringen[2].cable.kind = "XGB";
    for (Rcd* g : {&g1, &g2, &g3, &g4, &g5, &g6, &g7, &g8, &g9, &g10, &g11, &g12})
        p.rcds.push_back(std::move(*g));
    distribute_phases(p);
    // Switches drive the lighting points of their circuit.
    for (Rcd& g : p.rcds)
        for (Kring& k : g.kringen) {
            std::vector<std::uint64_t> lights;
            std::uint64_t module = 0;
            for (const Point& pt : k.points) {
                if (pt.kind == K::Lichtpunt || pt.kind == K::Wandlicht || pt.kind == K::SpotLed)
                    lights.push_back(pt.id);
                if (pt.kind == K::Domotica) module = pt.id;
            }
            for (Point& pt : k.points) {
                const bool control = pt.kind == K::Schakelaar || pt.kind == K::Schakelaar2p ||
                                     pt.kind == K::Wissel || pt.kind == K::Drukknop;
                if (control && !lights.empty()) pt.drives = lights;
                if (pt.kind == K::Drukknop && module) pt.domo = module;
            }
        }

    Plan& plan = p.plan;
    plan = Plan{};
    plan.scale = 100;
    const char* floor_names[6] = {"Kelder", "Gelijkvloers", "Gelijkvloers (deel 2)", "1ste verdieping",
                                  "1ste verdieping (deel 2)", "2de verdieping"};
    const int walls[6] = {10, 24, 16, 18, 12, 14};
    const int windows[6] = {0, 4, 3, 4, 2, 2};
    const int doors[6] = {2, 3, 2, 3, 2, 1};
    const std::vector<std::vector<RoomBox>> rooms = {
        {{"Kelder", 200, 150, 1800, 1750, true},
         {"Koelcel", 1800, 150, 2700, 900, false},
         {"Berging", 1800, 900, 2700, 1750, false}},
        {{"Bar", 200, 150, 1800, 1750, true}, {"Keuken", 1800, 150, 2700, 1750, true}},
        {{"Bar", 200, 150, 1800, 1750, true},
         {"Wc", 1800, 150, 2700, 900, true},
         {"Gang", 1800, 900, 2700, 1750, false}},
        {{"Kamer 1", 200, 150, 1500, 1750, true},
         {"Badkamer", 1500, 150, 2700, 900, true},
         {"Wc", 1500, 900, 2700, 1750, false}},
        {{"Kamer 2", 200, 150, 1800, 1750, true}, {"Gang", 1800, 150, 2700, 1750, false}},
        {{"Zolder", 200, 150, 2700, 1750, true}},
    };
    for (std::size_t f = 0; f < 6; ++f)
        plan.floors.push_back(floor_from_rooms(plan, floor_names[f], rooms[f], walls[f], windows[f], doors[f]));
    // The front door opens from the bar onto the square, the kitchen's back
    // door lower on the side wall; on the second part of the ground floor
    // the hall is reached from the bar and leads out to the street.
    move_opening(plan.floors[1], {1950, 1750}, {700, 1750});
    move_opening(plan.floors[1], {2700, 630}, {2700, 1400});
    move_opening(plan.floors[2], {1800, 790}, {1800, 1300});
    add_opening(plan, plan.floors[2], OpeningKind::Deur, {1950, 1750}, 0, 180, 180, true);
    // One stairwell from the cellar to the attic, along the back wall of the
    // bar, clear of the first row of points.
    for (const std::size_t f : {0u, 1u, 3u, 5u})
        add_opening(plan, plan.floors[f], OpeningKind::Trap, {500, 285}, 0, 480, 160, false);
    place_in_rooms(p, rooms);
    const int board_floor[7] = {1, 0, 0, 5, 1, 1, 2};
    for (int i = 0; i < 7; ++i) {
        Mark m;
        m.id = plan.next_id++;
        m.kind = MarkKind{MarkKindVariant::Bord, 0};
        m.pos = {2400.0f, 300.0f + 150.0f * static_cast<float>(i)};
        m.label = i == 0 ? std::string("Bord 1") : std::string(board_names[i - 1][0]);
        plan.floors[static_cast<std::size_t>(board_floor[i])].marks.push_back(std::move(m));
    }
    for (int i = 0; i < 2; ++i) {
        Mark m;
        m.id = plan.next_id++;
        m.kind = MarkKind{MarkKindVariant::Ander, 147};
        m.pos = {600.0f + 400.0f * static_cast<float>(i), 1500};
        plan.floors[3].marks.push_back(std::move(m));
    }

    const char* risk_rooms[5] = {"Wc", "Kelder", "Keuken", "Badkamer", "Bar"};
    const std::array<std::uint8_t, 9> risk_codes[5] = {{4, 1, 1, 1, 1, 1, 2, 1, 1}, {4, 4, 1, 1, 1, 1, 1, 1, 1},
                                                       {4, 4, 1, 1, 1, 1, 1, 1, 1}, {4, 4, 1, 1, 1, 1, 2, 1, 1},
                                                       {4, 1, 1, 1, 1, 1, 1, 3, 1}};
    const char* risk_notes[5] = {"BB2: natte huid", "koel AA4", "BB2: kookplaat", "BB2: natte huid",
                                 "publiek BD3"};
    for (int i = 0; i < 5; ++i) p.risks.push_back(RoomRisk{risk_rooms[i], risk_codes[i], risk_notes[i]});

    // The evacuation plans, one per floor, signs where an electrician puts
    // them: the exits at the outer doors (the front door onto the square,
    // the kitchen's back door, the hall's street door, the upper hall's fire
    // escape) with an emergency light at each; the floors without an outer
    // door escape by the stair, with its light at the foot; escape
    // directions along the routes; extinguishers beside the exits and the
    // stair; a call point by each way out; the fire panel at the front door;
    // the assembly point outside on the square. As many emergency lights as
    // the installation has (nine) and more than there are exits.
    using E = EvacKind;
    const std::vector<EvacSpot> spots[6] = {
        // Kelder: out by the stair.
        {{E::Noodverlichting, 500, 480, 0}, {E::Vluchtrichting, 1450, 790, 180}, {E::Vluchtrichting, 560, 760, 270},
         {E::Vluchtrichting, 2160, 1200, 270}, {E::Brandblusser, 850, 330, 0}, {E::Branddetector, 1000, 1250, 0},
         {E::Branddetector, 2250, 1450, 0}, {E::Sirene, 1400, 1550, 0}, {E::Handmelder, 280, 560, 0},
         {E::Hier, 800, 560, 0}},
        // Gelijkvloers: the front door and the kitchen's back door.
        {{E::Nooduitgang, 700, 1640, 90}, {E::Nooduitgang, 2590, 1400, 0}, {E::Noodverlichting, 700, 1510, 0},
         {E::Noodverlichting, 2590, 1270, 0}, {E::Noodverlichting, 500, 480, 0}, {E::Noodverlichting, 1650, 790, 0},
         {E::Vluchtrichting, 600, 1100, 90}, {E::Vluchtrichting, 2250, 1400, 0}, {E::Brandblusser, 950, 1640, 0},
         {E::Brandblusser, 2600, 1620, 0}, {E::Handmelder, 480, 1640, 0}, {E::Brandcentrale, 300, 1400, 0},
         {E::Branddetector, 1000, 700, 0}, {E::Branddetector, 2250, 700, 0}, {E::Sirene, 1300, 330, 0},
         {E::Verzamelplaats, 1300, 1850, 0}, {E::Hier, 1000, 1450, 0}},
        // Gelijkvloers (deel 2): through the hall to the street.
        {{E::Nooduitgang, 1950, 1640, 90}, {E::Noodverlichting, 1950, 1510, 0}, {E::Vluchtrichting, 1400, 1300, 0},
         {E::Vluchtrichting, 2160, 1150, 90}, {E::Brandblusser, 2250, 1640, 0}, {E::Handmelder, 2250, 1500, 0},
         {E::Branddetector, 1000, 900, 0}, {E::Branddetector, 2450, 1200, 0}, {E::Sirene, 700, 400, 0},
         {E::Hier, 1400, 1500, 0}},
        // 1ste verdieping: through the bathroom and room 1 to the stair.
        {{E::Noodverlichting, 500, 480, 0}, {E::Vluchtrichting, 1250, 790, 180}, {E::Vluchtrichting, 560, 800, 270},
         {E::Vluchtrichting, 1980, 1150, 270}, {E::Brandblusser, 850, 330, 0}, {E::Branddetector, 900, 1150, 0},
         {E::Branddetector, 1200, 400, 0}, {E::Handmelder, 280, 560, 0}, {E::Sirene, 900, 1550, 0},
         {E::Hier, 800, 560, 0}},
        // 1ste verdieping (deel 2): the fire escape from the hall.
        {{E::Nooduitgang, 2590, 630, 0}, {E::Noodverlichting, 2590, 780, 0}, {E::Vluchtrichting, 1450, 790, 0},
         {E::Vluchtrichting, 2150, 630, 0}, {E::Brandblusser, 2590, 450, 0}, {E::Handmelder, 2350, 450, 0},
         {E::Branddetector, 1000, 900, 0}, {E::Branddetector, 2250, 1300, 0}, {E::Sirene, 600, 1500, 0},
         {E::Hier, 1400, 1400, 0}},
        // 2de verdieping: down the stair.
        {{E::Noodverlichting, 500, 480, 0}, {E::Vluchtrichting, 1500, 800, 180}, {E::Vluchtrichting, 560, 800, 270},
         {E::Brandblusser, 850, 330, 0}, {E::Branddetector, 1100, 1000, 0}, {E::Branddetector, 2100, 1000, 0},
         {E::Handmelder, 280, 560, 0}, {E::Sirene, 1600, 1400, 0}, {E::Hier, 800, 560, 0}},
    };
    p.evac_others.clear();
    for (std::size_t f = 0; f < 6; ++f) {
        // Titled as the program titles a floor's plan: the floor's name in
        // lower case.
        std::string floor_name = floor_names[f];
        std::transform(floor_name.begin(), floor_name.end(), floor_name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Evac e = evac_plan_of(plan, "Evacuatieplan " + floor_name, f, spots[f]);
        if (f < 5) p.evac_others.push_back(std::move(e));
        else p.evac = std::move(e);
    }
    p.evac_index = 5;
    p.checks_done.assign(kCheckItemCount, true);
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
    if (!vd::platform::write_file_atomic(dir / "zaak.velduran", vd::project_json_text(vd::cafe()), &error)) {
        std::fprintf(stderr, "cannot write: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
