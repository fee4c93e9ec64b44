#include "pack/unpack.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/log.h"
#include "pack/keystream.h"
#include "utf8/utf8.h"

namespace vd {

bool try_unpack(std::span<const std::uint8_t> packed, std::string& text, std::string& error) {
    text.clear();
    error.clear();
    std::vector<std::uint8_t> bytes(packed.begin(), packed.end());
    scramble(bytes);

    z_stream stream{};
    // Negative window bits: a raw DEFLATE stream, no zlib or gzip wrapper.
    if (inflateInit2(&stream, -15) != Z_OK) {
        error = "inflate could not start";
        return false;
    }
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());

    // JSON compresses about five to one; start there and double as needed.
    std::string out(bytes.size() * 5 + 64, '\0');
    std::size_t used = 0;
    int rc = Z_OK;
    for (;;) {
        if (used == out.size()) out.resize(out.size() * 2);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        stream.avail_out = static_cast<uInt>(out.size() - used);
        rc = inflate(&stream, Z_NO_FLUSH);
        used = out.size() - stream.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_OK) continue;
        // Z_BUF_ERROR with output room left means the input ran out before
        // the stream's last block.
        if (rc == Z_BUF_ERROR && stream.avail_out != 0) {
            error = "unexpected end of the deflate stream";
        } else {
            error = stream.msg != nullptr ? stream.msg : "corrupt deflate stream";
        }
        inflateEnd(&stream);
        return false;
    }
    inflateEnd(&stream);
    out.resize(used);
    if (!is_valid_utf8(out)) {
        error = "stream did not contain valid UTF-8";
        return false;
    }
    text = std::move(out);
    return true;
}

std::string unpack_embedded(std::span<const std::uint8_t> packed) {
    std::string text;
    std::string error;
    if (!try_unpack(packed, text, error)) fatal_build_fault("ingepakte gegevens: " + error);
    return text;
}

void fatal_build_fault(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    log_line(message);
    std::abort();
}

}  // namespace vd
