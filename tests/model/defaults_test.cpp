/*
 * Checks the calendar date made from a tick count and the values that new projects and circuits
 * start with. A new circuit depends on its project in two ways: it takes its id from the project's
 * counter, which it advances, and its cable and breaker defaults from the household flag. Defaults
 * are fixed at creation, so changing the flag affects later circuits only.
 */
#include "model/defaults.h"

#include <gtest/gtest.h>

#include "model/letters.h"

namespace vd {
namespace {

// 100 ns ticks since 1601-01-01 of a UTC day since 1970-01-01.
std::uint64_t ticks_of_day(std::uint64_t days) {
    // The first number is the tick count of 1970-01-01. The added 12 hours put the moment at noon,
    // well away from the day boundaries on either side.
    return 116'444'736'000'000'000ull + days * 86'400ull * 10'000'000ull + 12ull * 3600 * 10'000'000ull;
}

// Ticks before 1970 give the first day of 1970, where an unsigned subtraction would wrap to a huge
// date. The other days test a leap day and both sides of a year's end. Today's text depends on the
// clock, so only its length can be checked.
TEST(TodayText, DatesFromTicks) {
    EXPECT_EQ(date_text_from_ticks(0), "01-01-1970");
    EXPECT_EQ(date_text_from_ticks(116'444'735'999'999'999ull), "01-01-1970");
    EXPECT_EQ(date_text_from_ticks(ticks_of_day(19'782)), "29-02-2024");
    EXPECT_EQ(date_text_from_ticks(ticks_of_day(20'453)), "31-12-2025");
    EXPECT_EQ(date_text_from_ticks(ticks_of_day(20'454)), "01-01-2026");
    EXPECT_EQ(today_text().size(), 10u);
}

TEST(NewProject, StartingValues) {
    const Project p = new_project();
    EXPECT_TRUE(p.rcds.empty());
    EXPECT_TRUE(p.loose.empty());
    // The counter starts at 1, so the first item added to a new project gets id 1.
    EXPECT_EQ(p.next_id, 1u);
    EXPECT_EQ(p.info.name, "Nieuwe installatie");
    EXPECT_EQ(p.info.build_year, 2000u);
    EXPECT_TRUE(p.info.household);
    EXPECT_EQ(p.supply.net, NetKind::N2x230);
    EXPECT_EQ(p.supply.main_prot.amps, 40u);
    EXPECT_EQ(p.supply.main_prot.ka, 10.0f);
    EXPECT_EQ(p.supply.main_rcd_ma, 300u);
    EXPECT_EQ(p.supply.board_name, "Hoofdbord");
    EXPECT_EQ(p.supply.simultaneity, 0.5f);
    EXPECT_EQ(p.supply.feed_laying, Laying::InBuisInWand);
    ASSERT_EQ(p.plan.floors.size(), 1u);
    EXPECT_EQ(p.plan.floors[0].name, "Gelijkvloers");
    EXPECT_EQ(p.plan.scale, 50u);
    EXPECT_TRUE(p.plan.abs_sizes);
    EXPECT_EQ(p.evac.title, "Evacuatieplan");
    EXPECT_TRUE(p.evac.items.empty());
    EXPECT_FALSE(p.example.has_value());
    EXPECT_EQ(cable_kind_default(), "XVB");
}

// Both calls change the project: they hand out 7 and 8 and leave the counter at 9.
TEST(NewKring, IdsAndHouseholdDefaults) {
    Project p = new_project();
    p.next_id = 7;
    const Kring a = new_kring(p, "Keuken");
    const Kring b = new_kring(p, "");
    EXPECT_EQ(a.id, 7u);
    EXPECT_EQ(b.id, 8u);
    EXPECT_EQ(p.next_id, 9u);
    EXPECT_EQ(a.name, "Keuken");
    EXPECT_EQ(a.cable.kind, "VOB");
    EXPECT_EQ(a.cable.fire, "Eca");
    EXPECT_EQ(a.cable.laying, Laying::InBuisInWand);
    EXPECT_EQ(a.prot.ka, 3.0f);
    EXPECT_EQ(a.prot.amps, 20u);

    // Without the household flag the cable kind, its fire class, the laying and the breaker's kA
    // change together. Circuit a was made earlier and keeps its "VOB".
    p.info.household = false;
    const Kring c = new_kring(p, "");
    EXPECT_EQ(c.cable.kind, "XVB");
    EXPECT_EQ(c.cable.fire, "Cca");
    EXPECT_EQ(c.cable.laying, Laying::OpWand);
    EXPECT_EQ(c.prot.ka, 6.0f);
    EXPECT_EQ(a.cable.kind, "VOB");
}

}  // namespace
}  // namespace vd
