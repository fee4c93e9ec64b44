// Language files: where they are found, loading and its checks, the choice
// of language and the language list. Each test has a state of its own with
// two temporary folders standing for the one beside the program and the one
// in the data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/data_dir.h"
#include "lang/language_files.h"
#include "lang/lookup.h"
#include "lang_test_support.h"
#include "pack/packed_items.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

// Every test gets a new fixture object, and SetUp runs before its body, so files written and
// tables loaded in one test do not reach the next. Only the session log outlives a test, which is
// why log checks count exact lines or start from a mark.
class LanguageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        beside = test::fresh_folder("beside/talen");
        data = test::fresh_folder("data/talen");
        // The order counts: the folder listed first wins when both hold a file for the same code.
        state.folders = std::vector<fs::path>{beside, data};
        // The state keeps a pointer to the fixture's small table, so checks on missing keys count
        // against these six entries and not against the full built-in table.
        state.dutch = &dutch;
    }

    // Gives the complete log line, since the log is searched for whole lines. The error part is
    // the JSON parser's own message with its line and column.
    std::string unreadable_line(std::string_view code, std::string_view error) {
        return "taalbestand " + std::string(code) + ".json niet leesbaar: " + std::string(error);
    }

    // Declared before the state, so it is destroyed after it and the pointer in state.dutch stays
    // valid for the state's whole life.
    LanguageTable dutch = test::make_table("nl", {
        {"taal.naam", "Nederlands"},
        {"panels.een", "Een"},
        {"panels.twee", "Twee"},
        {"panels.drie", "Drie"},
        {"panels.waarde", "Waarde {w}"},
        {"panels.paar", "{a} en {b}"},
    });
    fs::path beside;
    fs::path data;
    LanguageState state;
};

TEST_F(LanguageFilesTest, FolderBesideTheProgramWinsOverDataFolderAndBuiltIn) {
    const std::string beside_fr = R"j({"taal.naam": "Français (ici)"})j";
    const std::string data_fr = R"j({"taal.naam": "Français (données)"})j";

    // No folder has the file yet, so the built-in text comes back. Each file written below takes
    // effect at the very next call: the text is looked up anew each time.
    EXPECT_EQ(language_file_text(state, "fr"), unpack_language("fr"));
    test::write_file(data / "fr.json", data_fr);
    EXPECT_EQ(language_file_text(state, "fr"), data_fr);
    test::write_file(beside / "fr.json", beside_fr);
    EXPECT_EQ(language_file_text(state, "fr"), beside_fr);

    const LanguageTable* fr = load_language(state, "fr");
    ASSERT_NE(fr, nullptr);
    EXPECT_EQ(fr->name, "Français (ici)");
}

TEST_F(LanguageFilesTest, UnreadableOrNonUtf8FileCountsAsAbsent) {
    // The byte 0xff cannot occur in UTF-8. The search then goes on to the second folder, finds a
    // directory under the file's name and ends at the built-in text.
    test::write_file(beside / "fr.json", "{\"taal.naam\": \"\xff\"}");
    fs::create_directories(data / "fr.json");  // a folder, not a file
    EXPECT_EQ(language_file_text(state, "fr"), unpack_language("fr"));
    // German has neither a file nor a built-in text here, which gives no value rather than an
    // empty text.
    EXPECT_EQ(language_file_text(state, "de"), std::nullopt);
}

TEST_F(LanguageFilesTest, CodesThatCouldLeaveTheFolderAreRefused) {
    // This file really exists one level above the only folder searched, so "../geheim" joined to
    // that folder would reach it. Getting nothing back therefore shows that the code was refused,
    // not that the file was absent.
    test::write_file(beside / "geheim.json", R"({"taal.naam": "Geheim"})");
    const fs::path inner = beside / "binnen";
    state.folders = std::vector<fs::path>{inner};
    fs::create_directories(inner);
    for (const char* code : {"../geheim", "..", "a/b", "a\\b", "fr.json", "f r", "\xc3\xa9"}) {
        EXPECT_EQ(language_file_text(state, code), std::nullopt) << code;
        EXPECT_FALSE(set_language(state, code)) << code;
        EXPECT_EQ(load_language(state, code), nullptr) << code;
    }
    // Asked for twice, logged once.
    EXPECT_EQ(test::log_count("taal ../geheim niet gevonden; Nederlands blijft"), 1u);
}

TEST_F(LanguageFilesTest, NormalizeLanguageCode) {
    EXPECT_EQ(normalize_language_code("  FR \t"), "fr");
    EXPECT_EQ(normalize_language_code("pt-BR"), "pt-br");
    EXPECT_EQ(normalize_language_code("x_1"), "x_1");
    // A blank code has no normal form, yet set_language accepts an empty code and takes it as
    // Dutch.
    EXPECT_EQ(normalize_language_code("   "), std::nullopt);
    EXPECT_EQ(normalize_language_code("../x"), std::nullopt);
}

TEST_F(LanguageFilesTest, SyntaxErrorKeepsThePreviousLanguageAndIsLoggedOnce) {
    test::write_file(data / "de.json", R"({"taal.naam": "Deutsch",})");
    // French comes first because Dutch as current language has a null table; a kept French table
    // can be told apart from a fall back to Dutch.
    ASSERT_TRUE(set_language(state, "fr"));
    const LanguageTable* french = current_language_table(state);
    ASSERT_NE(french, nullptr);

    // Column 25 is the closing brace: the brace, the key, the colon, the space and the value fill
    // columns 1 to 23, and the comma is column 24.
    const std::string line = unreadable_line("de", "trailing comma at line 1 column 25");
    const std::size_t before = test::log_count(line);
    EXPECT_FALSE(set_language(state, "de"));
    EXPECT_FALSE(set_language(state, " DE "));
    EXPECT_EQ(current_language_table(state), french);
    // The log belongs to the whole run. With no earlier line the count goes from 0 to 1; if the
    // line was already there, the count must stay as it was. Both spellings normalise to "de", so
    // they share one line.
    EXPECT_EQ(test::log_count(line), std::max<std::size_t>(before, 1));

    // Failed loads are not remembered: mended, the file loads.
    test::write_file(data / "de.json", R"({"taal.naam": "Deutsch"})");
    EXPECT_TRUE(set_language(state, "de"));
    EXPECT_EQ(current_language_code(state), "de");
}

TEST_F(LanguageFilesTest, ByteOrderMarkDoesNotParse) {
    // The mark is valid UTF-8, so the file does not count as absent; it is the parser that stops
    // at column 1, and the failure is logged as unreadable.
    test::write_file(data / "bo.json", "\xef\xbb\xbf{\"taal.naam\": \"BOM\"}");
    EXPECT_EQ(load_language(state, "bo"), nullptr);
    EXPECT_EQ(test::log_count(unreadable_line("bo", "expected value at line 1 column 1")), 1u);
}

TEST_F(LanguageFilesTest, MissingKeysAndPlaceholderMismatchesAreLoggedNotRejected) {
    test::write_file(data / "mk.json", R"({
        "taal.naam": "Mk",
        "panels.waarde": "Valeur {w} {w}",
        "panels.paar": "{b} et {a}",
        "panels.een": "Un {x}",
        "panels.eigen": "Own {k}"
    })");
    // Taken just before loading, so that the comparison sees only the lines this load adds, and in
    // their order.
    const std::size_t mark = session_log().size();
    const LanguageTable* table = load_language(state, "mk");
    ASSERT_NE(table, nullptr);
    // Dutch keys missing: twee, drie. Mismatches: een (Dutch has none),
    // waarde (twice); paar only reorders; eigen is not Dutch.
    EXPECT_EQ(test::log_since(mark),
              (std::vector<std::string>{
                  "taal mk: 2 sleutels ontbreken; daar staat de Nederlandse tekst",
                  "taal mk: andere waarden ({..}) dan in het Nederlands bij panels.een, panels.waarde",
              }));
    // Loaded once; the second request logs nothing.
    EXPECT_EQ(load_language(state, "MK"), table);
    // "MK" normalises to "mk" and gives the same table object, so the checks are not run again.
    EXPECT_EQ(test::log_since(mark).size(), 2u);
}

TEST_F(LanguageFilesTest, SetLanguageNormalisesTheCode) {
    EXPECT_TRUE(set_language(state, "FR"));
    EXPECT_EQ(current_language_code(state), "fr");
    EXPECT_TRUE(set_language(state, "  nL "));
    // Dutch as current language is a null table, not a pointer to the Dutch one.
    EXPECT_EQ(current_language_table(state), nullptr);
    // Back to French first, so that the empty code has something to change.
    EXPECT_TRUE(set_language(state, "fr"));
    EXPECT_TRUE(set_language(state, ""));
    EXPECT_EQ(current_language_code(state), "nl");

    EXPECT_FALSE(set_language(state, "zz"));
    EXPECT_EQ(test::log_count("taal zz niet gevonden; Nederlands blijft"), 1u);
}

TEST_F(LanguageFilesTest, OverrideWinsForCurrentLanguageCode) {
    const LanguageTable* fr = load_language(state, "fr");
    ASSERT_NE(fr, nullptr);
    // With Dutch chosen in the state, the answer "fr" can only come from the override.
    ASSERT_TRUE(set_language(state, "nl"));
    ScopedLanguageOverride french(fr);
    EXPECT_EQ(current_language_code(state), "fr");
}

TEST_F(LanguageFilesTest, LanguageList) {
    // What each file is for: Es.json is listed in lower case and hides the later es.json; nl.json
    // must not rename the built-in Dutch; DE.JSON, .json and leesmij.txt are not listed;
    // kapot.json fails to parse; noname.json is listed under its code.
    test::write_file(beside / "Es.json", R"({"taal.naam": "Español"})");
    test::write_file(beside / "nl.json", R"({"taal.naam": "Nederlands bis"})");
    test::write_file(beside / "DE.JSON", R"({"taal.naam": "Deutsch"})");
    test::write_file(beside / ".json", R"({"taal.naam": "Niets"})");
    test::write_file(beside / "kapot.json", R"({"taal.naam": )");
    test::write_file(beside / "noname.json", R"({})");
    test::write_file(beside / "leesmij.txt", "geen taal");
    test::write_file(data / "es.json", R"({"taal.naam": "Español bis"})");
    test::write_file(data / "it.json", R"({"taal.naam": "Italiano"})");

    const auto& list = init_language_list(state);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0].code, "nl");
    EXPECT_EQ(list[0].name, "Nederlands");
    EXPECT_EQ(list[1].code, "fr");
    EXPECT_EQ(list[1].name, "Français");

    // Folder listings have no fixed order: compare the rest as a set, but the
    // first folder's entries come before the second's.
    std::vector<std::pair<std::string, std::string>> rest;
    for (std::size_t i = 2; i < list.size(); ++i) rest.emplace_back(list[i].code, list[i].name);
    ASSERT_EQ(rest.size(), 3u);
    // Checked before sorting, because sorting loses the folder order. Only "it" comes from the
    // second folder, so it must be last; after sorting, "noname" is.
    EXPECT_EQ(rest.back(), (std::pair<std::string, std::string>{"it", "Italiano"}));
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<std::pair<std::string, std::string>>{
                        {"es", "Español"}, {"it", "Italiano"}, {"noname", "noname"}}));
    EXPECT_EQ(test::log_count(unreadable_line("kapot", "EOF while parsing a value at line 1 column 14")),
              1u);

    // The file with capitals in its name also loads under its code.
    const LanguageTable* spanish = load_language(state, "es");
    // The name without "bis" shows that Es.json in the first folder was loaded, not es.json in the
    // second.
    ASSERT_NE(spanish, nullptr);
    EXPECT_EQ(spanish->name, "Español");

    // Built once: a file added later shows after a restart only.
    test::write_file(data / "pt.json", R"({"taal.naam": "Português"})");
    // The same object comes back, so the reference held in list stays good. The size is still 2
    // fixed entries plus 3 from the folders.
    EXPECT_EQ(&init_language_list(state), &list);
    EXPECT_EQ(init_language_list(state).size(), 5u);
}

TEST(LanguageFolders, BesideTheProgramThenDataFolder) {
    const fs::path data_home = test::fresh_folder("xdg");
    ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    const auto folders = language_folders();
    ASSERT_EQ(folders.size(), 2u);
    // Only the last part is compared, since the folder beside the program depends on where the
    // test program stands.
    EXPECT_EQ(folders[0].filename(), "talen");
    EXPECT_EQ(folders[1], *data_dir() / "talen");
}

// Uses the forms without a state argument, which work on the program-wide state. The fresh data
// folder keeps language files of the user running the tests out of it.
TEST(GlobalLanguage, SetLanguageSwitchesTheCallSites) {
    ::setenv("XDG_DATA_HOME", test::fresh_folder("xdg").c_str(), 1);
    ASSERT_TRUE(set_language("fr"));
    EXPECT_EQ(current_language_code(), "fr");
    EXPECT_EQ(load_language("fr"), current_language_table());
    EXPECT_EQ(kit_translate("account.sluiten"), "Fermer");
    // Besides checking the way back, this leaves the program-wide state on Dutch for tests that
    // run later.
    EXPECT_TRUE(set_language("nl"));
    EXPECT_EQ(current_language_code(), "nl");
    EXPECT_EQ(kit_translate("account.sluiten"), "Sluiten");
    const auto& list = init_language_list();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[1].code, "fr");
}

}  // namespace
}  // namespace vd
