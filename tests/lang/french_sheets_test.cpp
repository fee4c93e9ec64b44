// Everything printed or shown in French is French: every text of every sheet
// of both examples, and the texts the screens take from the program's own
// tables (on-site checks, influence columns, symbol names, palette
// categories). Only names from the project may stay as the user wrote them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lang/builtin_table.h"
#include "lang/language_files.h"
#include "lang/language_state.h"
#include "lang/lookup.h"
#include "model/examples.h"
#include "panels/supply_rules.h"
#include "plan/pdf_document.h"
#include "safety/arei_sheet.h"
#include "safety/room_risk.h"
#include "symbols/symbol_ids.h"
#include "symbols/symbol_palette.h"
#include "symbols/symbol_table.h"

namespace vd {
namespace {

// The words of a text: runs of letters (any byte above ASCII counts as
// one), at least three long, ASCII letters lowered.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (word.size() >= 3) words.push_back(word);
        word.clear();
    };
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || (c >= 'a' && c <= 'z')) {
            word += c;
        } else if (c >= 'A' && c <= 'Z') {
            word += static_cast<char>(c - 'A' + 'a');
        } else {
            flush();
        }
    }
    flush();
    return words;
}

// The words of the Dutch table that no French text uses: a word of these
// in a French text is Dutch left behind.
std::set<std::string> dutch_only_words(const LanguageTable& french) {
    std::set<std::string> dutch;
    for (const auto& [key, text] : builtin_table().entries)
        for (std::string& w : words_of(text)) dutch.insert(std::move(w));
    for (const auto& [key, text] : french.entries)
        for (const std::string& w : words_of(text)) dutch.erase(w);
    return dutch;
}

// The names the user gives and the program never translates: customer and
// installer data, group and circuit names, point notes, cable kinds.
std::vector<std::string> project_names(const Project& p) {
    const Info& i = p.info;
    std::vector<std::string> names = {i.name,           i.street,          i.city,
                                      i.phone,          i.email,           i.installer,
                                      i.installer_address, i.installer_contact, i.inspection_body,
                                      i.inspection_address, i.inspection_contact, i.inspector};
    for (const Rcd& g : p.rcds) {
        names.push_back(g.name);
        for (const Kring& k : g.kringen) {
            names.push_back(k.name);
            names.push_back(k.cable.kind);
            for (const Point& pt : k.points) names.push_back(pt.note);
        }
    }
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    // Longest first, so that a name is taken out before a shorter one inside it.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return names;
}

// The Dutch words of a sheet text once the project's names are taken out.
// A text that is a piece of one name (a name wrapped over lines, or cut
// with an ellipsis) is that name.
std::vector<std::string> dutch_words_in(std::string text, const std::vector<std::string>& names,
                                        const std::set<std::string>& dutch) {
    const std::string_view ellipsis = "\u2026";
    if (text.ends_with(ellipsis)) text.resize(text.size() - ellipsis.size());
    for (const std::string& n : names)
        if (!text.empty() && n.find(text) != std::string::npos) return {};
    for (const std::string& n : names)
        for (std::size_t at = text.find(n); at != std::string::npos; at = text.find(n, at)) text.replace(at, n.size(), " ");
    std::vector<std::string> found;
    for (std::string& w : words_of(text))
        if (dutch.contains(w)) found.push_back(std::move(w));
    return found;
}

// Whether a text shown in French is the Dutch text it came from, and no key
// has that text the same in both languages ("Relais", "Bar").
bool left_in_dutch(std::string_view dutch_text, std::string_view shown, const LanguageTable& french) {
    if (shown != dutch_text) return false;
    for (const auto& [key, text] : builtin_table().entries) {
        if (text != dutch_text) continue;
        const std::string* fr = table_lookup(french, key);
        if (fr != nullptr && *fr == text) return false;
    }
    return true;
}

class FrenchEverywhere : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(set_language("fr"));
        french_ = current_language_table();
        ASSERT_NE(french_, nullptr);
    }
    void TearDown() override { set_language("nl"); }

    const LanguageTable* french_ = nullptr;
};

TEST_F(FrenchEverywhere, EverySheetOfBothExamplesPrintsNoDutch) {
    const std::set<std::string> dutch = dutch_only_words(*french_);
    ASSERT_TRUE(dutch.contains("kelder"));  // the vocabulary holds the words sought
    for (Project (*load)() : {household_example, cafe_example}) {
        const Project p = load();
        SCOPED_TRACE(p.info.name);
        const std::vector<std::string> names = project_names(p);
        const std::vector<Sheet> sheets = pdf_complete_document(p);
        ASSERT_GT(sheets.size(), 10u);
        std::set<std::string> reported;
        for (const Sheet& s : sheets) {
            for (const Shape& shape : s.shapes) {
                const auto* t = std::get_if<ShapeText>(&shape);
                if (t == nullptr) continue;
                const std::vector<std::string> found = dutch_words_in(t->text, names, dutch);
                if (!found.empty() && reported.insert(t->text).second)
                    ADD_FAILURE() << "\"" << t->text << "\": " << ::testing::PrintToString(found);
            }
        }
    }
}

TEST_F(FrenchEverywhere, TheTextsScreensTakeFromTheProgramsTablesAreFrench) {
    std::vector<std::string> dutch_left;
    auto check = [&](std::string_view dutch_text, std::string_view shown) {
        if (left_in_dutch(dutch_text, shown, *french_)) dutch_left.emplace_back(dutch_text);
    };
    // The help texts of the supply card that go by their Dutch wording.
    for (const std::string_view help : {kNetHelpDutch, kFeedFireHelpDutch, kFeedLayingHelpDutch})
        check(help, tr_dutch_text(help));
    // The on-site checklist of the compliance tab and the remarks sheet.
    for (const std::string_view item : onsite_checks()) check(item, tr_dutch_text(item));
    // The influence columns of the risk-analysis tab: names and classes.
    for (const InfluenceColumn& column : influence_columns()) {
        check(column.name, tr_dutch_text(column.name));
        for (const std::string_view c : column.classes) check(c, tr_dutch_text(c));
    }
    // Every symbol name (palette, plan marks, side panel); id 136 is "UPS"
    // in every language.
    std::set<std::uint32_t> ids;
    for (const SymbolRecord& row : symbol_rows()) ids.insert(row.id);
    for (std::uint32_t id = 0; id <= 1000; ++id) ids.insert(id);
    ids.erase(136);
    for (const std::uint32_t id : ids) {
        ASSERT_TRUE(set_language("nl"));
        const std::string dutch_name = symbol_name(id);
        ASSERT_TRUE(set_language("fr"));
        check(dutch_name, symbol_name(id));
    }
    // The category names of the palette.
    ASSERT_TRUE(set_language("nl"));
    const std::vector<SymbolCategory> dutch_categories = symbol_categories();
    ASSERT_TRUE(set_language("fr"));
    const std::vector<SymbolCategory> french_categories = symbol_categories();
    ASSERT_EQ(dutch_categories.size(), french_categories.size());
    for (std::size_t i = 0; i < dutch_categories.size(); ++i)
        check(dutch_categories[i].name, french_categories[i].name);

    std::sort(dutch_left.begin(), dutch_left.end());
    dutch_left.erase(std::unique(dutch_left.begin(), dutch_left.end()), dutch_left.end());
    EXPECT_TRUE(dutch_left.empty()) << "no French for: " << ::testing::PrintToString(dutch_left);
}

}  // namespace
}  // namespace vd
