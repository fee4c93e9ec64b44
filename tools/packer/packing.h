// Packing of built-in data: raw DEFLATE at the best compression, then the
// keystream of pack/keystream.h. The packer tool uses it at build time, the
// tests use it to make items that unpack_embedded must read back.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pack/keystream.h"

namespace vd::packer {

// False (with the reason) only when zlib itself fails.
inline bool pack_text(std::string_view text, std::vector<std::uint8_t>& packed,
                      std::string& error) {
    z_stream stream{};
    // Negative window bits: a raw stream, no zlib or gzip wrapper around it.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        error = "deflate could not start";
        return false;
    }
    packed.assign(deflateBound(&stream, static_cast<uLong>(text.size())), 0);
    // zlib's input pointer is not const-qualified; deflate never writes to it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int rc = deflate(&stream, Z_FINISH);
    const std::size_t size = packed.size() - stream.avail_out;
    deflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        error = "deflate failed";
        return false;
    }
    packed.resize(size);
    scramble(packed);
    return true;
}

}  // namespace vd::packer
