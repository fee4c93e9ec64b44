// velduran-check-screenshot <png> <width> <height>
//
// Exits 0 when the PNG can be read, has that size and holds more than one
// colour (a window that drew nothing, or only its background, is one
// colour). Says what is wrong on stderr otherwise.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "velduran-check-screenshot: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: velduran-check-screenshot <png> <width> <height>");
    const std::string path = argv[1];
    const long want_width = std::strtol(argv[2], nullptr, 10);
    const long want_height = std::strtol(argv[3], nullptr, 10);

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return fail("cannot read " + path + ": " + image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        std::string message = "cannot decode " + path + ": " + image.message;
        png_image_free(&image);
        return fail(message);
    }

    if (image.width != static_cast<png_uint_32>(want_width) || image.height != static_cast<png_uint_32>(want_height)) {
        return fail(path + " is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                    ", not " + std::to_string(want_width) + " x " + std::to_string(want_height));
    }
    for (std::size_t i = 4; i < pixels.size(); i += 4) {
        if (std::memcmp(&pixels[i], &pixels[0], 4) != 0) return 0;
    }
    return fail(path + " is of one colour");
}
