/*
 * Resolves picture paths to bytes, either from the data built into the program or from a file on
 * disk. The picture and text readers go through read_bytes_or_logo, which tries the built-in
 * reference first and otherwise passes the path to read_regular_file with a size limit. Failures
 * travel back as a ReadResult with a kind and a message; the size and decoding functions reduce
 * them to an empty optional.
 */
#include "draw/images.h"

#include <array>
#include <system_error>

#include "pack/embedded.h"
#include "platform/file_io.h"
#include "utf8/utf8.h"

namespace vd {

namespace {

// The built-in pictures, found in the table of built-in data under "draw/".
constexpr std::array<std::string_view, 4> kImageNames = {
    "velduran-logo-licht.png",
    "velduran-logo-donker.png",
    "velduran-logo-gestapeld-licht.png",
    "velduran-app-icoon-256.png",
};

// The prefix is 14 characters long, so a length above 13 means it can be there in full. The bare
// prefix also counts as a reference and then fails as an unknown name.
bool is_logo_ref(std::string_view path) {
    return path.size() > 13 && path.substr(0, kLogoPrefix.size()) == kLogoPrefix;
}

ReadResult fail(ReadErrorKind kind, std::string message) {
    return ReadResult{std::nullopt, ReadError{kind, std::move(message)}};
}

// Checks type and size before opening the file. status follows symbolic links, so a link to a
// regular file is accepted.
ReadResult read_regular_file(const std::filesystem::path& path, std::uint64_t max_bytes) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return fail(ec == std::errc::no_such_file_or_directory ? ReadErrorKind::NotFound
                                                                   : ReadErrorKind::Io,
                        ec.message());
    if (!std::filesystem::is_regular_file(status))
        return fail(ReadErrorKind::NotAFile, "not a regular file");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return fail(ReadErrorKind::Io, ec.message());
    if (size > max_bytes) return fail(ReadErrorKind::TooLarge, "file too large");
    auto bytes = platform::read_file(path);
    if (!bytes) return fail(ReadErrorKind::Io, "cannot read file");
    // The file may have grown between the check and the read.
    if (bytes->size() > max_bytes) return fail(ReadErrorKind::TooLarge, "file too large");
    return ReadResult{std::move(bytes), {}};
}

}  // namespace

std::span<const std::uint8_t> embedded_image(std::string_view name) {
    if (is_logo_ref(name)) name.remove_prefix(kLogoPrefix.size());
    // Only names in this list reach the table of built-in data, so a reference cannot name other
    // items in it, such as the SVG text of the logo.
    for (std::string_view known : kImageNames)
        if (name == known) return embedded_item(std::string("draw/").append(known));
    return {};
}

// A view of the built-in bytes, without a copy.
std::string_view svg_logo_text() {
    const auto bytes = embedded_item("draw/velduran-logo.svg");
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ReadResult read_bytes_or_logo(std::string_view path, std::uint64_t max_bytes) {
    // A path that starts with the prefix is never looked up on disk: "velduran-logo:x.png" gives
    // NotFound with the message "x.png", even if such a file exists.
    if (is_valid_utf8(path) && is_logo_ref(path)) {
        const std::string_view name = path.substr(kLogoPrefix.size());
        const auto image = embedded_image(name);
        if (image.empty()) return fail(ReadErrorKind::NotFound, std::string(name));
        return ReadResult{std::string(image.begin(), image.end()), {}};
    }
    return read_regular_file(std::filesystem::path(std::u8string(path.begin(), path.end())),
                             max_bytes);
}

ReadResult read_bytes_or_logo_path(const std::filesystem::path& path, std::uint64_t max_bytes) {
    const std::u8string text = path.u8string();
    return read_bytes_or_logo(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                              max_bytes);
}

ReadResult read_text_or_logo(std::string_view path, std::uint64_t max_bytes) {
    ReadResult r = read_bytes_or_logo(path, max_bytes);
    if (r && !is_valid_utf8(*r.bytes)) return fail(ReadErrorKind::InvalidData, "invalid UTF-8");
    return r;
}

namespace {
// The span borrows the string's bytes, so the string has to outlive it; the readers below keep
// their ReadResult in a local for that.
std::span<const std::uint8_t> as_bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
}  // namespace

std::optional<PictureSize> read_image_size(std::string_view path) {
    const ReadResult r = read_bytes_or_logo(path);
    if (!r) return std::nullopt;
    return picture_header_size(as_bytes(*r.bytes));
}

std::optional<Picture> read_picture(std::string_view path) {
    const ReadResult r = read_bytes_or_logo(path);
    if (!r) return std::nullopt;
    return decode_picture(as_bytes(*r.bytes));
}

// The image shape is placed by its centre, hence the half sizes. A height of 100 gives a width of
// about 458.5, with the centre 229.2 right of the corner and 50 below it.
void push_logo(Sheet& sheet, Vec2 corner, float height) {
    const float w = height * kLightLogoAspect;
    sheet.shapes.emplace_back(ShapeImage{false, false, w, height, 0.0f, corner.x + w / 2,
                                         corner.y + height / 2, std::string(kLightLogoRef)});
}

}  // namespace vd
