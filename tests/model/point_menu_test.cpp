/*
 * Pins the order of the point kinds in the menu table and counts, over that same table, how many
 * of them are offered with and without the household setting.
 */
#include "model/point_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vd {
namespace {

TEST(PointMenu, EveryKindOnceInTheMenuOrder) {
    // Repeats collapse in the set, so a kind listed twice in a table of kPointKindCount entries
    // would leave the set short.
    std::set<PointKind> seen(point_menu_order.begin(), point_menu_order.end());
    EXPECT_EQ(seen.size(), kPointKindCount);
    const std::array<PointKind, 6> start = {PointKind::Contactdoos, PointKind::ContactdoosWaterdicht,
                                            PointKind::ContactdoosUsb, PointKind::ContactdoosSchakelaar,
                                            PointKind::ContactdoosSchakelaar2p, PointKind::Lichtpunt};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), point_menu_order.begin()));
    EXPECT_EQ(point_menu_order[15], PointKind::Noodverlichting);
    EXPECT_EQ(point_menu_order[16], PointKind::LichtpuntNood);
    EXPECT_EQ(point_menu_order[17], PointKind::Schakelaar);
    EXPECT_EQ(point_menu_order.back(), PointKind::Toestel);
}

TEST(PointMenu, AHouseholdIsOfferedNoEmergencyLighting) {
    for (const bool household : {true, false}) {
        const auto offered = std::count_if(point_menu_order.begin(), point_menu_order.end(),
                                           [&](PointKind k) { return point_kind_offered(k, household); });
        // The difference of two is Noodverlichting and LichtpuntNood, checked by name below. A new
        // kind offered to both raises both numbers.
        EXPECT_EQ(offered, household ? 45 : 47);
    }
    EXPECT_FALSE(point_kind_offered(PointKind::Noodverlichting, true));
    EXPECT_FALSE(point_kind_offered(PointKind::LichtpuntNood, true));
}

}  // namespace
}  // namespace vd
