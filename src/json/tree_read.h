// Reading model values from a parsed value tree, with the same rules and
// messages as the text reader but without positions (the tree no longer
// knows where its values stood in the text).
//
// Each reader returns false and fills `error` (line 0: no position) when the
// value is not of its kind: "invalid type: <description>, expected <kind>",
// or "invalid value: ..." for an integer out of the kind's range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/value.h"

namespace vd::json {

// How a value found is named in messages: "null", "boolean `true`",
// "integer `5`", "floating point `2.0`", "string \"x\"", "sequence", "map".
std::string describe(const Value& v);

bool read_u8(const Value& v, std::uint8_t& out, Error& error);
bool read_u32(const Value& v, std::uint32_t& out, Error& error);
bool read_u64(const Value& v, std::uint64_t& out, Error& error);
bool read_usize(const Value& v, std::size_t& out, Error& error);
bool read_i64(const Value& v, std::int64_t& out, Error& error);
// Any number, rounded to single precision; beyond its range: infinite.
bool read_f32(const Value& v, float& out, Error& error);
bool read_bool(const Value& v, bool& out, Error& error);
bool read_string(const Value& v, std::string& out, Error& error);
// As read_string, moving the text out of a tree that the caller gave up.
bool take_string(Value& v, std::string& out, Error& error);
// A fixed array of `count` numbers: fewer elements fail with
// "invalid length N, expected an array of length <count>", more with
// "invalid length N, expected fewer elements in array".
bool read_f32_array(const Value& v, float* out, std::size_t count, Error& error);

// Messages for the record rules on trees.
Error tree_error(std::string message);
Error invalid_type_error(const Value& found, std::string_view expected);
// "invalid length <length>, expected fewer elements in array": an array
// with more elements than the record or fixed array has places.
Error fewer_elements_error(std::size_t length);

}  // namespace vd::json
