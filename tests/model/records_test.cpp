/*
 * Pins down the basic rules of the project model: a copied project shares nothing with its source,
 * enum names and codes agree with their tables, id counters are lifted over the ids in use, and
 * stray NaN or infinite floats are replaced. The project tests build a small Project, partly
 * through the fixtures, call a model function on it and read the fields back. raise_next_ids and
 * clear_non_finite repair the project in place, so they are called again to show that a second
 * pass finds nothing left to do. The enum and text tests call plain functions with fixed input and
 * need no project.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/enums.h"
#include "model/finite.h"
#include "model/ids.h"
#include "model/model_fixtures.h"
#include "model/project.h"
#include "model/text_util.h"

namespace vd {
namespace {

TEST(Records, CopyIsIndependentDeepValue) {
    Project a = test::project_with({test::group(1, {test::kring(2, {test::point(3, PointKind::Lichtpunt)})})});
    a.rcds[0].kringen[0].points[0].place = Place{0, {10, 20}, 0, 1};
    a.plan.floors.push_back(Floor{});
    a.prices["Kabel"] = {1.0f, 2.0f};
    a.example = ExampleMark{"n", "s", "c"};
    Project b = a;
    EXPECT_EQ(a, b);
    // Each write goes through a different kind of holder: a place inside nested vectors, a vector
    // in a point, a vector in a floor, a keyed price and the example mark. If one of them were
    // shared between copies, its check on a below would fail.
    b.rcds[0].kringen[0].points[0].place->pos.x = 99;
    b.rcds[0].kringen[0].points[0].drives.push_back(7);
    b.plan.floors[0].rooms.push_back(Room{});
    b.prices["Kabel"].placed = 5;
    b.example->name = "x";
    EXPECT_EQ(a.rcds[0].kringen[0].points[0].place->pos.x, 10.0f);
    EXPECT_TRUE(a.rcds[0].kringen[0].points[0].drives.empty());
    EXPECT_TRUE(a.plan.floors[0].rooms.empty());
    EXPECT_EQ(a.prices["Kabel"].placed, 1.0f);
    EXPECT_EQ(a.example->name, "n");
}

TEST(Records, ChecklistEntriesBeyondTheListAreUnticked) {
    Project p;
    // Index 1 lies inside the two-entry list and is unticked, while 11 lies past its end, so
    // check_done has to compare with the size before it reads.
    p.checks_done.assign(2, false);
    p.checks_done.front() = true;
    EXPECT_TRUE(check_done(p, 0));
    EXPECT_FALSE(check_done(p, 1));
    EXPECT_FALSE(check_done(p, 11));
}

TEST(Enums, NameTablesRoundTripInOrder) {
    // Goes from table position to name to value and back. The value must equal the position, so
    // the enumerators have to count up from 0 without gaps in table order. The ASSERT guards the
    // dereference and leaves only this lambda, so the remaining tables are still checked.
    const auto check = [](auto names, auto name_of, auto from_name) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto v = from_name(names[i]);
            ASSERT_TRUE(v.has_value()) << names[i];
            EXPECT_EQ(static_cast<std::size_t>(*v), i);
            EXPECT_EQ(name_of(*v), names[i]);
        }
    };
    check(net_kind_variant_names(), net_kind_variant_name, net_kind_from_name);
    check(phase_variant_names(), phase_variant_name, phase_from_name);
    check(protection_kind_variant_names(), protection_kind_variant_name, protection_kind_from_name);
    check(curve_variant_names(), curve_variant_name, curve_from_name);
    check(rcd_type_variant_names(), rcd_type_variant_name, rcd_type_from_name);
    check(laying_variant_names(), laying_variant_name, laying_from_name);
    check(point_kind_variant_names(), point_kind_variant_name, point_kind_from_name);
    check(mark_kind_variant_names(), mark_kind_variant_name, mark_kind_from_name);
    check(opening_kind_variant_names(), opening_kind_variant_name, opening_kind_from_name);
    check(evac_kind_variant_names(), evac_kind_variant_name, evac_kind_from_name);
    // The loop above cannot notice an entry missing from both table and lookup; these fixed sizes
    // can.
    EXPECT_EQ(point_kind_variant_names().size(), 47u);
    EXPECT_EQ(point_kind_variant_name(PointKind::Toestel), "Toestel");
    EXPECT_EQ(evac_kind_variant_names().size(), 12u);
}

TEST(Enums, LookupIsExact) {
    EXPECT_EQ(phase_from_name("Drie"), Phase::Drie);
    EXPECT_FALSE(phase_from_name("drie"));
    EXPECT_FALSE(phase_from_name("Drie "));
    // One name is the start of the other, so a lookup that stopped at a matching prefix would mix
    // them up.
    EXPECT_EQ(laying_from_name("Ondergronds"), Laying::Ondergronds);
    EXPECT_EQ(laying_from_name("OndergrondsInBuis"), Laying::OndergrondsInBuis);
    EXPECT_EQ(curve_from_name("MA"), Curve::MA);
    EXPECT_FALSE(curve_from_name("ma"));
    // With 47 kinds the codes run from 0 to 46, so 47 is the first one without a kind.
    EXPECT_FALSE(point_kind_from_code(47));
    EXPECT_EQ(rcd_type_text(RcdType::Ac), "AC");
    EXPECT_EQ(rcd_type_variant_name(RcdType::Ac), "Ac");
}

TEST(Enums, KindSets) {
    // Each predicate adds 1 for every kind it accepts, so a kind that joins or leaves a set shifts
    // its total. Trading one kind for another would keep the total.
    int sockets = 0, lights = 0, controls = 0, switchable = 0;
    for (std::uint32_t c = 0; c < kPointKindCount; ++c) {
        const PointKind k = *point_kind_from_code(c);
        sockets += is_socket_kind(k);
        lights += is_lighting_kind(k);
        controls += is_control_kind(k);
        switchable += is_switchable_kind(k);
    }
    EXPECT_EQ(sockets, 5);
    EXPECT_EQ(lights, 12);
    EXPECT_EQ(controls, 8);
    EXPECT_EQ(switchable, 18);
    EXPECT_TRUE(is_switchable_kind(PointKind::Verwarming));
    EXPECT_FALSE(is_switchable_kind(PointKind::Domotica));
}

// Projects taken over from files may carry a counter at or below an id in
// use; a new record would then share an id with an old one.
TEST(Ids, RaiseNextIdsAboveEveryIdInUse) {
    // The project counter covers groups, circuits, points, loose points and boards: the highest of
    // 4, 9, 17, 40 and 12 is 40, hence 41. The plan and each evacuation plan count for themselves:
    // wall 8 gives 9, and item 6 with a counter of 6 gives 7, because an equal counter is already
    // too low. A counter of 0 without items becomes 1.
    Project p = test::project_with({test::group(4, {test::kring(9, {test::point(17, PointKind::Lichtpunt)})})});
    p.next_id = 5;
    p.loose.push_back(test::point(40, PointKind::Contactdoos));
    p.boards.push_back(SubBoard{12, "Garage", ""});
    Floor f;
    f.walls.push_back(Wall{8, {}, {}});
    p.plan.floors.push_back(f);
    p.plan.next_id = 3;
    p.evac.items.push_back(EvacItem{6, EvacKind::Hier, {}, 0, ""});
    p.evac.next_id = 6;
    p.evac_others.push_back(Evac{});
    p.evac_others[0].next_id = 0;

    EXPECT_TRUE(raise_next_ids(p));
    EXPECT_EQ(p.next_id, 41u);
    EXPECT_EQ(p.plan.next_id, 9u);
    EXPECT_EQ(p.evac.next_id, 7u);
    EXPECT_EQ(p.evac_others[0].next_id, 1u);
    EXPECT_FALSE(raise_next_ids(p));

    // A counter already above stays.
    p.next_id = 100;
    // The counter is only raised, never pulled back to 41.
    EXPECT_FALSE(raise_next_ids(p));
    EXPECT_EQ(p.next_id, 100u);
}

TEST(Ids, TakeIdNeverHandsOutZeroOrWraps) {
    // A zero counter is treated as 1, so 1 is handed out and 2 is stored.
    std::uint64_t c = 0;
    EXPECT_EQ(take_id(c), 1u);
    EXPECT_EQ(c, 2u);
    Project p;
    // One above the largest 64-bit value would wrap to 0, so the counter stops at the maximum.
    p.loose.push_back(test::point(std::numeric_limits<std::uint64_t>::max(), PointKind::Bel));
    raise_next_ids(p);
    EXPECT_EQ(p.next_id, std::numeric_limits<std::uint64_t>::max());
}

TEST(Finite, NonFiniteValuesAreCleared) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Project p = test::project_with({test::group(1, {test::kring(2, {test::point(3, PointKind::Oven, inf)}, 16, nan)})});
    p.supply.simultaneity = nan;
    p.plan.sym_size = -inf;
    Floor f;
    f.bg_aspect = nan;
    f.walls.push_back(Wall{1, {nan, 0}, {0, inf}});
    p.plan.floors.push_back(f);
    p.evac.zoom = inf;
    // Floats are counted, not records: power, section, simultaneity, symbol size, aspect and zoom
    // make six, and the one wall adds two.
    EXPECT_EQ(clear_non_finite(p), 8u);
    // The replacement depends on the field: power and section fall back to 0, the others to a
    // value that is not zero.
    EXPECT_EQ(p.supply.simultaneity, 0.5f);
    EXPECT_EQ(p.plan.sym_size, 1.0f);
    EXPECT_EQ(p.plan.floors[0].bg_aspect, 1.414f);
    EXPECT_EQ(p.rcds[0].kringen[0].cable.section, 0.0f);
    EXPECT_EQ(p.rcds[0].kringen[0].points[0].power_w, 0.0f);
    EXPECT_EQ(p.evac.zoom, 1.0f);
    EXPECT_EQ(clear_non_finite(p), 0u);
}

TEST(TextUtil, TrimAndCharacters) {
    EXPECT_EQ(trim_ws("\xC2\xA0 Keuken\t\xE3\x80\x80"), "Keuken");  // no-break and ideographic spaces
    EXPECT_EQ(trim_ws(" \xC3\xA9 "), "\xC3\xA9");
    EXPECT_EQ(trim_ws("\xFF x \xC2"), "\xFF x \xC2");  // malformed bytes are no white space
    EXPECT_EQ(trim_ws("   "), "");
    // The limit counts characters, not bytes: the three kept here take 2 + 1 + 2 = 5 bytes.
    EXPECT_EQ(first_chars("\xC3\xA9t\xC3\xA9s", 3), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(first_chars("ab", 4), "ab");
    EXPECT_TRUE(is_geen(" GeEn\n"));
    EXPECT_FALSE(is_geen("geen kabel"));
    // The literals are split because C and c are hex digits and would otherwise be read as part of
    // the escape before them.
    EXPECT_EQ(to_lower_full("\xC3\x89" "CLAIRAGE"), "\xC3\xA9" "clairage");
}

}  // namespace
}  // namespace vd
