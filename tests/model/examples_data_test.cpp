// The built-in examples as data: what the generator must keep true so that
// an opened example shows no avoidable faults (broken control links,
// openings off the walls, points off the plan, doubled letters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "lang/language_files.h"
#include "model/examples.h"
#include "model/lookup.h"

namespace vd {
namespace {

struct ExampleCase {
    const char* name;
    Project (*load)();
};

const ExampleCase kExamples[] = {{"household", household_example}, {"cafe", cafe_example}};

float distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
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
                        const Point* module = find_point(p, *pt.domo);
                        ASSERT_NE(module, nullptr) << pt.id;
                        EXPECT_EQ(module->kind, PointKind::Domotica) << pt.id;
                    }
                    for (const std::uint64_t d : pt.drives) {
                        const Point* target = find_point(p, d);
                        ASSERT_NE(target, nullptr) << pt.id << " -> " << d;
                        EXPECT_TRUE(is_switchable_kind(target->kind)) << pt.id << " -> " << d;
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
                if (o.kind == OpeningKind::Trap) continue;
                float best = 1e9f;
                for (const Wall& w : f.walls) best = std::min(best, distance_to_segment(o.c, w.a, w.b));
                EXPECT_LT(best, 1.0f) << f.name << " opening " << o.id;
            }
        }
        std::set<std::pair<std::uint64_t, std::pair<float, float>>> seen;
        for (const Rcd& g : p.rcds)
            for (const Kring& k : g.kringen)
                for (const Point& pt : k.points) {
                    ASSERT_TRUE(pt.place.has_value()) << pt.id;
                    ASSERT_LT(pt.place->floor, p.plan.floors.size()) << pt.id;
                    const Floor& f = p.plan.floors[pt.place->floor];
                    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                    for (const Wall& w : f.walls) {
                        x0 = std::min({x0, w.a.x, w.b.x});
                        y0 = std::min({y0, w.a.y, w.b.y});
                        x1 = std::max({x1, w.a.x, w.b.x});
                        y1 = std::max({y1, w.a.y, w.b.y});
                    }
                    const Vec2 at = pt.place->pos;
                    EXPECT_TRUE(at.x > x0 && at.x < x1 && at.y > y0 && at.y < y1) << pt.id;
                    EXPECT_TRUE(seen.insert({pt.place->floor, {at.x, at.y}}).second) << "two points at one spot: " << pt.id;
                }
    }
}

TEST(ExampleData, HouseholdCarriesItsOwnUniqueLettersAndTheCafeFourteenReserves) {
    set_language("nl");
    const Project house = household_example();
    std::set<std::pair<std::uint64_t, std::string>> letters;
    for (const Rcd& g : house.rcds) {
        if (g.breaker) {
            EXPECT_TRUE(letters.insert({g.board, g.letter}).second) << g.letter;
        }
        for (const Kring& k : g.kringen) {
            if (k.prot.kind == ProtectionKind::Geen) continue;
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
