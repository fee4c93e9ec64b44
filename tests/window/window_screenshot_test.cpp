/*
 * Writes small pictures with write_screenshot_png and reads them back through libpng. The picture
 * in memory starts with its bottom row while the PNG starts with the top one, so the tests look at
 * single pixels to prove the flip. An empty return text means success, and the folder contents are
 * counted to show that no extra files stay behind.
 */
#include "app/window_screenshot.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace vd {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, under VELDURAN_TEST_TMP when that is set. It is
    // wiped before use, not afterwards, so leftovers of an earlier run cannot upset the counts and
    // the last output stays on disk.
    void SetUp() override {
        const char* tmp = std::getenv("VELDURAN_TEST_TMP");
        folder_ = fs::path(tmp != nullptr ? tmp : fs::temp_directory_path().string()) /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    fs::path folder_;
};

// A 3 x 2 picture whose bottom row (first in memory) is red and top row blue.
Screenshot two_rows() {
    Screenshot shot;
    shot.width = 3;
    shot.height = 2;
    // Each row is 3 pixels of 4 bytes, 12 bytes, so the whole picture is 24.
    for (int i = 0; i < 3; ++i) shot.rgba_bottom_up.insert(shot.rgba_bottom_up.end(), {255, 0, 0, 255});
    for (int i = 0; i < 3; ++i) shot.rgba_bottom_up.insert(shot.rgba_bottom_up.end(), {0, 0, 255, 255});
    return shot;
}

// Returns RGBA rows from the top down, or an empty vector on failure. Width and height are set
// only on success, so callers start them at 0.
std::vector<png_byte> read_png(const fs::path& path, png_uint_32& width, png_uint_32& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
    // Has to be set before PNG_IMAGE_SIZE, which works out the buffer size from the format: 3 x 2
    // x 4 = 24 bytes here.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
    width = image.width;
    height = image.height;
    return pixels;
}

TEST_F(ScreenshotTest, WritesThePictureTopRowFirstAndLeavesNoTemporaryFile) {
    const fs::path path = folder_ / "shots" / "start.png";  // folder made on the way
    ASSERT_EQ(write_screenshot_png(path, two_rows()), "");
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    const std::vector<png_byte> pixels = read_png(path, width, height);
    ASSERT_EQ(pixels.size(), 3u * 2u * 4u);
    EXPECT_EQ(width, 3u);
    EXPECT_EQ(height, 2u);
    // Byte 2 is the blue channel of the first pixel. Byte 12 opens the second row, so it is the
    // red channel of the bottom-left pixel; without the flip these checks would fail.
    EXPECT_EQ(pixels[2], 255);  // top-left is blue
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[12], 255);  // bottom-left is red
    // The one entry is start.png itself; a temporary file left over would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "shots"), fs::directory_iterator()), 1);
}

TEST_F(ScreenshotTest, ReplacesAnOlderPictureWhole) {
    const fs::path path = folder_ / "start.png";
    std::ofstream(path) << "an older file";
    ASSERT_EQ(write_screenshot_png(path, two_rows()), "");
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    EXPECT_EQ(read_png(path, width, height).size(), 24u);
}

TEST_F(ScreenshotTest, FailuresAreReportedAndLeaveNothingBehind) {
    Screenshot short_of_pixels = two_rows();
    // Leaves 23 bytes where 3 x 2 pixels need 24, so the size no longer fits the dimensions.
    short_of_pixels.rgba_bottom_up.pop_back();
    EXPECT_NE(write_screenshot_png(folder_ / "a.png", short_of_pixels), "");
    EXPECT_NE(write_screenshot_png(folder_ / "b.png", Screenshot{}), "");
    EXPECT_FALSE(fs::exists(folder_ / "a.png"));

    // A folder in the way of the file: the write fails, nothing is left.
    fs::create_directories(folder_ / "taken" / "start.png");
    EXPECT_NE(write_screenshot_png(folder_ / "taken" / "start.png", two_rows()), "");
    // The single entry is the blocking folder made above.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "taken"), fs::directory_iterator()), 1);

    // A parent that is a file cannot be made a folder.
    std::ofstream(folder_ / "file") << "x";
    EXPECT_NE(write_screenshot_png(folder_ / "file" / "c.png", two_rows()), "");
}

}  // namespace
}  // namespace vd
