// The record engine behind the JSON forms of records: one small codec per
// kind of value, and a table per record (key, whether it is required, its
// value form, when the writer leaves it out) that drives reading from text,
// reading from a value tree and writing. The project's tables are in
// record_json.cpp; a record of another module (the preferences) declares
// its own `Form` beside its type and uses the same engine.
//
// Index
//   1. Value forms: the only place where a kind's JSON spelling is decided.
//   2. Enumerations: names as strings, or a one-key object.
//   3. The engine: fields, the record walk in object and array form.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "json/messages.h"
#include "json/reader.h"
#include "json/tree_read.h"
#include "json/value.h"
#include "json/writer.h"
#include "model/enums.h"
#include "model/project.h"
#include "model/record_json.h"

namespace vd {

namespace record {

using json::Error;
using json::TextReader;
using json::Value;

// The writer and the number form of one write.
struct Out {
    // Only a reference is held, so the json::Writer must outlive the Out. Nested codecs pass the
    // same Out along and so append to the same output.
    json::Writer& w;
    // Stays the same for the whole write, so a float nested at any depth gets the same number form
    // as one at the top.
    FloatForm form;
};

// A non-finite number is written as `fallback` (see the header): never null.
inline void put_f32(Out& o, float v, float fallback) {
    // This replacement comes before the branch so that both number forms receive a finite value.
    // It holds only if `fallback` is itself finite.
    if (!std::isfinite(v)) v = fallback;
    // The two branches can print different digits for one value: 0.1f widened to double is
    // 0.10000000149011612, and f64 is handed that number, while f32 is handed the single-precision
    // value itself.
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
    // A codec offers a type T, a read from text, a read from a tree and a write. OptC, ListC and
    // field() call them by these names, so a new kind of value needs the whole set. The text form
    // takes no Error because the reader itself records the failure; the tree form fills in `e`.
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
    // The detail through a local is needed because read_usize takes a size_t reference, and size_t
    // and uint64_t may be distinct types even when both have 64 bits. `v` changes only after a
    // successful read.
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
    // Thousandths turned into a float at compile time: Milli 0 gives 0.0f, Milli 1000 gives 1.0f,
    // and 250 would give 0.25f.
    static constexpr float fallback = static_cast<float>(Milli) / 1000.0f;
    static bool read(TextReader& r, T& v) { return r.read_f32(v); }
    static bool read(Value& v, T& out, Error& e) { return json::read_f32(v, out, e); }
    // The fallback plays a part in writing only. Reading neither applies it nor uses it for an
    // absent key; absent keys take their value from Form<R>::start().
    static void write(Out& o, T v) { put_f32(o, v, fallback); }
};
using F0 = F32C<0>;
using F1 = F32C<1000>;

// Elements of an array use 0 as their fallback, whatever the field is. A value that needs another
// fallback has to go through F32C instead.
inline void put_f32_array(Out& o, const float* v, std::size_t n) {
    o.w.begin_array();
    for (std::size_t i = 0; i < n; ++i) put_f32(o, v[i], 0.0f);
    o.w.end_array();
}

struct Vec2C {
    using T = Vec2;
    // Both numbers are read into a temporary first, so `v` is assigned as a whole or, on failure,
    // not at all.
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

// Exactly nine small numbers, written as a JSON array of numbers. A shorter array is an error
// here, unlike in ListC, because the size is part of the type and no element has a default.
struct CodesC {
    using T = std::array<std::uint8_t, 9>;
    static bool read(TextReader& r, T& v) {
        if (r.peek() != json::Token::Array) return r.fail_invalid_type(json::array_of_length(9));
        if (!r.enter_array()) return false;
        json::Cursor cursor;
        for (std::size_t i = 0; i < v.size(); ++i) {
            bool more = false;
            if (!r.next_element(cursor, more)) return false;
            // `i` equals the number of elements already read, so it doubles as the length to
            // report: an array of five fails when i is 5.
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
            // Must come before v.items[i] is touched, since the loop runs to nine whatever the
            // tree holds. With five items it stops at i = 5 and reports that length.
            if (i == v.items.size()) {
                e = json::tree_error(json::invalid_length_message(i, json::array_of_length(9)));
                return false;
            }
            if (!json::read_u8(v.items[i], out[i], e)) return false;
        }
        // Surplus elements are looked at only after the first nine were read, so a bad value among
        // those nine is reported in preference to the wrong length.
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
        // emplace() makes a default inner value for C to fill in place. If C then fails, the
        // optional stays engaged with whatever was read so far, so a caller must not use the
        // record after false.
        return C::read(r, v.emplace());
    }
    static bool read(Value& v, T& out, Error& e) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        return C::read(v, out.emplace(), e);
    }
    // An empty optional is written as null. Leaving the key out altogether is decided one level
    // up, by the `written` test of its Field.
    static void write(Out& o, const T& v) {
        if (v) {
            C::write(o, *v);
        } else {
            o.w.null();
        }
    }
};

// Both readers clear the vector first, so a list that start() filled with defaults is replaced by
// the one read and not extended. On failure the elements read so far remain, including the one
// that failed.
template <class C>
struct ListC {
    using T = std::vector<typename C::T>;
    static bool read(TextReader& r, T& v) {
        v.clear();
        // The reference from emplace_back is used only until C::read returns, before the next
        // element can make the vector reallocate.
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
            // read_bool needs a real bool to refer to, which a vector<bool> element cannot
            // provide. Pushing after the read also keeps a failed element out of the list.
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
            // Plain insert or emplace would keep the first value instead. With {"a": [1, 2], "a":
            // [3, 4]} the entry for "a" ends as 3 and 4.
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
            // The key is moved out of the tree, which is why tree readers take a non-const Value.
            // A tree that has been read this way cannot be read a second time.
            out.insert_or_assign(std::move(m.first), PricePair{a[0], a[1]});
        }
        return true;
    }
    static void write(Out& o, const T& v) {
        o.w.begin_object();
        for (const auto& [key, pair] : v) {
            o.w.key(key);
            // The order placed, not_placed has to match how both readers fill PricePair from a[0]
            // and a[1]; otherwise the two prices swap on a round trip.
            const float a[2] = {pair.placed, pair.not_placed};
            put_f32_array(o, a, 2);
        }
        o.w.end_object();
    }
};

// ===========================================================================
// 2. Enumerations
// ===========================================================================

inline constexpr std::size_t kNoVariant = static_cast<std::size_t>(-1);

// The position found is cast straight to the enum by the callers, so a names table must list the
// variants in the order of their enumerator values, starting at 0. The comparison is exact,
// including upper and lower case.
inline std::size_t variant_index(std::span<const std::string_view> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return kNoVariant;
}

// These two phrases go into the message for a variant that needs a value but was given as a bare
// name.
inline constexpr std::string_view kUnitVariant = "unit variant";
inline constexpr std::string_view kNewtypeVariant = "newtype variant";

// Reads a variant from text: a name in a string, or an object whose one key
// is the name and whose value is null (or, for the variant `with_value`, a
// u32 stored in `value`).
inline bool variant_from_text(TextReader& r, std::span<const std::string_view> names, std::size_t& index,
                       std::size_t with_value = kNoVariant, std::uint32_t* value = nullptr) {
    const json::Token t = r.peek();
    if (t == json::Token::String) {
        std::string_view name;
        if (!r.read_string_view(name)) return false;
        index = variant_index(names, name);
        if (index == kNoVariant) return r.fail_here(json::unknown_variant_message(name, names));
        // The variant that carries a value cannot stand as a bare string, because there would be
        // no number to store in `value`.
        if (index == with_value) return r.fail_here(json::invalid_type_message(kUnitVariant, kNewtypeVariant));
        return true;
    }
    if (t != json::Token::Object) {
        if (t == json::Token::End) return r.fail_after_next(json::syntax::eof_value);
        return r.fail_after_next(json::syntax::expected_value);
    }
    if (!r.enter_object()) return false;
    // An empty object is caught before next_key, which would otherwise just report that there are
    // no more members and leave `key` empty.
    if (r.peek_byte() == '}') return r.fail_after_next(json::syntax::expected_value);
    json::Cursor cursor;
    std::string_view key;
    bool more = false;
    if (!r.next_key(cursor, key, more)) return false;
    index = variant_index(names, key);
    // The lookup and this message both use `key` before the reader moves on, as the view may not
    // survive the next read.
    if (index == kNoVariant) return r.fail_here(json::unknown_variant_message(key, names));
    if (!r.colon()) return false;
    // A caller that passes `with_value` must also pass a non-null `value`. With the default
    // kNoVariant this branch is not taken, since an index equal to kNoVariant was rejected just
    // above.
    if (index == with_value) {
        if (!r.read_u32(*value)) return false;
    } else if (!r.read_null("unit")) {
        return false;
    }
    // Only a closing brace may follow the one member. In {"Ander": 147, "x": 1} the reader meets
    // the comma here and fails without looking at the second key.
    const char next = r.peek_byte();
    if (next == '}') return r.leave_object();
    if (r.at_end()) return r.fail_after_next(json::syntax::eof_object);
    return r.fail_after_next(json::syntax::expected_value);
}

// Accepts the same two spellings as variant_from_text, but on a tree that is already parsed, so
// there are no syntax errors to tell apart and each failure is a message in `e`.
inline bool variant_from_tree(const Value& v, std::span<const std::string_view> names, std::size_t& index,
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
    // Rejects the empty object as well as one with several keys, which makes members.front() below
    // valid.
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

// Names() serves reading and Name() writing, so the two must agree for a value to survive a round
// trip. Reading accepts a plain string or a one-key object with null; writing produces the plain
// string.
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
    // Used as an index into mark_kind_variant_names(), so the name of Ander must sit in that list
    // at the position of its enumerator value.
    static constexpr std::size_t kAnder = static_cast<std::size_t>(MarkKindVariant::Ander);
    static bool read(TextReader& r, T& v) {
        std::size_t i = 0;
        std::uint32_t symbol = 0;
        if (!variant_from_text(r, mark_kind_variant_names(), i, kAnder, &symbol)) return false;
        // For {"Ander": 147} the index equals kAnder and the symbol becomes 147. Any other variant
        // gets symbol 0, so equal kinds do not differ by a leftover number.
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
        // Mirrors what the readers accept. For the other variants the symbol is not written, and
        // reading them back yields 0.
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
    // A view, not a copy: the text must outlive the table, as a string literal does.
    std::string_view key;
    // When the key is absent, a required field makes the read fail, and any other field keeps the
    // value that start() gave it.
    bool required;
    // Plain function pointers hide the type of the member, so that fields of different types fit
    // in one table and a single loop can serve them all.
    bool (*read_text)(TextReader&, R&);
    bool (*read_tree)(Value&, R&, Error&);
    void (*write)(Out&, const R&);
    bool (*written)(const R&);  // null: always written
};

// Left undefined on purpose of its use: only the specialization for pointers to data members
// exists, so any other argument to field() fails to compile.
template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};

// Lets a table say Required or Default where a bare true or false would be hard to read.
enum Need : bool { Default = false, Required = true };

// The member pointer is a template argument, so the lambdas capture nothing and convert to the
// function pointers Field holds. The member's type must be the codec's T, since rec.*M is bound to
// a T reference.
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

// An unknown key gives the field count, which callers must test for before they use the result as
// an index or a shift.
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
    // With five fields of which 0, 1 and 3 are required, starting from 2 gives 3, and starting
    // from 4 gives 5, meaning that nothing required is left.
    for (std::size_t i = from; i < fields.size(); ++i) {
        if (fields[i].required) return i;
    }
    return fields.size();
}

// A record whose Form says `strict` is read from an object only (no array
// form), and a key met twice fails it even when the record does not know
// the key: the settings files are read this way, where a doubled key means
// a file edited by hand that the program cannot trust.
template <class R>
constexpr bool strict_form() {
    // The requires test makes `strict` an optional member of a Form; a record that does not
    // declare it is read leniently.
    if constexpr (requires { Form<R>::strict; }) {
        return Form<R>::strict;
    } else {
        return false;
    }
}

template <class R>
bool read_text(TextReader& r, R& out) {
    const std::span<const Field<R>> fields = Form<R>::fields;
    static_assert(std::size(Form<R>::fields) <= 32, "the seen-set is one 32-bit word");
    // Whatever `out` held is overwritten before the input is looked at. After a failed read it
    // holds the defaults mixed with the fields read up to that point.
    out = Form<R>::start();
    const json::Token t = r.peek();
    if (t == json::Token::Object) {
        if (!r.enter_object()) return false;
        std::uint32_t seen = 0;
        std::vector<std::string> unknown_seen;  // strict forms only
        json::Cursor cursor;
        for (;;) {
            std::string_view key;
            bool more = false;
            if (!r.next_key(cursor, key, more)) return false;
            if (!more) break;
            const std::size_t i = field_index(fields, key);
            if (i == fields.size()) {
                // Lenient records skip unknown keys, however often they occur. The strict branch
                // keeps copies of the names, because `key` is only a view into the reader.
                if constexpr (strict_form<R>()) {
                    for (const std::string& k : unknown_seen) {
                        if (k == key) return r.fail_duplicate_field(k);
                    }
                    unknown_seen.emplace_back(key);
                }
                // The value of an unknown key still has to be consumed, or the next call to
                // next_key would start in the middle of it.
                if (!r.colon() || !r.skip_value()) return false;
                continue;
            }
            // One bit per table position: field 3 has bit 8. A second occurrence finds that bit
            // set and fails before its value is read, so the first value is not overwritten.
            const std::uint32_t bit = std::uint32_t{1} << i;
            if (seen & bit) return r.fail_duplicate_field(fields[i].key);
            seen |= bit;
            if (!r.colon() || !fields[i].read_text(r, out)) return false;
        }
        if (!r.leave_object()) return false;
        // Runs only once the object has closed properly, so a syntax error is reported before a
        // missing field. Of several missing fields the first in table order is named.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].required && !(seen & (std::uint32_t{1} << i))) {
                return r.fail_missing_field(fields[i].key);
            }
        }
        return true;
    }
    if (t == json::Token::Array && !strict_form<R>()) {
        if (!r.enter_array()) return false;
        json::Cursor cursor;
        // In the array form position alone decides the field, so reordering a Form's table, or
        // inserting a field anywhere but at the end, changes the meaning of arrays already stored.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            bool more = false;
            if (!r.next_element(cursor, more)) return false;
            if (!more) {
                // A short array is accepted when all remaining fields are optional. With five
                // fields, 0, 1 and 3 required, two elements fail and report 3, the position of the
                // missing required field, while four elements pass.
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

// The counterpart of read_text for a parsed tree, using the same table and the same defaults. It
// may move text out of `v`, so the tree counts as used up afterwards.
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
    if (v.kind == Value::Kind::Array && !strict_form<R>()) {
        const std::size_t given = v.items.size();
        // Stops at the shorter of the table and the array, so neither is indexed past its end; the
        // lengths are compared after this loop.
        for (std::size_t i = 0; i < fields.size() && i < given; ++i) {
            if (!fields[i].read_tree(v.items[i], out, e)) return false;
        }
        if (given < fields.size()) {
            // As in the text form, the position of the first missing required field is reported,
            // not the number of elements given. If none is missing, the remaining fields keep
            // their start() values.
            const std::size_t missing = first_required(fields, given);
            if (missing < fields.size()) {
                e = json::tree_error(json::invalid_length_message(
                    missing, json::struct_with_elements(Form<R>::name, fields.size())));
                return false;
            }
        } else if (given > fields.size()) {
            // A longer array fails even though every field was filled, so extra data is not
            // dropped silently.
            e = json::fewer_elements_error(given);
            return false;
        }
        return true;
    }
    e = json::invalid_type_error(v, struct_text<R>());
    return false;
}

// Writes the object form, with keys in table order; the array form exists for reading only.
template <class R>
void write(Out& o, const R& rec) {
    o.w.begin_object();
    for (const Field<R>& f : Form<R>::fields) {
        // A field left out here is read back as its start() value, so `written` should return
        // false only when the record holds that value, and a required field should have no such
        // test.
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
    // The qualification is needed: a bare `write` would find this struct's own static member,
    // which hides the engine's function template.
    static void write(Out& o, const T& v) { record::write(o, v); }
};

// A record whose table lives in another file, through its instantiated
// entry points (record_json.h): the presets of the preferences hold a
// `Protection` of the project file.
template <class R>
struct LinkedRecC {
    using T = R;
    // Goes through the functions declared in record_json.h, so Form<R> need not be visible where
    // this codec is used, which RecC does require.
    static bool read(TextReader& r, T& v) { return record_from_json(r, v); }
    static bool read(Value& v, T& out, Error& e) { return record_from_value(v, out, e); }
    // Those functions do not know Out, so its two parts are passed separately. Handing on `form`
    // keeps the floats of the nested record in the same form as those around it.
    static void write(Out& o, const T& v) { write_record_json(o.w, v, o.form); }
};

}  // namespace record
}  // namespace vd
