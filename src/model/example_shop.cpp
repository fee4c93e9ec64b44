// The shop that stands in for the café example when the café's stored text
// cannot be read: the example house made into a small non-household
// installation, with the room risks and the evacuation plan a non-household
// example needs, so that the risk and evacuation tabs still have something
// to show. Identifiers follow from the order of building.
#include <array>
#include <utility>

#include "lang/tr.h"
#include "model/defaults.h"
#include "model/examples.h"

namespace vd {

namespace {

Point new_point(Project& project, PointKind kind, std::uint32_t count, float power_w, std::string_view room,
                bool earthed) {
    Point p;
    p.id = project.next_id++;
    p.kind = kind;
    p.count = count;
    p.power_w = power_w;
    p.room = std::string(room);
    p.earthed = earthed;
    p.child_safe = true;
    return p;
}

struct ShopEvacItem {
    EvacKind kind;
    float x, y;  // sheet units
    float angle;
};

// Exits at the front door (lower left) and the back door (upper right),
// with their lights, escape directions towards them, the extinguishers, the
// detection and the you-are-here mark.
constexpr std::array<ShopEvacItem, 13> kShopEvacItems{{
    {EvacKind::Nooduitgang, 300, 1700, 180},
    {EvacKind::Nooduitgang, 2150, 300, 0},
    {EvacKind::Noodverlichting, 300, 1560, 0},
    {EvacKind::Noodverlichting, 2150, 440, 0},
    {EvacKind::Noodverlichting, 1200, 1000, 0},
    {EvacKind::Vluchtrichting, 800, 1500, 180},
    {EvacKind::Vluchtrichting, 1700, 500, 0},
    {EvacKind::Brandblusser, 600, 400, 0},
    {EvacKind::Brandblusser, 1800, 1500, 0},
    {EvacKind::Branddetector, 700, 900, 0},
    {EvacKind::Branddetector, 1600, 900, 0},
    {EvacKind::Handmelder, 450, 1700, 0},
    {EvacKind::Hier, 1100, 1400, 0},
}};

}  // namespace

Project build_example_shop() {
    Project project = build_example_house();
    Info info;
    info.name = std::string(tr("safety.voorbeeldwinkel", "Voorbeeldwinkel"));
    info.street = std::string(tr("safety.marktplein_5", "Marktplein 5"));
    info.city = std::string(tr("safety.n9000_gent", "9000 Gent"));
    info.installer = std::string(tr("cover.installateur", "Installateur"));
    info.date = today_text();
    info.notes = std::string(tr("safety.winkel_met_atelier_opslag",
                                "Winkel met atelier en opslag; installatie van 1975 met uitbreidingen."));
    info.building_kind = std::string(tr("panels.winkel", "Winkel"));
    info.build_year = 1975;
    info.household = false;
    project.info = std::move(info);

    const std::string_view winkel = tr("panels.winkel", "Winkel");
    const std::string_view atelier = tr("panels.atelier", "Atelier");
    auto& groups = project.rcds;
    if (groups.size() >= 2 && !groups[1].kringen.empty()) {
        Kring& k = groups[1].kringen.front();
        k.name = std::string(tr("safety.atelier_sanitair", "Atelier en sanitair"));
        // An old socket without earth, accepted behind the 30 mA group.
        k.points.push_back(new_point(project, PointKind::Contactdoos, 1, 300, atelier, false));
    }
    if (!groups.empty() && !groups[0].kringen.empty()) {
        groups[0].kringen.front().points.push_back(
            new_point(project, PointKind::Noodverlichting, 3, 5, winkel, true));
    }

    project.risks = {
        RoomRisk{std::string(winkel), {4, 1, 1, 1, 2, 1, 1, 3, 1}, {}},
        RoomRisk{std::string(atelier),
                 {4, 3, 4, 1, 3, 4, 2, 1, 2},
                 std::string(tr("safety.houtbewerking_stof_spaanders", "Houtbewerking: stof en spaanders"))},
        RoomRisk{std::string(tr("safety.opslag", "Opslag")), {5, 1, 3, 1, 2, 4, 1, 1, 2}, {}},
        RoomRisk{std::string(tr("safety.sanitair", "Sanitair")), {4, 4, 1, 1, 1, 1, 3, 1, 1}, {}},
    };

    Evac plan = evac_default();
    plan.title = std::string(tr("safety.evacuatieplan_gelijkvloers", "Evacuatieplan gelijkvloers"));
    plan.plan_floor = 0;
    for (const ShopEvacItem& item : kShopEvacItems)
        plan.items.push_back(EvacItem{plan.next_id++, item.kind, {item.x, item.y}, item.angle, {}});
    project.evac = std::move(plan);
    return project;
}

}  // namespace vd
