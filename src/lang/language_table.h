// One loaded language: its code, display name and texts by key, and the
// parser that makes one from a JSON text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vd {

// The key of a table's display name; the entry stays in the table.
inline constexpr std::string_view kLanguageNameKey = "taal.naam";

// Hashes texts by their bytes, and accepts a std::string_view for a
// std::string key: a lookup by view costs no allocation.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

// A table never changes once built, and lives until the program ends: the
// lookups hand out views of its texts. (The map's nodes never move, so a
// view stays valid even if the map itself is moved into its final place.)
struct LanguageTable {
    std::string code;  // lower case: "nl", "fr", or a language file's name
    std::string name;  // the "taal.naam" text, or the code
    TextMap entries;
};

// The table's text for the key, or null. The text is NUL-terminated.
inline const std::string* table_lookup(const LanguageTable& table, std::string_view key) {
    if (table.entries.empty()) return nullptr;
    const auto it = table.entries.find(key);
    return it == table.entries.end() ? nullptr : &it->second;
}

// Reads a JSON object of key to text into `out`. The members count in text
// order; of two members with one key the later value counts. On failure
// returns false and sets `error`: the JSON reader's message with its
// position ("<message> at line <l> column <c>"), or "<key>: geen tekst" for
// the first member whose value is not a string. Logs nothing.
bool parse_language_table(std::string_view code, std::string_view text, LanguageTable& out,
                          std::string& error);

}  // namespace vd
