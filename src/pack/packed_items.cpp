/*
 * Looks an item up by name and unpacks it into a new string; an absent or empty item gives
 * nullopt, while one that fails to unpack stops the program.
 */
#include "pack/packed_items.h"

#include "pack/embedded.h"
#include "pack/unpack.h"

namespace vd {

std::optional<std::string> unpack_item(std::string_view name) {
    const auto bytes = embedded_item(name);
    if (bytes.empty()) return std::nullopt;
    return unpack_embedded(bytes);
}

std::optional<std::string> unpack_language(std::string_view code) {
    for (const PackedLanguage& language : kPackedLanguages)
        if (language.code == code) return unpack_item(language.item);
    return std::nullopt;
}

}  // namespace vd
