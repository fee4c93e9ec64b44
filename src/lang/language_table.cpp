#include "lang/language_table.h"

#include "json/reader.h"
#include "json/value.h"

namespace vd {

bool parse_language_table(std::string_view code, std::string_view text, LanguageTable& out,
                          std::string& error) {
    out = LanguageTable{};
    error.clear();

    // The whole document is read first, so that a syntax error anywhere wins
    // over a member that is not a string; a top level that is not an object
    // is refused at its first character with the reader's own position.
    json::TextReader reader(text);
    json::Value document;
    if (reader.peek() != json::Token::Object) {
        reader.fail_invalid_type("a map");
        error = reader.error().text();
        return false;
    }
    if (!reader.read_value(document) || !reader.finish()) {
        error = reader.error().text();
        return false;
    }

    // The tree keeps a repeated key once, at its first place with its last
    // value, so the walk meets every key's final value in text order.
    out.entries.reserve(document.members.size());
    for (json::Member& member : document.members) {
        if (member.second.kind != json::Value::Kind::String) {
            error = member.first + ": geen tekst";
            out = LanguageTable{};
            return false;
        }
        out.entries.insert_or_assign(std::move(member.first), std::move(member.second.s));
    }
    out.code = std::string(code);
    const std::string* name = table_lookup(out, kLanguageNameKey);
    out.name = name != nullptr ? *name : out.code;
    return true;
}

}  // namespace vd
