/*
 * Checks the way from the bytes of a picture to RGBA pixels of at most 2048 a side, and the aspect
 * ratio of a picture file. texture_size works out the limited size and picture_pixels decodes and
 * scales to it. image_file_aspect takes a path or a built-in reference.
 */
#include "theme/picture_pixels.h"

#include <gtest/gtest.h>

#include "draw/draw/test_pictures.h"

namespace vd {
namespace {

TEST(TextureSize, LargePicturesAreScaledToTheLimit) {
    struct Case {
        std::uint32_t w, h;
        PictureSize size;
    };
    // The longer side sets the scale and the other is cut down to a whole number: 100 * 2048 /
    // 5000 = 40.96 gives 40. A side that would become 0 stays 1, and small pictures are not
    // enlarged.
    const Case cases[] = {
        {4000, 3000, {2048, 1536}}, {100, 5000, {40, 2048}}, {2048, 2048, {2048, 2048}},
        {2049, 1, {2048, 1}},       {1, 9000, {1, 2048}},    {300, 200, {300, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(texture_size(c.w, c.h), c.size) << c.w << " x " << c.h;
}

TEST(PicturePixels, DecodesAndScalesDownATallPicture) {
    const auto image = picture_pixels(as_span(make_bmp24(100, 5000, false)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 40u);
    EXPECT_EQ(image->height, 2048u);
    EXPECT_EQ(image->rgba.size(), std::size_t{40} * 2048 * 4);
}

TEST(PicturePixels, SmallPicturesKeepTheirPixels) {
    const auto image = picture_pixels(as_span(make_bmp24(3, 2, false)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3u);
    EXPECT_EQ(image->height, 2u);
    // Pixel (x, y) of the test pattern is (10x, 20y, 30, 255).
    EXPECT_EQ(image->rgba[(1 * 3 + 2) * 4 + 0], 20);
    // The pixels are packed without the row padding a BMP has, so pixel (2, 1) starts at byte (1 *
    // 3 + 2) * 4 = 20.
    EXPECT_EQ(image->rgba[(1 * 3 + 2) * 4 + 1], 20);
    EXPECT_FALSE(picture_pixels(as_span(std::string("geen beeld"))));
}

TEST(ImageFileAspect, WidthOverHeight) {
    EXPECT_FLOAT_EQ(picture_aspect(400, 200), 2.0f);
    EXPECT_FLOAT_EQ(picture_aspect(7, 0), 7.0f);  // a height of 0 counts as 1
    const std::string path = test_tmp_path("breed.bmp");
    write_test_file(path, make_bmp24(30, 20, false));
    const auto aspect = image_file_aspect(path);
    ASSERT_TRUE(aspect);
    EXPECT_FLOAT_EQ(*aspect, 1.5f);
    EXPECT_FLOAT_EQ(*image_file_aspect("velduran-logo:velduran-logo-licht.png"), 1600.0f / 349.0f);
    // A missing file and an unknown built-in name both give an empty result, not a default ratio.
    EXPECT_FALSE(image_file_aspect(test_tmp_path("bestaat-niet.png")));
    EXPECT_FALSE(image_file_aspect("velduran-logo:geen-logo.png"));
}

}  // namespace
}  // namespace vd
