// Generic JSON value tree: the parsed form of a JSON document whose objects
// keep the order of their members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vd::json {

// A read failure: the message, and for the text reader where it stopped
// (line counted from 1, column in bytes from the start of that line). The
// value-tree readers leave line 0: their faults have no position.
struct Error {
    std::string message;
    std::size_t line = 0;
    std::size_t column = 0;
    bool has_position() const { return line != 0; }
    // "<message> at line <line> column <column>", or the message alone when
    // there is no position.
    std::string text() const;
};

// An object member: `first` is the key, `second` the value (named like the
// members of std::pair, which cannot hold a type that is still incomplete
// on every standard library; Value holds a vector of members).
struct Member;

struct Value {
    enum class Kind : std::uint8_t { Null, Bool, Int, UInt, Float, String, Array, Object };
    Kind kind = Kind::Null;
    bool b = false;
    std::int64_t i = 0;    // Int: an integer from INT64_MIN to INT64_MAX
    std::uint64_t u = 0;   // UInt: an integer above INT64_MAX
    double f = 0.0;        // Float: any other number (-0 included)
    std::string s;         // String
    std::vector<Value> items;     // Array
    std::vector<Member> members;  // Object, in document order
};

struct Member {
    std::string first;
    Value second;
};

// Parses one whole JSON document (nothing but whitespace around it). A key
// that occurs twice in an object keeps the place of its first occurrence and
// the value of its last. On failure returns false and fills `error`.
bool parse(std::string_view text, Value& out, Error& error);

// The value of the member `key` of an object, or null when `value` is no
// object or has no such member.
const Value* find_member(const Value& value, std::string_view key);

}  // namespace vd::json
