/*
 * Checks the pixel size worked out for a logo and the Lanczos resampling of images.
 * logo_pixel_height turns points and a scale into pixels, and logo_pixel_width follows from the
 * source's proportions and that height. The resampler is tested by properties that hold whatever
 * the exact filter weights are, such as an even colour staying even.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "theme/resample.h"

namespace vd {
namespace {

RgbaImage solid(std::uint32_t w, std::uint32_t h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    RgbaImage image{w, h, {}};
    // Adds four bytes per pixel, so the buffer length matches w * h * 4, which the resampler
    // needs.
    for (std::uint32_t i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
    return image;
}

TEST(LogoPixelHeight, RoundsHalvesAwayAndNeverGoesBelowOne) {
    struct Case {
        float points;
        float scale;
        std::uint32_t pixels;
    };
    // 2.5 giving 3 rules out rounding halves to even, which would give 2.
    const Case cases[] = {{26.0f, 1.5f, 39}, {44.0f, 1.0f, 44}, {26.0f, 1.0f, 26}, {0.3f, 1.0f, 1},
                          {0.0f, 2.0f, 1},   {2.5f, 1.0f, 3},   {96.0f, 1.25f, 120}};
    for (const Case& c : cases) EXPECT_EQ(logo_pixel_height(c.points, c.scale), c.pixels) << c.points << " x " << c.scale;
    // Converting NaN or a too large float to an integer is undefined in C++, so both need a fixed
    // answer: 1 and the largest value.
    EXPECT_EQ(logo_pixel_height(std::numeric_limits<float>::quiet_NaN(), 1.0f), 1u);
    EXPECT_EQ(logo_pixel_height(1e20f, 1.0f), std::numeric_limits<std::uint32_t>::max());
}

TEST(LogoPixelWidth, KeepsTheProportions) {
    EXPECT_EQ(logo_pixel_width(400, 100, 26), 104u);
    EXPECT_EQ(logo_pixel_width(3, 1000, 10), 1u);  // never 0
    // A source height of 0 gives 1 instead of a division by zero.
    EXPECT_EQ(logo_pixel_width(10, 0, 10), 1u);
}

TEST(Resample, TheSameSizeIsACopy) {
    RgbaImage image = solid(3, 2, 1, 2, 3, 4);
    // One differing byte, the green of the second pixel, would spread or fade if the image went
    // through the filter.
    image.rgba[5] = 200;
    const RgbaImage out = resample_lanczos3(image, 3, 2);
    EXPECT_EQ(out.rgba, image.rgba);
}

TEST(Resample, AnEvenColourStaysEvenUpAndDown) {
    const RgbaImage image = solid(37, 23, 10, 120, 250, 255);
    // Covers shrinking, enlarging and a single pixel. Filter weights that do not add up to 1, for
    // instance at the borders, would shift the colour.
    for (const auto& [w, h] : {std::pair{10u, 7u}, std::pair{80u, 50u}, std::pair{1u, 1u}}) {
        const RgbaImage out = resample_lanczos3(image, w, h);
        ASSERT_EQ(out.width, w);
        ASSERT_EQ(out.height, h);
        ASSERT_EQ(out.rgba.size(), std::size_t{w} * h * 4);
        for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
            EXPECT_EQ(out.rgba[i], 10);
            EXPECT_EQ(out.rgba[i + 1], 120);
            EXPECT_EQ(out.rgba[i + 2], 250);
            EXPECT_EQ(out.rgba[i + 3], 255);
        }
    }
}

TEST(Resample, OvershootIsClampedAndEmptyInputGivesNothing) {
    // A hard black/white edge rings under Lanczos; the values stay in 0..255.
    RgbaImage image = solid(8, 1, 0, 0, 0, 255);
    // Only the red of the right half changes, so red holds the edge.
    for (std::size_t x = 4; x < 8; ++x) image.rgba[x * 4] = 255;
    const RgbaImage out = resample_lanczos3(image, 29, 1);
    ASSERT_EQ(out.rgba.size(), 29u * 4);
    EXPECT_EQ(out.rgba[0], 0);
    EXPECT_EQ(out.rgba[28 * 4], 255);
    EXPECT_TRUE(resample_lanczos3(RgbaImage{}, 4, 4).rgba.empty());
    EXPECT_TRUE(resample_lanczos3(image, 0, 4).rgba.empty());
    // Claims 4 x 4 pixels, 64 bytes, but holds 3; the result must be empty instead of a read past
    // the end.
    RgbaImage short_buffer{4, 4, {1, 2, 3}};
    EXPECT_TRUE(resample_lanczos3(short_buffer, 2, 2).rgba.empty());
}

}  // namespace
}  // namespace vd
