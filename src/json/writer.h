// Writer: JSON text appended to one growable byte buffer, in the pretty
// layout of the project file or in the compact form of the autosave.
//
// Pretty layout: a container is its opening bracket, then per element a line
// break (after a comma for every element but the first) and two blanks per
// nesting level, in an object the key and ": ", then the value; after the
// last element a line break, the indentation of the container's own level
// and the closing bracket. Empty containers are [] and {}. No line break
// follows the document. Compact form: the same tokens with nothing between
// them.
//
// The caller brackets the structure: in an object every value is preceded by
// `key`; in an array values follow one another. Writing cannot fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace vd::json {

class Writer {
public:
    enum class Layout : std::uint8_t { Pretty, Compact };

    // `depth` is the nesting level of the first container written (0 for a
    // document); it lets a caller write a value that sits inside an object
    // of its own.
    explicit Writer(std::string& out, Layout layout = Layout::Pretty, std::size_t depth = 0);

    std::string& out() { return out_; }

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    // In an object: separator, indentation, the key and the colon.
    void key(std::string_view name);

    void string(std::string_view text);
    void unsigned_integer(std::uint64_t value);
    void integer(std::int64_t value);
    void boolean(bool value);
    void null();
    // Single precision in the file's number form; not finite: null.
    void f32(float value);
    // Double precision in its shortest form; not finite: null.
    void f64(double value);
    // A whole tree; its floating-point numbers are written as doubles.
    void value(const Value& v);

private:
    void before_value();
    void separator();
    void indent(std::size_t level);
    void close(char bracket);

    std::string& out_;
    Layout layout_;
    std::size_t base_depth_;
    bool after_key_ = false;
    std::vector<std::uint8_t> has_elements_;  // one entry per open container
};

// Appends `text` as a JSON string: quote and backslash escaped, the bytes 8,
// 9, 10, 12, 13 as \b \t \n \f \r, other bytes below 32 as \u00xx, all else
// (solidus, byte 127, UTF-8) unchanged.
void append_json_string(std::string& out, std::string_view text);

// A tree as a whole document.
std::string pretty_text(const Value& v);
std::string compact_text(const Value& v);

}  // namespace vd::json
