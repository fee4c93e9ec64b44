// Message texts of read faults. The wording is what users see in the status
// line when a file cannot be opened, so it is kept in this one place.
#include "json/messages.h"

#include <charconv>

#include "json/numbers.h"

namespace vd::json {
namespace {

template <class I>
void append_int(std::string& out, I value) {
    // The longest 64-bit values take 20 characters, sign included, so 24 are enough and to_chars
    // cannot run out of room. It writes no terminating zero, hence the append up to r.ptr.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// Keeps the value in its own type, so the largest unsigned number prints as 18446744073709551615
// and not as -1.
template <class I>
std::string integer_text(I value) {
    std::string s = "integer `";
    append_int(s, value);
    s += '`';
    return s;
}

}  // namespace

std::string describe_integer(std::uint64_t value) { return integer_text(value); }
std::string describe_integer(std::int64_t value) { return integer_text(value); }

std::string describe_float(double value) {
    std::string s = "floating point `";
    // append_f64 sets the notation: 2 shows as 2.0 and 1e16 as 1e+16, while a value that is not
    // finite shows as null.
    append_f64(s, value);
    s += '`';
    return s;
}

std::string describe_bool(bool value) { return value ? "boolean `true`" : "boolean `false`"; }

// Quotes, backslashes and control characters are escaped with a backslash so
// that the text stays on one line of the status bar and shows what was read.
std::string describe_string(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string s;
    // The opening word and the two quotes take 9 bytes, so a text without escapes needs no second
    // allocation.
    s.reserve(text.size() + 10);
    s += "string \"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below. As unsigned values they reach the last branch, which copies
        // UTF-8 text byte by byte unchanged.
        const auto b = static_cast<unsigned char>(c);
        switch (c) {
            case '"': s += "\\\""; break;
            case '\\': s += "\\\\"; break;
            case '\n': s += "\\n"; break;
            case '\r': s += "\\r"; break;
            case '\t': s += "\\t"; break;
            case '\0': s += "\\0"; break;
            default:
                if (b < 0x20 || b == 0x7f) {
                    s += "\\u{";
                    if (b >= 0x10) s += hex[b >> 4];
                    s += hex[b & 0xf];
                    s += '}';
                } else {
                    s += c;
                }
        }
    }
    s += '"';
    return s;
}

// Both parts are inserted as they come, so found should already be a description, such as the
// result of describe_bool: "invalid type: boolean `true`, expected ...".
std::string invalid_type_message(std::string_view found, std::string_view expected) {
    std::string s = "invalid type: ";
    s += found;
    s += ", expected ";
    s += expected;
    return s;
}

std::string invalid_value_message(std::string_view found, std::string_view expected) {
    std::string s = "invalid value: ";
    s += found;
    s += ", expected ";
    s += expected;
    return s;
}

// Pairs with array_of_length for the expected part: 3 items where 4 are needed give "invalid
// length 3, expected an array of length 4".
std::string invalid_length_message(std::size_t count, std::string_view expected) {
    std::string s = "invalid length ";
    append_int(s, count);
    s += ", expected ";
    s += expected;
    return s;
}

std::string missing_field_message(std::string_view key) {
    std::string s = "missing field `";
    s += key;
    s += '`';
    return s;
}

std::string duplicate_field_message(std::string_view key) {
    std::string s = "duplicate field `";
    s += key;
    s += '`';
    return s;
}

std::string unknown_variant_message(std::string_view name, std::span<const std::string_view> names) {
    std::string s = "unknown variant `";
    s += name;
    s += "`, expected ";
    if (names.empty()) {
        s += "there are no variants";
    } else if (names.size() == 1) {
        s += '`';
        s += names[0];
        s += '`';
    } else if (names.size() == 2) {
        s += '`';
        s += names[0];
        s += "` or `";
        s += names[1];
        s += '`';
    } else {
        s += "one of ";
        // Names keep the caller's order, and the comma goes before each name but the first, so
        // none trails at the end.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) s += ", ";
            s += '`';
            s += names[i];
            s += '`';
        }
    }
    return s;
}

std::string array_of_length(std::size_t length) {
    std::string s = "an array of length ";
    append_int(s, length);
    return s;
}

std::string struct_with_elements(std::string_view record, std::size_t count) {
    std::string s = "struct ";
    s += record;
    s += " with ";
    append_int(s, count);
    s += " elements";
    return s;
}

}  // namespace vd::json
