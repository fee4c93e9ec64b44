/*
 * Fills templates by walking them once from left to right and splitting them into literal text and
 * placeholder tokens. For named placeholders, the Dutch template says which value belongs to which
 * name, and the translation then picks values by name. If the translation cannot be filled, the
 * filled Dutch template is used, and failing that the raw Dutch text. Numbered templates have
 * their own scan, in which doubled braces are not an escape. Functions ending in `_in` take their
 * tables as arguments; their shorter namesakes pass the built-in and the current table.
 */
#include "lang/templates.h"

#include <algorithm>
#include <string>

#include "app/log.h"
#include "lang/builtin_table.h"
#include "lang/language_state.h"
#include "lang/lookup.h"
#include "lang/number_text.h"

namespace vd {

namespace {

// Walks a template and hands each segment (literal, token) to `visit`; the
// last call has an empty token. The literal is built in one reused buffer.
template <class Visit>
void walk_template(std::string_view text, std::string& literal, Visit&& visit) {
    // Cleared here so that a caller can pass the same buffer to several walks. A literal handed to
    // `visit` is valid only during that call, while a token is a view of `text` and lives as long
    // as the template does.
    literal.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // The plain text up to the next brace in one piece.
        const std::size_t brace = std::min(text.find_first_of("{}", i), n);
        literal.append(text.substr(i, brace - i));
        i = brace;
        if (i == n) break;
        const char c = text[i];
        // The doubled brace must be tested before the single one, or "{{" would open a token. For
        // example, "a{{b}}{c}" gives the literal "a{b}" with token "{c}", then a last call with
        // both empty.
        if (c == '{' && i + 1 < n && text[i + 1] == '{') {
            literal += '{';
            i += 2;
        } else if (c == '}') {
            literal += '}';
            i += (i + 1 < n && text[i + 1] == '}') ? 2 : 1;
        } else if (c == '{') {
            // An inner "{" is skipped over, as in count_placeholders. The two scans must agree on
            // what a token is, because fill_in_order indexes its values on the strength of that
            // count.
            const std::size_t close = text.find('}', i + 1);
            const std::size_t end = close == std::string_view::npos ? n : close + 1;
            visit(std::string_view(literal), text.substr(i, end - i));
            literal.clear();
            i = end;
        }
    }
    // Runs even when no text is left, so an empty template still gives one call. Other calls have
    // a token of at least "{", so an empty token marks the end without ambiguity.
    visit(std::string_view(literal), std::string_view());
}

// Splits at every separator: "" gives one empty value, a trailing separator
// a last empty value.
std::vector<std::string_view> split_values(std::string_view joined) {
    std::vector<std::string_view> values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = joined.find(kValueSeparator, start);
        if (at == std::string_view::npos) {
            values.push_back(joined.substr(start));
            return values;
        }
        values.push_back(joined.substr(start, at - start));
        start = at + 1;
    }
}

// The length of the placeholder "{<i>}" starting at `at` (i in decimal
// without leading zeros, as the compliance messages write it), or 0.
std::size_t numbered_placeholder_at(std::string_view text, std::size_t at, std::size_t& number) {
    // `at` must lie inside the text. `number` may hold a partial result when 0 is returned, so it
    // counts only with a nonzero length. For "{12}" the digits give 12 and the length is 4; "{}",
    // "{01}" and "{x}" give 0.
    if (text[at] != '{') return 0;
    std::size_t k = at + 1;
    const std::size_t first = k;
    number = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
        if (k - first >= 9) return 0;  // no list of values is that long
        number = number * 10 + static_cast<std::size_t>(text[k] - '0');
        ++k;
    }
    const std::size_t digits = k - first;
    if (digits == 0 || (digits > 1 && text[first] == '0')) return 0;
    if (k >= text.size() || text[k] != '}') return 0;
    return k + 1 - at;
}

// Keeps no record of what it has logged, unlike report_missing_key, so a repeated call writes the
// line again.
void log_values_not_carried_over(std::string_view code, std::string_view key) {
    std::string line = "taal ";
    line += code;
    line += ": sleutel ";
    line += key;
    line += ": waarden niet over te zetten; Nederlandse tekst getoond";
    log_line(line);
}

}  // namespace

// `view_` points into `owned_`, which works because `owned_` is declared first in the class and is
// therefore initialised first.
TextArg::TextArg(float value) : owned_(format_number(value)), view_(owned_) {}

std::vector<TemplateSegment> parse_template(std::string_view text) {
    std::vector<TemplateSegment> segments;
    std::string literal;
    walk_template(text, literal, [&](std::string_view lit, std::string_view token) {
        // Both parts are copied: the literal's buffer is reused for the next segment, and the
        // result may outlive `text`.
        segments.push_back({std::string(lit), std::string(token)});
    });
    return segments;
}

std::vector<std::string> template_placeholders(std::string_view text) {
    std::vector<std::string> tokens;
    std::string literal;
    walk_template(text, literal, [&](std::string_view, std::string_view token) {
        if (!token.empty()) tokens.emplace_back(token);
    });
    // Sorting makes the lists of two templates equal exactly when they use the same placeholders
    // equally often, whatever their order.
    std::stable_sort(tokens.begin(), tokens.end());
    return tokens;
}

std::optional<std::string> fill_template(std::string_view dutch,
                                         std::span<const std::string_view> values,
                                         std::string_view translated) {
    struct Pair {
        std::string_view token;  // a view of `dutch`
        std::string_view value;
        bool used = false;
    };
    std::vector<Pair> pairs;
    std::string literal;
    walk_template(dutch, literal, [&](std::string_view, std::string_view token) {
        if (!token.empty()) pairs.push_back({token, {}, false});
    });
    if (pairs.size() != values.size()) return std::nullopt;
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i].value = values[i];

    std::string out;
    bool ok = true;
    walk_template(translated, literal, [&](std::string_view lit, std::string_view token) {
        // The walk cannot be stopped early, so after a failure the remaining segments are ignored.
        if (!ok) return;
        out += lit;
        if (token.empty()) return;
        // Takes the first unused pair, so repeated names are used up in Dutch order: "{n} van {n}"
        // with 3 and 8 gives a translation's first "{n}" 3 and its second 8.
        const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) {
            return !p.used && p.token == token;
        });
        if (it == pairs.end()) {
            ok = false;
            return;
        }
        out += it->value;
        it->used = true;
    });
    if (!ok) return std::nullopt;
    // A value the translation never used also rejects it, so no value is silently lost from the
    // text.
    for (const Pair& p : pairs)
        if (!p.used) return std::nullopt;
    return out;
}

std::string fill_in_order(std::string_view text, std::span<const std::string_view> values) {
    // This check keeps `values[next++]` below within range.
    if (count_placeholders(text) != values.size()) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16 * values.size());
    std::string literal;
    std::size_t next = 0;
    walk_template(text, literal, [&](std::string_view lit, std::string_view token) {
        out += lit;
        if (!token.empty()) out += values[next++];
    });
    return out;
}

std::string tr_args(std::string_view key, std::string_view joined) {
    return tr_args_in(builtin_table(), current_language_table(), key, joined);
}

std::string tr_args_in(const LanguageTable& dutch_table, const LanguageTable* table,
                       std::string_view key, std::string_view joined) {
    const std::string* builtin = table_lookup(dutch_table, key);
    const std::string_view dutch = builtin != nullptr ? std::string_view(*builtin) : key;

    std::vector<std::string_view> values;
    // Splitting an empty text gives one empty value, which would not match a template without
    // placeholders; `values` therefore stays empty for those.
    if (count_placeholders(dutch) > 0) values = split_values(joined);

    if (table != nullptr) {
        if (const std::string* text = table_lookup(*table, key)) {
            if (auto filled = fill_template(dutch, values, *text)) return std::move(*filled);
            log_values_not_carried_over(table->code, key);
        } else {
            report_missing_key(table->code, key);
        }
    }
    // With the Dutch template on both sides the names always match, so this fails only when the
    // number of values is wrong.
    if (auto filled = fill_template(dutch, values, dutch)) return std::move(*filled);
    return std::string(dutch);
}

std::string tr_values_from(std::string_view key, std::string_view dutch,
                           std::span<const std::string_view> values) {
    // With Dutch current no table is searched. Otherwise tr_args matches the values against the
    // built-in table's template for the key, not against `dutch`.
    if (current_language_table() == nullptr) return fill_in_order(dutch, values);
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined += kValueSeparator;
        // A separator inside a value (pasted into a name) would split it in
        // two and leave the text unfilled; it is invisible anyway.
        for (const char c : values[i]) joined += c == kValueSeparator ? ' ' : c;
    }
    return tr_args(key, joined);
}

std::string tr_numbered(std::string_view key, std::span<const std::string_view> values) {
    return tr_numbered_in(builtin_table(), current_language_table(), key, values);
}

std::string tr_numbered_in(const LanguageTable& dutch_table, const LanguageTable* table,
                           std::string_view key, std::span<const std::string_view> values) {
    // A key the Dutch table lacks is itself used as the template, and the current table is then
    // not asked.
    std::string_view text = key;
    if (const std::string* dutch = table_lookup(dutch_table, key)) {
        text = *dutch;
        if (table != nullptr) {
            if (const std::string* own = table_lookup(*table, key)) {
                text = *own;
            } else {
                report_missing_key(table->code, key);
            }
        }
    }

    // One pass over the template: a value is never searched again, so a
    // name typed as "Bord {1}" is shown as typed instead of being filled in
    // like a placeholder of the template.
    std::string out;
    out.reserve(text.size() + 16 * values.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The text up to the next brace in one piece.
        const std::size_t brace = std::min(text.find('{', i), text.size());
        out.append(text.substr(i, brace - i));
        i = brace;
        if (i == text.size()) break;
        std::size_t number = 0;
        const std::size_t length = numbered_placeholder_at(text, i, number);
        if (length > 0 && number < values.size()) {
            out += values[number];
            i += length;
        } else {
            // Only the brace is copied, and the scan resumes right after it. With the single value
            // "16", "{0} A, {2}" becomes "16 A, {2}", and "{{0}}" becomes "{16}".
            out += text[i++];
        }
    }
    return out;
}

}  // namespace vd
