/*
 * Checks that preferences are read strictly, written in one fixed layout and completed with
 * presets that a file lacks. prefs_from_text and prefs_to_text work on text alone, while
 * read_prefs_at and save_prefs_at deal with the file. Reading a valid but incomplete file writes
 * the completed text back; an invalid one is left as it is, copied aside and replaced by the
 * defaults in memory. add_missing_presets relies on two flags in the preferences to add each
 * preset only once.
 */
#include "app/prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json/numbers.h"
#include "json/writer.h"
#include "model/record_json.h"
#include "platform/file_io.h"
#include "temp_folder.h"

namespace vd {
namespace {

// Keeps the order of the list, so tests can check where a preset was placed as well as whether it
// is there.
std::vector<std::string> names(const Prefs& p) {
    std::vector<std::string> out;
    for (const Profile& profile : p.profiles) out.push_back(profile.name);
    return out;
}

TEST(Prefs, NoFileGivesDefaultsAndWritesNothing) {
    testing::TempFolder folder;
    const auto path = folder.path() / "voorkeuren.json";
    const Prefs p = read_prefs_at(path);
    EXPECT_EQ(p, default_prefs());
    EXPECT_EQ(p.profiles.size(), 8u);
    EXPECT_TRUE(p.tips && p.grid && p.ortho && p.reserve_added && p.mixed_added);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Having no path at all is treated like a missing file.
    EXPECT_EQ(read_prefs_at(std::nullopt), default_prefs());
}

TEST(Prefs, EmptyObjectTakesBuiltInPresetsAndIsWrittenWhole) {
    testing::TempFolder folder;
    const auto path = folder.path() / "voorkeuren.json";
    ASSERT_TRUE(platform::write_file_atomic(path, "{}"));
    const Prefs p = read_prefs_at(path);
    EXPECT_EQ(names(p), names(default_prefs()));
    EXPECT_TRUE(p.reserve_added && p.mixed_added && p.tips && p.grid && p.ortho);
    const auto text = platform::read_file(path);
    ASSERT_TRUE(text);
    // Reading has rewritten the file in full, and that text reads back to the same preferences, so
    // a second start finds nothing left to complete.
    EXPECT_EQ(*text, prefs_to_text(p));
    EXPECT_EQ(prefs_from_text(*text), p);
}

TEST(Prefs, RoundTripKeepsEveryField) {
    Prefs p = default_prefs();
    p.expert = true;
    p.dark = true;
    p.user = UserKind::Installateur;
    p.window = std::array<float, 4>{100.0f, 50.0f, 1440.0f, 900.0f};
    p.lang = "fr";
    p.news_seen = "0.3.17";
    p.auto_kring = true;
    // A quote and a backslash need escaping in JSON, and the accented letter shows that other text
    // passes through unharmed.
    p.profiles[0].description = "Licht \"keuken\" \\ é";
    p.profiles[1].laying.reset();
    // 0.1 has no exact binary form, so this only compares equal if the writer gives enough digits
    // to restore the same float.
    p.profiles[1].section = 0.1f;
    EXPECT_EQ(prefs_from_text(prefs_to_text(p)), p);
}

TEST(Prefs, PresetWithoutOptionalKeysIsWrittenBackWithNulls) {
    Prefs base = default_prefs();
    std::string text = prefs_to_text(base);
    const auto p = prefs_from_text(text);
    ASSERT_TRUE(p);
    Profile bare = p->profiles[0];
    bare.laying.reset();
    bare.description.reset();
    Prefs one = *p;
    one.profiles = {bare};
    const std::string out = prefs_to_text(one);
    // An absent optional value is written as null and its key stays, so each preset in the file
    // has the same keys.
    EXPECT_NE(out.find("\"laying\": null"), std::string::npos);
    EXPECT_NE(out.find("\"description\": null"), std::string::npos);
}

TEST(Prefs, StrictReadingRejectsTheWholeFile) {
    struct Case {
        const char* what;
        std::string text;
    };
    // One bad value makes the whole text invalid; the good keys beside it are not kept. A window
    // needs an array of four numbers, so three numbers or a text are refused.
    const Case cases[] = {
        {"empty", ""},
        {"syntax", "{"},
        {"text after", "{} x"},
        {"two objects", "{}{}"},
        {"wrong type", R"({"expert":"ja"})"},
        {"repeated key", R"({"dark":true,"dark":false})"},
        {"unknown user", R"({"user":"Elektricien"})"},
        {"short window", R"({"window":[1,2,3]})"},
        {"window text", R"({"window":"1,2,3,4"})"},
        {"profile missing keys", R"({"profiles":[{"name":"x"}]})"},
        {"profile bad laying", R"({"profiles":[{"name":"x","laying":"Nergens"}]})"},
        {"not an object", "[]"},
    };
    for (const Case& c : cases) EXPECT_FALSE(prefs_from_text(c.text)) << c.what;
}

TEST(Prefs, WrittenWholeInFileOrderWithTwoSpaces) {
    Prefs p = default_prefs();
    p.profiles = {reserve_profile()};
    p.profiles[0].laying = Laying::InWand;
    p.profiles[0].description.reset();
    p.user = UserKind::Particulier;
    p.window = std::array<float, 4>{100.0f, -50.5f, 1440.0f, 900.0f};
    p.lang = "fr";
    const std::string text = prefs_to_text(p);
    // The protection object lies three levels deep: the file's object, the list and the preset.
    // Starting the writer at depth 3 gives its inner lines the same indentation as in the full
    // text.
    const std::string prot = [&] {
        std::string out;
        json::Writer w(out, json::Writer::Layout::Pretty, 3);
        write_record_json(w, p.profiles[0].prot, FloatForm::Single);
        return out;
    }();
    // This fixes the key order, the two-space steps and the absence of a final line feed. Whole
    // floats keep their ".0", and a text that is not set is written as null.
    const std::string expected = "{\n"
                                 "  \"expert\": false,\n"
                                 "  \"tips\": true,\n"
                                 "  \"profiles\": [\n"
                                 "    {\n"
                                 "      \"name\": \"" + p.profiles[0].name + "\",\n"
                                 "      \"prot\": " + prot + ",\n"
                                 "      \"cable_kind\": \"" + p.profiles[0].cable_kind + "\",\n"
                                 "      \"section\": " + json::f32_text(p.profiles[0].section) + ",\n"
                                 "      \"fire\": \"" + p.profiles[0].fire + "\",\n"
                                 "      \"laying\": \"InWand\",\n"
                                 "      \"description\": null\n"
                                 "    }\n"
                                 "  ],\n"
                                 "  \"dark\": false,\n"
                                 "  \"reserve_added\": true,\n"
                                 "  \"mixed_added\": true,\n"
                                 "  \"sort_tip_shown\": false,\n"
                                 "  \"user\": \"Particulier\",\n"
                                 "  \"window\": [\n"
                                 "    100.0,\n"
                                 "    -50.5,\n"
                                 "    1440.0,\n"
                                 "    900.0\n"
                                 "  ],\n"
                                 "  \"grid\": true,\n"
                                 "  \"ortho\": true,\n"
                                 "  \"installer_later\": false,\n"
                                 "  \"cloud_projects\": false,\n"
                                 "  \"cloud_unsent\": false,\n"
                                 "  \"lang\": \"fr\",\n"
                                 "  \"news_seen\": null,\n"
                                 "  \"auto_kring\": false\n"
                                 "}";
    EXPECT_EQ(text, expected);
    Prefs empty = p;
    empty.profiles.clear();
    // An empty list stays on one line, without a line break between the brackets.
    EXPECT_NE(prefs_to_text(empty).find("\"profiles\": [],"), std::string::npos);
}

TEST(Prefs, StrictReadingAlsoHoldsForUnknownKeysAndPresets) {
    const std::string preset = prefs_to_text(default_prefs());
    struct Case {
        const char* what;
        std::string text;
    };
    // A repeated key is refused even if its name is unknown. A preset must be an object and a role
    // a plain text, and null does not count as a missing list.
    const Case cases[] = {
        {"unknown key twice", R"({"test":1,"test":2})"},
        {"preset key twice", R"({"profiles":[{"name":"x","name":"y"}]})"},
        {"preset as array", R"({"profiles":[["x",{"kind":"Automaat","curve":"C","amps":16,"ka":3},"XVB",2.5,"Eca"]]})"},
        {"role as object", R"({"user":{"Particulier":null}})"},
        {"presets null", R"({"profiles":null})"},
    };
    for (const Case& c : cases) EXPECT_FALSE(prefs_from_text(c.text)) << c.what;
    // The same preset as an object is fine, and so is one unknown key in it.
    EXPECT_TRUE(prefs_from_text(
        R"({"profiles":[{"name":"x","prot":{"kind":"Automaat","curve":"C","amps":16,"ka":3},"cable_kind":"XVB","section":2.5,"fire":"Eca","extra":[1]}]})"));
    EXPECT_TRUE(prefs_from_text(preset));
}

TEST(Prefs, UnknownKeysAreSkippedAndDropped) {
    // The unknown nested value must be skipped as a whole, inner arrays and objects included, or
    // reading would lose its place in the text.
    const auto p = prefs_from_text(R"({"test": 1, "expert": true, "nested": {"a": [1, {"b": 2}]}})");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->expert);
    EXPECT_EQ(prefs_to_text(*p).find("\"test\""), std::string::npos);
}

TEST(Prefs, InvalidFileIsKeptAsideAndDefaultsUsed) {
    testing::TempFolder folder;
    const auto path = folder.path() / "voorkeuren.json";
    // This is valid JSON with one wrong type. Without the copy aside, the next save would wipe out
    // the user's own preset.
    const std::string broken = R"({"expert": "ja", "profiles": [{"name": "Mijn eigen"}]})";
    ASSERT_TRUE(platform::write_file_atomic(path, broken));
    EXPECT_EQ(read_prefs_at(path), default_prefs());
    // Reading alone leaves the file; the copy aside keeps it after the next write.
    EXPECT_EQ(platform::read_file(path), broken);
    EXPECT_EQ(platform::read_file(folder.path() / kPrefsAsideName), broken);
    ASSERT_TRUE(save_prefs_at(path, default_prefs()));
    EXPECT_EQ(platform::read_file(folder.path() / kPrefsAsideName), broken);
}

TEST(Prefs, ReservePresetAppendedOnceForOlderFiles) {
    Prefs p = default_prefs();
    p.profiles.erase(p.profiles.end() - 1);  // the last built-in is the reserve
    ASSERT_NE(names(p).back(), "Reserve");
    // The other flag is still true from the defaults, so only the reserve step can run and the
    // count is 1. The second call gives 0 because that step has been done.
    p.reserve_added = false;
    EXPECT_EQ(add_missing_presets(p), 1);
    EXPECT_EQ(names(p).back(), "Reserve");
    EXPECT_EQ(add_missing_presets(p), 0);
}

// Only the name matters for placement, so the rest is borrowed from the reserve preset.
Profile named(const std::string& name) {
    Profile p = reserve_profile();
    p.name = name;
    return p;
}

TEST(Prefs, MixedPresetPlacement) {
    const std::string mixed = mixed_profile().name;
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // The mixed preset goes right after "Contactdozen". Without that name it goes to index 2, as
    // in A, B, mixed, C, or to the end of a shorter list. If it is already there, the list stays
    // as it is.
    const Case cases[] = {
        {{"Verlichting", "Contactdozen", "Kookplaat"}, {"Verlichting", "Contactdozen", mixed, "Kookplaat"}},
        {{"Contactdozen", "A", "B"}, {"Contactdozen", mixed, "A", "B"}},
        {{"A", "B", "C"}, {"A", "B", mixed, "C"}},
        {{"Kookplaat"}, {"Kookplaat", mixed}},
        {{"A", mixed}, {"A", mixed}},
    };
    for (const Case& c : cases) {
        Prefs p;
        // Keeps the reserve step out, so that the result and the list show the mixed step alone.
        p.reserve_added = true;
        for (const auto& n : c.before) p.profiles.push_back(named(n));
        // The result counts steps carried out, not presets inserted: it is also 1 for the list
        // that already holds the mixed preset, where only the flag changes.
        EXPECT_EQ(add_missing_presets(p), 1);
        EXPECT_EQ(names(p), c.after);
        EXPECT_TRUE(p.mixed_added);
    }
}

TEST(Prefs, EmptyPresetListGetsReserveThenMixedInTwoWrites) {
    // The list is present but empty and the flags are absent, so both steps run. The reserve goes
    // in first; the mixed preset then finds a list of one and lands at its end.
    auto p = prefs_from_text(R"({"profiles": []})");
    ASSERT_TRUE(p);
    EXPECT_EQ(add_missing_presets(*p), 2);
    EXPECT_EQ(names(*p), (std::vector<std::string>{reserve_profile().name, mixed_profile().name}));
}

TEST(Prefs, WindowNumbersReadTheSameWithOrWithoutFraction) {
    const auto a = prefs_from_text(R"({"window": [100.0, 50.0, 1440.0, 900.0]})");
    const auto b = prefs_from_text(R"({"window": [100, 50, 1440, 900]})");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->window, b->window);
    EXPECT_EQ(prefs_from_text(prefs_to_text(*a))->window, a->window);
}

TEST(Prefs, NonFiniteNumbersAreNeverWrittenAsNull) {
    Prefs p = default_prefs();
    // One NaN makes the whole window absent, since three good numbers are no use alone. The
    // infinite section below comes back as 0, so the text remains valid for strict reading.
    p.window = std::array<float, 4>{std::numeric_limits<float>::quiet_NaN(), 0.0f, 800.0f, 600.0f};
    p.profiles[0].section = std::numeric_limits<float>::infinity();
    const std::string text = prefs_to_text(p);
    const auto back = prefs_from_text(text);
    ASSERT_TRUE(back) << text;
    EXPECT_FALSE(back->window);
    EXPECT_EQ(back->profiles[0].section, 0.0f);
}

TEST(Prefs, WindowPlausibility) {
    struct Case {
        std::array<float, 4> rect;
        bool plausible;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The limits are tested from both sides. An x of -4000 fails and -3999 passes; a y of 5000
    // fails and 4999 passes; the smallest size is 600 by 400. NaN must fail as a position and as a
    // size, although a test written as "reject if below" would let it through.
    const Case cases[] = {
        {{-4000, 0, 800, 600}, false}, {{0, 5000, 800, 600}, false}, {{0, 0, 599, 600}, false},
        {{0, 0, 600, 399}, false},     {{nan, 0, 800, 600}, false},  {{0, 0, nan, 600}, false},
        {{-3999, -99, 600, 400}, true}, {{7999, 4999, 1440, 900}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window_rect_plausible(c.rect), c.plausible) << c.rect[0] << " " << c.rect[1] << " " << c.rect[2];
    }
}

}  // namespace
}  // namespace vd
