/*
 * Tests the path from a logo name to a texture: a loader decodes the picture, an uploader turns it
 * into a texture, and the cache keeps the result per name and pixel height. Fake services count
 * their calls, which shows what was cached and what was tried again. The last test decodes the
 * embedded pictures with the real loader.
 */
#include <gtest/gtest.h>

#include "theme/logo_source.h"
#include "theme/logo_texture.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// Shared by the tests and never reset. Later tests compare with a count taken at their start; the
// first one expects exact upload counts, so it must run before other uploads.
int g_loads = 0;
int g_uploads = 0;
std::string g_last_name;

std::optional<RgbaImage> load(std::string_view name) {
    ++g_loads;
    if (name != "velduran-logo-licht.png") return std::nullopt;
    // Four times as wide as high, so a logo 26 pixels high comes out 26 * 200 / 50 = 104 wide.
    RgbaImage image{200, 50, std::vector<std::uint8_t>(200 * 50 * 4, 255)};
    return image;
}

ImTextureID upload(const RgbaImage&, const std::string& name) {
    ++g_uploads;
    g_last_name = name;
    // The address of a static is a handle that is not null and stays valid; the handle is never
    // drawn from here.
    static int handle = 0;
    return &handle;
}

TEST(LogoTexture, OneTexturePerNameAndPixelHeight) {
    LogoCache cache;
    const LogoServices services{&load, &upload};
    const auto a = logo_entry(cache, "velduran-logo-licht.png", 26, services);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->height, 26u);
    EXPECT_EQ(a->width, 104u);
    EXPECT_EQ(g_last_name, "velduran-logo/velduran-logo-licht.png/26");
    logo_entry(cache, "velduran-logo-licht.png", 26, services);
    EXPECT_EQ(g_uploads, 1);
    logo_entry(cache, "velduran-logo-licht.png", 44, services);
    EXPECT_EQ(g_uploads, 2);
    EXPECT_EQ(cache.entries.size(), 2u);
}

TEST(LogoTexture, AMissingPictureShowsAnEmptySquareAndIsTriedAgain) {
    test::UiHarness ui;
    const LogoServices services{&load, &upload};
    const int loads = g_loads;
    kit::Response r;
    // Two frames give two loads: a name that fails to load is not remembered, and the cache stays
    // empty.
    ui.frames(2, [&] { r = logo_texture("bestaat-niet.png", 30.0f, services); });
    EXPECT_EQ(r.width(), 30.0f);
    EXPECT_EQ(r.height(), 30.0f);
    EXPECT_EQ(g_loads, loads + 2);
    EXPECT_TRUE(logo_cache().entries.empty());
    ui.frame([&] { r = logo_texture("velduran-logo-licht.png", 26.0f, services); });
    EXPECT_EQ(r.height(), 26.0f);
    EXPECT_EQ(r.width(), 104.0f);
}

ImTextureID failing_upload(const RgbaImage&, const std::string&) {
    ++g_uploads;
    return nullptr;
}

TEST(LogoTexture, AFailedUploadIsTriedAgainWithoutDecodingAgain) {
    LogoCache cache;
    const int loads = g_loads;
    const int uploads = g_uploads;
    for (int frame = 0; frame < 3; ++frame) {
        // The decoded picture is kept in cache.waiting after a failed upload, so three frames cost
        // one load and three uploads.
        EXPECT_FALSE(logo_entry(cache, "velduran-logo-licht.png", 26, LogoServices{&load, &failing_upload}));
    }
    EXPECT_EQ(g_loads, loads + 1);
    EXPECT_EQ(g_uploads, uploads + 3);
    ASSERT_TRUE(logo_entry(cache, "velduran-logo-licht.png", 26, LogoServices{&load, &upload}));
    EXPECT_EQ(g_loads, loads + 1);
    EXPECT_TRUE(cache.waiting.empty());
}

TEST(LogoSource, TheBuiltInLogosDecode) {
    for (const char* name : {"velduran-logo-licht.png", "velduran-logo-donker.png", "velduran-logo-gestapeld-licht.png",
                             "velduran-logo:velduran-logo-licht.png"}) {
        const std::optional<RgbaImage> picture = load_embedded_picture(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_GT(picture->width, 0u);
        // Four bytes per pixel; the width is widened first so that the whole product is computed
        // as std::size_t.
        EXPECT_EQ(picture->rgba.size(), std::size_t{picture->width} * picture->height * 4);
    }
    EXPECT_FALSE(load_embedded_picture("bestaat-niet.png"));
}

}  // namespace
}  // namespace vd
