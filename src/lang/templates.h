// Texts with values: templates with named placeholders, and the two
// translating fillers, tr_args (named placeholders, values matched by name)
// and tr_numbered ("{0}", "{1}", ... of the compliance messages).
//
// Template syntax: "{{" is a literal "{", "}}" a literal "}", a lone "}" is
// literal too. Any other "{" opens a placeholder token that runs up to and
// including the next "}" (or to the end of the text), braces kept: "{naam}",
// "{}", even "{a{b}". Two tokens are the same placeholder when their bytes
// are equal.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_table.h"

namespace vd {

// The separator between the values handed to tr_args (U+001F).
inline constexpr char kValueSeparator = '\x1f';

struct TemplateSegment {
    std::string literal;  // the text before the token, escapes resolved
    std::string token;    // the placeholder with its braces; empty in the last segment
};

// The number of placeholder tokens in a template, repeats counted. constexpr
// so that a call site's Dutch template is checked against its values at
// compile time (lang/tr.h).
constexpr std::size_t count_placeholders(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            i += 2;
        } else if (text[i] == '{') {
            ++count;
            const std::size_t close = text.find('}', i + 1);
            i = close == std::string_view::npos ? text.size() : close + 1;
        } else {
            ++i;  // a "}}" is two literal-brace steps, same as two lone ones
        }
    }
    return count;
}

// The segments of a template; the last one always has an empty token.
std::vector<TemplateSegment> parse_template(std::string_view text);

// The placeholder tokens of a template, repeats kept, sorted in byte order.
std::vector<std::string> template_placeholders(std::string_view text);

// Fills `translated` with `values`, which belong to the placeholders of
// `dutch` in their order there. The translation may order its placeholders
// freely but must use exactly the Dutch multiset of them; none otherwise.
std::optional<std::string> fill_template(std::string_view dutch,
                                         std::span<const std::string_view> values,
                                         std::string_view translated);

// Fills a template's placeholders with the values in order of occurrence;
// the template unchanged when the count of values does not match. This is
// how a call site formats its own Dutch text.
std::string fill_in_order(std::string_view text, std::span<const std::string_view> values);

// The current language's text for `key`, filled with the values in
// `joined` (separated by U+001F, in the order of the placeholders of the
// key's Dutch template). Falls back to the filled Dutch template, and to
// the key itself when no table has the key.
std::string tr_args(std::string_view key, std::string_view joined);

// The body of the call-site form tr_values (lang/tr.h): with Dutch current
// `dutch` filled in order, otherwise the values joined for tr_args.
std::string tr_values_from(std::string_view key, std::string_view dutch,
                           std::span<const std::string_view> values);

// The text of `key` (built-in Dutch, or the current language's) with every
// "{i}" replaced by values[i]. Placeholders without a value stay; values
// without a placeholder are dropped. The values are inserted as they are:
// a value that holds "{1}" is not filled in again.
std::string tr_numbered(std::string_view key, std::span<const std::string_view> values);

// tr_args and tr_numbered over given tables: `dutch` in place of the
// built-in table, `current` in place of the current one (null: Dutch).
std::string tr_args_in(const LanguageTable& dutch, const LanguageTable* current,
                       std::string_view key, std::string_view joined);
std::string tr_numbered_in(const LanguageTable& dutch, const LanguageTable* current,
                           std::string_view key, std::span<const std::string_view> values);

// A value turned into its display text: texts as they are, integers in
// decimal, floats with a decimal comma (format_number). Lives only for the
// full expression it is made in; not copyable, as it may view its own
// buffer.
class TextArg {
public:
    // Implicit on purpose: call sites pass their values as they are.
    TextArg(std::string_view text) : view_(text) {}
    TextArg(const std::string& text) : view_(text) {}
    TextArg(const char* text) : view_(text) {}
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    TextArg(I value) {
        const auto r = std::to_chars(digits_, digits_ + sizeof digits_, value);
        view_ = std::string_view(digits_, static_cast<std::size_t>(r.ptr - digits_));
    }
    TextArg(float value);
    // A double has no single right number of decimals here: format it
    // (format_decimal) and pass the text. Neither is a bool a display text.
    TextArg(double) = delete;
    TextArg(bool) = delete;
    TextArg(char) = delete;

    TextArg(const TextArg&) = delete;
    TextArg& operator=(const TextArg&) = delete;

    std::string_view text() const { return view_; }

private:
    std::string owned_;
    char digits_[24] = {};
    std::string_view view_;
};

// tr_numbered with the values written out: tr_numbered("arei.x", n, name).
template <class... Values>
    requires(sizeof...(Values) > 0)
std::string tr_numbered(std::string_view key, const Values&... values) {
    const TextArg args[] = {TextArg(values)...};
    std::string_view views[sizeof...(Values)];
    for (std::size_t i = 0; i < sizeof...(Values); ++i) views[i] = args[i].text();
    return tr_numbered(key, std::span<const std::string_view>(views));
}

}  // namespace vd
