// The BMP reader: Windows bitmaps as paint programs and scanners write them.
// Only uncompressed pixel data (with or without bit-field masks) is read;
// run-length compressed and embedded-PNG/JPEG bitmaps are rare enough that
// refusing them is better than carrying their decoders.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "draw/picture.h"

namespace vd {

namespace {

// Holds both header forms. A 12-byte core header leaves compression, colours_used and masks at 0,
// which decode_bmp takes as uncompressed with a full palette. The 64-bit height can be negated
// without overflow.
struct BmpHeader {
    std::uint32_t pixel_offset = 0;
    std::uint32_t info_size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows stored top to bottom
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t colours_used = 0;
    std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
};

// Neither reader checks the range; the caller must make sure that 2 or 4 bytes are there from
// `at`.
std::uint32_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8);
}
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

std::optional<BmpHeader> read_header(std::span<const std::uint8_t> b) {
    // 26 bytes are the 14-byte file header and the 12-byte core header, the shortest form read
    // below.
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    BmpHeader h;
    h.pixel_offset = le32(b, 10);
    h.info_size = le32(b, 14);
    if (h.info_size == 12) {  // OS/2 core header
        h.width = le16(b, 18);
        h.height = le16(b, 20);
        h.bits = le16(b, 24);
    } else if (h.info_size >= 40 && b.size() >= 14 + std::size_t{40}) {
        // The cast to a signed type keeps a negative height: the bytes 9C FF FF FF become -100,
        // meaning 100 rows stored from the top.
        h.width = static_cast<std::int32_t>(le32(b, 18));
        h.height = static_cast<std::int32_t>(le32(b, 22));
        h.bits = le16(b, 28);
        h.compression = le32(b, 30);
        h.colours_used = le32(b, 46);
        if (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
            // The masks follow a 40-byte header, or sit inside a larger one.
            const std::size_t at = 54;
            // The fourth mask is read only where the header has room for it or the compression
            // value calls for it; otherwise the alpha mask stays 0 and the picture comes out
            // opaque.
            const int count = (h.compression == kBiAlphaBitfields || h.info_size >= 56) ? 4 : 3;
            if (b.size() < at + 4 * static_cast<std::size_t>(count)) return std::nullopt;
            for (int i = 0; i < count; ++i) h.masks[i] = le32(b, at + 4 * static_cast<std::size_t>(i));
        }
    } else {
        return std::nullopt;
    }
    if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN) return std::nullopt;
    return h;
}

// The value of a masked field scaled to 0..255.
std::uint8_t masked(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has no lowest set bit: the shift would be 32, which is undefined for a 32-bit
    // value.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t max = mask >> shift;
    const std::uint32_t v = (pixel & mask) >> shift;
    // For mask 0x7C00 and pixel 0x4000 the shift is 10, the maximum 31 and the value 16, giving 16
    // * 255 / 31 = 131.
    return static_cast<std::uint8_t>(v * 255 / max);
}

}  // namespace

// Looks at the header alone, so a size can also come back for a bitmap that decode_bmp refuses,
// such as a compressed one.
std::optional<PictureSize> bmp_header_size(std::span<const std::uint8_t> bytes) {
    const auto h = read_header(bytes);
    if (!h) return std::nullopt;
    const std::int64_t height = h->height < 0 ? -h->height : h->height;
    if (h->width > UINT32_MAX || height > UINT32_MAX) return std::nullopt;
    return PictureSize{static_cast<std::uint32_t>(h->width), static_cast<std::uint32_t>(height)};
}

std::optional<Picture> decode_bmp(std::span<const std::uint8_t> b) {
    const auto h = read_header(b);
    if (!h) return std::nullopt;
    const std::uint64_t w = static_cast<std::uint64_t>(h->width);
    const bool top_down = h->height < 0;
    const std::uint64_t rows = static_cast<std::uint64_t>(top_down ? -h->height : h->height);
    // Limits the dimensions before the pixel buffer is sized from them, so a header alone cannot
    // ask for a huge allocation.
    if (w > kMaxPictureSide || rows > kMaxPictureSide || w * rows > kMaxPicturePixels)
        return std::nullopt;
    const std::uint32_t bits = h->bits;
    const bool masks_used = h->compression == kBiBitfields || h->compression == kBiAlphaBitfields;
    // Masks are accepted only with 16 or 32 bits, the depths whose pixels are read through them
    // below.
    if (h->compression != kBiRgb && !(masks_used && (bits == 16 || bits == 32))) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;

    // Palette: after the info header, 4 bytes an entry (3 for the core header).
    std::vector<std::array<std::uint8_t, 3>> palette;
    if (bits <= 8) {
        const std::size_t entry = h->info_size == 12 ? 3 : 4;
        // Zero colours means the full palette, 16 entries for 4 bits; a larger number than the
        // depth can index is cut to that.
        std::size_t count = h->colours_used ? h->colours_used : (std::size_t{1} << bits);
        count = std::min<std::size_t>(count, std::size_t{1} << bits);
        const std::size_t at = 14 + std::size_t{h->info_size} +
                               (masks_used && h->info_size == 40 ? 12 : 0);
        // The first test keeps the unsigned subtraction from wrapping round.
        if (at > b.size() || (b.size() - at) / entry < count) return std::nullopt;
        palette.resize(count);
        // Entries are stored blue, green, red and are turned round here.
        for (std::size_t i = 0; i < count; ++i)
            palette[i] = {b[at + i * entry + 2], b[at + i * entry + 1], b[at + i * entry]};
    }

    std::uint32_t masks[4] = {h->masks[0], h->masks[1], h->masks[2], h->masks[3]};
    // Plain 16-bit pixels have five bits per colour and come without masks, so these let them
    // share the masked path below.
    if (!masks_used && bits == 16) {
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F, masks[3] = 0;
    }

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits need 15 bytes and take 16.
    const std::uint64_t stride = ((w * bits + 31) / 32) * 4;
    // Once this holds, every row lies inside the input, which is why the pixel loop reads without
    // further checks. The stride is at least 4, as the width is at least 1.
    if (h->pixel_offset > b.size() || (b.size() - h->pixel_offset) / stride < rows)
        return std::nullopt;

    Picture pic;
    pic.width = static_cast<std::uint32_t>(w);
    pic.height = static_cast<std::uint32_t>(rows);
    pic.rgba.resize(w * rows * 4);
    for (std::uint64_t r = 0; r < rows; ++r) {
        const std::uint8_t* src = b.data() + h->pixel_offset + r * stride;
        // Bottom-up files store the last row first: of 3 rows, stored row 0 goes to output row 2.
        const std::uint64_t out_row = top_down ? r : rows - 1 - r;
        std::uint8_t* dst = pic.rgba.data() + out_row * w * 4;
        for (std::uint64_t x = 0; x < w; ++x, dst += 4) {
            // Opaque black is the default, and it is what a pixel keeps when its index lies beyond
            // a short palette.
            std::uint8_t rgba[4] = {0, 0, 0, 255};
            if (bits <= 8) {
                const std::uint64_t bit = x * bits;
                // The leftmost pixel sits in the highest bits. With 4 bits, pixel 2 takes the
                // upper half of byte 1 (shift 4) and pixel 3 the lower half (shift 0).
                const unsigned shift = static_cast<unsigned>(8 - bits - bit % 8);
                const unsigned index = (src[bit / 8] >> shift) & ((1u << bits) - 1);
                if (index < palette.size())
                    rgba[0] = palette[index][0], rgba[1] = palette[index][1],
                    rgba[2] = palette[index][2];
            } else if (bits == 24) {
                rgba[0] = src[x * 3 + 2], rgba[1] = src[x * 3 + 1], rgba[2] = src[x * 3];
            } else if (bits == 32 && !masks_used) {
                // The fourth byte of a plain 32-bit bitmap is unused, not alpha.
                rgba[0] = src[x * 4 + 2], rgba[1] = src[x * 4 + 1], rgba[2] = src[x * 4];
            } else {
                const std::uint32_t p = bits == 16 ? le16({src, stride}, x * 2)
                                                   : le32({src, stride}, x * 4);
                for (int c = 0; c < 3; ++c) rgba[c] = masked(p, masks[c]);
                // Without an alpha mask the 255 has to stay; masked() would return 0 and make the
                // picture fully transparent.
                if (masks[3]) rgba[3] = masked(p, masks[3]);
            }
            std::copy(rgba, rgba + 4, dst);
        }
    }
    return pic;
}

}  // namespace vd
