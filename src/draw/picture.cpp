/*
 * Recognises a picture by its first bytes, then either reads its dimensions or decodes it into
 * tightly packed RGBA rows. PNG, JPEG and TIFF check the declared size against the limits before
 * reserving memory for pixels; BMP goes to functions of its own. Failure comes back as an empty
 * optional, and small owner types release the library handles on each way out. The decoded picture
 * can then be reduced and encoded as JPEG over white.
 */
#include "draw/picture.h"

#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vd {

namespace {

// The sides are tested before the area, and the product is formed in 64 bits, so large header
// values cannot wrap round to a small area.
bool size_allowed(std::uint64_t w, std::uint64_t h) {
    return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide &&
           w * h <= kMaxPicturePixels;
}

bool starts_with(std::span<const std::uint8_t> b, std::initializer_list<std::uint8_t> sig) {
    return b.size() >= sig.size() && std::equal(sig.begin(), sig.end(), b.begin());
}

// --- PNG ------------------------------------------------------------------

struct PngImage {
    png_image image{};
    // libpng's simplified interface requires the version to be set, and the rest zeroed, before
    // its first call.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

std::optional<PictureSize> png_size(std::span<const std::uint8_t> bytes) {
    // The IHDR chunk always comes first: 8 signature bytes, length, "IHDR".
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    // PNG stores numbers with the high byte first: 00 00 03 20 is 800. The height ends at byte 23,
    // which is why at least 24 bytes are required above.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    const PictureSize size{be32(16), be32(20)};
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

std::optional<Picture> png_decode(std::span<const std::uint8_t> bytes) {
    PngImage png;
    // This reads just the header, so the limits can be checked before the pixel buffer is
    // reserved.
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return std::nullopt;
    if (!size_allowed(png.image.width, png.image.height)) return std::nullopt;
    // Asking for RGBA leaves it to libpng to convert palette, grey and 16-bit images.
    png.image.format = PNG_FORMAT_RGBA;
    Picture pic;
    pic.width = png.image.width;
    pic.height = png.image.height;
    pic.rgba.resize(std::size_t{pic.width} * pic.height * 4);
    if (!png_image_finish_read(&png.image, nullptr, pic.rgba.data(), 0, nullptr))
        return std::nullopt;
    return pic;
}

// --- JPEG -----------------------------------------------------------------

struct TjHandle {
    // May be null when the library could not create a handle, so callers test it before use.
    tjhandle h;
    explicit TjHandle(tjhandle handle) : h(handle) {}
    ~TjHandle() {
        if (h) tjDestroy(h);
    }
    TjHandle(const TjHandle&) = delete;
    TjHandle& operator=(const TjHandle&) = delete;
};

std::optional<PictureSize> jpeg_size(std::span<const std::uint8_t> bytes) {
    TjHandle tj(tjInitDecompress());
    int w = 0, h = 0, sub = 0, space = 0;
    if (!tj.h || tjDecompressHeader3(tj.h, bytes.data(), static_cast<unsigned long>(bytes.size()),
                                     &w, &h, &sub, &space) != 0 ||
        w <= 0 || h <= 0)
        return std::nullopt;
    return PictureSize{static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
}

std::optional<Picture> jpeg_decode(std::span<const std::uint8_t> bytes) {
    // The size is read from the header first, through a handle of its own, so an oversized picture
    // is turned away before its buffer exists.
    const auto size = jpeg_size(bytes);
    if (!size || !size_allowed(size->width, size->height)) return std::nullopt;
    TjHandle tj(tjInitDecompress());
    if (!tj.h) return std::nullopt;
    Picture pic;
    pic.width = size->width;
    pic.height = size->height;
    pic.rgba.resize(std::size_t{pic.width} * pic.height * 4);
    // A pitch of 0 means rows without padding, which matches the buffer. JPEG has no transparency,
    // so alpha comes out as 255.
    if (tjDecompress2(tj.h, bytes.data(), static_cast<unsigned long>(bytes.size()), pic.rgba.data(),
                      static_cast<int>(pic.width), 0, static_cast<int>(pic.height), TJPF_RGBA,
                      0) != 0)
        return std::nullopt;
    return pic;
}

// --- TIFF -----------------------------------------------------------------

struct MemFile {
    // A view, not a copy: the caller's bytes must stay in place for as long as the TIFF is open.
    std::span<const std::uint8_t> bytes;
    std::uint64_t pos = 0;
};

tmsize_t mem_read(thandle_t h, void* buf, tmsize_t n) {
    auto* f = static_cast<MemFile*>(h);
    // A seek may leave the position beyond the end. That reads as end of file, and the test also
    // keeps the subtraction below from wrapping.
    if (n <= 0 || f->pos >= f->bytes.size()) return 0;
    const auto take = std::min<std::uint64_t>(static_cast<std::uint64_t>(n), f->bytes.size() - f->pos);
    std::memcpy(buf, f->bytes.data() + f->pos, take);
    f->pos += take;
    return static_cast<tmsize_t>(take);
}
tmsize_t mem_write(thandle_t, void*, tmsize_t) { return 0; }
// Offsets are unsigned, so a backward step arrives as a huge number and relies on wrap-around:
// position 100 with -20 gives 80.
toff_t mem_seek(thandle_t h, toff_t off, int whence) {
    auto* f = static_cast<MemFile*>(h);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR) base = f->pos;
    else if (whence == SEEK_END) base = f->bytes.size();
    f->pos = base + off;
    return f->pos;
}
int mem_close(thandle_t) { return 0; }
toff_t mem_size(thandle_t h) { return static_cast<MemFile*>(h)->bytes.size(); }
// Returning 0 says that mapping is not available, so libtiff goes through mem_read.
int mem_map(thandle_t, void**, toff_t*) { return 0; }
void mem_unmap(thandle_t, void*, toff_t) {}
// Returning 1 marks the message as handled, which keeps libtiff from passing it on to its global
// handlers and printing it.
int quiet_handler(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// libtiff holds a pointer to mem, so the object must stay where it is; this is one reason copying
// is ruled out.
struct TiffFile {
    MemFile mem;
    TIFF* tif = nullptr;
    explicit TiffFile(std::span<const std::uint8_t> bytes) : mem{bytes} {
        TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(opts, quiet_handler, nullptr);
        TIFFOpenOptionsSetWarningHandlerExtR(opts, quiet_handler, nullptr);
        // No single allocation of the library may exceed what the largest
        // allowed picture needs.
        TIFFOpenOptionsSetMaxSingleMemAlloc(opts, static_cast<tmsize_t>(kMaxPicturePixels * 4));
        // In the mode, r opens for reading and m turns memory mapping off. On failure tif stays
        // null, which size() reports as no size.
        tif = TIFFClientOpenExt("picture", "rm", &mem, mem_read, mem_write, mem_seek, mem_close,
                                mem_size, mem_map, mem_unmap, opts);
        TIFFOpenOptionsFree(opts);
    }
    ~TiffFile() {
        if (tif) TIFFClose(tif);
    }
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;

    std::optional<PictureSize> size() const {
        std::uint32_t w = 0, h = 0;
        if (!tif || !TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) ||
            !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h) || w == 0 || h == 0)
            return std::nullopt;
        return PictureSize{w, h};
    }
};

std::optional<PictureSize> tiff_size(std::span<const std::uint8_t> bytes) {
    return TiffFile(bytes).size();
}

std::optional<Picture> tiff_decode(std::span<const std::uint8_t> bytes) {
    TiffFile file(bytes);
    const auto size = file.size();
    if (!size || !size_allowed(size->width, size->height)) return std::nullopt;
    std::vector<std::uint32_t> raster(std::size_t{size->width} * size->height);
    // Asks for the top row first, the row order that Picture uses here. The final 0 lets libtiff
    // carry on after a read error in part of the image instead of stopping there.
    if (!TIFFReadRGBAImageOriented(file.tif, size->width, size->height, raster.data(),
                                   ORIENTATION_TOPLEFT, 0))
        return std::nullopt;
    Picture pic;
    pic.width = size->width;
    pic.height = size->height;
    pic.rgba.resize(raster.size() * 4);
    for (std::size_t i = 0; i < raster.size(); ++i) {
        const std::uint32_t p = raster[i];
        // Each raster value packs four channels; the macros take them out by shifting, so the
        // result does not depend on the machine's byte order.
        pic.rgba[i * 4 + 0] = static_cast<std::uint8_t>(TIFFGetR(p));
        pic.rgba[i * 4 + 1] = static_cast<std::uint8_t>(TIFFGetG(p));
        pic.rgba[i * 4 + 2] = static_cast<std::uint8_t>(TIFFGetB(p));
        pic.rgba[i * 4 + 3] = static_cast<std::uint8_t>(TIFFGetA(p));
    }
    return pic;
}

}  // namespace

std::optional<PictureFormat> picture_format(std::span<const std::uint8_t> b) {
    if (starts_with(b, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return PictureFormat::Png;
    if (starts_with(b, {0xFF, 0xD8, 0xFF})) return PictureFormat::Jpeg;
    // The two TIFF forms are the little-endian and the big-endian one, with the number 42 in the
    // matching byte order.
    if (starts_with(b, {'I', 'I', 42, 0}) || starts_with(b, {'M', 'M', 0, 42}))
        return PictureFormat::Tiff;
    if (starts_with(b, {'B', 'M'})) return PictureFormat::Bmp;
    return std::nullopt;
}

std::optional<PictureSize> picture_header_size(std::span<const std::uint8_t> bytes) {
    const auto format = picture_format(bytes);
    if (!format) return std::nullopt;
    switch (*format) {
        case PictureFormat::Png: return png_size(bytes);
        case PictureFormat::Jpeg: return jpeg_size(bytes);
        case PictureFormat::Tiff: return tiff_size(bytes);
        case PictureFormat::Bmp: return bmp_header_size(bytes);
    }
    return std::nullopt;
}

std::optional<Picture> decode_picture(std::span<const std::uint8_t> bytes) {
    const auto format = picture_format(bytes);
    if (!format) return std::nullopt;
    switch (*format) {
        case PictureFormat::Png: return png_decode(bytes);
        case PictureFormat::Jpeg: return jpeg_decode(bytes);
        case PictureFormat::Tiff: return tiff_decode(bytes);
        case PictureFormat::Bmp: return decode_bmp(bytes);
    }
    return std::nullopt;
}

Picture shrink_picture(const Picture& pic, std::uint32_t max_side) {
    const std::uint32_t larger = std::max(pic.width, pic.height);
    // A limit of 0 means no limit. Pictures that already fit are returned as a copy and are not
    // enlarged.
    if (larger <= max_side || max_side == 0) return pic;
    const auto scaled = [&](std::uint32_t v) {
        // Scaled to 1600, a picture of 4000 x 10 becomes 1600 x 4. At 4000 x 1 the height would
        // round down to 0, so it is raised to 1.
        return std::max<std::uint32_t>(
            1, static_cast<std::uint32_t>(std::uint64_t{v} * max_side / larger));
    };
    Picture out;
    out.width = scaled(pic.width);
    out.height = scaled(pic.height);
    out.rgba.resize(std::size_t{out.width} * out.height * 4);
    // Each output pixel averages the source block it covers; the block edges
    // are rounded to whole source pixels, which is invisible at these ratios.
    for (std::uint32_t oy = 0; oy < out.height; ++oy) {
        // Blocks join without gap or overlap: 5 rows reduced to 2 give rows 0 to 1 and rows 2 to
        // 4. The maximum below ensures at least one row, so the pixel count n is not zero.
        const std::uint64_t sy0 = std::uint64_t{oy} * pic.height / out.height;
        const std::uint64_t sy1 =
            std::max(sy0 + 1, std::uint64_t{oy + 1} * pic.height / out.height);
        for (std::uint32_t ox = 0; ox < out.width; ++ox) {
            const std::uint64_t sx0 = std::uint64_t{ox} * pic.width / out.width;
            const std::uint64_t sx1 =
                std::max(sx0 + 1, std::uint64_t{ox + 1} * pic.width / out.width);
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (std::uint64_t sy = sy0; sy < sy1; ++sy) {
                const std::uint8_t* row = pic.rgba.data() + (sy * pic.width) * 4;
                for (std::uint64_t sx = sx0; sx < sx1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += row[sx * 4 + static_cast<unsigned>(c)];
            }
            const std::uint64_t n = (sy1 - sy0) * (sx1 - sx0);
            std::uint8_t* dst = out.rgba.data() + (std::size_t{oy} * out.width + ox) * 4;
            for (int c = 0; c < 4; ++c) dst[c] = static_cast<std::uint8_t>(sum[c] / n);
        }
    }
    return out;
}

std::optional<std::string> encode_jpeg_on_white(const Picture& pic, int quality) {
    // The loop below trusts the dimensions, so a buffer of any other length is refused here.
    if (pic.width == 0 || pic.height == 0 ||
        pic.rgba.size() != std::size_t{pic.width} * pic.height * 4)
        return std::nullopt;
    std::vector<std::uint8_t> rgb(std::size_t{pic.width} * pic.height * 3);
    for (std::size_t i = 0, n = std::size_t{pic.width} * pic.height; i < n; ++i) {
        const unsigned a = pic.rgba[i * 4 + 3];
        // Blends each channel with white by its alpha: black at alpha 128 gives 127 * 255 / 255 =
        // 127, and a fully transparent pixel becomes 255.
        for (std::size_t c = 0; c < 3; ++c)
            rgb[i * 3 + c] =
                static_cast<std::uint8_t>((pic.rgba[i * 4 + c] * a + (255 - a) * 255) / 255);
    }
    TjHandle tj(tjInitCompress());
    if (!tj.h) return std::nullopt;
    unsigned char* out = nullptr;
    unsigned long out_size = 0;
    // With out null, the library allocates the buffer itself. TJSAMP_444 keeps colour at full
    // resolution, which avoids smeared edges in drawings.
    const int rc = tjCompress2(tj.h, rgb.data(), static_cast<int>(pic.width), 0,
                               static_cast<int>(pic.height), TJPF_RGB, &out, &out_size, TJSAMP_444,
                               quality, 0);
    // Ownership is taken before the result is tested, so the buffer is also freed when compression
    // fails.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(out, tjFree);
    if (rc != 0 || !out) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(out), out_size);
}

}  // namespace vd
