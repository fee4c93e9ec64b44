// Value trees: parsing a whole document into one, and small lookups on them.
#include "json/value.h"

#include "json/reader.h"

namespace vd::json {

std::string Error::text() const {
    if (!has_position()) return message;
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

bool parse(std::string_view text, Value& out, Error& error) {
    out = Value{};
    TextReader reader(text);
    if (reader.read_value(out) && reader.finish()) return true;
    error = reader.error();
    out = Value{};
    return false;
}

const Value* find_member(const Value& value, std::string_view key) {
    if (value.kind != Value::Kind::Object) return nullptr;
    for (const Member& m : value.members)
        if (m.first == key) return &m.second;
    return nullptr;
}

}  // namespace vd::json
