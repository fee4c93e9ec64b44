// Small picture files built in memory for the tests, and temporary paths.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace vd {

// Builds small BMP and TIFF files byte by byte, so that picture tests need no files of their own.
// Each builder makes a zero-filled string of the final size and writes header fields and pixels at
// fixed offsets through the little-endian helpers. The result can be read in memory through
// as_span, which only points into the string and so needs it to stay alive, or be written to a
// path from test_tmp_path.
inline std::span<const std::uint8_t> as_span(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Overwrites two bytes in place, low byte first; the string must already reach past at + 1.
inline void put_le16(std::string& s, std::size_t at, std::uint32_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void put_le32(std::string& s, std::size_t at, std::uint32_t v) {
    put_le16(s, at, v & 0xFFFF);
    put_le16(s, at + 2, v >> 16);
}

// Pixel (x, y) is (10x, 20y, 30).
inline std::string make_bmp24(std::uint32_t w, std::uint32_t h, bool top_down) {
    // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes and get a stride of 12.
    const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. The padding stays zero from this
    // fill.
    std::string b(54 + std::size_t{stride} * h, '\0');
    b[0] = 'B', b[1] = 'M';
    put_le32(b, 2, static_cast<std::uint32_t>(b.size()));
    put_le32(b, 10, 54);
    put_le32(b, 14, 40);
    put_le32(b, 18, w);
    // A negative height marks a file whose first row is the top one.
    put_le32(b, 22, top_down ? static_cast<std::uint32_t>(-static_cast<std::int32_t>(h)) : h);
    put_le16(b, 26, 1);
    put_le16(b, 28, 24);
    for (std::uint32_t r = 0; r < h; ++r) {
        // Bottom-up files start with the lowest row, so for h = 2 file row 0 holds y = 1.
        const std::uint32_t y = top_down ? r : h - 1 - r;
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::size_t at = 54 + std::size_t{r} * stride + x * 3;
            // The bytes go blue, green, red. Values wrap past 255: green at y = 13 is 260 and is
            // stored as 4.
            b[at] = 30, b[at + 1] = static_cast<char>(20 * y), b[at + 2] = static_cast<char>(10 * x);
        }
    }
    return b;
}

// An uncompressed little-endian RGB TIFF with the same pattern, one strip.
inline std::string make_tiff_rgb(std::uint32_t w, std::uint32_t h) {
    const std::uint32_t data_at = 8, data_len = w * h * 3;
    const std::uint32_t bits_at = data_at + data_len;  // three shorts of 8
    const std::uint32_t ifd_at = bits_at + 6;
    // The directory is a 2-byte count, ten entries of 12 bytes and a 4-byte offset to the next
    // one, left at zero because there is none.
    std::string b(ifd_at + 2 + 10 * 12 + 4, '\0');
    b[0] = 'I', b[1] = 'I';
    put_le16(b, 2, 42);
    put_le32(b, 4, ifd_at);
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::size_t at = data_at + (std::size_t{y} * w + x) * 3;
            b[at] = static_cast<char>(10 * x), b[at + 1] = static_cast<char>(20 * y), b[at + 2] = 30;
        }
    for (int i = 0; i < 3; ++i) put_le16(b, bits_at + 2 * static_cast<std::size_t>(i), 8);
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    // TIFF wants the entries in rising tag order. Three shorts do not fit in the 4-byte value
    // field, so tag 258 holds the offset bits_at instead.
    const Entry entries[10] = {{256, 4, 1, w},        {257, 4, 1, h},    {258, 3, 3, bits_at},
                               {259, 3, 1, 1},        {262, 3, 1, 2},    {273, 4, 1, data_at},
                               {277, 3, 1, 3},        {278, 4, 1, h},    {279, 4, 1, data_len},
                               {284, 3, 1, 1}};
    put_le16(b, ifd_at, 10);
    for (int i = 0; i < 10; ++i) {
        const std::size_t at = ifd_at + 2 + 12 * static_cast<std::size_t>(i);
        put_le16(b, at, entries[i].tag);
        put_le16(b, at + 2, entries[i].type);
        put_le32(b, at + 4, entries[i].count);
        // Also right for entries of type short: in little-endian order the value lands in the
        // first two bytes, where a reader looks for it.
        put_le32(b, at + 8, entries[i].value);
    }
    return b;
}

inline std::string test_tmp_path(const std::string& name) {
    // The environment variable, when set, replaces the folder below the system's temporary one.
    // The folder is created here, the file itself is not.
    const char* dir = std::getenv("VELDURAN_TEST_TMP");
    std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path() / "velduran-draw";
    std::filesystem::create_directories(base);
    return (base / name).string();
}

inline void write_test_file(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace vd
