// The picture decoders on arbitrary bytes: whatever a project names as a
// picture must decode or be refused, never crash, read out of bounds or
// allocate beyond the size limits. Each decoded picture is also shrunk and
// re-encoded as the PDF writer does.
#include <cstddef>
#include <cstdint>
#include <span>

#include "draw/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto header = vd::picture_header_size(bytes);
    const auto picture = vd::decode_picture(bytes);
    if (picture) {
        if (picture->rgba.size() != std::size_t{picture->width} * picture->height * 4) __builtin_trap();
        if (header && (header->width != picture->width || header->height != picture->height))
            __builtin_trap();
        if (std::uint64_t{picture->width} * picture->height <= 1'000'000) {
            const vd::Picture small = vd::shrink_picture(*picture, 64);
            (void)vd::encode_jpeg_on_white(small, 90);
        }
    }
    return 0;
}
