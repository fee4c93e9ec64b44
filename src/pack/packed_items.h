// Names of the packed built-in data items, and the built-in languages among
// them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

inline constexpr std::string_view kDutchTableItem = "lang/nl.json";
inline constexpr std::string_view kFrenchTableItem = "lang/fr.json";

// The built-in languages as (language code, packed item) pairs. The Dutch
// entry is the same stored item that the built-in Dutch table is read from.
struct PackedLanguage {
    std::string_view code;
    std::string_view item;
};
inline constexpr PackedLanguage kPackedLanguages[] = {
    {"fr", kFrenchTableItem},
    {"nl", kDutchTableItem},
};

// The unpacked text of the built-in table for `code` ("fr" or "nl"); none
// for any other code. Unpacks anew on every call.
std::optional<std::string> unpack_language(std::string_view code);

// The unpacked text of the item of that name; none when the program has no
// such item.
std::optional<std::string> unpack_item(std::string_view name);

}  // namespace vd
