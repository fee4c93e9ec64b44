// The built-in French table against the generated Dutch one: every Dutch key
// has a French text with the same placeholders.
#include <gtest/gtest.h>

#include "lang/builtin_table.h"
#include "lang/templates.h"
#include "pack/packed_items.h"

namespace vd {
namespace {

// Uses EXPECT throughout, since gtest's ASSERT macros return without a value and cannot be used in
// a function that returns a table.
LanguageTable french_table() {
    LanguageTable table;
    std::string error;
    const auto text = unpack_language("fr");
    EXPECT_TRUE(text.has_value());
    EXPECT_TRUE(parse_language_table("fr", text.value_or(""), table, error))
        << "src/lang/fr.json: " << error;
    return table;
}

TEST(FrenchTable, HasEveryDutchKeyWithTheSamePlaceholders) {
    const LanguageTable french = french_table();
    EXPECT_EQ(french.name, "Français");
    std::vector<std::string> missing;
    std::vector<std::string> differing;
    // The check runs from Dutch to French, so a key that exists only in French is not reported
    // here. Faults are collected first, so that one run lists them all.
    for (const auto& [key, dutch] : builtin_table().entries) {
        const std::string* text = table_lookup(french, key);
        if (text == nullptr) {
            missing.push_back(key);
        } else if (template_placeholders(*text) != template_placeholders(dutch)) {
            differing.push_back(key);
        }
    }
    // Sorting gives the failure message a fixed order, whatever order the table is walked in.
    std::sort(missing.begin(), missing.end());
    std::sort(differing.begin(), differing.end());
    EXPECT_TRUE(missing.empty()) << "add to src/lang/fr.json: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(differing.empty()) << "placeholders differ from Dutch: "
                                   << ::testing::PrintToString(differing);
}

}  // namespace
}  // namespace vd
