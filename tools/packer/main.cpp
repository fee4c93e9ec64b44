// velduran-packer <input> <output>
//
// Packs one UTF-8 text file into a built-in data item (see packing.h). The
// output is written whole under a temporary name and then renamed, and left
// alone when its bytes would not change, so that nothing downstream is
// rebuilt for nothing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "pack/utf8_check.h"
#include "packer/packing.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "velduran-packer: %s\n", message.c_str());
    return 1;
}

bool read_file(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        out.append(chunk, static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: velduran-packer <input> <output>");
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];

    std::string text;
    if (!read_file(input, text)) return fail(input.string() + ": cannot be read");
    if (!vd::is_valid_utf8(text)) return fail(input.string() + ": not valid UTF-8");

    std::vector<std::uint8_t> packed;
    std::string error;
    if (!vd::packer::pack_text(text, packed, error)) return fail(input.string() + ": " + error);

    const std::string bytes(packed.begin(), packed.end());
    std::string old;
    if (read_file(output, old) && old == bytes) return 0;

    std::filesystem::path temp = output;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return fail(temp.string() + ": cannot be written");
    }
    std::error_code ec;
    std::filesystem::rename(temp, output, ec);
    if (ec) return fail(output.string() + ": " + ec.message());
    return 0;
}
