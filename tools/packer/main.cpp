// velduran-packer <input> <output>
//
// Packs one UTF-8 text file into a built-in data item (see packing.h). The
// output is written whole under a temporary name and then renamed, and left
// alone when its bytes would not change, so that nothing downstream is
// rebuilt for nothing.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "utf8/utf8.h"
#include "packer/packing.h"
#include "platform/file_io.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "velduran-packer: %s\n", message.c_str());
    return 1;
}


}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: velduran-packer <input> <output>");
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];

    const std::optional<std::string> read = vd::platform::read_file(input);
    if (!read) return fail(input.string() + ": cannot be read");
    const std::string& text = *read;
    if (!vd::is_valid_utf8(text)) return fail(input.string() + ": not valid UTF-8");

    std::vector<std::uint8_t> packed;
    std::string error;
    if (!vd::packer::pack_text(text, packed, error)) return fail(input.string() + ": " + error);

    const std::string bytes(packed.begin(), packed.end());
    if (!vd::platform::write_file_if_changed(output, bytes, &error)) return fail(output.string() + ": " + error);
    return 0;
}
