// The examples' own texts in both built-in languages: every text an example
// carries under one of its keys is translated, and only those.
#include <gtest/gtest.h>

#include <string>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "lang/builtin_table.h"
#include "lang/language_files.h"
#include "lang/language_state.h"
#include "model/examples.h"

namespace vd {
namespace {

// The keys the examples are translated by, in the order they are tried.
const std::span<const std::string_view> kExampleKeys = example_text_keys();

// All 79 filled in: an array with too few initialisers would end in empty keys.
TEST(ExampleTextKeys, AreSeventyNineDistinctKeys) {
    const std::set<std::string_view> distinct(kExampleKeys.begin(), kExampleKeys.end());
    EXPECT_EQ(distinct.size(), 79u);
    EXPECT_FALSE(distinct.contains(""));
}

class FrenchExamples : public ::testing::Test {
protected:
    void TearDown() override { set_language("nl"); }
};

TEST_F(FrenchExamples, EveryExampleKeyHasItsTextInBothLanguagesAndTranslatesIt) {
    const LanguageTable& dutch = builtin_table();
    ASSERT_TRUE(set_language("fr"));
    const LanguageTable* french = current_language_table();
    ASSERT_NE(french, nullptr);
    for (std::size_t i = 0; i < std::size(kExampleKeys); ++i) {
        const std::string_view key = kExampleKeys[i];
        SCOPED_TRACE(key);
        const std::string* nl = table_lookup(dutch, key);
        const std::string* fr = table_lookup(*french, key);
        ASSERT_NE(nl, nullptr) << "no Dutch text";
        ASSERT_NE(fr, nullptr) << "no French text";
        // An earlier key with the same Dutch text decides for both.
        const std::string* expected = fr;
        for (std::size_t j = 0; j < i; ++j) {
            const std::string* earlier = table_lookup(dutch, kExampleKeys[j]);
            if (earlier != nullptr && *earlier == *nl) {
                expected = table_lookup(*french, kExampleKeys[j]);
                break;
            }
        }
        ASSERT_NE(expected, nullptr);
        std::string text = *nl;
        localize_example_text(text);
        EXPECT_EQ(text, *expected);
    }

    ASSERT_TRUE(set_language("nl"));
    for (const std::string_view key : kExampleKeys) {
        const std::string* nl = table_lookup(dutch, key);
        if (nl == nullptr) continue;  // reported above
        std::string text = *nl;
        localize_example_text(text);
        EXPECT_EQ(text, *nl) << key;
    }
}

// The story texts of an example that are words rather than names the
// customer chose: building kind, boards, rooms, floors, plan texts and
// marks, plan titles and risk notes.
std::vector<std::string> story_words(const Project& p) {
    std::vector<std::string> texts = {p.info.building_kind, p.supply.board_name, p.evac.title};
    for (const SubBoard& b : p.boards) texts.insert(texts.end(), {b.name, b.room});
    for (const Rcd& g : p.rcds)
        for (const Kring& k : g.kringen)
            for (const Point& pt : k.points) texts.push_back(pt.room);
    for (const Floor& f : p.plan.floors) {
        texts.push_back(f.name);
        for (const Room& r : f.rooms) texts.push_back(r.name);
        for (const PlanText& t : f.texts) texts.push_back(t.text);
        for (const Mark& m : f.marks) texts.push_back(m.label);
    }
    for (const Evac& e : p.evac_others) texts.push_back(e.title);
    for (const RoomRisk& r : p.risks) texts.insert(texts.end(), {r.room, r.note});
    return texts;
}

// True when some example key has this text in Dutch and in French ("Bar").
bool same_in_both(const std::string& text) {
    const LanguageTable* french = current_language_table();
    for (const std::string_view key : kExampleKeys) {
        const std::string* nl = table_lookup(builtin_table(), key);
        const std::string* fr = table_lookup(*french, key);
        if (nl != nullptr && fr != nullptr && *nl == text && *fr == text) return true;
    }
    return false;
}

TEST_F(FrenchExamples, RoomsFloorsBoardsAndTitlesOfBothExamplesAreTranslated) {
    for (Project (*load)() : {household_example, cafe_example}) {
        ASSERT_TRUE(set_language("nl"));
        const std::vector<std::string> dutch = story_words(load());
        ASSERT_TRUE(set_language("fr"));
        const std::vector<std::string> french = story_words(load());
        ASSERT_EQ(dutch.size(), french.size());
        for (std::size_t i = 0; i < dutch.size(); ++i) {
            if (dutch[i].empty() || same_in_both(dutch[i])) continue;
            EXPECT_NE(french[i], dutch[i]) << "left in Dutch";
        }
    }
}

}  // namespace
}  // namespace vd
