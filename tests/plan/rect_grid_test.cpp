// The overlap counts of the rectangle grid against a plain scan of every
// rectangle, on crowded, scattered and odd rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "plan/rect_grid.h"

namespace vd {
namespace {

std::size_t scan(const std::vector<Rect4>& rects, const Rect4& box) {
    std::size_t n = 0;
    for (const Rect4& r : rects) n += rects_overlap(box, r) ? 1 : 0;
    return n;
}

TEST(RectGrid, CountsAsAScanOfEveryRectangle) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Rect4> rects = {
        {-inf, 100, inf, 120},     // a strip across everything
        {500, 500, 400, 600},      // turned over along x
        {0, 0, nan, 50},           // overlaps nothing
        {-5000, -5000, -4000, -4000},  // far outside the area
        {2900, 2000, 9000, 9000},  // beyond the far corner
        {64, 64, 128, 128},        // exactly on cell edges
        {1000, 1000, 1000, 1000},  // empty
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-300.0f, 3300.0f);
    std::uniform_real_distribution<float> size(0.0f, 400.0f);
    for (int i = 0; i < 400; ++i) {
        const float x = at(random), y = at(random);
        rects.push_back({x, y, x + size(random), y + size(random)});
    }
    for (int i = 0; i < 200; ++i) rects.push_back({1400, 1000, 1460, 1030});  // stacked, as copied points are

    RectGrid grid(Rect4{0, 0, 2970, 2100});
    for (const Rect4& r : rects) grid.add(r);

    std::vector<Rect4> boxes = {
        {1390, 990, 1470, 1040}, {-inf, -inf, inf, inf}, {nan, 0, 10, 10}, {450, 550, 460, 560},
        {128, 128, 200, 200},    {-6000, -6000, 0, 0},   {3000, 2100, 3100, 2200}, {600, 0, 500, 2000},
    };
    for (int i = 0; i < 500; ++i) {
        const float x = at(random), y = at(random);
        boxes.push_back({x, y, x + size(random) / 2, y + size(random) / 4});
    }
    for (const Rect4& box : boxes) {
        const std::size_t all = scan(rects, box);
        ASSERT_EQ(grid.count_overlaps(box), all) << box[0] << ' ' << box[1] << ' ' << box[2] << ' ' << box[3];
        // With a limit the count is exact below it and at least the limit otherwise.
        for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{3}, all, all + 1}) {
            const std::size_t limited = grid.count_overlaps(box, limit);
            if (all < limit) {
                EXPECT_EQ(limited, all);
            } else {
                EXPECT_GE(limited, limit);
            }
        }
    }
}

TEST(RectGrid, AnAreaThatIsNoAreaStillCounts) {
    for (const Rect4& area : {Rect4{0, 0, 0, 0}, Rect4{10, 10, 0, 0},
                              Rect4{0, 0, std::numeric_limits<float>::infinity(), 10}}) {
        RectGrid grid(area);
        grid.add({0, 0, 10, 10});
        grid.add({5, 5, 20, 20});
        EXPECT_EQ(grid.count_overlaps({6, 6, 8, 8}), 2u);
        EXPECT_EQ(grid.count_overlaps({11, 11, 12, 12}), 1u);
        EXPECT_EQ(grid.count_overlaps({30, 30, 40, 40}), 0u);
    }
}

}  // namespace
}  // namespace vd
