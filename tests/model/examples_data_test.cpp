// The built-in examples as data: what the generator must keep true so that
// an opened example shows no avoidable faults (broken control links,
// openings off the walls, points off the plan, doubled letters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lang/language_files.h"
#include "model/examples.h"
#include "model/lookup.h"
#include "safety/evac.h"

namespace vd {
namespace {

// Holds a loader rather than a loaded project, so each test can choose the language first and then
// build a fresh project.
struct ExampleCase {
    const char* name;
    Project (*load)();
};

const ExampleCase kExamples[] = {{"household", household_example}, {"cafe", cafe_example}};

// Projects p onto the line through a and b, then clamps the fraction t to the segment, so a point
// past an end is measured to that end. For p (5,3), a (0,0), b (4,0), t is 20/16 = 1.25, clamped
// to 1, and the distance is hypot(1,3), about 3.16.
float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // A wall whose ends coincide has len2 0; t then stays 0, which measures to a and avoids
    // dividing by zero.
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(ExampleData, ControlsDriveSwitchablePointsOfTheirCircuitOrThroughAModule) {
    set_language("nl");
    for (const ExampleCase& c : kExamples) {
        SCOPED_TRACE(c.name);
        const Project p = c.load();
        for (const Rcd& g : p.rcds)
            for (const Kring& k : g.kringen)
                for (const Point& pt : k.points) {
                    if (pt.domo) {
                        // Both lookups are asserted because the pointer is dereferenced right
                        // after. A failed ASSERT leaves the whole test, so the remaining examples
                        // are not checked in that run.
                        const Point* module = find_point(p, *pt.domo);
                        ASSERT_NE(module, nullptr) << pt.id;
                        EXPECT_EQ(module->kind, PointKind::Domotica) << pt.id;
                    }
                    for (const std::uint64_t d : pt.drives) {
                        const Point* target = find_point(p, d);
                        ASSERT_NE(target, nullptr) << pt.id << " -> " << d;
                        EXPECT_TRUE(is_switchable_kind(target->kind)) << pt.id << " -> " << d;
                        // A control without a module may only drive points of its own circuit k.
                        // With a module the target may sit in another circuit, since find_point
                        // searches the whole project.
                        if (!pt.domo) {
                            const bool own = std::any_of(k.points.begin(), k.points.end(),
                                                         [d](const Point& q) { return q.id == d; });
                            EXPECT_TRUE(own) << pt.id << " -> " << d;
                        }
                    }
                }
    }
}

TEST(ExampleData, PointsAndOpeningsLieOnTheirFloor) {
    set_language("nl");
    for (const ExampleCase& c : kExamples) {
        SCOPED_TRACE(c.name);
        const Project p = c.load();
        for (const Floor& f : p.plan.floors) {
            ASSERT_FALSE(f.walls.empty()) << f.name;
            for (const Opening& o : f.openings) {
                // Stairs are not tied to a wall, so they are left out of the distance check.
                if (o.kind == OpeningKind::Trap) continue;
                // Starts above any distance expected on a plan. The assertion that the floor has
                // walls guarantees that at least one real distance replaces it.
                float best = 1e9f;
                for (const Wall& w : f.walls) best = std::min(best, distance_to_segment(o.c, w.a, w.b));
                EXPECT_LT(best, 1.0f) << f.name << " opening " << o.id;
            }
        }
        // The floor is part of the key, so points straight above each other on two floors do not
        // clash. Positions compare as exact floats: only identical coordinates count as one spot.
        // The set is renewed for each example.
        std::set<std::pair<std::uint64_t, std::pair<float, float>>> seen;
        for (const Rcd& g : p.rcds)
            for (const Kring& k : g.kringen)
                for (const Point& pt : k.points) {
                    ASSERT_TRUE(pt.place.has_value()) << pt.id;
                    // The floor number is used as an index on the next line, so it must be checked
                    // first, and with ASSERT.
                    ASSERT_LT(pt.place->floor, p.plan.floors.size()) << pt.id;
                    const Floor& f = p.plan.floors[pt.place->floor];
                    // The box starts inside out so that the first wall sets all four sides. It is
                    // the bounding rectangle of the walls, so a point in the notch of an L-shaped
                    // floor still passes.
                    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                    for (const Wall& w : f.walls) {
                        x0 = std::min({x0, w.a.x, w.b.x});
                        y0 = std::min({y0, w.a.y, w.b.y});
                        x1 = std::max({x1, w.a.x, w.b.x});
                        y1 = std::max({y1, w.a.y, w.b.y});
                    }
                    const Vec2 at = pt.place->pos;
                    // The comparison is strict: a point exactly on the edge of the box fails.
                    EXPECT_TRUE(at.x > x0 && at.x < x1 && at.y > y0 && at.y < y1) << pt.id;
                    EXPECT_TRUE(seen.insert({pt.place->floor, {at.x, at.y}}).second) << "two points at one spot: " << pt.id;
                }
    }
}

// The floor's extent (walls and rooms) on the plan's sheet.
Rect4 floor_on_sheet(const Floor& f, const EvacMapping& m) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const auto add = [&](Vec2 p) {
        // Corners are mapped before the minimum and maximum are taken, so the result stays ordered
        // even if the mapping flips an axis. A floor without walls or rooms keeps the inverted
        // start values, and inside() is then false for every point.
        const Vec2 q = m.apply(p);
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    };
    for (const Wall& w : f.walls) {
        add(w.a);
        add(w.b);
    }
    for (const Room& r : f.rooms) {
        add({r.rect[0], r.rect[1]});
        add({r.rect[2], r.rect[3]});
    }
    return {x0, y0, x1, y1};
}

// Expects the order x0, y0, x1, y1 with the smaller values first; a point on the border counts as
// outside.
bool inside(Vec2 p, const Rect4& r) { return p.x > r[0] && p.x < r[2] && p.y > r[1] && p.y < r[3]; }

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every sign on its floor's drawing, the assembly point outside the building
// but on the sheet; the signs where a route needs them: an exit at an outer
// door with an emergency light beside it, an extinguisher beside an exit or
// the stair. Distances in sheet units (tenths of a millimetre).
TEST(ExampleData, EvacuationSignsStandWhereTheRoutesNeedThem) {
    set_language("nl");
    for (const ExampleCase& c : kExamples) {
        SCOPED_TRACE(c.name);
        const Project p = c.load();
        for (const Evac* plan : evac_plans_ordered(p)) {
            SCOPED_TRACE(plan->title);
            // A plan without signs has nothing to place, so it is skipped before a floor is
            // demanded of it.
            if (plan->items.empty()) continue;
            ASSERT_TRUE(plan->plan_floor);
            const std::optional<EvacMapping> m = evac_mapping_for(p, *plan);
            ASSERT_TRUE(m);
            const Floor& f = p.plan.floors[*plan->plan_floor];
            const Rect4 building = floor_on_sheet(f, *m);
            std::vector<Vec2> doors, stairs, exits, lights;
            // Openings are stored in floor coordinates and signs in sheet units, so the openings
            // are mapped first; otherwise the distances below would mix two scales.
            for (const Opening& o : f.openings) {
                if (o.kind == OpeningKind::Trap) stairs.push_back(m->apply(o.c));
                if (o.outer && (o.kind == OpeningKind::Deur || o.kind == OpeningKind::Poort)) doors.push_back(m->apply(o.c));
            }
            for (const EvacItem& it : plan->items) {
                if (it.kind == EvacKind::Nooduitgang) exits.push_back(it.pos);
                if (it.kind == EvacKind::Noodverlichting) lights.push_back(it.pos);
            }
            // An empty list gives false, so an exit sign on a floor without an outer door fails
            // instead of passing unnoticed.
            const auto near = [](Vec2 at, const std::vector<Vec2>& spots, float within) {
                return std::any_of(spots.begin(), spots.end(), [&](Vec2 s) { return distance(at, s) < within; });
            };
            for (const EvacItem& it : plan->items) {
                SCOPED_TRACE(evac_kind_label(it.kind) + " " + std::to_string(it.id));
                if (it.kind == EvacKind::Verzamelplaats) {
                    EXPECT_FALSE(inside(it.pos, building));
                    EXPECT_TRUE(inside(it.pos, {kEvacFrameX0, kEvacFrameY0, kEvacFrameX1, kEvacFrameY1}));
                } else {
                    EXPECT_TRUE(inside(it.pos, building));
                }
                if (it.kind == EvacKind::Nooduitgang) {
                    // The limits are 15 mm to a door and 20 mm to a light, measured on the sheet
                    // and not in the building.
                    EXPECT_TRUE(near(it.pos, doors, 150.0f));
                    EXPECT_TRUE(near(it.pos, lights, 200.0f));
                }
                if (it.kind == EvacKind::Brandblusser) {
                    // Either an exit sign or a stair will do, so a floor with only a stair can
                    // still hold an extinguisher, within 40 mm on the sheet.
                    std::vector<Vec2> ways_out = exits;
                    ways_out.insert(ways_out.end(), stairs.begin(), stairs.end());
                    EXPECT_TRUE(near(it.pos, ways_out, 400.0f));
                }
            }
        }
    }
}

TEST(ExampleData, HouseholdCarriesItsOwnUniqueLettersAndTheCafeFourteenReserves) {
    set_language("nl");
    const Project house = household_example();
    // Letters need to be unique per board only: the board id in the key lets two boards both use
    // A.
    std::set<std::pair<std::uint64_t, std::string>> letters;
    for (const Rcd& g : house.rcds) {
        if (g.breaker) {
            EXPECT_TRUE(letters.insert({g.board, g.letter}).second) << g.letter;
        }
        for (const Kring& k : g.kringen) {
            // A circuit without a protective device needs no letter and does not count towards the
            // total below.
            if (k.prot.kind == ProtectionKind::Geen) continue;
            // This reads the stored field, not the automatic letter, so the example itself has to
            // fill in a letter for each protected circuit.
            EXPECT_FALSE(k.letter.empty()) << k.name;
            EXPECT_TRUE(letters.insert({g.board, k.letter}).second) << k.letter;
        }
    }
    EXPECT_EQ(letters.size(), 41u);  // 40 circuits with a device and the REM head

    const Project cafe = cafe_example();
    int reserves = 0;
    for (const Rcd& g : cafe.rcds)
        for (const Kring& k : g.kringen) reserves += k.cable.kind == "Geen" ? 1 : 0;
    EXPECT_EQ(reserves, 14);
}

}  // namespace
}  // namespace vd
