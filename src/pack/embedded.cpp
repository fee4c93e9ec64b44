/*
 * Finds a built-in block by a linear, case-sensitive search of the build's table and returns a
 * view of its bytes, passing over rows whose begin is null.
 */
#include "pack/embedded.h"

namespace vd {

std::span<const std::uint8_t> embedded_item(std::string_view name) {
    for (std::size_t i = 0; i < kEmbeddedItemRowCount; ++i) {
        const EmbeddedItemRow& row = kEmbeddedItemRows[i];
        if (row.begin != nullptr && name == row.name) {
            return {reinterpret_cast<const std::uint8_t*>(row.begin),
                    static_cast<std::size_t>(row.end - row.begin)};
        }
    }
    return {};
}

}  // namespace vd
