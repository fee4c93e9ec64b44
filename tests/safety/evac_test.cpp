// Evacuation plans: order, opening, creation, deletion, floors, fit, view
// transform and the take-over of installation points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "safety/evac.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

Evac titled(std::string title) {
    Evac e;
    e.title = std::move(title);
    return e;
}

// Reads the titles through the ordered list, so a test sees the order as shown and not the way in
// which the open plan and the others are stored.
std::vector<std::string> titles(const Project& p) {
    std::vector<std::string> out;
    for (const Evac* e : evac_plans_ordered(p)) out.push_back(e->title);
    return out;
}

TEST(Evac, OrderAndOpening) {
    Project p;
    p.evac = titled("C");
    p.evac_others = {titled("A"), titled("B")};
    // The open plan is stored apart from the others, and its index tells where it belongs between
    // them. A 7 with two others puts it at the end.
    p.evac_index = 7;  // beyond the list: last
    EXPECT_EQ(titles(p), (std::vector<std::string>{"A", "B", "C"}));
    // Neither call may change the open plan: the first asks for the plan that is already open, the
    // second for one that does not exist.
    evac_select(p, 2);  // its own position
    evac_select(p, 9);  // beyond the list
    EXPECT_EQ(p.evac.title, "C");
    evac_select(p, 0);
    EXPECT_EQ(p.evac.title, "A");
    EXPECT_EQ(p.evac_index, 0u);
    // Opening A takes it out of the others and puts C back in its place, so the order on screen
    // stays the same.
    EXPECT_EQ(titles(p), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(Evac, NewPlanReusesALoneEmptyPlan) {
    Project p;
    p.evac = titled("Evacuatieplan");
    // A lone plan without items is used again instead of leaving an empty one behind.
    evac_new_plan(p, std::nullopt);
    EXPECT_TRUE(p.evac_others.empty());
    add_evac_item(p.evac, EvacKind::Hier, {100.0f, 100.0f});
    evac_new_plan(p, std::nullopt);
    ASSERT_EQ(p.evac_others.size(), 1u);
    // Now the plan has an item, so it moves to the others and the new, empty plan is opened after
    // it.
    EXPECT_EQ(p.evac_index, 1u);
    EXPECT_TRUE(p.evac.items.empty());
    EXPECT_EQ(p.evac_others[0].items.size(), 1u);
}

TEST(Evac, DeletingPlans) {
    Project p;
    p.evac = titled("A");
    p.evac_others = {titled("B"), titled("C")};
    p.evac_index = 0;
    evac_delete_plan(p);
    // The plan that followed moves up into the position of the deleted one and is opened.
    EXPECT_EQ(p.evac.title, "B");
    EXPECT_EQ(p.evac_index, 0u);
    EXPECT_EQ(titles(p), (std::vector<std::string>{"B", "C"}));
    evac_delete_plan(p);
    // This removes the last plan, C. There must always be an open plan, so a fresh one with the
    // standard title takes its place.
    evac_delete_plan(p);
    EXPECT_TRUE(p.evac_others.empty());
    EXPECT_EQ(p.evac.title, "Evacuatieplan");
}

TEST(Evac, LinkingToAFloorRetitles) {
    Project p;
    Floor kelder;
    kelder.name = "Kelder";
    p.plan.floors = {Floor{}, kelder};
    evac_set_floor(p, 1);
    // The title takes over the floor's name in lower case.
    EXPECT_EQ(p.evac.title, "Evacuatieplan kelder");
    p.evac.title = "Eigen titel";
    // Choosing the floor that is already linked must not overwrite a title the user typed, and
    // removing the link further down must not either.
    evac_set_floor(p, 1);
    EXPECT_EQ(p.evac.title, "Eigen titel");
    evac_set_floor(p, std::nullopt);
    EXPECT_FALSE(p.evac.plan_floor);
    EXPECT_EQ(p.evac.title, "Eigen titel");
}

TEST(Evac, FloorFit) {
    Floor f;
    EXPECT_FALSE(evac_floor_fit({f}, 0));
    f.walls.push_back({1, {0.0f, 0.0f}, {1000.0f, 0.0f}});
    // A single horizontal wall has width but no height, so no scale can be derived from its box.
    EXPECT_FALSE(evac_floor_fit({f}, 0));  // no height
    Floor rooms;
    // A box of 2190 by 790 fits at scale 1. Its middle (1095, 395) plus the offset (130, 525)
    // gives (1225, 920), the centre of the map.
    rooms.rooms.push_back({1, "Hal", {0.0f, 0.0f, 2190.0f, 790.0f}});
    const auto fit = evac_floor_fit({rooms}, 0);
    ASSERT_TRUE(fit);
    EXPECT_FLOAT_EQ(fit->scale, 1.0f);
    EXPECT_FLOAT_EQ(fit->offset.x, 130.0f);
    EXPECT_FLOAT_EQ(fit->offset.y, 525.0f);
    // A floor number beyond the list gives no fit instead of reading past the end.
    EXPECT_FALSE(evac_floor_fit({rooms}, 1));
}

TEST(Evac, ViewTransformStaysWithinTheZoomLimits) {
    Evac e;
    e.zoom = 5.0f;
    add_evac_item(e, EvacKind::Hier, {1325.0f, 920.0f});
    // The factor would bring the zoom to 5.5. Since the zoom stays at 5, the items must stay where
    // they are too, or they would drift away from the floor drawing.
    evac_view_transform(e, 1.1f, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(e.zoom, 5.0f);
    EXPECT_FLOAT_EQ(e.items[0].pos.x, 1325.0f);
    e.zoom = 0.21f;
    evac_view_transform(e, 1.0f / 1.1f, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(e.zoom, 0.2f);
    // Items follow the factor that was really applied. 0.21 / 1.1 would be 0.19 but stops at 0.2,
    // so the distance of 100 to the centre becomes about 95.24 and not 90.9.
    EXPECT_NEAR(e.items[0].pos.x, 1225.0f + 100.0f * (0.2f / 0.21f), 0.01f);
}

TEST(Evac, StoredZoomOfZeroOrNotANumberIsBroughtWithinTheLimits) {
    // Not-a-number needs its own case, because comparisons with it are false and it would pass
    // unchanged through a plain clamp.
    for (const float stored : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()}) {
        Evac e;
        e.zoom = stored;
        add_evac_item(e, EvacKind::Hier, {1325.0f, 920.0f});
        const float z = evac_zoom(e);
        EXPECT_GE(z, kEvacZoomMin);
        EXPECT_LE(z, kEvacZoomMax);
        // The positions are scaled by the new zoom divided by the old one, so a bad stored value
        // used as it is would spoil the items for good.
        evac_view_transform(e, 1.1f, {0.0f, 0.0f});
        EXPECT_TRUE(std::isfinite(e.zoom));
        EXPECT_TRUE(std::isfinite(e.items[0].pos.x));
        EXPECT_LT(std::fabs(e.items[0].pos.x), 10000.0f) << stored;
        const EvacMapping m = evac_plan_mapping(e, EvacFit{});
        EXPECT_TRUE(std::isfinite(m.scale) && m.scale > 0.0f);
    }
}

TEST(Evac, FitViewResets) {
    Evac e;
    add_evac_item(e, EvacKind::Hier, {1225.0f, 920.0f});
    // The item starts at the centre, so the zoom leaves it in place and the shift moves it by 100.
    evac_view_transform(e, 1.1f, {100.0f, 0.0f});
    evac_view_fit(e);
    EXPECT_EQ(e.zoom, 1.0f);
    EXPECT_EQ(e.shift, (Vec2{0.0f, 0.0f}));
    // Fitting has to undo the change on the items as well as on the view. The result is compared
    // with a tolerance because the positions go through float arithmetic twice.
    EXPECT_NEAR(e.items[0].pos.x, 1225.0f, 0.01f);
}

TEST(Evac, WhichPointsBecomeItems) {
    struct Case {
        std::uint32_t sym;
        PointKind kind;
        const char* note;
        std::optional<EvacKind> kind_out;
    };
    // The note can decide the kind, but a burglar alarm is not a fire device: the word inbraak
    // rules a point out, even next to Noodlamp. Symbol 3 makes a siren of an ordinary light point,
    // and a point that matches nothing is not taken over.
    const Case cases[] = {
        {0, PointKind::Lichtpunt, "Rookmelder keuken", EvacKind::Branddetector},
        {0, PointKind::Lichtpunt, "inbraakdetector", std::nullopt},
        {0, PointKind::Lichtpunt, "Noodlamp inbraak", std::nullopt},
        {0, PointKind::LichtpuntNood, "", EvacKind::Noodverlichting},
        {3, PointKind::Lichtpunt, "", EvacKind::Sirene},
        {0, PointKind::Drukknop, "Handmelder gang", EvacKind::Handmelder},
        {0, PointKind::Toestel, "brandalarm centrale", EvacKind::Brandcentrale},
        {0, PointKind::Contactdoos, "", std::nullopt},
    };
    for (const Case& c : cases) {
        Point pt = make_point(1, c.kind);
        pt.sym = c.sym;
        pt.note = c.note;
        EXPECT_EQ(point_evac_kind_of(pt), c.kind_out) << c.note;
    }
}

TEST(Evac, TakeOverSkipsNearbyItemsOfTheSameKind) {
    Project p = quiet_project();
    Floor f;
    f.rooms.push_back({1, "Hal", {0.0f, 0.0f, 2190.0f, 790.0f}});  // scale 1
    p.plan.floors = {f};
    Rcd g = make_group(1, "Diff", 30, 40);
    Kring k = make_kring(2);
    auto light = [](std::uint64_t id, float x) {
        Point pt = make_point(id, PointKind::Noodverlichting);
        pt.place = Place{0, {x, 100.0f}, 0.0f, 1.0f};
        return pt;
    };
    // The second light is 15 from the first and is skipped. The third is 40 from the first, the
    // nearest one that was kept, so it becomes an item.
    k.points = {light(3, 100.0f), light(4, 115.0f), light(5, 140.0f)};
    Point elsewhere = light(6, 500.0f);
    // This point lies on another floor and must not end up on the plan of floor 0.
    elsewhere.place->floor = 1;
    k.points.push_back(elsewhere);
    g.kringen.push_back(k);
    p.rcds.push_back(g);
    EXPECT_EQ(evac_take_over_points(p, 0), 2u);  // 15 apart: one; 25 further: another
    // At scale 1 the position is the place on the floor plus the fit's offset: 100 + 130 across
    // and 100 + 525 down.
    EXPECT_FLOAT_EQ(p.evac.items[0].pos.x, 230.0f);
    EXPECT_FLOAT_EQ(p.evac.items[0].pos.y, 625.0f);
    // A second run finds the items of the first one at the same spots, so repeating the action
    // adds no duplicates.
    EXPECT_EQ(evac_take_over_points(p, 0), 0u);
}

TEST(Evac, ItemsKeepTheirIds) {
    Evac e;
    const auto a = add_evac_item(e, EvacKind::Hier, {});
    const auto b = add_evac_item(e, EvacKind::Ehbo, {});
    evac_delete_item(e, a);
    // Deleting an id that does not exist leaves the list as it is.
    evac_delete_item(e, 99);
    ASSERT_EQ(e.items.size(), 1u);
    // A new id follows the highest one in use. Numbering by the length of the list would give out
    // b a second time after the deletion.
    EXPECT_EQ(add_evac_item(e, EvacKind::Hier, {}), b + 1);
    // The position replaces the old one rather than being added to it, and negative values are
    // kept as given.
    evac_move_item(e, b, {5.0f, -5.0f});
    EXPECT_EQ(e.items[0].pos, (Vec2{5.0f, -5.0f}));
}

}  // namespace
}  // namespace vd
