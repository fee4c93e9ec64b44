// The JSON writer. Output goes straight into the caller's buffer; escaping
// copies unescaped runs of a string in one append each.
#include "json/writer.h"

#include <charconv>

#include "json/numbers.h"

namespace vd::json {

// The buffer is held by reference and must outlive the writer. Reserving 16 entries only avoids
// early reallocations; deeper nesting still works.
Writer::Writer(std::string& out, Layout layout, std::size_t depth)
    : out_(out), layout_(layout), base_depth_(depth) {
    has_elements_.reserve(16);
}

void Writer::indent(std::size_t level) { out_.append(2 * level, ' '); }

// Comma, line break and indentation before an element of the innermost open
// container.
void Writer::separator() {
    // The outermost value has no container around it, so it gets no comma, line break or
    // indentation.
    if (has_elements_.empty()) return;
    std::uint8_t& has = has_elements_.back();
    if (has) out_ += ',';
    has = 1;
    if (layout_ == Layout::Pretty) {
        out_ += '\n';
        // The stack already counts the innermost container, so its elements stand one level deeper
        // than its brackets: at base depth 0 with one container open, two blanks.
        indent(base_depth_ + has_elements_.size());
    }
}

// A value after a key stays on the key's line, because `key` has already written the separator.
// The flag is cleared at once, so that the next array element or key is separated normally.
void Writer::before_value() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    separator();
}

void Writer::begin_object() {
    before_value();
    out_ += '{';
    // Pushed only after `before_value`, which must mark this container as an element of its parent
    // and not of itself.
    has_elements_.push_back(0);
}

void Writer::begin_array() {
    before_value();
    out_ += '[';
    has_elements_.push_back(0);
}

// The flag is read before the pop, and the indentation is made after it, so the closing bracket
// lines up with the container's own level. A container without elements gets no line break, which
// yields [] or {}.
void Writer::close(char bracket) {
    const bool had = !has_elements_.empty() && has_elements_.back() != 0;
    if (!has_elements_.empty()) has_elements_.pop_back();
    if (had && layout_ == Layout::Pretty) {
        out_ += '\n';
        indent(base_depth_ + has_elements_.size());
    }
    out_ += bracket;
}

void Writer::end_object() { close('}'); }
void Writer::end_array() { close(']'); }

void Writer::key(std::string_view name) {
    separator();
    append_json_string(out_, name);
    out_ += layout_ == Layout::Pretty ? ": " : ":";
    after_key_ = true;
}

void Writer::string(std::string_view text) {
    before_value();
    append_json_string(out_, text);
}

void Writer::unsigned_integer(std::uint64_t value) {
    before_value();
    // Both integer writers need at most 20 characters (UINT64_MAX, or INT64_MIN with its sign), so
    // the conversion always fits and its error code is not looked at.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
}

void Writer::integer(std::int64_t value) {
    before_value();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
}

void Writer::boolean(bool value) {
    before_value();
    out_ += value ? "true" : "false";
}

void Writer::null() {
    before_value();
    out_ += "null";
}

void Writer::f32(float value) {
    before_value();
    append_f32(out_, value);
}

void Writer::f64(double value) {
    before_value();
    append_f64(out_, value);
}

// Recurses once per nesting level of the tree. Going through the public calls keeps commas and
// indentation right also when the tree is written inside a container that the caller opened.
void Writer::value(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null: null(); return;
        case Value::Kind::Bool: boolean(v.b); return;
        case Value::Kind::Int: integer(v.i); return;
        case Value::Kind::UInt: unsigned_integer(v.u); return;
        case Value::Kind::Float: f64(v.f); return;
        case Value::Kind::String: string(v.s); return;
        case Value::Kind::Array:
            begin_array();
            for (const Value& item : v.items) value(item);
            end_array();
            return;
        case Value::Kind::Object:
            begin_object();
            for (const Member& m : v.members) {
                key(m.first);
                value(m.second);
            }
            end_object();
            return;
    }
}

// `run` marks the start of the bytes not yet copied. For a"b the quote flushes a, then its escape
// is appended, and b follows with the final append after the loop.
void append_json_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    const char* p = text.data();
    const char* end = p + text.size();
    const char* run = p;
    for (; p < end; ++p) {
        // Unsigned, because with a signed char the bytes of multi-byte UTF-8 would be negative and
        // count as below 0x20.
        const auto b = static_cast<unsigned char>(*p);
        if (b >= 0x20 && b != '"' && b != '\\') continue;
        out.append(run, p);
        switch (b) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default: {
                const char esc[6] = {'\\', 'u', '0', '0', hex[b >> 4], hex[b & 0xf]};
                out.append(esc, sizeof esc);
            }
        }
        run = p + 1;
    }
    out.append(run, end);
    out += '"';
}

namespace {
std::string text_of(const Value& v, Writer::Layout layout) {
    std::string out;
    out.reserve(128);
    Writer w(out, layout);
    w.value(v);
    return out;
}
}  // namespace

std::string pretty_text(const Value& v) { return text_of(v, Writer::Layout::Pretty); }
std::string compact_text(const Value& v) { return text_of(v, Writer::Layout::Compact); }

}  // namespace vd::json
