// The wording of read faults: descriptions of the value found and the
// message forms built from them. Text reader and value-tree reader share
// these, so both readers speak with one voice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vd::json {

// Descriptions of the value found.
std::string describe_integer(std::uint64_t value);   // "integer `5`"
std::string describe_integer(std::int64_t value);    // "integer `-1`"
std::string describe_float(double value);            // "floating point `2.0`"
std::string describe_bool(bool value);               // "boolean `true`"
std::string describe_string(std::string_view text);  // "string \"x\"" with escapes
inline constexpr std::string_view described_null = "null";
inline constexpr std::string_view described_array = "sequence";
inline constexpr std::string_view described_object = "map";

// Message forms.
std::string invalid_type_message(std::string_view found, std::string_view expected);
std::string invalid_value_message(std::string_view found, std::string_view expected);
std::string invalid_length_message(std::size_t count, std::string_view expected);
std::string missing_field_message(std::string_view key);
std::string duplicate_field_message(std::string_view key);
// "unknown variant `x`, expected one of `A`, `B`, `C`" (two names are joined
// by " or ", a single name stands alone).
std::string unknown_variant_message(std::string_view name, std::span<const std::string_view> names);

// Expected-text of a fixed array: "an array of length 4".
std::string array_of_length(std::size_t length);
// Expected-text of a record array, "struct Rcd with 12 elements".
std::string struct_with_elements(std::string_view record, std::size_t count);

// The syntax messages of the text reader.
namespace syntax {
inline constexpr const char* eof_list = "EOF while parsing a list";
inline constexpr const char* eof_object = "EOF while parsing an object";
inline constexpr const char* eof_string = "EOF while parsing a string";
inline constexpr const char* eof_value = "EOF while parsing a value";
inline constexpr const char* expected_colon = "expected `:`";
inline constexpr const char* expected_list_comma_or_end = "expected `,` or `]`";
inline constexpr const char* expected_object_comma_or_end = "expected `,` or `}`";
inline constexpr const char* expected_ident = "expected ident";
inline constexpr const char* expected_value = "expected value";
inline constexpr const char* invalid_escape = "invalid escape";
inline constexpr const char* invalid_number = "invalid number";
inline constexpr const char* number_out_of_range = "number out of range";
// Cannot arise from this reader: with surrogates checked, every \u escape
// names a character. Kept with the others for callers that build messages.
inline constexpr const char* invalid_code_point = "invalid unicode code point";
inline constexpr const char* control_character =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr const char* key_must_be_string = "key must be a string";
inline constexpr const char* lone_surrogate = "lone leading surrogate in hex escape";
inline constexpr const char* trailing_comma = "trailing comma";
inline constexpr const char* trailing_characters = "trailing characters";
inline constexpr const char* unexpected_end_of_hex = "unexpected end of hex escape";
inline constexpr const char* recursion_limit = "recursion limit exceeded";
}  // namespace syntax

}  // namespace vd::json
