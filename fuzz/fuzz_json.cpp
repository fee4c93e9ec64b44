// Fuzz target for the JSON layer: parsing, skipping and rewriting must agree.
//  - parse into a tree; skip the same text with the pull reader: skipping
//    accepts everything parsing accepts and, short of the two faults that
//    only reading checks (nesting limit, number range), fails with the same
//    message at the same place;
//  - a parsed tree written pretty and compact parses back to the same tree,
//    and rewriting that gives the same bytes;
//  - the typed scalar readers run over the text without crashing.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/messages.h"
#include "json/reader.h"
#include "json/value.h"
#include "json/writer.h"

namespace {

using vd::json::Value;

bool same_tree(const Value& a, const Value& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Value::Kind::Null: return true;
        case Value::Kind::Bool: return a.b == b.b;
        case Value::Kind::Int: return a.i == b.i;
        case Value::Kind::UInt: return a.u == b.u;
        case Value::Kind::Float: return std::bit_cast<std::uint64_t>(a.f) == std::bit_cast<std::uint64_t>(b.f);
        case Value::Kind::String: return a.s == b.s;
        case Value::Kind::Array:
            if (a.items.size() != b.items.size()) return false;
            for (std::size_t i = 0; i < a.items.size(); ++i)
                if (!same_tree(a.items[i], b.items[i])) return false;
            return true;
        case Value::Kind::Object:
            if (a.members.size() != b.members.size()) return false;
            for (std::size_t i = 0; i < a.members.size(); ++i)
                if (a.members[i].first != b.members[i].first || !same_tree(a.members[i].second, b.members[i].second))
                    return false;
            return true;
    }
    return false;
}

void check(bool condition) {
    if (!condition) std::abort();
}

void check_rewrite(const Value& v, std::string text) {
    Value again;
    vd::json::Error e;
    check(vd::json::parse(text, again, e));
    check(same_tree(v, again));
    check(vd::json::pretty_text(again) == vd::json::pretty_text(v));
}

void run_scalar_readers(std::string_view text) {
    using vd::json::TextReader;
    {
        TextReader r(text);
        std::uint32_t x = 0;
        (void)(r.read_u32(x) && r.finish());
    }
    {
        TextReader r(text);
        std::int64_t x = 0;
        (void)(r.read_i64(x) && r.finish());
    }
    {
        TextReader r(text);
        float x = 0;
        (void)(r.read_f32(x) && r.finish());
    }
    {
        TextReader r(text);
        float x[4] = {};
        (void)(r.read_f32_array(x, 4) && r.finish());
    }
    {
        TextReader r(text);
        std::string s;
        (void)(r.read_string(s) && r.finish());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Value v;
    vd::json::Error parse_error;
    const bool parsed = vd::json::parse(text, v, parse_error);

    vd::json::TextReader skipper(text);
    const bool skipped = skipper.skip_value() && skipper.finish();

    if (parsed) {
        check(skipped);
        check_rewrite(v, vd::json::pretty_text(v));
        check_rewrite(v, vd::json::compact_text(v));
    } else {
        check(parse_error.line >= 1);
        const bool read_only_fault = parse_error.message == vd::json::syntax::recursion_limit ||
                                     parse_error.message == vd::json::syntax::number_out_of_range;
        if (!read_only_fault) {
            check(!skipped);
            check(skipper.error().message == parse_error.message);
            check(skipper.error().line == parse_error.line);
            check(skipper.error().column == parse_error.column);
        }
    }
    run_scalar_readers(text);
    return 0;
}
