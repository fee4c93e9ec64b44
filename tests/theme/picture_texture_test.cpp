/*
 * Checks that picture_texture reads and uploads each picture source once, however often a sheet is
 * passed in. Reading and uploading come in as services, so the tests replace them with fakes that
 * need no disk or graphics device. A source that works ends up in textures and one that fails in
 * failed, and later calls leave both alone. The fakes are free functions, so their records live in
 * function-local statics shared by all tests here.
 */
#include "theme/picture_texture.h"

#include <gtest/gtest.h>

#include <map>

#include "draw/draw/test_pictures.h"

namespace vd {
namespace {

// The fake world the textures are made from: files by name, reads counted,
// uploads handing out numbered handles.
std::map<std::string, std::string>& files() {
    static std::map<std::string, std::string> f;
    return f;
}
std::map<std::string, int>& reads() {
    static std::map<std::string, int> r;
    return r;
}
std::vector<PictureSize>& uploads() {
    static std::vector<PictureSize> u;
    return u;
}

ReadResult fake_read(std::string_view source) {
    // Counted before the lookup, so that failed reads show up in the count too.
    ++reads()[std::string(source)];
    const auto found = files().find(std::string(source));
    if (found == files().end()) return ReadResult{std::nullopt, {ReadErrorKind::NotFound, std::string(source)}};
    return ReadResult{found->second, {}};
}

TextureHandle fake_upload(const RgbaImage& image, const std::string&) {
    uploads().push_back({image.width, image.height});
    // The size is taken after the push, so the first handle is 1 and none is null.
    return reinterpret_cast<TextureHandle>(static_cast<std::uintptr_t>(uploads().size()));
}

Shape picture(std::string source) {
    ShapeImage s;
    s.w = 100.0f;
    s.h = 100.0f;
    s.source = std::move(source);
    return s;
}

class PictureTextureTest : public testing::Test {
protected:
    void SetUp() override {
        // Every test gets a new fixture object, but the statics outlive it; without clearing them,
        // counts would carry over to the next test.
        files().clear();
        reads().clear();
        uploads().clear();
    }
    const PictureTextureServices services{&fake_read, &fake_upload};
    PictureTextures textures;
    FailedImages failed;
};

TEST_F(PictureTextureTest, EachSourceIsMadeOnceAndLargeScansAreScaledDown) {
    files()["scan.bmp"] = make_bmp24(100, 5000, false);
    files()["logo.bmp"] = make_bmp24(30, 20, false);
    // The scan appears twice within one sheet and a line sits between the pictures, which covers
    // both repeats and shapes without a source.
    const std::vector<Shape> sheet = {picture("scan.bmp"), ShapeLine{}, picture("logo.bmp"), picture("scan.bmp")};
    picture_texture(textures, failed, sheet, services);
    picture_texture(textures, failed, sheet, services);
    EXPECT_EQ(reads()["scan.bmp"], 1);
    EXPECT_EQ(reads()["logo.bmp"], 1);
    ASSERT_EQ(uploads().size(), 2u);
    EXPECT_EQ(uploads()[0], (PictureSize{40, 2048}));
    EXPECT_EQ(uploads()[1], (PictureSize{30, 20}));
    ASSERT_TRUE(textures.contains("scan.bmp"));
    EXPECT_EQ(textures.at("scan.bmp").width, 40u);
    EXPECT_EQ(textures.at("scan.bmp").height, 2048u);
    EXPECT_TRUE(failed.empty());
}

TEST_F(PictureTextureTest, AMissingOrBrokenPictureIsTriedOnce) {
    // Begins with the PNG signature but holds no image after it, so the read succeeds and the
    // decoding fails.
    files()["kapot.png"] = "\x89PNG\r\n\x1a\n niet meer";
    const std::vector<Shape> sheet = {picture("weg.png"), picture("kapot.png")};
    // Three passes over the same sheet with one read each show that a failure is remembered
    // between calls.
    for (int frame = 0; frame < 3; ++frame) picture_texture(textures, failed, sheet, services);
    EXPECT_EQ(reads()["weg.png"], 1);
    EXPECT_EQ(reads()["kapot.png"], 1);
    EXPECT_TRUE(uploads().empty());
    EXPECT_TRUE(textures.empty());
    EXPECT_EQ(failed, (FailedImages{"kapot.png", "weg.png"}));
}

TEST_F(PictureTextureTest, BuiltInPicturesAreReadThroughTheirReference) {
    // Pairs the real read service with the fake upload, so the built-in data is really read and
    // decoded.
    const PictureTextureServices builtin_read{builtin_picture_texture_services().read, &fake_upload};
    picture_texture(textures, failed, {picture("velduran-logo:velduran-app-icoon-256.png")}, builtin_read);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0], (PictureSize{256, 256}));
}

}  // namespace
}  // namespace vd
