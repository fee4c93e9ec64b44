// The record engine and the key tables of every record of the project
// document.
//
// Index
//   1. Value forms: one small codec per kind of value (read text, read tree,
//      write), the only place where a kind's JSON spelling is decided.
//   2. Enumerations: names as strings, or a one-key object.
//   3. The engine: fields, the record walk in object and array form.
//   4. The tables, one per record, in the document's nesting order.
//   5. Instantiations and the shared entry writers.
#include "model/record_json.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "json/messages.h"
#include "json/tree_read.h"
#include "model/defaults.h"

namespace vd {
namespace {

using json::Error;
using json::TextReader;
using json::Value;

// The writer and the number form of one write.
struct Out {
    json::Writer& w;
    FloatForm form;
};

// A non-finite number is written as `fallback` (see the header): never null.
void put_f32(Out& o, float v, float fallback) {
    if (!std::isfinite(v)) v = fallback;
    if (o.form == FloatForm::Widened) {
        o.w.f64(static_cast<double>(v));
    } else {
        o.w.f32(v);
    }
}

// ===========================================================================
// 1. Value forms
// ===========================================================================

struct U8C {
    using T = std::uint8_t;
    static bool read(TextReader& r, T& v) { return r.read_u8(v); }
    static bool read(Value& v, T& out, Error& e) { return json::read_u8(v, out, e); }
    static void write(Out& o, T v) { o.w.unsigned_integer(v); }
};

struct U32C {
    using T = std::uint32_t;
    static bool read(TextReader& r, T& v) { return r.read_u32(v); }
    static bool read(Value& v, T& out, Error& e) { return json::read_u32(v, out, e); }
    static void write(Out& o, T v) { o.w.unsigned_integer(v); }
};

struct U64C {
    using T = std::uint64_t;
    static bool read(TextReader& r, T& v) { return r.read_u64(v); }
    static bool read(Value& v, T& out, Error& e) { return json::read_u64(v, out, e); }
    static void write(Out& o, T v) { o.w.unsigned_integer(v); }
};

// A list position ("usize" in messages), held as 64 bits.
struct IndexC {
    using T = std::uint64_t;
    static bool read(TextReader& r, T& v) {
        std::size_t s = 0;
        if (!r.read_usize(s)) return false;
        v = s;
        return true;
    }
    static bool read(Value& v, T& out, Error& e) {
        std::size_t s = 0;
        if (!json::read_usize(v, s, e)) return false;
        out = s;
        return true;
    }
    static void write(Out& o, T v) { o.w.unsigned_integer(v); }
};

struct BoolC {
    using T = bool;
    static bool read(TextReader& r, T& v) { return r.read_bool(v); }
    static bool read(Value& v, T& out, Error& e) { return json::read_bool(v, out, e); }
    static void write(Out& o, T v) { o.w.boolean(v); }
};

struct TextC {
    using T = std::string;
    static bool read(TextReader& r, T& v) { return r.read_string(v); }
    static bool read(Value& v, T& out, Error& e) { return json::take_string(v, out, e); }
    static void write(Out& o, const T& v) { o.w.string(v); }
};

// Single precision; `Milli` is the fallback for a non-finite value in
// thousandths (a float template argument is not yet portable).
template <int Milli>
struct F32C {
    using T = float;
    static constexpr float fallback = static_cast<float>(Milli) / 1000.0f;
    static bool read(TextReader& r, T& v) { return r.read_f32(v); }
    static bool read(Value& v, T& out, Error& e) { return json::read_f32(v, out, e); }
    static void write(Out& o, T v) { put_f32(o, v, fallback); }
};
using F0 = F32C<0>;
using F1 = F32C<1000>;

void put_f32_array(Out& o, const float* v, std::size_t n) {
    o.w.begin_array();
    for (std::size_t i = 0; i < n; ++i) put_f32(o, v[i], 0.0f);
    o.w.end_array();
}

struct Vec2C {
    using T = Vec2;
    static bool read(TextReader& r, T& v) {
        float a[2] = {};
        if (!r.read_f32_array(a, 2)) return false;
        v = {a[0], a[1]};
        return true;
    }
    static bool read(Value& v, T& out, Error& e) {
        float a[2] = {};
        if (!json::read_f32_array(v, a, 2, e)) return false;
        out = {a[0], a[1]};
        return true;
    }
    static void write(Out& o, const T& v) {
        const float a[2] = {v.x, v.y};
        put_f32_array(o, a, 2);
    }
};

struct Rect4C {
    using T = Rect4;
    static bool read(TextReader& r, T& v) { return r.read_f32_array(v.data(), 4); }
    static bool read(Value& v, T& out, Error& e) { return json::read_f32_array(v, out.data(), 4, e); }
    static void write(Out& o, const T& v) { put_f32_array(o, v.data(), 4); }
};

struct CodesC {
    using T = std::array<std::uint8_t, 9>;
    static bool read(TextReader& r, T& v) {
        if (r.peek() != json::Token::Array) return r.fail_invalid_type(json::array_of_length(9));
        if (!r.enter_array()) return false;
        json::Cursor cursor;
        for (std::size_t i = 0; i < v.size(); ++i) {
            bool more = false;
            if (!r.next_element(cursor, more)) return false;
            if (!more) return r.fail_short_array(i, json::array_of_length(9));
            if (!r.read_u8(v[i])) return false;
        }
        return r.leave_array();
    }
    static bool read(Value& v, T& out, Error& e) {
        if (v.kind != Value::Kind::Array) {
            e = json::invalid_type_error(v, json::array_of_length(9));
            return false;
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (i == v.items.size()) {
                e = json::tree_error(json::invalid_length_message(i, json::array_of_length(9)));
                return false;
            }
            if (!json::read_u8(v.items[i], out[i], e)) return false;
        }
        if (v.items.size() > out.size()) {
            e = json::fewer_elements_error(v.items.size());
            return false;
        }
        return true;
    }
    static void write(Out& o, const T& v) {
        o.w.begin_array();
        for (std::uint8_t c : v) o.w.unsigned_integer(c);
        o.w.end_array();
    }
};

// null or absent: none; anything else the inner form.
template <class C>
struct OptC {
    using T = std::optional<typename C::T>;
    static bool read(TextReader& r, T& v) {
        bool is_null = false;
        if (!r.read_optional_null(is_null)) return false;
        if (is_null) {
            v.reset();
            return true;
        }
        return C::read(r, v.emplace());
    }
    static bool read(Value& v, T& out, Error& e) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        return C::read(v, out.emplace(), e);
    }
    static void write(Out& o, const T& v) {
        if (v) {
            C::write(o, *v);
        } else {
            o.w.null();
        }
    }
};

template <class C>
struct ListC {
    using T = std::vector<typename C::T>;
    static bool read(TextReader& r, T& v) {
        v.clear();
        return r.read_array("a sequence", [&] { return C::read(r, v.emplace_back()); });
    }
    static bool read(Value& v, T& out, Error& e) {
        if (v.kind != Value::Kind::Array) {
            e = json::invalid_type_error(v, "a sequence");
            return false;
        }
        out.clear();
        out.reserve(v.items.size());
        for (Value& item : v.items) {
            if (!C::read(item, out.emplace_back(), e)) return false;
        }
        return true;
    }
    static void write(Out& o, const T& v) {
        o.w.begin_array();
        for (const auto& item : v) C::write(o, item);
        o.w.end_array();
    }
};

// std::vector<bool> hands out proxies, so the checklist has its own form.
struct BoolListC {
    using T = std::vector<bool>;
    static bool read(TextReader& r, T& v) {
        v.clear();
        return r.read_array("a sequence", [&] {
            bool b = false;
            if (!r.read_bool(b)) return false;
            v.push_back(b);
            return true;
        });
    }
    static bool read(Value& v, T& out, Error& e) {
        if (v.kind != Value::Kind::Array) {
            e = json::invalid_type_error(v, "a sequence");
            return false;
        }
        out.clear();
        out.reserve(v.items.size());
        for (Value& item : v.items) {
            bool b = false;
            if (!json::read_bool(item, b, e)) return false;
            out.push_back(b);
        }
        return true;
    }
    static void write(Out& o, const T& v) {
        o.w.begin_array();
        for (bool b : v) o.w.boolean(b);
        o.w.end_array();
    }
};

// The own prices: keys in ascending byte order (the map's order); a key met
// twice keeps the later value.
struct PricesC {
    using T = std::map<std::string, PricePair, std::less<>>;
    static bool read(TextReader& r, T& v) {
        v.clear();
        return r.read_map("a map", [&](std::string_view key) {
            std::string k(key);  // the view dies with the next string
            float a[2] = {};
            if (!r.read_f32_array(a, 2)) return false;
            v.insert_or_assign(std::move(k), PricePair{a[0], a[1]});
            return true;
        });
    }
    static bool read(Value& v, T& out, Error& e) {
        if (v.kind != Value::Kind::Object) {
            e = json::invalid_type_error(v, "a map");
            return false;
        }
        out.clear();
        for (json::Member& m : v.members) {
            float a[2] = {};
            if (!json::read_f32_array(m.second, a, 2, e)) return false;
            out.insert_or_assign(std::move(m.first), PricePair{a[0], a[1]});
        }
        return true;
    }
    static void write(Out& o, const T& v) {
        o.w.begin_object();
        for (const auto& [key, pair] : v) {
            o.w.key(key);
            const float a[2] = {pair.placed, pair.not_placed};
            put_f32_array(o, a, 2);
        }
        o.w.end_object();
    }
};

// ===========================================================================
// 2. Enumerations
// ===========================================================================

constexpr std::size_t kNoVariant = static_cast<std::size_t>(-1);

std::size_t variant_index(std::span<const std::string_view> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return kNoVariant;
}

constexpr std::string_view kUnitVariant = "unit variant";
constexpr std::string_view kNewtypeVariant = "newtype variant";

// Reads a variant from text: a name in a string, or an object whose one key
// is the name and whose value is null (or, for the variant `with_value`, a
// u32 stored in `value`).
bool variant_from_text(TextReader& r, std::span<const std::string_view> names, std::size_t& index,
                       std::size_t with_value = kNoVariant, std::uint32_t* value = nullptr) {
    const json::Token t = r.peek();
    if (t == json::Token::String) {
        std::string_view name;
        if (!r.read_string_view(name)) return false;
        index = variant_index(names, name);
        if (index == kNoVariant) return r.fail_here(json::unknown_variant_message(name, names));
        if (index == with_value) return r.fail_here(json::invalid_type_message(kUnitVariant, kNewtypeVariant));
        return true;
    }
    if (t != json::Token::Object) {
        if (t == json::Token::End) return r.fail_after_next(json::syntax::eof_value);
        return r.fail_after_next(json::syntax::expected_value);
    }
    if (!r.enter_object()) return false;
    if (r.peek_byte() == '}') return r.fail_after_next(json::syntax::expected_value);
    json::Cursor cursor;
    std::string_view key;
    bool more = false;
    if (!r.next_key(cursor, key, more)) return false;
    index = variant_index(names, key);
    if (index == kNoVariant) return r.fail_here(json::unknown_variant_message(key, names));
    if (!r.colon()) return false;
    if (index == with_value) {
        if (!r.read_u32(*value)) return false;
    } else if (!r.read_null("unit")) {
        return false;
    }
    const char next = r.peek_byte();
    if (next == '}') return r.leave_object();
    if (r.at_end()) return r.fail_after_next(json::syntax::eof_object);
    return r.fail_after_next(json::syntax::expected_value);
}

bool variant_from_tree(const Value& v, std::span<const std::string_view> names, std::size_t& index,
                       Error& e, std::size_t with_value = kNoVariant, std::uint32_t* value = nullptr) {
    if (v.kind == Value::Kind::String) {
        index = variant_index(names, v.s);
        if (index == kNoVariant) {
            e = json::tree_error(json::unknown_variant_message(v.s, names));
            return false;
        }
        if (index == with_value) {
            e = json::tree_error(json::invalid_type_message(kUnitVariant, kNewtypeVariant));
            return false;
        }
        return true;
    }
    if (v.kind != Value::Kind::Object) {
        e = json::invalid_type_error(v, "string or map");
        return false;
    }
    if (v.members.size() != 1) {
        e = json::tree_error(json::invalid_value_message(json::described_object, "map with a single key"));
        return false;
    }
    const json::Member& m = v.members.front();
    index = variant_index(names, m.first);
    if (index == kNoVariant) {
        e = json::tree_error(json::unknown_variant_message(m.first, names));
        return false;
    }
    if (index == with_value) return json::read_u32(m.second, *value, e);
    if (m.second.kind != Value::Kind::Null) {
        e = json::invalid_type_error(m.second, "unit");
        return false;
    }
    return true;
}

template <class E, std::span<const std::string_view> (*Names)(), std::string_view (*Name)(E)>
struct EnumC {
    using T = E;
    static bool read(TextReader& r, T& v) {
        std::size_t i = 0;
        if (!variant_from_text(r, Names(), i)) return false;
        v = static_cast<E>(i);
        return true;
    }
    static bool read(const Value& v, T& out, Error& e) {
        std::size_t i = 0;
        if (!variant_from_tree(v, Names(), i, e)) return false;
        out = static_cast<E>(i);
        return true;
    }
    static void write(Out& o, T v) { o.w.string(Name(v)); }
};

using NetKindC = EnumC<NetKind, net_kind_variant_names, net_kind_variant_name>;
using PhaseC = EnumC<Phase, phase_variant_names, phase_variant_name>;
using ProtectionKindC = EnumC<ProtectionKind, protection_kind_variant_names, protection_kind_variant_name>;
using CurveC = EnumC<Curve, curve_variant_names, curve_variant_name>;
using RcdTypeC = EnumC<RcdType, rcd_type_variant_names, rcd_type_variant_name>;
using LayingC = EnumC<Laying, laying_variant_names, laying_variant_name>;
using PointKindC = EnumC<PointKind, point_kind_variant_names, point_kind_variant_name>;
using OpeningKindC = EnumC<OpeningKind, opening_kind_variant_names, opening_kind_variant_name>;
using EvacKindC = EnumC<EvacKind, evac_kind_variant_names, evac_kind_variant_name>;

// `Ander` carries a symbol id: {"Ander": 147}; the others are plain names.
struct MarkKindC {
    using T = MarkKind;
    static constexpr std::size_t kAnder = static_cast<std::size_t>(MarkKindVariant::Ander);
    static bool read(TextReader& r, T& v) {
        std::size_t i = 0;
        std::uint32_t symbol = 0;
        if (!variant_from_text(r, mark_kind_variant_names(), i, kAnder, &symbol)) return false;
        v = {static_cast<MarkKindVariant>(i), i == kAnder ? symbol : 0};
        return true;
    }
    static bool read(Value& v, T& out, Error& e) {
        std::size_t i = 0;
        std::uint32_t symbol = 0;
        if (!variant_from_tree(v, mark_kind_variant_names(), i, e, kAnder, &symbol)) return false;
        out = {static_cast<MarkKindVariant>(i), i == kAnder ? symbol : 0};
        return true;
    }
    static void write(Out& o, const T& v) {
        if (v.variant == MarkKindVariant::Ander) {
            o.w.begin_object();
            o.w.key(mark_kind_variant_name(v.variant));
            o.w.unsigned_integer(v.symbol);
            o.w.end_object();
        } else {
            o.w.string(mark_kind_variant_name(v.variant));
        }
    }
};

// ===========================================================================
// 3. The engine
// ===========================================================================

template <class R>
struct Field {
    std::string_view key;
    bool required;
    bool (*read_text)(TextReader&, R&);
    bool (*read_tree)(Value&, R&, Error&);
    void (*write)(Out&, const R&);
    bool (*written)(const R&);  // null: always written
};

template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};

enum Need : bool { Default = false, Required = true };

template <class C, auto M>
constexpr Field<typename MemberOf<decltype(M)>::Record> field(std::string_view key, Need need,
                                                              bool (*written)(const typename MemberOf<decltype(M)>::Record&) = nullptr) {
    using R = typename MemberOf<decltype(M)>::Record;
    return {key, need == Required,
            [](TextReader& r, R& rec) { return C::read(r, rec.*M); },
            [](Value& v, R& rec, Error& e) { return C::read(v, rec.*M, e); },
            [](Out& o, const R& rec) { C::write(o, rec.*M); },
            written};
}

// Per record: its name in messages, its fields, and the record a reader
// starts from (the values of absent keys).
template <class R>
struct Form;

template <class R>
std::size_t field_index(std::span<const Field<R>> fields, std::string_view key) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].key == key) return i;
    }
    return fields.size();
}

template <class R>
std::string struct_text() {
    return "struct " + std::string(Form<R>::name);
}

// The first required field from `from` on, or the field count.
template <class R>
std::size_t first_required(std::span<const Field<R>> fields, std::size_t from) {
    for (std::size_t i = from; i < fields.size(); ++i) {
        if (fields[i].required) return i;
    }
    return fields.size();
}

template <class R>
bool read_text(TextReader& r, R& out) {
    const std::span<const Field<R>> fields = Form<R>::fields;
    static_assert(std::size(Form<R>::fields) <= 32, "the seen-set is one 32-bit word");
    out = Form<R>::start();
    const json::Token t = r.peek();
    if (t == json::Token::Object) {
        if (!r.enter_object()) return false;
        std::uint32_t seen = 0;
        json::Cursor cursor;
        for (;;) {
            std::string_view key;
            bool more = false;
            if (!r.next_key(cursor, key, more)) return false;
            if (!more) break;
            const std::size_t i = field_index(fields, key);
            if (i == fields.size()) {
                if (!r.colon() || !r.skip_value()) return false;
                continue;
            }
            const std::uint32_t bit = std::uint32_t{1} << i;
            if (seen & bit) return r.fail_duplicate_field(fields[i].key);
            seen |= bit;
            if (!r.colon() || !fields[i].read_text(r, out)) return false;
        }
        if (!r.leave_object()) return false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].required && !(seen & (std::uint32_t{1} << i))) {
                return r.fail_missing_field(fields[i].key);
            }
        }
        return true;
    }
    if (t == json::Token::Array) {
        if (!r.enter_array()) return false;
        json::Cursor cursor;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            bool more = false;
            if (!r.next_element(cursor, more)) return false;
            if (!more) {
                const std::size_t missing = first_required(fields, i);
                if (missing < fields.size()) {
                    return r.fail_short_array(
                        missing, json::struct_with_elements(Form<R>::name, fields.size()));
                }
                return r.leave_array();
            }
            if (!fields[i].read_text(r, out)) return false;
        }
        return r.leave_array();
    }
    return r.fail_invalid_type(struct_text<R>());
}

template <class R>
bool read_tree(Value& v, R& out, Error& e) {
    const std::span<const Field<R>> fields = Form<R>::fields;
    out = Form<R>::start();
    if (v.kind == Value::Kind::Object) {
        std::uint32_t seen = 0;
        for (json::Member& m : v.members) {
            const std::size_t i = field_index(fields, m.first);
            if (i == fields.size()) continue;
            seen |= std::uint32_t{1} << i;
            if (!fields[i].read_tree(m.second, out, e)) return false;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].required && !(seen & (std::uint32_t{1} << i))) {
                e = json::tree_error(json::missing_field_message(fields[i].key));
                return false;
            }
        }
        return true;
    }
    if (v.kind == Value::Kind::Array) {
        const std::size_t given = v.items.size();
        for (std::size_t i = 0; i < fields.size() && i < given; ++i) {
            if (!fields[i].read_tree(v.items[i], out, e)) return false;
        }
        if (given < fields.size()) {
            const std::size_t missing = first_required(fields, given);
            if (missing < fields.size()) {
                e = json::tree_error(json::invalid_length_message(
                    missing, json::struct_with_elements(Form<R>::name, fields.size())));
                return false;
            }
        } else if (given > fields.size()) {
            e = json::fewer_elements_error(given);
            return false;
        }
        return true;
    }
    e = json::invalid_type_error(v, struct_text<R>());
    return false;
}

template <class R>
void write(Out& o, const R& rec) {
    o.w.begin_object();
    for (const Field<R>& f : Form<R>::fields) {
        if (f.written && !f.written(rec)) continue;
        o.w.key(f.key);
        f.write(o, rec);
    }
    o.w.end_object();
}

// A record nested in another one.
template <class R>
struct RecC {
    using T = R;
    static bool read(TextReader& r, T& v) { return read_text(r, v); }
    static bool read(Value& v, T& out, Error& e) { return read_tree(v, out, e); }
    static void write(Out& o, const T& v) { vd::write(o, v); }
};

// ===========================================================================
// 4. The tables
// ===========================================================================

// ---- Info -----------------------------------------------------------------
constexpr Field<Info> kInfoFields[] = {
    field<TextC, &Info::name>("name", Required),
    field<TextC, &Info::street>("street", Required),
    field<TextC, &Info::city>("city", Required),
    field<TextC, &Info::phone>("phone", Required),
    field<TextC, &Info::email>("email", Required),
    field<TextC, &Info::installer>("installer", Required),
    field<TextC, &Info::installer_address>("installer_address", Required),
    field<TextC, &Info::installer_contact>("installer_contact", Default),
    field<TextC, &Info::installer_logo>("installer_logo", Default),
    field<TextC, &Info::inspection_body>("inspection_body", Default),
    field<TextC, &Info::inspection_address>("inspection_address", Default),
    field<TextC, &Info::inspection_contact>("inspection_contact", Default),
    field<TextC, &Info::inspector>("inspector", Default),
    field<TextC, &Info::inspection_date>("inspection_date", Default,
                                         [](const Info& i) { return !i.inspection_date.empty(); }),
    field<TextC, &Info::date>("date", Required),
    field<TextC, &Info::notes>("notes", Required),
    field<U32C, &Info::build_year>("build_year", Default),
    field<BoolC, &Info::household>("household", Default),
    field<TextC, &Info::building_kind>("building_kind", Default),
};
template <>
struct Form<Info> {
    static constexpr std::string_view name = "Info";
    static constexpr auto& fields = kInfoFields;
    static Info start() {
        Info i;
        i.build_year = 2000;
        i.household = true;
        return i;
    }
};

// ---- Protection -----------------------------------------------------------
constexpr Field<Protection> kProtectionFields[] = {
    field<ProtectionKindC, &Protection::kind>("kind", Required),
    field<CurveC, &Protection::curve>("curve", Required),
    field<U32C, &Protection::amps>("amps", Required),
    field<F0, &Protection::ka>("ka", Required),
    field<U32C, &Protection::ma>("ma", Default),
    field<RcdTypeC, &Protection::rtype>("rtype", Default),
};
template <>
struct Form<Protection> {
    static constexpr std::string_view name = "Protection";
    static constexpr auto& fields = kProtectionFields;
    static Protection start() {
        Protection p;
        p.ma = 30;
        p.rtype = RcdType::A;
        return p;
    }
};

// ---- Supply ---------------------------------------------------------------
constexpr Field<Supply> kSupplyFields[] = {
    field<NetKindC, &Supply::net>("net", Required),
    field<U32C, &Supply::amps>("amps", Required),
    field<TextC, &Supply::ean>("ean", Required),
    field<RecC<Protection>, &Supply::main_prot>("main_prot", Required),
    field<U32C, &Supply::main_rcd_ma>("main_rcd_ma", Required),
    field<RcdTypeC, &Supply::main_rcd_type>("main_rcd_type", Required),
    field<U32C, &Supply::main_rcd_amps>("main_rcd_amps", Required),
    field<F0, &Supply::earth_ohm>("earth_ohm", Required),
    field<F0, &Supply::insulation_mohm>("insulation_mohm", Required),
    field<TextC, &Supply::board_name>("board_name", Required),
    field<F32C<500>, &Supply::simultaneity>("simultaneity", Required),
    field<F0, &Supply::feed_section>("feed_section", Default),
    field<TextC, &Supply::feed_kind>("feed_kind", Default),
    field<TextC, &Supply::feed_fire>("feed_fire", Default),
    field<OptC<LayingC>, &Supply::feed_laying>("feed_laying", Default),
    field<F0, &Supply::feed_length_m>("feed_length_m", Default),
};
template <>
struct Form<Supply> {
    static constexpr std::string_view name = "Supply";
    static constexpr auto& fields = kSupplyFields;
    static Supply start() {
        Supply s;
        s.feed_section = 10.0f;
        s.feed_kind = cable_kind_default();
        s.feed_length_m = 3.0f;
        return s;
    }
};

// ---- Cable ----------------------------------------------------------------
constexpr Field<Cable> kCableFields[] = {
    field<TextC, &Cable::kind>("kind", Required),
    field<F0, &Cable::section>("section", Required),
    field<F0, &Cable::length_m>("length_m", Required),
    field<TextC, &Cable::fire>("fire", Default),
    field<OptC<LayingC>, &Cable::laying>("laying", Default),
};
template <>
struct Form<Cable> {
    static constexpr std::string_view name = "Cable";
    static constexpr auto& fields = kCableFields;
    static Cable start() { return {}; }
};

// ---- Place, Point ---------------------------------------------------------
constexpr Field<Place> kPlaceFields[] = {
    field<IndexC, &Place::floor>("floor", Required),
    field<Vec2C, &Place::pos>("pos", Required),
    field<F0, &Place::angle>("angle", Default),
    field<F1, &Place::size>("size", Default),
};
template <>
struct Form<Place> {
    static constexpr std::string_view name = "Place";
    static constexpr auto& fields = kPlaceFields;
    static Place start() { return {}; }  // angle 0, size 1
};

constexpr Field<Point> kPointFields[] = {
    field<U64C, &Point::id>("id", Required),
    field<PointKindC, &Point::kind>("kind", Required),
    field<U32C, &Point::count>("count", Required),
    field<TextC, &Point::room>("room", Required),
    field<F0, &Point::power_w>("power_w", Required),
    field<TextC, &Point::note>("note", Default),
    field<BoolC, &Point::earthed>("earthed", Default),
    field<BoolC, &Point::child_safe>("child_safe", Default),
    field<OptC<RecC<Place>>, &Point::place>("place", Default),
    field<TextC, &Point::number>("number", Default),
    field<U32C, &Point::sym>("sym", Default),
    field<OptC<U64C>, &Point::domo>("domo", Default, [](const Point& p) { return p.domo.has_value(); }),
    field<ListC<U64C>, &Point::drives>("drives", Default, [](const Point& p) { return !p.drives.empty(); }),
    field<BoolC, &Point::dc6>("dc6", Default, [](const Point& p) { return p.dc6; }),
};
template <>
struct Form<Point> {
    static constexpr std::string_view name = "Point";
    static constexpr auto& fields = kPointFields;
    static Point start() {
        Point p;
        p.earthed = true;
        p.child_safe = true;
        return p;
    }
};

// ---- Kring, Rcd -----------------------------------------------------------
constexpr Field<Kring> kKringFields[] = {
    field<U64C, &Kring::id>("id", Required),
    field<TextC, &Kring::name>("name", Required),
    field<RecC<Protection>, &Kring::prot>("prot", Required),
    field<PhaseC, &Kring::phase>("phase", Required),
    field<RecC<Cable>, &Kring::cable>("cable", Required),
    field<ListC<RecC<Point>>, &Kring::points>("points", Required),
    field<OptC<U64C>, &Kring::feeds>("feeds", Default),
    field<TextC, &Kring::letter>("letter", Default, [](const Kring& k) { return !k.letter.empty(); }),
    field<BoolC, &Kring::unfed>("unfed", Default, [](const Kring& k) { return k.unfed; }),
};
template <>
struct Form<Kring> {
    static constexpr std::string_view name = "Kring";
    static constexpr auto& fields = kKringFields;
    static Kring start() { return {}; }
};

constexpr Field<Rcd> kRcdFields[] = {
    field<U64C, &Rcd::id>("id", Required),
    field<TextC, &Rcd::name>("name", Required),
    field<U32C, &Rcd::ma>("ma", Required),
    field<RcdTypeC, &Rcd::rtype>("rtype", Required),
    field<U32C, &Rcd::amps>("amps", Required),
    field<ListC<RecC<Kring>>, &Rcd::kringen>("kringen", Required),
    field<U64C, &Rcd::board>("board", Default),
    field<OptC<U64C>, &Rcd::parent>("parent", Default),
    field<BoolC, &Rcd::breaker>("breaker", Default),
    field<BoolC, &Rcd::meter>("meter", Default),
    field<TextC, &Rcd::letter>("letter", Default, [](const Rcd& g) { return !g.letter.empty(); }),
    field<U8C, &Rcd::poles>("poles", Default, [](const Rcd& g) { return g.poles != 0; }),
};
template <>
struct Form<Rcd> {
    static constexpr std::string_view name = "Rcd";
    static constexpr auto& fields = kRcdFields;
    static Rcd start() { return {}; }
};

// ---- SubBoard, RoomRisk, ExampleMark --------------------------------------
constexpr Field<SubBoard> kSubBoardFields[] = {
    field<U64C, &SubBoard::id>("id", Required),
    field<TextC, &SubBoard::name>("name", Required),
    field<TextC, &SubBoard::room>("room", Default),
};
template <>
struct Form<SubBoard> {
    static constexpr std::string_view name = "SubBoard";
    static constexpr auto& fields = kSubBoardFields;
    static SubBoard start() { return {}; }
};

constexpr Field<RoomRisk> kRoomRiskFields[] = {
    field<TextC, &RoomRisk::room>("room", Required),
    field<CodesC, &RoomRisk::codes>("codes", Required),
    field<TextC, &RoomRisk::note>("note", Default),
};
template <>
struct Form<RoomRisk> {
    static constexpr std::string_view name = "RoomRisk";
    static constexpr auto& fields = kRoomRiskFields;
    static RoomRisk start() { return {}; }
};

constexpr Field<ExampleMark> kExampleMarkFields[] = {
    field<TextC, &ExampleMark::name>("name", Required),
    field<TextC, &ExampleMark::street>("street", Required),
    field<TextC, &ExampleMark::city>("city", Required),
};
template <>
struct Form<ExampleMark> {
    static constexpr std::string_view name = "ExampleMark";
    static constexpr auto& fields = kExampleMarkFields;
    static ExampleMark start() { return {}; }
};

// ---- Plan elements --------------------------------------------------------
constexpr Field<Room> kRoomFields[] = {
    field<U64C, &Room::id>("id", Required),
    field<TextC, &Room::name>("name", Required),
    field<Rect4C, &Room::rect>("rect", Required),
};
template <>
struct Form<Room> {
    static constexpr std::string_view name = "Room";
    static constexpr auto& fields = kRoomFields;
    static Room start() { return {}; }
};

constexpr Field<Wall> kWallFields[] = {
    field<U64C, &Wall::id>("id", Required),
    field<Vec2C, &Wall::a>("a", Required),
    field<Vec2C, &Wall::b>("b", Required),
};
template <>
struct Form<Wall> {
    static constexpr std::string_view name = "Wall";
    static constexpr auto& fields = kWallFields;
    static Wall start() { return {}; }
};

constexpr Field<Opening> kOpeningFields[] = {
    field<U64C, &Opening::id>("id", Required),
    field<OpeningKindC, &Opening::kind>("kind", Required),
    field<Vec2C, &Opening::c>("c", Required),
    field<F0, &Opening::angle>("angle", Required),
    field<F0, &Opening::len>("len", Required),
    field<F0, &Opening::width>("width", Default),
    field<U8C, &Opening::flip>("flip", Default),
    field<BoolC, &Opening::outer>("outer", Default),
};
template <>
struct Form<Opening> {
    static constexpr std::string_view name = "Opening";
    static constexpr auto& fields = kOpeningFields;
    static Opening start() { return {}; }
};

constexpr Field<Mark> kMarkFields[] = {
    field<U64C, &Mark::id>("id", Required),
    field<MarkKindC, &Mark::kind>("kind", Required),
    field<Vec2C, &Mark::pos>("pos", Required),
    field<F0, &Mark::angle>("angle", Default),
    field<TextC, &Mark::label>("label", Default),
    field<F1, &Mark::size>("size", Default),
};
template <>
struct Form<Mark> {
    static constexpr std::string_view name = "Mark";
    static constexpr auto& fields = kMarkFields;
    static Mark start() { return {}; }  // angle 0, size 1
};

constexpr Field<PlanText> kPlanTextFields[] = {
    field<U64C, &PlanText::id>("id", Required),
    field<Vec2C, &PlanText::pos>("pos", Required),
    field<TextC, &PlanText::text>("text", Required),
    field<F0, &PlanText::size>("size", Default),
    field<F0, &PlanText::angle>("angle", Default),
    field<BoolC, &PlanText::bold>("bold", Default),
};
template <>
struct Form<PlanText> {
    static constexpr std::string_view name = "PlanText";
    static constexpr auto& fields = kPlanTextFields;
    static PlanText start() {
        PlanText t;
        t.size = 30.0f;
        return t;
    }
};

constexpr Field<PlanPicture> kPlanPictureFields[] = {
    field<U64C, &PlanPicture::id>("id", Required),
    field<TextC, &PlanPicture::path>("path", Required),
    field<Vec2C, &PlanPicture::c>("c", Required),
    field<F0, &PlanPicture::w>("w", Required),
    field<F0, &PlanPicture::h>("h", Required),
    field<F0, &PlanPicture::angle>("angle", Default),
    field<BoolC, &PlanPicture::flip_h>("flip_h", Default),
    field<BoolC, &PlanPicture::flip_v>("flip_v", Default),
};
template <>
struct Form<PlanPicture> {
    static constexpr std::string_view name = "PlanPicture";
    static constexpr auto& fields = kPlanPictureFields;
    static PlanPicture start() { return {}; }
};

// ---- Floor, Plan ----------------------------------------------------------
constexpr Field<Floor> kFloorFields[] = {
    field<TextC, &Floor::name>("name", Required),
    field<ListC<RecC<Room>>, &Floor::rooms>("rooms", Required),
    field<ListC<RecC<Wall>>, &Floor::walls>("walls", Required),
    field<ListC<RecC<Opening>>, &Floor::openings>("openings", Default),
    field<ListC<RecC<Mark>>, &Floor::marks>("marks", Default),
    field<ListC<RecC<PlanText>>, &Floor::texts>("texts", Default),
    field<TextC, &Floor::background>("background", Default),
    field<F32C<1414>, &Floor::bg_aspect>("bg_aspect", Default),
    field<OptC<Rect4C>, &Floor::bg_rect>("bg_rect", Default),
    field<BoolC, &Floor::bg_hidden>("bg_hidden", Default),
    field<F0, &Floor::bg_angle>("bg_angle", Default),
    field<BoolC, &Floor::rooms_clear>("rooms_clear", Default),
    field<ListC<RecC<PlanPicture>>, &Floor::pictures>("pictures", Default),
    field<OptC<U32C>, &Floor::scale>("scale", Default, [](const Floor& f) { return f.scale.has_value(); }),
};
template <>
struct Form<Floor> {
    static constexpr std::string_view name = "Floor";
    static constexpr auto& fields = kFloorFields;
    static Floor start() { return {}; }  // bg_aspect 1.414, no scale
};

constexpr Field<Plan> kPlanFields[] = {
    field<ListC<RecC<Floor>>, &Plan::floors>("floors", Required),
    field<U32C, &Plan::scale>("scale", Required),
    field<U64C, &Plan::next_id>("next_id", Required),
    field<BoolC, &Plan::show_wires>("show_wires", Default),
    field<BoolC, &Plan::colored>("colored", Default),
    field<BoolC, &Plan::show_legend>("show_legend", Default),
    field<F1, &Plan::sym_size>("sym_size", Default),
    field<BoolC, &Plan::abs_sizes>("abs_sizes", Default),
};
template <>
struct Form<Plan> {
    static constexpr std::string_view name = "Plan";
    static constexpr auto& fields = kPlanFields;
    // A plan written before sizes were absolute has no "abs_sizes": its
    // sizes are relative, unlike those of a plan the program makes now.
    static Plan start() {
        Plan p;
        p.abs_sizes = false;
        return p;
    }
};

// ---- Evacuation plans -----------------------------------------------------
constexpr Field<EvacItem> kEvacItemFields[] = {
    field<U64C, &EvacItem::id>("id", Required),
    field<EvacKindC, &EvacItem::kind>("kind", Required),
    field<Vec2C, &EvacItem::pos>("pos", Required),
    field<F0, &EvacItem::angle>("angle", Default),
    field<TextC, &EvacItem::note>("note", Default),
};
template <>
struct Form<EvacItem> {
    static constexpr std::string_view name = "EvacItem";
    static constexpr auto& fields = kEvacItemFields;
    static EvacItem start() { return {}; }
};

// A zoom within a millionth of 1 is the fitted floor plan and is left out;
// so is a shift of (0, 0), -0 included. A non-finite zoom compares false
// and is written (as 1).
bool evac_zoom_written(const Evac& e) { return !(std::fabs(e.zoom - 1.0f) < 0.000001f); }
bool evac_shift_written(const Evac& e) { return !(e.shift.x == 0.0f && e.shift.y == 0.0f); }

constexpr Field<Evac> kEvacFields[] = {
    field<TextC, &Evac::title>("title", Required),
    field<TextC, &Evac::background>("background", Required),
    field<F32C<1414>, &Evac::bg_aspect>("bg_aspect", Required),
    field<ListC<RecC<EvacItem>>, &Evac::items>("items", Required),
    field<U64C, &Evac::next_id>("next_id", Required),
    field<OptC<U64C>, &Evac::plan_floor>("plan_floor", Default),
    field<F1, &Evac::zoom>("zoom", Default, evac_zoom_written),
    field<Vec2C, &Evac::shift>("shift", Default, evac_shift_written),
};
template <>
struct Form<Evac> {
    static constexpr std::string_view name = "Evac";
    static constexpr auto& fields = kEvacFields;
    static Evac start() { return {}; }  // no floor, zoom 1, shift (0, 0)
};

// ---- Project --------------------------------------------------------------
constexpr Field<Project> kProjectFields[] = {
    field<RecC<Info>, &Project::info>("info", Required),
    field<RecC<Supply>, &Project::supply>("supply", Required),
    field<ListC<RecC<Rcd>>, &Project::rcds>("rcds", Required),
    field<U64C, &Project::next_id>("next_id", Required),
    field<BoolListC, &Project::checks_done>("checks_done", Default),
    field<ListC<RecC<RoomRisk>>, &Project::risks>("risks", Default),
    field<RecC<Evac>, &Project::evac>("evac", Default),
    field<ListC<RecC<Evac>>, &Project::evac_others>("evac_others", Default),
    field<IndexC, &Project::evac_index>("evac_index", Default),
    field<RecC<Plan>, &Project::plan>("plan", Default),
    field<PricesC, &Project::prices>("prices", Default),
    field<ListC<RecC<SubBoard>>, &Project::boards>("boards", Default),
    field<TextC, &Project::project_id>("project_id", Default,
                                       [](const Project& p) { return !p.project_id.empty(); }),
    field<OptC<TextC>, &Project::source_project_id>(
        "source_project_id", Default, [](const Project& p) { return p.source_project_id.has_value(); }),
    field<OptC<RecC<ExampleMark>>, &Project::example>(
        "example", Default, [](const Project& p) { return p.example.has_value(); }),
    field<ListC<RecC<Point>>, &Project::loose>("loose", Default,
                                               [](const Project& p) { return !p.loose.empty(); }),
};
template <>
struct Form<Project> {
    static constexpr std::string_view name = "Project";
    static constexpr auto& fields = kProjectFields;
    static Project start() {
        Project p;
        p.evac = evac_default();
        p.plan = plan_default();
        return p;
    }
};

}  // namespace

// ===========================================================================
// 5. Instantiations and entry writers
// ===========================================================================

template <class R>
bool record_from_json(json::TextReader& reader, R& out) {
    return read_text(reader, out);
}

template <class R>
bool record_from_value(json::Value& value, R& out, json::Error& error) {
    return read_tree(value, out, error);
}

template <class R>
void write_record_json(json::Writer& writer, const R& record, FloatForm form) {
    Out o{writer, form};
    write(o, record);
}

#define VD_RECORD_JSON(R)                                                          \
    template bool record_from_json<R>(json::TextReader&, R&);                      \
    template bool record_from_value<R>(json::Value&, R&, json::Error&);            \
    template void write_record_json<R>(json::Writer&, const R&, FloatForm);

VD_RECORD_JSON(Project)
VD_RECORD_JSON(Info)
VD_RECORD_JSON(Supply)
VD_RECORD_JSON(Protection)
VD_RECORD_JSON(Cable)
VD_RECORD_JSON(Rcd)
VD_RECORD_JSON(Kring)
VD_RECORD_JSON(Point)
VD_RECORD_JSON(Place)
VD_RECORD_JSON(SubBoard)
VD_RECORD_JSON(RoomRisk)
VD_RECORD_JSON(ExampleMark)
VD_RECORD_JSON(Plan)
VD_RECORD_JSON(Floor)
VD_RECORD_JSON(Room)
VD_RECORD_JSON(Wall)
VD_RECORD_JSON(Opening)
VD_RECORD_JSON(Mark)
VD_RECORD_JSON(PlanText)
VD_RECORD_JSON(PlanPicture)
VD_RECORD_JSON(Evac)
VD_RECORD_JSON(EvacItem)

#undef VD_RECORD_JSON

void write_protection_json(json::Writer& writer, std::string_view key, const Protection& prot,
                           FloatForm form) {
    writer.key(key);
    write_record_json(writer, prot, form);
}

void write_laying_json(json::Writer& writer, std::string_view key, const std::optional<Laying>& laying) {
    writer.key(key);
    Out o{writer, FloatForm::Single};
    OptC<LayingC>::write(o, laying);
}

void write_rcd_type_json(json::Writer& writer, std::string_view key, RcdType type) {
    writer.key(key);
    writer.string(rcd_type_variant_name(type));
}

bool laying_from_json(json::TextReader& reader, std::optional<Laying>& out) {
    return OptC<LayingC>::read(reader, out);
}

bool laying_from_value(const json::Value& value, std::optional<Laying>& out, json::Error& error) {
    if (value.kind == json::Value::Kind::Null) {
        out.reset();
        return true;
    }
    Laying laying{};
    if (!LayingC::read(value, laying, error)) return false;
    out = laying;
    return true;
}

}  // namespace vd
