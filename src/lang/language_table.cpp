#include "lang/language_table.h"

#include <optional>
#include <string>

#include "json/reader.h"
#include "json/value.h"

namespace vd {

bool parse_language_table(std::string_view code, std::string_view text, LanguageTable& out,
                          std::string& error) {
    out = LanguageTable{};
    error.clear();

    // One walk over the members in the order of the text. The first member
    // whose value is no text decides the error, also when a later member has
    // the same key and a text; the walk goes on to the end all the same, so
    // that a syntax error anywhere wins over it. A top level that is not an
    // object is refused at its first character with the reader's own
    // position.
    json::TextReader reader(text);
    if (reader.peek() != json::Token::Object) {
        reader.fail_invalid_type("a map");
        error = reader.error().text();
        return false;
    }
    std::optional<std::string> not_text;
    std::string value;
    json::Value skipped;  // read as a tree, so that nesting has the tree's limit
    const bool read = reader.read_map("a map", [&](std::string_view key) {
        if (reader.peek() != json::Token::String) {
            if (!not_text) not_text = std::string(key);
            return reader.read_value(skipped);
        }
        std::string owned_key(key);  // the key's view ends with the next string
        if (!reader.read_string(value)) return false;
        if (!not_text) out.entries.insert_or_assign(std::move(owned_key), std::move(value));
        return true;
    });
    if (!read || !reader.finish()) {
        error = reader.error().text();
        out = LanguageTable{};
        return false;
    }
    if (not_text) {
        error = *not_text + ": geen tekst";
        out = LanguageTable{};
        return false;
    }
    out.code = std::string(code);
    const std::string* name = table_lookup(out, kLanguageNameKey);
    out.name = name != nullptr ? *name : out.code;
    return true;
}

}  // namespace vd
