// Scalar readers on value trees. Integers keep their exact value in the tree,
// so the range checks are exact; floating-point numbers are held as doubles,
// so a single-precision field takes the double rounded to float.
#include "json/tree_read.h"

#include <limits>
#include <utility>

#include "json/messages.h"

namespace vd::json {
namespace {

// Gives false back so that a reader can fail in one `return` statement. The whole error is
// replaced, so no line or column from an earlier fault survives in it.
bool fail(Error& error, std::string message) {
    error = tree_error(std::move(message));
    return false;
}

// Shared by the unsigned readers, which differ only in `max` and the expected text. The tree
// splits integers over two kinds, Int up to INT64_MAX and UInt above it, so both need a range
// check. For "u8" with max 255, an Int of 300 gives the invalid-value message. `out` is written
// only on success.
bool read_unsigned(const Value& v, std::uint64_t max, std::string_view expected, std::uint64_t& out,
                   Error& error) {
    switch (v.kind) {
        case Value::Kind::Int:
            // The sign test has to come before the cast: -1 cast to unsigned is UINT64_MAX, which
            // would pass the check for "u64".
            if (v.i >= 0 && static_cast<std::uint64_t>(v.i) <= max) {
                out = static_cast<std::uint64_t>(v.i);
                return true;
            }
            return fail(error, invalid_value_message(describe(v), expected));
        case Value::Kind::UInt:
            if (v.u <= max) {
                out = v.u;
                return true;
            }
            return fail(error, invalid_value_message(describe(v), expected));
        // A Float lands here even when it is a whole number: 2.0 is an invalid type for an integer
        // field, not an invalid value.
        default: return fail(error, invalid_type_message(describe(v), expected));
    }
}

}  // namespace

std::string describe(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null: return std::string(described_null);
        case Value::Kind::Bool: return describe_bool(v.b);
        case Value::Kind::Int: return describe_integer(v.i);
        case Value::Kind::UInt: return describe_integer(v.u);
        case Value::Kind::Float: return describe_float(v.f);
        case Value::Kind::String: return describe_string(v.s);
        case Value::Kind::Array: return std::string(described_array);
        case Value::Kind::Object: return std::string(described_object);
    }
    return std::string(described_null);
}

bool read_u8(const Value& v, std::uint8_t& out, Error& error) {
    std::uint64_t x = 0;
    if (!read_unsigned(v, std::numeric_limits<std::uint8_t>::max(), "u8", x, error)) return false;
    out = static_cast<std::uint8_t>(x);
    return true;
}

bool read_u32(const Value& v, std::uint32_t& out, Error& error) {
    std::uint64_t x = 0;
    if (!read_unsigned(v, std::numeric_limits<std::uint32_t>::max(), "u32", x, error)) return false;
    out = static_cast<std::uint32_t>(x);
    return true;
}

bool read_u64(const Value& v, std::uint64_t& out, Error& error) {
    // No narrowing is needed, so `out` is passed straight on. With this maximum only negative
    // integers fail the range check.
    return read_unsigned(v, std::numeric_limits<std::uint64_t>::max(), "u64", out, error);
}

bool read_usize(const Value& v, std::size_t& out, Error& error) {
    std::uint64_t x = 0;
    if (!read_unsigned(v, std::numeric_limits<std::size_t>::max(), "usize", x, error)) return false;
    out = static_cast<std::size_t>(x);
    return true;
}

bool read_i64(const Value& v, std::int64_t& out, Error& error) {
    switch (v.kind) {
        case Value::Kind::Int: out = v.i; return true;
        // UInt holds only integers above INT64_MAX, so none of them fits and no comparison is
        // needed: 9223372036854775808 is refused here.
        case Value::Kind::UInt: return fail(error, invalid_value_message(describe(v), "i64"));
        default: return fail(error, invalid_type_message(describe(v), "i64"));
    }
}

// Integers are accepted too and rounded where a float cannot hold them: 16777217 becomes 16777216.
bool read_f32(const Value& v, float& out, Error& error) {
    switch (v.kind) {
        case Value::Kind::Int: out = static_cast<float>(v.i); return true;
        case Value::Kind::UInt: out = static_cast<float>(v.u); return true;
        case Value::Kind::Float: out = static_cast<float>(v.f); return true;
        default: return fail(error, invalid_type_message(describe(v), "f32"));
    }
}

bool read_bool(const Value& v, bool& out, Error& error) {
    if (v.kind != Value::Kind::Bool) return fail(error, invalid_type_message(describe(v), "a boolean"));
    out = v.b;
    return true;
}

bool read_string(const Value& v, std::string& out, Error& error) {
    if (v.kind != Value::Kind::String) return fail(error, invalid_type_message(describe(v), "a string"));
    out = v.s;
    return true;
}

// The kind is checked before the move, so a failed call leaves `v` as it was. After success `v` is
// still of kind String but its text is unspecified.
bool take_string(Value& v, std::string& out, Error& error) {
    if (v.kind != Value::Kind::String) return fail(error, invalid_type_message(describe(v), "a string"));
    out = std::move(v.s);
    return true;
}

// `out` must have room for `count` numbers. Elements are stored as they are checked, so a failure
// can leave the first ones overwritten: with count 4 and three numbers, out[0] to out[2] are set
// before "invalid length 3" is reported. Surplus elements are looked at last, so a wrong type
// among the first `count` is reported before a wrong length.
bool read_f32_array(const Value& v, float* out, std::size_t count, Error& error) {
    if (v.kind != Value::Kind::Array) return fail(error, invalid_type_message(describe(v), array_of_length(count)));
    const std::size_t n = v.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= n) return fail(error, invalid_length_message(n, array_of_length(count)));
        if (!read_f32(v.items[i], out[i], error)) return false;
    }
    if (n > count) {
        error = fewer_elements_error(n);
        return false;
    }
    return true;
}

Error tree_error(std::string message) {
    Error e;
    e.message = std::move(message);
    return e;
}

Error invalid_type_error(const Value& found, std::string_view expected) {
    return tree_error(invalid_type_message(describe(found), expected));
}

Error fewer_elements_error(std::size_t length) {
    return tree_error(invalid_length_message(length, "fewer elements in array"));
}

}  // namespace vd::json
