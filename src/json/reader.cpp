// The JSON tokenizer and pull reader. Every syntax fault is reported at the
// character where it was found (just after it), at the end of the text when
// the text ends too early, and nowhere else; see reader.h.
#include "json/reader.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "json/messages.h"
#include "utf8/utf8.h"

namespace vd::json {
namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Bytes that end the plain run of a string: the closing quote, a backslash
// and the control characters.
struct StringStops {
    // Indexed by the byte as unsigned char, so bytes from 0x80 up stay unmarked and multi-byte
    // UTF-8 text belongs to the plain run. The reader does not validate those bytes here.
    bool stop[256] = {};
    constexpr StringStops() {
        for (int i = 0; i < 0x20; ++i) stop[i] = true;
        stop[static_cast<unsigned char>('"')] = true;
        stop[static_cast<unsigned char>('\\')] = true;
    }
};
constexpr StringStops string_stops;



// Finds earlier members of an object being built so that a repeated key
// replaces the value in the first member's place. Small objects are
// searched linearly; from `linear_limit` members on (language tables hold
// thousands of keys) an open-addressing table of member positions keeps
// the parse linear.
class KeyIndex {
public:
    // Below this count `slots_` stays empty and `find` walks the members; the twelfth member
    // triggers the first table.
    static constexpr std::size_t linear_limit = 12;

    // Keeps a reference, so the list must outlive the index and may only grow by appending while
    // the index is in use.
    explicit KeyIndex(std::vector<Member>& members) : members_(members) {}

    // The returned pointer goes straight into the member list, so it is good only until the next
    // append, which may move the members.
    Value* find(std::string_view key) {
        if (slots_.empty()) {
            for (Member& m : members_)
                if (m.first == key) return &m.second;
            return nullptr;
        }
        const std::size_t mask = slots_.size() - 1;
        // Linear probing. The capacity is a power of two, so `& mask` replaces a modulo and wraps
        // around at the end. The loop has no other bound: it ends because `added` keeps at least
        // half of the slots free.
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const std::uint32_t s = slots_[i];
            // Members are never removed, so the first free slot proves that the key is absent.
            if (s == 0) return nullptr;
            Member& m = members_[s - 1];
            if (m.first == key) return &m.second;
        }
    }

    // Call after appending a member that `find` did not know.
    void added() {
        // The count already includes the new member, so it is also that member's one-based
        // position, as stored in `slots_`.
        const std::size_t n = members_.size();
        if (slots_.empty()) {
            if (n < linear_limit) return;
            rebuild(64);
            return;
        }
        // Keeps the table at most half full: 32 members fit 64 slots, and the 33rd gives 66 > 64
        // and a rebuild with 128. The rebuild covers the new member too, hence the return before
        // `insert`.
        if (n * 2 > slots_.size()) {
            rebuild(slots_.size() * 2);
            return;
        }
        insert(static_cast<std::uint32_t>(n));
    }

private:
    static std::size_t hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    void rebuild(std::size_t capacity) {
        // Positions depend on the mask, so every key is hashed again into an emptied table. The
        // capacity must be a power of two.
        slots_.assign(capacity, 0);
        for (std::size_t i = 0; i < members_.size(); ++i) insert(static_cast<std::uint32_t>(i + 1));
    }

    // Does not compare keys; it relies on `find` having ruled out a duplicate before the member
    // was appended.
    void insert(std::uint32_t position) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash(members_[position - 1].first) & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = position;
    }

    std::vector<Member>& members_;
    std::vector<std::uint32_t> slots_;  // member position + 1; 0 = free
};

}  // namespace

// Strings without escapes are handed out as views into this text, so it must outlive them.
TextReader::TextReader(std::string_view text) : text_(text) {}

// ---------------------------------------------------------------------------
// Faults
// ---------------------------------------------------------------------------

bool TextReader::fail_at(std::size_t offset, std::string message) {
    // The first fault wins. Later calls leave the recorded message and position alone, and the
    // constant false result lets callers write `return fail_...`.
    if (failed_) return false;
    failed_ = true;
    // `fail_after_next` passes size + 1 when the text has ended; clamping turns that into the end
    // of the text, so callers need no separate case.
    if (offset > text_.size()) offset = text_.size();
    std::size_t line = 1;
    std::size_t line_start = 0;
    const char* base = text_.data();
    const char* p = base;
    const char* end = base + offset;
    while (p < end) {
        const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (nl == nullptr) break;
        p = static_cast<const char*>(nl) + 1;
        ++line;
        line_start = static_cast<std::size_t>(p - base);
    }
    error_.message = std::move(message);
    error_.line = line;
    error_.column = offset - line_start;
    return false;
}

// For faults whose offending character has already been consumed, so that `pos_` is just behind
// it.
bool TextReader::fail_here(std::string message) { return fail_at(pos_, std::move(message)); }

// For faults where `pos_` still stands on the offending character; it places the fault just behind
// that character without consuming it.
bool TextReader::fail_after_next(std::string message) { return fail_at(pos_ + 1, std::move(message)); }

// Reads the value that is there in order to name it in the message. If that value is itself
// malformed, the syntax fault found on the way is reported instead of the type mismatch.
bool TextReader::fail_invalid_type(std::string_view expected) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    std::string found;
    switch (text_[pos_]) {
        case 'n':
            ++pos_;
            if (!literal("ull")) return false;
            found = described_null;
            break;
        case 't':
            ++pos_;
            if (!literal("rue")) return false;
            found = describe_bool(true);
            break;
        case 'f':
            ++pos_;
            if (!literal("alse")) return false;
            found = describe_bool(false);
            break;
        case '-':
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9': {
            Number n;
            if (!scan_number(NumberMode::Double, &n, nullptr)) return false;
            switch (n.kind) {
                case Number::Kind::UInt: found = describe_integer(n.u); break;
                case Number::Kind::Int: found = describe_integer(n.i); break;
                case Number::Kind::Float: found = describe_float(n.f); break;
            }
            break;
        }
        case '"': {
            ++pos_;
            std::string_view s;
            if (!scan_string(s)) return false;
            found = describe_string(s);
            break;
        }
        // Containers are named by their bracket alone and not read, so `pos_` stays on the bracket
        // and the fault is placed before it, while for scalars it falls behind the whole value.
        case '[': found = described_array; break;
        case '{': found = described_object; break;
        default: return fail_after_next(syntax::expected_value);
    }
    return fail_here(invalid_type_message(found, expected));
}

// ---------------------------------------------------------------------------
// Characters
// ---------------------------------------------------------------------------

void TextReader::skip_whitespace() {
    while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
}

// A NUL byte in the text gives the same result as the end of the text; `peek` tells the two apart
// as Other and End.
char TextReader::peek_byte() {
    skip_whitespace();
    return at_end() ? '\0' : text_[pos_];
}

// Judges by the first character only and consumes nothing but whitespace. "nope" is still
// announced as Null, and the fault appears when the value is read.
Token TextReader::peek() {
    skip_whitespace();
    if (at_end()) return Token::End;
    switch (text_[pos_]) {
        case 'n': return Token::Null;
        case 't':
        case 'f': return Token::Bool;
        case '"': return Token::String;
        case '[': return Token::Array;
        case '{': return Token::Object;
        case '-':
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9': return Token::Number;
        default: return Token::Other;
    }
}

// The rest of null, true or false after its first letter.
bool TextReader::literal(const char* rest) {
    // The mismatching character is consumed before the fault, so "nulx" fails at offset 4. What
    // follows a complete word is not looked at: in "nullx" the x is left for the next call to
    // reject.
    for (; *rest != '\0'; ++rest) {
        if (at_end()) return fail_here(syntax::eof_value);
        if (text_[pos_++] != *rest) return fail_here(syntax::expected_ident);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Containers
// ---------------------------------------------------------------------------

bool TextReader::enter(char bracket) {
    if (failed_) return false;
    if (peek_byte() != bracket) return fail_after_next(syntax::expected_value);
    // The depth is taken before the test and the bracket is consumed after it, so the fault for
    // nesting too deeply falls just behind the bracket that went too far. `leave_array` and
    // `leave_object` give the level back, so each successful enter needs its matching leave.
    if (--depth_left_ == 0) return fail_after_next(syntax::recursion_limit);
    ++pos_;
    return true;
}

bool TextReader::enter_array() { return enter('['); }
bool TextReader::enter_object() { return enter('{'); }

// Moves to the next element but leaves the closing bracket in place for `leave_array`. The order
// is `enter_array`, then this call and one value read per turn until `more` is false, then
// `leave_array`, with one fresh cursor per array.
bool TextReader::next_element(Cursor& cursor, bool& more) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_list);
    // Tested before the comma, so that an empty array and the end after any element are both
    // accepted here.
    if (text_[pos_] == ']') {
        more = false;
        return true;
    }
    // From the second element on a comma is required. In "[1,]" the comma is consumed, the bracket
    // behind it is found, and the trailing comma is reported at offset 4, behind the bracket.
    if (!cursor.first) {
        if (text_[pos_] != ',') return fail_after_next(syntax::expected_list_comma_or_end);
        ++pos_;
        skip_whitespace();
        if (at_end()) return fail_after_next(syntax::eof_value);
        if (text_[pos_] == ']') return fail_after_next(syntax::trailing_comma);
    }
    cursor.first = false;
    more = true;
    return true;
}

// Follows the pattern of `next_element`, and also reads the key. The key may be a view into
// `scratch_`, which the next string with escapes overwrites, so use or copy it before reading the
// member's value.
bool TextReader::next_key(Cursor& cursor, std::string_view& key, bool& more) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_object);
    char c = text_[pos_];
    if (c == '}') {
        more = false;
        return true;
    }
    if (!cursor.first) {
        if (c != ',') return fail_after_next(syntax::expected_object_comma_or_end);
        ++pos_;
        skip_whitespace();
        if (at_end()) return fail_after_next(syntax::eof_value);
        c = text_[pos_];
        if (c == '}') return fail_after_next(syntax::trailing_comma);
    }
    cursor.first = false;
    // Checked for the first member as well as for those after a comma, since both paths arrive
    // here with `c` at the start of the key.
    if (c != '"') return fail_after_next(syntax::key_must_be_string);
    ++pos_;
    if (!scan_string(key)) return false;
    more = true;
    return true;
}

// Kept apart from `next_key` so that a caller can deal with the key while its view still holds;
// `read_object_members` settles the member's slot in between.
bool TextReader::colon() {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_object);
    if (text_[pos_] != ':') return fail_after_next(syntax::expected_colon);
    ++pos_;
    return true;
}

bool TextReader::leave_array() {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_list);
    const char c = text_[pos_];
    if (c == ']') {
        ++pos_;
        ++depth_left_;
        return true;
    }
    // Reached when the caller stops before the end, as `read_f32_array` does after its fixed
    // count. Looking past the comma separates "[1,2,]", a trailing comma, from "[1,2,3]" read as
    // two elements, which has trailing characters.
    if (c == ',') {
        ++pos_;
        skip_whitespace();
        if (!at_end() && text_[pos_] == ']') return fail_after_next(syntax::trailing_comma);
    }
    return fail_after_next(syntax::trailing_characters);
}

bool TextReader::leave_object() {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_object);
    const char c = text_[pos_];
    if (c == '}') {
        ++pos_;
        ++depth_left_;
        return true;
    }
    // After `next_key` has set `more` to false the text stands at the closing brace, so this is
    // reached only by callers that stop asking for keys earlier.
    return fail_after_next(c == ',' ? syntax::trailing_comma : syntax::trailing_characters);
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

// Scans a number at pos_ (a minus sign or a digit) by the JSON grammar and,
// unless skipping, converts it. Integers without fraction or exponent are
// kept exactly when they fit 64 bits; everything else is converted from the
// decimal text in one correctly rounded step (std::from_chars), to double
// or, for single-precision fields, straight to float: going through double
// first could round twice and miss the nearest float.
bool TextReader::scan_number(NumberMode mode, Number* number, float* single) {
    const char* s = text_.data();
    const std::size_t n = text_.size();
    const std::size_t begin = pos_;
    bool negative = false;
    if (s[pos_] == '-') {
        negative = true;
        ++pos_;
    }
    // The caller guarantees a character at `pos_`, but a lone minus sign may be the last one in
    // the text.
    if (pos_ >= n) return fail_here(syntax::eof_value);
    const char first = s[pos_++];
    std::uint64_t significand = 0;
    bool overflow = false;
    // Decimal exponent of the first nonzero digit, ignoring the exponent
    // part: tells an overflow from an underflow when conversion is out of
    // range. Stays at `zero` for a value of zero.
    constexpr int zero = std::numeric_limits<int>::min();
    int magnitude = zero;
    // A leading zero must stand alone. "01" is refused behind the 1, and the fraction or exponent
    // may follow directly.
    if (first == '0') {
        if (pos_ < n && is_digit(s[pos_])) return fail_after_next(syntax::invalid_number);
    } else if (is_digit(first)) {
        significand = static_cast<std::uint64_t>(first - '0');
        // The first digit counts as exponent 0 and each further one adds 1, so 123 ends with
        // magnitude 2.
        magnitude = 0;
        while (pos_ < n && is_digit(s[pos_])) {
            const auto d = static_cast<std::uint64_t>(s[pos_] - '0');
            if (!overflow) {
                // Tests before multiplying, so the sum cannot wrap. With 1844674407370955161 so
                // far, a next digit 5 gives exactly the 64-bit maximum and passes, while a 6 sets
                // `overflow`. Scanning goes on either way, because the grammar and the magnitude
                // still matter.
                if (significand > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
                    overflow = true;
                else
                    significand = significand * 10 + d;
            }
            if (magnitude < 1'000'000'000) ++magnitude;
            ++pos_;
        }
    } else {
        return fail_here(syntax::invalid_number);
    }
    bool integral = true;
    if (pos_ < n && s[pos_] == '.') {
        integral = false;
        ++pos_;
        if (pos_ >= n) return fail_here(syntax::eof_value);
        if (!is_digit(s[pos_])) return fail_after_next(syntax::invalid_number);
        int place = -1;
        while (pos_ < n && is_digit(s[pos_])) {
            // Applies only when the integer part was 0. In 0.005 the places run -1, -2, -3 and the
            // 5 sets the magnitude to -3; later digits no longer change it.
            if (magnitude == zero && s[pos_] != '0') magnitude = place;
            if (place > -1'000'000'000) --place;
            ++pos_;
        }
    }
    if (pos_ < n && (s[pos_] == 'e' || s[pos_] == 'E')) {
        integral = false;
        ++pos_;
        bool exp_negative = false;
        if (pos_ < n && (s[pos_] == '+' || s[pos_] == '-')) {
            exp_negative = s[pos_] == '-';
            ++pos_;
        }
        if (pos_ >= n) return fail_here(syntax::eof_value);
        // Consumes the character before judging it, so the fault falls behind a wrong one; the
        // line that starts `exp` therefore looks one back for the digit.
        if (!is_digit(s[pos_++])) return fail_here(syntax::invalid_number);
        // Saturates: any exponent past the cap is beyond every double, and
        // capped at a billion it still adds to the magnitude within int.
        constexpr int exp_cap = 1'000'000'000;
        int exp = s[pos_ - 1] - '0';
        while (pos_ < n && is_digit(s[pos_])) {
            // Below a tenth of the cap the new value is at most 999,999,999; from there on it
            // jumps to the cap and stays there.
            exp = exp < exp_cap / 10 ? exp * 10 + (s[pos_] - '0') : exp_cap;
            ++pos_;
        }
        // A zero value keeps its marker, since an exponent does not change zero and adding a
        // negative one to the smallest int would overflow.
        if (magnitude != zero) magnitude += exp_negative ? -exp : exp;
    }
    // Skipping checks the grammar but not the range: 1e999 passes here, while reading it as a
    // double is a fault.
    if (mode == NumberMode::Skip) return true;
    return convert_number(begin, negative, integral, overflow, significand, magnitude, mode, number,
                          single);
}

bool TextReader::convert_number(std::size_t begin, bool negative, bool integral, bool overflow,
                                std::uint64_t significand, int magnitude, NumberMode mode,
                                Number* number, float* single) {
    // 2^63, the size of the most negative 64-bit integer, which is one more than the largest
    // positive one.
    constexpr std::uint64_t int64_limit = std::uint64_t{1} << 63;
    if (integral && !overflow) {
        if (mode == NumberMode::Float) {
            const auto f = static_cast<float>(significand);  // one rounding
            *single = negative ? -f : f;
            return true;
        }
        // Non-negative integers are UInt whatever their size, so readers that want a signed
        // result, `read_i64` and `read_tree`, must look at both integer kinds.
        if (!negative) {
            number->kind = Number::Kind::UInt;
            number->u = significand;
        } else if (significand == 0) {
            // No integer holds a negative zero, so -0 becomes a Float to keep its sign. As a
            // consequence the integer readers refuse "-0" as a type mismatch.
            number->kind = Number::Kind::Float;
            number->f = -0.0;
        } else if (significand <= int64_limit) {
            number->kind = Number::Kind::Int;
            // Negates in unsigned arithmetic, where wrapping is defined. For 2^63 the difference
            // is 2^63 again and the cast gives the smallest int64; negating a signed value could
            // not reach it without overflow.
            number->i = static_cast<std::int64_t>(0 - significand);
        } else {
            number->kind = Number::Kind::Float;
            number->f = -static_cast<double>(significand);
        }
        return true;
    }
    // The span runs from the minus sign or first digit up to `pos_`, which `scan_number` has moved
    // behind the number, so this must run before anything else moves `pos_`.
    const char* first = text_.data() + begin;
    const char* last = text_.data() + pos_;
    if (mode == NumberMode::Float) {
        float f = 0.0f;
        const auto r = std::from_chars(first, last, f);
        if (r.ec == std::errc::result_out_of_range) {
            // `from_chars` gives the same error for too large and too small and leaves `f`
            // unchanged, so the magnitude decides. 1e39 has magnitude 39 and becomes infinity,
            // 1e400 exceeds double as well and is a fault, and 1e-60 becomes zero.
            if (magnitude > 0) {
                // Beyond single precision: infinite, unless it is beyond
                // double precision too, which no JSON number may be.
                double d = 0.0;
                if (std::from_chars(first, last, d).ec == std::errc::result_out_of_range)
                    return fail_here(syntax::number_out_of_range);
                f = std::numeric_limits<float>::infinity();
            } else {
                f = 0.0f;
            }
            // Only for the substituted infinity or zero; a value that `from_chars` converted
            // already carries its sign.
            if (negative) f = -f;
        }
        *single = f;
        return true;
    }
    double d = 0.0;
    const auto r = std::from_chars(first, last, d);
    if (r.ec == std::errc::result_out_of_range) {
        // 1e999 has magnitude 999 and is a fault, whereas 1e-999 has -999 and quietly becomes a
        // zero with the sign of the text.
        if (magnitude > 0) return fail_here(syntax::number_out_of_range);
        d = negative ? -0.0 : 0.0;
    }
    number->kind = Number::Kind::Float;
    number->f = d;
    return true;
}

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------

bool TextReader::hex4(std::uint32_t& out) {
    // With fewer than four characters left, the position jumps to the end so that the fault is
    // reported there, even if one of the remaining characters is not a hex digit.
    if (pos_ + 4 > text_.size()) {
        pos_ = text_.size();
        return fail_here(syntax::eof_string);
    }
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        const int h = hex_digit_value(text_[pos_++]);
        if (h < 0) return fail_here(syntax::invalid_escape);
        v = (v << 4) | static_cast<std::uint32_t>(h);
    }
    out = v;
    return true;
}

// After a backslash: reads one escape and appends what it stands for to
// scratch_. A high surrogate must be followed by an escaped low surrogate.
bool TextReader::scan_escape() {
    if (at_end()) return fail_here(syntax::eof_string);
    const char c = text_[pos_++];
    switch (c) {
        case '"': scratch_ += '"'; return true;
        case '\\': scratch_ += '\\'; return true;
        case '/': scratch_ += '/'; return true;
        case 'b': scratch_ += '\b'; return true;
        case 'f': scratch_ += '\f'; return true;
        case 'n': scratch_ += '\n'; return true;
        case 'r': scratch_ += '\r'; return true;
        case 't': scratch_ += '\t'; return true;
        case 'u': break;
        default: return fail_here(syntax::invalid_escape);
    }
    std::uint32_t cp = 0;
    if (!hex4(cp)) return false;
    // A low surrogate is valid only as the second half of a pair, which is consumed below, so one
    // that comes first is refused.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return fail_here(syntax::lone_surrogate);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        // Demands the backslash and the u one at a time, so that a text ending between them is
        // reported as ended and a wrong character at its own place.
        for (char expected : {'\\', 'u'}) {
            if (at_end()) return fail_here(syntax::eof_string);
            if (text_[pos_++] != expected) return fail_here(syntax::unexpected_end_of_hex);
        }
        std::uint32_t low = 0;
        if (!hex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return fail_here(syntax::lone_surrogate);
        // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(scratch_, cp);
    return true;
}

// After the opening quote. A string without escapes is returned as a view
// into the text; one with escapes is decoded into scratch_.
bool TextReader::scan_string(std::string_view& out) {
    const char* s = text_.data();
    const std::size_t n = text_.size();
    // `start` marks the beginning of the plain run that has not yet been copied to `scratch_`.
    std::size_t start = pos_;
    bool decoded = false;
    for (;;) {
        while (pos_ < n && !string_stops.stop[static_cast<unsigned char>(s[pos_])]) ++pos_;
        if (pos_ >= n) return fail_here(syntax::eof_string);
        const char c = s[pos_];
        if (c == '"') {
            if (decoded) {
                scratch_.append(s + start, pos_ - start);
                out = scratch_;
            } else {
                out = text_.substr(start, pos_ - start);
            }
            ++pos_;
            return true;
        }
        if (c == '\\') {
            if (!decoded) {
                // Cleared at the first escape only, so a string without escapes leaves `scratch_`
                // alone. From here on, a view returned earlier for a string with escapes is no
                // longer usable.
                scratch_.clear();
                decoded = true;
            }
            // Copies the plain run before the backslash, then the escape appends its character.
            // For a\nb this adds "a", then the newline, and the closing quote adds the remaining
            // "b".
            scratch_.append(s + start, pos_ - start);
            ++pos_;
            if (!scan_escape()) return false;
            start = pos_;
            continue;
        }
        // Consumes the control character first, so the fault is placed behind it.
        ++pos_;
        return fail_here(syntax::control_character);
    }
}

// As scan_string, for a value that is only checked. Escapes are checked by
// the same rules (lone surrogates included) so that skipping and reading
// agree on what is well-formed; decoding into scratch_ is cheap and rare.
bool TextReader::skip_string() {
    std::string_view ignored;
    return scan_string(ignored);
}

// ---------------------------------------------------------------------------
// Scalars
// ---------------------------------------------------------------------------

bool TextReader::number_type_fault(const Number& n, std::string_view expected) {
    switch (n.kind) {
        case Number::Kind::UInt: return fail_here(invalid_value_message(describe_integer(n.u), expected));
        case Number::Kind::Int: return fail_here(invalid_value_message(describe_integer(n.i), expected));
        case Number::Kind::Float: break;
    }
    return fail_here(invalid_type_message(describe_float(n.f), expected));
}

bool TextReader::read_number(Number& out) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    const char c = text_[pos_];
    if (c != '-' && !is_digit(c)) return fail_invalid_type("a number");
    return scan_number(NumberMode::Double, &out, nullptr);
}

bool TextReader::read_unsigned(std::uint64_t max, std::string_view expected, std::uint64_t& out) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    const char c = text_[pos_];
    if (c != '-' && !is_digit(c)) return fail_invalid_type(expected);
    Number n;
    if (!scan_number(NumberMode::Double, &n, nullptr)) return false;
    // Judges by how the number is written: 1.0 is a Float and is refused although it is whole, and
    // a negative integer is of kind Int and never fits.
    if (n.kind == Number::Kind::UInt && n.u <= max) {
        out = n.u;
        return true;
    }
    return number_type_fault(n, expected);
}

bool TextReader::read_u8(std::uint8_t& out) {
    std::uint64_t v = 0;
    // The limit is enforced before the cast, so the narrowing loses nothing, and `out` is
    // untouched on failure.
    if (!read_unsigned(std::numeric_limits<std::uint8_t>::max(), "u8", v)) return false;
    out = static_cast<std::uint8_t>(v);
    return true;
}

bool TextReader::read_u32(std::uint32_t& out) {
    std::uint64_t v = 0;
    if (!read_unsigned(std::numeric_limits<std::uint32_t>::max(), "u32", v)) return false;
    out = static_cast<std::uint32_t>(v);
    return true;
}

bool TextReader::read_u64(std::uint64_t& out) {
    return read_unsigned(std::numeric_limits<std::uint64_t>::max(), "u64", out);
}

bool TextReader::read_usize(std::size_t& out) {
    std::uint64_t v = 0;
    // The limit follows the platform: where size_t has 32 bits, 4294967296 is refused.
    if (!read_unsigned(std::numeric_limits<std::size_t>::max(), "usize", v)) return false;
    out = static_cast<std::size_t>(v);
    return true;
}

bool TextReader::read_i64(std::int64_t& out) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    const char c = text_[pos_];
    if (c != '-' && !is_digit(c)) return fail_invalid_type("i64");
    Number n;
    if (!scan_number(NumberMode::Double, &n, nullptr)) return false;
    if (n.kind == Number::Kind::Int) {
        out = n.i;
        return true;
    }
    // Non-negative integers arrive as UInt, so they are accepted here up to the int64 maximum;
    // larger ones go on to the fault.
    if (n.kind == Number::Kind::UInt &&
        n.u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        out = static_cast<std::int64_t>(n.u);
        return true;
    }
    return number_type_fault(n, "i64");
}

bool TextReader::read_f32(float& out) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    const char c = text_[pos_];
    if (c != '-' && !is_digit(c)) return fail_invalid_type("f32");
    // Float mode writes only through the last argument, so no Number is needed. Integers are
    // accepted as well as fractions.
    return scan_number(NumberMode::Float, nullptr, &out);
}

bool TextReader::read_bool(bool& out) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    switch (text_[pos_]) {
        // `out` is set before the rest of the word is checked, so its value counts only when the
        // call returns true.
        case 't': ++pos_; out = true; return literal("rue");
        case 'f': ++pos_; out = false; return literal("alse");
        default: return fail_invalid_type("a boolean");
    }
}

// The view points into the text or into `scratch_`, so it may change with the next string that has
// escapes; `read_string` makes a copy that lasts.
bool TextReader::read_string_view(std::string_view& out) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    if (text_[pos_] != '"') return fail_invalid_type("a string");
    ++pos_;
    return scan_string(out);
}

bool TextReader::read_string(std::string& out) {
    std::string_view v;
    if (!read_string_view(v)) return false;
    out.assign(v);
    return true;
}

bool TextReader::read_null(std::string_view expected) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    if (text_[pos_] != 'n') return fail_invalid_type(expected);
    ++pos_;
    return literal("ull");
}

bool TextReader::read_optional_null(bool& is_null) {
    if (failed_) return false;
    is_null = false;
    skip_whitespace();
    // Anything but null is left unread for the reader of the actual value. The end of the text is
    // no fault here either: that next read reports it.
    if (at_end() || text_[pos_] != 'n') return true;
    ++pos_;
    is_null = true;
    return literal("ull");
}

// ---------------------------------------------------------------------------
// Record-level faults and composites
// ---------------------------------------------------------------------------

bool TextReader::fail_duplicate_field(std::string_view key) {
    // Called right after `next_key`, this places the fault at the colon, past any whitespace
    // behind the repeated key.
    skip_whitespace();
    return fail_here(duplicate_field_message(key));
}

bool TextReader::fail_missing_field(std::string_view key) { return fail_here(missing_field_message(key)); }

bool TextReader::fail_short_array(std::size_t count, std::string_view expected) {
    // Consumes the closing bracket first, so the length fault falls behind the whole array: "[1]"
    // read as three elements fails at offset 3.
    if (!leave_array()) return false;
    return fail_here(invalid_length_message(count, expected));
}

bool TextReader::read_f32_array(float* out, std::size_t count) {
    if (failed_) return false;
    // At the end of the text `peek` gives End, and `fail_invalid_type` then reports the early end
    // rather than a type.
    if (peek() != Token::Array) return fail_invalid_type(array_of_length(count));
    if (!enter_array()) return false;
    Cursor cursor;
    for (std::size_t i = 0; i < count; ++i) {
        bool more = false;
        if (!next_element(cursor, more)) return false;
        // `i` is the number of elements already read, which is the length the message names. Those
        // elements stay written in `out` although the call fails.
        if (!more) return fail_short_array(i, array_of_length(count));
        if (!read_f32(out[i])) return false;
    }
    // Also refuses surplus elements, since after `count` of them anything but the closing bracket
    // is a fault.
    return leave_array();
}

// ---------------------------------------------------------------------------
// Whole values
// ---------------------------------------------------------------------------

bool TextReader::skip_value() {
    if (failed_) return false;
    // Open containers as a stack of their opening brackets: skipping keeps
    // no recursion, so no nesting depth can exhaust the stack.
    frames_.clear();
    // Each turn starts where a value must begin. It consumes a scalar or one opening bracket; the
    // inner loop then moves on to the next place where a value must begin.
    for (;;) {
        skip_whitespace();
        if (at_end()) return fail_after_next(syntax::eof_value);
        bool opened = false;
        switch (const char c = text_[pos_]) {
            case 'n': ++pos_; if (!literal("ull")) return false; break;
            case 't': ++pos_; if (!literal("rue")) return false; break;
            case 'f': ++pos_; if (!literal("alse")) return false; break;
            case '"': ++pos_; if (!skip_string()) return false; break;
            case '[':
            case '{':
                ++pos_;
                frames_ += c;
                opened = true;
                break;
            case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                if (!scan_number(NumberMode::Skip, nullptr, nullptr)) return false;
                break;
            default: return fail_after_next(syntax::expected_value);
        }
        // Close what is complete and stop before the next value.
        bool first = opened;
        for (;;) {
            // No container is open, so the value is complete. A scalar at the top level leaves
            // here on its first turn.
            if (frames_.empty()) return true;
            const bool array = frames_.back() == '[';
            const char closing = array ? ']' : '}';
            skip_whitespace();
            if (at_end()) return fail_after_next(array ? syntax::eof_list : syntax::eof_object);
            char c = text_[pos_];
            if (c == closing) {
                ++pos_;
                frames_.pop_back();
                // The container just closed is itself an item of its parent, so the parent needs a
                // comma or its own end next. In "[1,{}]" the closing brace leads straight to the
                // check of the closing bracket.
                first = false;
                continue;
            }
            if (!first) {
                if (c != ',')
                    return fail_after_next(array ? syntax::expected_list_comma_or_end
                                                 : syntax::expected_object_comma_or_end);
                ++pos_;
                skip_whitespace();
                if (at_end()) return fail_after_next(syntax::eof_value);
                c = text_[pos_];
                if (c == closing) return fail_after_next(syntax::trailing_comma);
            }
            // Keys and colons are consumed here, so the outer loop sees only values, in objects as
            // in arrays.
            if (!array) {
                if (c != '"') return fail_after_next(syntax::key_must_be_string);
                ++pos_;
                if (!skip_string() || !colon()) return false;
            }
            break;
        }
    }
}

bool TextReader::read_value(Value& out) {
    // Clears what an earlier read left behind, which `read_tree` relies on. After a failure `out`
    // may hold part of the value.
    out = Value{};
    return read_tree(out);
}

// `out` is a fresh value here: the elements of containers are, and a
// repeated key's slot is reset before it is read again.
bool TextReader::read_tree(Value& out) {
    if (failed_) return false;
    skip_whitespace();
    if (at_end()) return fail_after_next(syntax::eof_value);
    switch (text_[pos_]) {
        case 'n':
            ++pos_;
            out.kind = Value::Kind::Null;
            return literal("ull");
        case 't':
            ++pos_;
            out.kind = Value::Kind::Bool;
            out.b = true;
            return literal("rue");
        case 'f':
            ++pos_;
            out.kind = Value::Kind::Bool;
            out.b = false;
            return literal("alse");
        case '-':
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9': {
            Number n;
            if (!scan_number(NumberMode::Double, &n, nullptr)) return false;
            switch (n.kind) {
                case Number::Kind::UInt:
                    // Narrows to one form per value: whatever fits int64 becomes Int, so 5 is Int,
                    // and UInt remains for 9223372036854775808 and above.
                    if (n.u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                        out.kind = Value::Kind::Int;
                        out.i = static_cast<std::int64_t>(n.u);
                    } else {
                        out.kind = Value::Kind::UInt;
                        out.u = n.u;
                    }
                    break;
                case Number::Kind::Int:
                    out.kind = Value::Kind::Int;
                    out.i = n.i;
                    break;
                case Number::Kind::Float:
                    out.kind = Value::Kind::Float;
                    out.f = n.f;
                    break;
            }
            return true;
        }
        case '"': {
            ++pos_;
            std::string_view s;
            if (!scan_string(s)) return false;
            out.kind = Value::Kind::String;
            // Copies, because the view may point into `scratch_`, which later strings reuse.
            out.s.assign(s);
            return true;
        }
        case '[':
            if (!enter('[')) return false;
            out.kind = Value::Kind::Array;
            // Recurses through `read_tree` for each element; `enter` bounds that recursion by the
            // depth limit. The closing bracket is checked only if all items were read.
            return read_array_items(out) && leave_array();
        case '{':
            if (!enter('{')) return false;
            out.kind = Value::Kind::Object;
            return read_object_members(out) && leave_object();
        default: return fail_after_next(syntax::expected_value);
    }
}

bool TextReader::read_array_items(Value& out) {
    // Sized once for every level, so that the per-level lists never move
    // while a deeper level is being read.
    if (items_by_level_.empty()) items_by_level_.resize(max_depth);
    // `enter` has already taken this container's level, so with `depth_left_` at `max_depth` - 1
    // the outermost one uses list 0 and each nested one the next.
    const std::size_t level = static_cast<std::size_t>(max_depth - depth_left_ - 1);
    items_by_level_[level].clear();
    Cursor cursor;
    for (;;) {
        bool more = false;
        if (!next_element(cursor, more)) return false;
        if (!more) break;
        items_by_level_[level].emplace_back();
        // Fetched anew each turn, because the append may have moved the earlier items. While the
        // item is read, deeper arrays append to other lists, so the reference holds.
        Value& item = items_by_level_[level].back();
        if (!read_tree(item)) return false;
    }
    std::vector<Value>& items = items_by_level_[level];
    out.items.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    // Drops the moved-from items but keeps the list's capacity for the next array at this level.
    items.clear();
    return true;
}

bool TextReader::read_object_members(Value& out) {
    if (members_by_level_.empty()) members_by_level_.resize(max_depth);
    const std::size_t level = static_cast<std::size_t>(max_depth - depth_left_ - 1);
    members_by_level_[level].clear();
    // Bound to the list of this level and made anew for each object, so keys are compared only
    // within one object.
    KeyIndex index(members_by_level_[level]);
    Cursor cursor;
    for (;;) {
        std::string_view key;
        bool more = false;
        if (!next_key(cursor, key, more)) return false;
        if (!more) break;
        // In {"a":1,"b":2,"a":3} the second "a" finds the first slot, which is reset and read
        // again, giving a = 3 before b = 2.
        Value* slot = index.find(key);
        if (slot != nullptr) {
            *slot = Value{};
        } else {
            std::vector<Member>& members = members_by_level_[level];
            // Copies the key at once: reading the value may overwrite `scratch_`, to which the
            // view may point.
            members.push_back(Member{std::string(key), Value{}});
            index.added();
            // Taken after the append, which may have moved the members. It then stays valid while
            // the value is read, since nested objects use the lists of deeper levels.
            slot = &members.back().second;
        }
        if (!colon() || !read_tree(*slot)) return false;
    }
    std::vector<Member>& members = members_by_level_[level];
    out.members.assign(std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    members.clear();
    return true;
}

// Call it after the top-level value: it accepts only whitespace up to the end, so "1 2" fails at
// offset 3. Without it, text behind the value would go unnoticed.
bool TextReader::finish() {
    if (failed_) return false;
    skip_whitespace();
    if (!at_end()) return fail_after_next(syntax::trailing_characters);
    return true;
}

}  // namespace vd::json
