/*
 * Checks how pictures are found, read, decoded and shrunk, and how the SVG logo is parsed into
 * shapes. A source is either a file path or a reference with the prefix "velduran-logo:" that
 * leads to bytes built into the program. Those bytes go through a check of the header size before
 * they are decoded to four bytes per pixel. Small BMP and TIFF files are made in memory, so the
 * expected pixels are known exactly.
 */
#include "draw/picture.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "draw/images.h"
#include "draw/logo_svg.h"
#include "draw/test_pictures.h"

namespace vd {
namespace {

TEST(Picture, EmbeddedImagesByNameAndReference) {
    struct Case {
        const char* name;
        std::uint32_t w, h;
    };
    for (const Case& c : {Case{"velduran-logo-licht.png", 1600, 349},
                          Case{"velduran-logo-donker.png", 1600, 349},
                          Case{"velduran-logo-gestapeld-licht.png", 800, 460},
                          Case{"velduran-app-icoon-256.png", 256, 256}}) {
        const auto bare = embedded_image(c.name);
        ASSERT_FALSE(bare.empty()) << c.name;
        const auto ref = embedded_image(std::string("velduran-logo:") + c.name);
        // Equal pointers show that the bare name and the reference lead to the same stored bytes,
        // not to a copy.
        EXPECT_EQ(bare.data(), ref.data());
        EXPECT_EQ(read_image_size(std::string("velduran-logo:") + c.name), (PictureSize{c.w, c.h}));
        const auto pic = decode_picture(bare);
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->rgba.size(), std::size_t{c.w} * c.h * 4);
    }
    // Names are matched with regard to case, and the prefix without a name finds nothing.
    EXPECT_TRUE(embedded_image("Velduran-logo-licht.png").empty());
    EXPECT_TRUE(embedded_image("velduran-logo:").empty());
}

TEST(Picture, LogoReferenceReading) {
    const ReadResult missing = read_bytes_or_logo("velduran-logo:geen-logo.png");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error.kind, ReadErrorKind::NotFound);
    // The message holds the name without the prefix, so it can be shown as a file name.
    EXPECT_EQ(missing.error.message, "geen-logo.png");
    // Without the colon it is an ordinary (here: missing) file name.
    EXPECT_EQ(read_bytes_or_logo("velduran-logo").error.kind, ReadErrorKind::NotFound);
    // Whether this file exists or not, it is no picture, so no size may come back.
    EXPECT_FALSE(read_image_size("/etc/hostname"));
}

TEST(Picture, FilesMustBeRegularAndSmallEnough) {
    // /dev/zero never ends, so the kind of file has to be checked before reading starts. A folder
    // is refused in the same way.
    EXPECT_EQ(read_bytes_or_logo("/dev/zero").error.kind, ReadErrorKind::NotAFile);
    EXPECT_EQ(read_bytes_or_logo("/tmp").error.kind, ReadErrorKind::NotAFile);
    const std::string path = test_tmp_path("big.bin");
    write_test_file(path, std::string(2000, 'x'));
    // The limit is inclusive: 2000 bytes are too many for 1000 but still fit a limit of 2000.
    EXPECT_EQ(read_bytes_or_logo(path, 1000).error.kind, ReadErrorKind::TooLarge);
    EXPECT_TRUE(read_bytes_or_logo(path, 2000));
}

TEST(Picture, FormatsDecodeToTheSamePixels) {
    const Picture bmp24 = *decode_bmp(as_span(make_bmp24(3, 2, false)));
    EXPECT_EQ(bmp24.width, 3u);
    EXPECT_EQ(bmp24.height, 2u);
    // Pixel (x, y) of the test pattern is (10x, 20y, 30, 255).
    for (std::uint32_t y = 0; y < 2; ++y)
        for (std::uint32_t x = 0; x < 3; ++x) {
            // Rows follow each other without padding, four bytes per pixel. Pixel (2, 1) starts at
            // (1 * 3 + 2) * 4 = 20 and holds 20, 20, 30, 255.
            const std::uint8_t* p = &bmp24.rgba[(y * 3 + x) * 4];
            EXPECT_EQ(p[0], 10 * x);
            EXPECT_EQ(p[1], 20 * y);
            EXPECT_EQ(p[2], 30);
            EXPECT_EQ(p[3], 255);
        }
    // BMP rows may be stored from the bottom up or from the top down; both must decode to the same
    // order.
    EXPECT_EQ(decode_bmp(as_span(make_bmp24(3, 2, true)))->rgba, bmp24.rgba);  // top-down rows
    const auto tiff = decode_picture(as_span(make_tiff_rgb(3, 2)));
    ASSERT_TRUE(tiff);
    EXPECT_EQ(tiff->rgba, bmp24.rgba);
    EXPECT_EQ(picture_header_size(as_span(make_tiff_rgb(3, 2))), (PictureSize{3, 2}));
}

TEST(Picture, HugeOrDamagedHeadersAreRefusedBeforeDecoding) {
    // A BMP header claiming 30000 x 30000 pixels, with no pixel data.
    std::string bmp = make_bmp24(1, 1, false);
    // Offsets 18 and 22 hold the width and height in a BMP header. The header alone still gives a
    // size, but decoding must stop there: 30000 * 30000 * 4 bytes would be 3.6 GB.
    put_le32(bmp, 18, 30000);
    put_le32(bmp, 22, 30000);
    EXPECT_EQ(picture_header_size(as_span(bmp)), (PictureSize{30000, 30000}));
    EXPECT_FALSE(decode_picture(as_span(bmp)));
    // A PNG signature with a huge IHDR.
    std::string png(reinterpret_cast<const char*>(embedded_image("velduran-app-icoon-256.png").data()),
                    100);
    // Byte 16 is the highest byte of the PNG width, after 8 bytes of signature, 4 of length and 4
    // of chunk type. The width of 256 thus becomes more than two thousand million.
    png[16] = 0x7F;
    EXPECT_FALSE(decode_picture(as_span(png)));
    // Truncated files of every format give nothing rather than a crash.
    const auto icon = embedded_image("velduran-app-icoon-256.png");
    // The cuts fall at nothing, at the bare signature and further on in the file. first() may not
    // be asked for more than the span holds, hence the min.
    for (std::size_t n : {0u, 8u, 30u, 200u})
        EXPECT_FALSE(decode_picture(icon.first(std::min(n, icon.size()))));
    const std::string tiff = make_tiff_rgb(3, 2);
    EXPECT_FALSE(decode_picture(as_span(tiff.substr(0, 20))));
    EXPECT_FALSE(decode_picture(as_span(std::string("BM") + std::string(10, '\0'))));
    EXPECT_FALSE(decode_picture(as_span(std::string("not a picture"))));
}

TEST(Picture, ShrinkAndFlattenOnWhite) {
    Picture pic{4000, 2000, std::vector<std::uint8_t>(std::size_t{4000} * 2000 * 4, 0)};
    // 1600 is the limit for the longest side, and the other side keeps the ratio: 2000 * 1600 /
    // 4000 = 800.
    const Picture small = shrink_picture(pic, 1600);
    EXPECT_EQ(small.width, 1600u);
    EXPECT_EQ(small.height, 800u);
    Picture thin{5000, 1, std::vector<std::uint8_t>(5000 * 4, 200)};
    // Scaling gives 1 * 1600 / 5000 = 0.32, which must not become a height of zero, so at least
    // one row stays.
    EXPECT_EQ(shrink_picture(thin, 1600).height, 1u);

    // Fully transparent black becomes white once laid on white.
    Picture clear{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)};
    const auto jpeg = encode_jpeg_on_white(clear, 90);
    ASSERT_TRUE(jpeg);
    const auto back = decode_picture(as_span(*jpeg));
    ASSERT_TRUE(back);
    // JPEG loses some precision, so nearly white is accepted instead of exactly 255.
    EXPECT_GE(back->rgba[0], 250);
}

TEST(LogoSvg, PathData) {
    using V = Vec2;
    // Lower-case commands are relative: h5 goes from x = 10 to 15, and v-5 from y = 10 to 5.
    EXPECT_EQ(svg_path_ops("M10 10h5v-5z"),
              (std::vector<PathOp>{PathMoveTo{V{10, 10}}, PathLineTo{V{15, 10}},
                                   PathLineTo{V{15, 5}}, PathClose{}}));
    // Extra pairs after a move are lines, relative here as well: (1, 1) plus (2, 2) is (3, 3).
    EXPECT_EQ(svg_path_ops("m1 1 2 2"), (std::vector<PathOp>{PathMoveTo{V{1, 1}}, PathLineTo{V{3, 3}}}));
    EXPECT_EQ(svg_path_ops("M1-2"), (std::vector<PathOp>{PathMoveTo{V{1, -2}}}));
    EXPECT_EQ(svg_path_ops("M1e-2 3"), (std::vector<PathOp>{PathMoveTo{V{0.01f, 3}}}));
    // Numbers need no space between them: a second point starts a new one, so "1.5.5" is 1.5 and
    // 0.5. The L without numbers adds nothing.
    EXPECT_EQ(svg_path_ops("M1.5.5L"), (std::vector<PathOp>{PathMoveTo{V{1.5f, 0.5f}}}));
    // A curve missing a number ends the path; what came before stays.
    EXPECT_EQ(svg_path_ops("M0 0L1 1C1 2 3 4 5Z"),
              (std::vector<PathOp>{PathMoveTo{V{0, 0}}, PathLineTo{V{1, 1}}}));
}

TEST(LogoSvg, Attributes) {
    EXPECT_EQ(svg_attr("circle cx=\"4\" r=\"6\"", "r"), "6");
    EXPECT_FALSE(svg_attr("path stroke-width=\"5\"", "r"));
    // The whole name must match: the d at the end of "cd" does not count. A value without its
    // closing quote is refused too.
    EXPECT_FALSE(svg_attr("path cd=\"1\"", "d"));
    EXPECT_FALSE(svg_attr("path d=\"M1 1", "d"));
    // The view box lacks its fourth number, so the width falls back to 331. With fill="none" a
    // path becomes a stroke of default width 1, and without a fill attribute it is filled.
    const LogoShapes s = parse_svg_logo(
        "<svg viewBox=\"0 0 10\"><path d=\"M0 0L1 1\" fill=\"none\"/><path d=\"M0 0\"/></svg>");
    EXPECT_EQ(s.view_w, 331);
    ASSERT_EQ(s.items.size(), 2u);
    EXPECT_EQ(std::get<LogoStroke>(s.items[0]).width, 1.0f);
    EXPECT_TRUE(std::holds_alternative<LogoFill>(s.items[1]));
}

TEST(LogoSvg, BuiltInLogoStructure) {
    const LogoShapes& s = svg_logo_shapes();
    EXPECT_EQ(s.view_w, 331);
    EXPECT_EQ(s.view_h, 72);
    ASSERT_EQ(s.items.size(), 7u);
    // The order matters because later shapes are drawn over earlier ones: four strokes, then two
    // circles and a fill.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::holds_alternative<LogoStroke>(s.items[i])) << i;
    EXPECT_EQ(std::get<LogoStroke>(s.items[0]).width, 5.0f);
    EXPECT_EQ(std::get<LogoStroke>(s.items[1]).width, 9.0f);
    EXPECT_EQ(std::get<LogoCircle>(s.items[4]).r, 6.0f);
    EXPECT_TRUE(std::holds_alternative<LogoCircle>(s.items[5]));
    EXPECT_TRUE(std::holds_alternative<LogoFill>(s.items[6]));
}

TEST(Logo, PushLogo) {
    Sheet sheet;
    push_logo(sheet, {100, 50}, 44);
    const auto& im = std::get<ShapeImage>(sheet.shapes.back());
    // The width follows the PNG's ratio: 44 * 1600 / 349 = 201.719. The given point is the top
    // left corner, so the centre lies at 100 + 100.86 and 50 + 22.
    EXPECT_NEAR(im.w, 201.71919, 1e-3);
    EXPECT_NEAR(im.cx, 200.8596, 1e-3);
    EXPECT_EQ(im.cy, 72);
    EXPECT_EQ(im.source, "velduran-logo:velduran-logo-licht.png");
}

}  // namespace
}  // namespace vd
