// How a call site writes a text the user sees. velduran-langgen: skip file
// (this header defines the forms below; it is not a call site itself).
//
// Every visible text has an i18n key ("<namespace>.<snake_case>", the
// namespaces are listed in lang/key_rules.h) and a Dutch text. The Dutch
// text is written once, at the call site, beside its key, both as string
// literals:
//
//   tr("panels.naam_bord", "Naam van het bord")
//       A plain text. Returns a std::string_view of a NUL-terminated text
//       that lives for the run: the literal itself with Dutch current, else
//       the current language's text (a key it lacks shows the Dutch and is
//       logged once).
//
//   tr_values("kringen.kring_van_bord", "Kring {letter} van {bord}", letter, board.name)
//       A text with values. The values follow in the order of the
//       template's placeholders, and their number is checked against the
//       template at compile time. With Dutch current the call site's own
//       template is filled; otherwise the values go (joined by U+001F) to
//       tr_args, where a translation may order the placeholders freely.
//       Values: texts, integers, floats (decimal comma); format a double
//       yourself with format_decimal.
//
//   constexpr TrText kRows[] = {tr_text("model.stopcontact", "Stopcontact"), ...};
//   tr(kRows[i])
//       Key and Dutch text kept in a table for later lookup.
//
// The build's table generator (tools/langgen) reads these literals from
// every source file under src/ and ui_kit/ and makes the built-in Dutch
// table from them, so the table cannot fall behind the code. It stops the
// build when a key is malformed, when one key has two different Dutch
// texts, or when an argument is not a literal. Adjacent literals are
// joined as in C++; escapes are read; prefixed literals (u8"", L"") are
// refused.
//
// Texts whose Dutch wording is not written at a call site live in
// src/lang/nl_extra.json: the compliance messages ("arei.*", filled with
// tr_numbered and "{0}", "{1}", ...) and the widget kit's own keys (asked
// through kit_translate). French for every key goes into src/lang/fr.json;
// a test fails when a key has no French text or its placeholders differ.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lang/key_rules.h"
#include "lang/lookup.h"
#include "lang/templates.h"

namespace vd {

namespace tr_detail {
// Not constexpr on purpose: reaching one of these while a key or template
// is checked at compile time makes the call site ill-formed, and the
// compiler's message names the fault.
void key_is_not_namespace_dot_snake_case();
void template_placeholders_do_not_match_the_values();
}  // namespace tr_detail

// A key written as a literal at the call site, checked at compile time.
struct TrKey {
    std::string_view text;
    template <std::size_t N>
    consteval TrKey(const char (&key)[N]) : text(key, N - 1) {  // implicit on purpose
        if (!is_valid_key(text)) tr_detail::key_is_not_namespace_dot_snake_case();
    }
};

// A Dutch text written as a literal at the call site.
struct DutchText {
    std::string_view text;
    template <std::size_t N>
    consteval DutchText(const char (&dutch)[N]) : text(dutch, N - 1) {}  // implicit on purpose
};

// A Dutch template with exactly `Count` placeholders.
template <std::size_t Count>
struct DutchTemplate {
    std::string_view text;
    template <std::size_t N>
    consteval DutchTemplate(const char (&dutch)[N]) : text(dutch, N - 1) {  // implicit on purpose
        if (count_placeholders(text) != Count)
            tr_detail::template_placeholders_do_not_match_the_values();
    }
};

// A key with its Dutch text, made only by tr_text so that the generator
// sees every pair.
class TrText {
public:
    constexpr std::string_view key() const { return key_; }
    constexpr std::string_view dutch() const { return dutch_; }

private:
    constexpr TrText(std::string_view key, std::string_view dutch) : key_(key), dutch_(dutch) {}
    friend consteval TrText tr_text(TrKey key, DutchText dutch);
    std::string_view key_;
    std::string_view dutch_;
};

consteval TrText tr_text(TrKey key, DutchText dutch) { return TrText(key.text, dutch.text); }

inline std::string_view tr(TrKey key, DutchText dutch) { return tr_default(key.text, dutch.text); }

inline std::string_view tr(const TrText& text) { return tr_default(text.key(), text.dutch()); }

template <class... Values>
    requires(sizeof...(Values) > 0)
std::string tr_values(TrKey key, DutchTemplate<sizeof...(Values)> dutch, const Values&... values) {
    const TextArg args[] = {TextArg(values)...};
    std::string_view views[sizeof...(Values)];
    for (std::size_t i = 0; i < sizeof...(Values); ++i) views[i] = args[i].text();
    return tr_values_from(key.text, dutch.text, views);
}

}  // namespace vd
