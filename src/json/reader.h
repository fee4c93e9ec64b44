// TextReader: a pull reader over one whole JSON text in memory.
//
// It is the one tokenizer of the JSON layer: `parse` builds value trees with
// it, and the record readers walk records straight from the text with it, so
// every caller gets the same messages and the same stop positions. All calls
// return false on the first fault and leave the message and position in
// `error()`; once failed, the reader stays failed and the caller only unwinds.
//
// Where a fault is reported (the column counts bytes on its line):
//   - a fault at a character (unexpected character, bad escape, control
//     character, trailing characters or comma): just after that character;
//   - a text that ends too early: the end of the text;
//   - a record or value fault raised by the caller through `fail_here`
//     (missing or repeated member, wrong type, value or length): just after
//     the last consumed character. Scalars of the wrong type are consumed
//     before the message is made; arrays and objects are not, so the
//     position stays before their opening bracket.
//
// Position bookkeeping costs nothing while reading: the line and column are
// counted only when a fault is reported.
//
// A record reader drives it like this (field table: key, required, reader):
//   peek(): Object -> enter_object(); loop next_key(cursor, key, more):
//       unknown key -> colon(), skip_value();
//       seen before -> fail_duplicate_field(key);
//       else        -> colon(), the field's reader;
//     at the end: leave_object(), then fail_missing_field(first missing
//     required key in field order) if any.
//   peek(): Array -> enter_array(); per field in order next_element():
//       more -> the field's reader; no more -> if a required field is not
//       reached, fail_short_array(its index, "struct X with N elements"),
//       else leave_array() (the rest take their defaults);
//     after the last field leave_array() refuses further elements.
//   anything else -> fail_invalid_type("struct X").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace vd::json {

// The kind of the next value, judged by its first character.
enum class Token : std::uint8_t { End, Null, Bool, Number, String, Array, Object, Other };

// Per-container state that the caller keeps while walking an array or an
// object: whether the next element is the first (no comma before it).
struct Cursor {
    bool first = true;
};

// A number token as read from the text.
struct Number {
    enum class Kind : std::uint8_t { UInt, Int, Float };
    Kind kind = Kind::UInt;
    std::uint64_t u = 0;  // UInt: 0 .. UINT64_MAX
    std::int64_t i = 0;   // Int: INT64_MIN .. -1
    double f = 0.0;       // Float: anything else, -0 included
};

class TextReader {
public:
    // Arrays and objects may nest 127 deep; opening the 128th level fails.
    static constexpr int max_depth = 128;

    explicit TextReader(std::string_view text);

    // ---- State ------------------------------------------------------------
    bool failed() const { return failed_; }
    const Error& error() const { return error_; }
    std::size_t offset() const { return pos_; }
    std::string_view text() const { return text_; }

    // ---- Faults -----------------------------------------------------------
    // Fail with `message` just after the last consumed character. Returns
    // false so that callers can write `return r.fail_here(...)`.
    bool fail_here(std::string message);
    // Fail just after the next (peeked, not consumed) character, or at the
    // end of the text when there is none.
    bool fail_after_next(std::string message);
    // "invalid type: <found>, expected <expected>" for the value that starts
    // at the next character: a scalar is consumed first (its own syntax
    // faults win), an array or object is not.
    bool fail_invalid_type(std::string_view expected);

    // ---- Characters -------------------------------------------------------
    void skip_whitespace();
    // Skips whitespace and tells what kind of value follows.
    Token peek();
    // The next byte after whitespace, or 0 at the end of the text.
    char peek_byte();
    bool at_end() const { return pos_ >= text_.size(); }
    // Consumes one byte (the one that `peek_byte` returned).
    void advance() { ++pos_; }

    // ---- Containers -------------------------------------------------------
    // Opening: the next character must be '[' or '{' (check with `peek`).
    // Counts one nesting level and consumes the bracket.
    bool enter_array();
    bool enter_object();

    // Moves to the next element of an array: `more` is false when the
    // closing bracket follows (it is not consumed; call `leave_array`).
    bool next_element(Cursor& cursor, bool& more);
    // Moves to the next member of an object and reads its key with escapes
    // resolved; `more` is false at the closing brace (not consumed). The key
    // view lives until the next string is read: look it up or copy it
    // before reading the member's value. Call `colon` before the value.
    bool next_key(Cursor& cursor, std::string_view& key, bool& more);
    bool colon();

    // Closing, after the last element the caller wants. An array that goes
    // on fails with "trailing characters" (or "trailing comma"), which is how
    // a fixed array or a record array with too many elements is refused.
    bool leave_array();
    bool leave_object();

    // ---- Scalars ----------------------------------------------------------
    // Each reads the next value, which must be of its kind; otherwise it
    // fails with the invalid-type or invalid-value message for the value
    // found and the expected-text of the kind ("u8", "u32", "u64", "usize",
    // "i64", "f32", "a boolean", "a string").
    bool read_u8(std::uint8_t& out);
    bool read_u32(std::uint32_t& out);
    bool read_u64(std::uint64_t& out);
    bool read_usize(std::size_t& out);
    bool read_i64(std::int64_t& out);
    // Any JSON number, rounded once from its decimal text to the nearest
    // single-precision value; beyond the single-precision range it becomes
    // infinite.
    bool read_f32(float& out);
    bool read_bool(bool& out);
    bool read_string(std::string& out);
    // As `read_string`; the view lives until the next string is read.
    bool read_string_view(std::string_view& out);
    // The literal null; anything else fails with the invalid-type message
    // naming `expected` ("unit" for the null of an enumeration object).
    bool read_null(std::string_view expected);
    // For optional values: consumes a null and sets `is_null`, or leaves the
    // value in place for the inner reader.
    bool read_optional_null(bool& is_null);
    // Any number, as the value tree keeps it.
    bool read_number(Number& out);

    // ---- Record-level faults ---------------------------------------------
    // Right after `next_key` gave a key that the record already had: fails
    // just after the key's closing quote and any whitespace after it.
    bool fail_duplicate_field(std::string_view key);
    // After `leave_object` closed a record that lacks a required member:
    // fails just after the closing brace.
    bool fail_missing_field(std::string_view key);
    // When `next_element` found the closing bracket before element `count`
    // that was required: closes the array and fails just after the bracket
    // with "invalid length <count>, expected <expected>".
    bool fail_short_array(std::size_t count, std::string_view expected);

    // ---- Composite helpers ------------------------------------------------
    // A fixed array of exactly `count` numbers ("an array of length 4"):
    // fewer elements fail with the invalid-length message, more with
    // "trailing characters".
    bool read_f32_array(float* out, std::size_t count);

    // A list: `read_element()` is called once per element, positioned at it,
    // and must consume it (returning false on failure). Anything but an
    // array fails with the invalid-type message naming `expected`.
    template <class ReadElement>
    bool read_array(std::string_view expected, ReadElement&& read_element) {
        if (peek() != Token::Array) return fail_invalid_type(expected);
        if (!enter_array()) return false;
        Cursor cursor;
        for (;;) {
            bool more = false;
            if (!next_element(cursor, more)) return false;
            if (!more) return leave_array();
            if (!read_element()) return false;
        }
    }

    // A map: `read_member(key)` is called after the colon of every member,
    // with the key (copy it before reading any string), and must consume
    // the value. A repeated key is handed over again: the later value wins.
    template <class ReadMember>
    bool read_map(std::string_view expected, ReadMember&& read_member) {
        if (peek() != Token::Object) return fail_invalid_type(expected);
        if (!enter_object()) return false;
        Cursor cursor;
        for (;;) {
            std::string_view key;
            bool more = false;
            if (!next_key(cursor, key, more)) return false;
            if (!more) return leave_object();
            if (!colon() || !read_member(key)) return false;
        }
    }

    // ---- Whole values -----------------------------------------------------
    // Skips one whole value, checking that it is well-formed. Skipped values
    // do not count for the nesting limit (and may nest without limit).
    bool skip_value();
    // Reads one whole value into a tree, replacing what `out` held (objects
    // keep member order; a repeated key keeps its first place and its last
    // value).
    bool read_value(Value& out);
    // After the document: nothing but whitespace may follow.
    bool finish();

private:
    enum class NumberMode : std::uint8_t { Skip, Double, Float };

    bool fail_at(std::size_t offset, std::string message);
    bool enter(char bracket);
    bool literal(const char* rest);
    bool scan_number(NumberMode mode, Number* number, float* single);
    bool convert_number(std::size_t begin, bool negative, bool integral, bool overflow,
                        std::uint64_t significand, int magnitude, NumberMode mode,
                        Number* number, float* single);
    bool scan_string(std::string_view& out);
    bool skip_string();
    bool scan_escape();
    bool hex4(std::uint32_t& out);
    bool read_unsigned(std::uint64_t max, std::string_view expected, std::uint64_t& out);
    bool number_type_fault(const Number& n, std::string_view expected);
    bool read_tree(Value& out);
    bool read_array_items(Value& out);
    bool read_object_members(Value& out);

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_left_ = max_depth;
    bool failed_ = false;
    Error error_;
    std::string scratch_;   // decoded text of the last string with escapes
    std::string frames_;    // open containers of `skip_value`
    // Elements of the containers being read into a tree, one list per open
    // level, reused across containers: a container's vector is allocated
    // once at its final size instead of growing element by element.
    std::vector<std::vector<Value>> items_by_level_;
    std::vector<std::vector<Member>> members_by_level_;
};

}  // namespace vd::json
