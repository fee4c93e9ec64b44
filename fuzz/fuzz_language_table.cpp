// Language files come from users and translators: the table parser and the
// template functions must take any bytes without crashing, and agree with
// each other on what they accept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_table.h"
#include "lang/templates.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Every text of the table against itself and against the next one, as a
// loaded language is checked and filled against Dutch.
void exercise_templates(std::string_view dutch, std::string_view translated) {
    const auto segments = vd::parse_template(dutch);
    check(!segments.empty() && segments.back().token.empty());
    const auto placeholders = vd::template_placeholders(dutch);
    check(placeholders.size() == vd::count_placeholders(dutch));
    check(placeholders.size() + 1 == segments.size());

    std::vector<std::string> owned;
    for (std::size_t i = 0; i < placeholders.size(); ++i) owned.push_back("v" + std::to_string(i));
    const std::vector<std::string_view> values(owned.begin(), owned.end());
    // A template always fills from itself with the right number of values.
    check(vd::fill_template(dutch, values, dutch).has_value());
    check(vd::fill_in_order(dutch, values) == *vd::fill_template(dutch, values, dutch));
    // Another text fills exactly when its placeholders are the same multiset.
    const bool same = vd::template_placeholders(translated) == placeholders;
    check(vd::fill_template(dutch, values, translated).has_value() == same);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vd::LanguageTable table;
    std::string error;
    if (!vd::parse_language_table("fz", text, table, error)) {
        check(!error.empty() && table.entries.empty());
    } else {
        check(error.empty() && table.code == "fz");
        std::string_view previous;
        for (const auto& [key, value] : table.entries) {
            check(vd::table_lookup(table, key) == &value);
            exercise_templates(value, previous);
            previous = value;
        }
    }
    // The raw input as a template too: it need not be JSON to be a text.
    exercise_templates(text, text.substr(size / 2));
    const std::string_view numbered[] = {"{1}", "x"};
    (void)vd::tr_numbered_in(table, nullptr, text.substr(0, 64), numbered);
    return 0;
}
