// Built-in data items: byte blocks placed in the program by the build
// (cmake/VelduranEmbed.cmake) and found here by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vd {

struct EmbeddedItemRow {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

// The table written by the build; kEmbeddedItemRowCount rows.
extern const EmbeddedItemRow kEmbeddedItemRows[];
extern const std::size_t kEmbeddedItemRowCount;

// The bytes of the item with that name; an empty span when there is none.
// The bytes are followed by one NUL that the span does not count.
std::span<const std::uint8_t> embedded_item(std::string_view name);

}  // namespace vd
