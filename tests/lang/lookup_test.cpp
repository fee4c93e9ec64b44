// Plain lookups: the call-site forms, the widget kit's hook, texts given in
// Dutch, the report of missing keys, per-thread overrides.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "lang/builtin_table.h"
#include "lang/language_state.h"
#include "lang/lookup.h"
#include "lang/tr.h"
#include "lang_test_support.h"

namespace vd {
namespace {

// Must match the logged wording exactly. A count of 0 would also hold if the wording had changed,
// but the checks for a count of 1 with this same helper would then fail.
std::string missing_line(std::string_view code, std::string_view key) {
    return "taal " + std::string(code) + ": sleutel " + std::string(key) +
           " ontbreekt; de Nederlandse tekst wordt getoond";
}

TEST(Tr, DutchCurrentGivesTheCallSiteText) {
    // An override with a null table means Dutch, whatever the program-wide language is at that
    // moment.
    ScopedLanguageOverride dutch(nullptr);
    // The built-in table says "Sluiten"; the call site's own wording wins.
    const std::string_view text = tr("account.sluiten", "Dicht");
    EXPECT_EQ(text, "Dicht");
    // Reads one past the view on purpose: the text must end in a zero, so that it can be passed on
    // as a C string.
    EXPECT_EQ(text.data()[text.size()], '\0');
}

TEST(Tr, CurrentTableWinsAndMissingKeysAreLoggedOncePerLanguage) {
    const LanguageTable french = test::make_table("fr", {{"panels.naam_bord", "Nom du tableau"}});
    const LanguageTable german = test::make_table("de", {});
    {
        // The override ends with its block, so French is no longer in force when the German one
        // starts.
        ScopedLanguageOverride fr(&french);
        const std::string_view found = tr("panels.naam_bord", "Naam van het bord");
        EXPECT_EQ(found, "Nom du tableau");
        EXPECT_EQ(found.data()[found.size()], '\0');
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_EQ(tr("panels.test_ontbreekt", "Ontbreekt"), "Ontbreekt");
    }
    EXPECT_EQ(test::log_count(missing_line("fr", "panels.test_ontbreekt")), 1u);
    {
        ScopedLanguageOverride de(&german);
        EXPECT_EQ(tr("panels.test_ontbreekt", "Ontbreekt"), "Ontbreekt");
        // The second form, asked for the same key, adds no further line: the count for "de" below
        // stays at 1.
        EXPECT_EQ(tr_default("panels.test_ontbreekt", "Ontbreekt"), "Ontbreekt");
    }
    EXPECT_EQ(test::log_count(missing_line("de", "panels.test_ontbreekt")), 1u);
    // Still 1: the German report did not add to the French one, because reports are kept apart by
    // language.
    EXPECT_EQ(test::log_count(missing_line("fr", "panels.test_ontbreekt")), 1u);
}

TEST(Tr, TableEntriesAndValues) {
    // Rows of a constant table hold the key with its Dutch text and are translated only when used,
    // so the same row gives "Een" under Dutch and "Deux" under French.
    static constexpr TrText kRows[] = {tr_text("model.test_een", "Een"),
                                       tr_text("model.test_twee", "Twee")};
    const LanguageTable french = test::make_table(
        "fr", {{"model.test_twee", "Deux"}, {"kringen.test_van", "{m} sur {n}"}});
    {
        ScopedLanguageOverride dutch(nullptr);
        EXPECT_EQ(tr(kRows[0]), "Een");
        // Values go to the placeholders of the Dutch text in order: 3 to {n} and "vijf" to {m}.
        EXPECT_EQ(tr_values("kringen.test_van", "{n} van {m}", 3, "vijf"), "3 van vijf");
        EXPECT_EQ(tr_values("kringen.test_komma", "{x} mm²", 1.5f), "1,5 mm²");
    }
    // Not in a block of its own, so French holds until the end of the test.
    ScopedLanguageOverride fr(&french);
    EXPECT_EQ(tr(kRows[1]), "Deux");
    // The Dutch template of a text with values is the built-in table's; this
    // key is in no table, so the key comes back.
    EXPECT_EQ(tr_values("kringen.test_van", "{n} van {m}", 3, "vijf"), "kringen.test_van");
}

// The kit passes only a key, without a Dutch text from the call site, so the built-in table
// decides whether the key is known at all.
TEST(KitTranslate, BuiltinKeysOnly) {
    const LanguageTable french = test::make_table(
        "fr", {{"kit.inzoomen", "Zoom avant"}, {"kit.niet_ingebouwd", "Pas intégré"}});
    {
        ScopedLanguageOverride dutch(nullptr);
        EXPECT_EQ(kit_translate("kit.inzoomen"), "Inzoomen");
        EXPECT_EQ(kit_translate("kit.niet_ingebouwd"), "kit.niet_ingebouwd");
    }
    ScopedLanguageOverride fr(&french);
    EXPECT_EQ(kit_translate("kit.inzoomen"), "Zoom avant");
    // Not built in: the key itself, even though the current table has it;
    // nothing reported.
    EXPECT_EQ(kit_translate("kit.niet_ingebouwd"), "kit.niet_ingebouwd");
    EXPECT_EQ(test::log_count(missing_line("fr", "kit.niet_ingebouwd")), 0u);
    // Built in but not translated: Dutch, reported.
    EXPECT_EQ(kit_translate("kit.uitzoomen"), "Uitzoomen");
    EXPECT_EQ(test::log_count(missing_line("fr", "kit.uitzoomen")), 1u);
}

// Works backwards from a text to its key: "Sluiten" is found in the built-in table under
// account.sluiten, and that key gives "Fermer" in French. A text that is not found comes back
// unchanged.
TEST(TrDutchText, TranslatesKnownDutchTexts) {
    const LanguageTable french = test::make_table("fr", {{"account.sluiten", "Fermer"}});
    const LanguageTable empty = test::make_table("xx", {});
    const std::size_t mark = session_log().size();
    {
        ScopedLanguageOverride dutch(nullptr);
        EXPECT_EQ(tr_dutch_text("Sluiten"), "Sluiten");
        EXPECT_EQ(tr_dutch_text("Geen bekende tekst"), "Geen bekende tekst");
    }
    {
        ScopedLanguageOverride fr(&french);
        EXPECT_EQ(tr_dutch_text("Sluiten"), "Fermer");
        EXPECT_EQ(tr_dutch_text("Geen bekende tekst"), "Geen bekende tekst");
    }
    // An unknown text is not reported as missing, since there is no key to name.
    EXPECT_TRUE(test::log_since(mark).empty());
    ScopedLanguageOverride xx(&empty);
    EXPECT_EQ(tr_dutch_text("Sluiten"), "Sluiten");
    // The line names the key although the caller gave only the Dutch text.
    EXPECT_EQ(test::log_since(mark), std::vector<std::string>{missing_line("xx", "account.sluiten")});
}

TEST(BuiltinTable, IsDutchAndNamed) {
    const LanguageTable& table = builtin_table();
    EXPECT_EQ(table.code, "nl");
    EXPECT_EQ(table.name, "Nederlands");
    // Each call gives the same object, not a copy.
    EXPECT_EQ(&table, &builtin_table());
    for (const auto& [key, text] : table.entries) EXPECT_TRUE(is_valid_key(key)) << key;
}

TEST(CurrentLanguage, OverridesArePerThread) {
    const LanguageTable french = test::make_table("fr", {{"panels.test_draad", "Fil"}});
    LanguageState state;
    // Set directly, without files or loading. No other thread runs yet, so the lock is not taken
    // here.
    state.current = &french;  // as set_language would leave it

    EXPECT_EQ(current_language_table(state), &french);
    EXPECT_EQ(current_language_code(state), "fr");

    // Starts as French, so that the null checked below can only have been written by the thread.
    const LanguageTable* seen_with_override = &french;
    std::string_view code_with_override;
    std::thread dutch_thread([&] {
        ScopedLanguageOverride dutch(nullptr);
        seen_with_override = current_language_table(state);
        code_with_override = current_language_code(state);
    });
    // The results are read only after the join; before it, the thread could still be writing them.
    dutch_thread.join();
    EXPECT_EQ(seen_with_override, nullptr);
    EXPECT_EQ(code_with_override, "nl");
    // This thread was not touched by the other's override.
    EXPECT_EQ(current_language_table(state), &french);

    // And the other way round: French on one thread while Dutch is current.
    state.current = nullptr;
    std::string_view code_on_thread;
    std::thread french_thread([&] {
        ScopedLanguageOverride fr(&french);
        code_on_thread = current_language_code(state);
    });
    french_thread.join();
    EXPECT_EQ(code_on_thread, "fr");
    EXPECT_EQ(current_language_code(state), "nl");
}

// Overrides nest: each puts back what it found, so the table goes from aa to bb, back to aa and
// then to none.
TEST(CurrentLanguage, OverrideIsRestored) {
    const LanguageTable a = test::make_table("aa", {});
    const LanguageTable b = test::make_table("bb", {});
    // The flag is needed because a null table is itself a valid override, namely Dutch; the
    // pointer alone could not tell that from having no override.
    EXPECT_FALSE(thread_language_override().active);
    {
        ScopedLanguageOverride first(&a);
        {
            ScopedLanguageOverride second(&b);
            EXPECT_EQ(current_language_table(), &b);
        }
        EXPECT_EQ(current_language_table(), &a);
    }
    EXPECT_FALSE(thread_language_override().active);
}

// Many threads drawing texts, some with overrides, while the language is
// switched: every text is one of the two, and each thread with an override
// only ever sees its own.
TEST(CurrentLanguage, LookupsWhileTheLanguageChanges) {
    const LanguageTable french = test::make_table("fr", {{"panels.test_wissel", "Français"}});
    LanguageState state;
    std::atomic<bool> stop = false;
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // Threads 0 and 2 are pinned to Dutch, threads 1 and 3 follow the state.
            const bool pinned = t % 2 == 0;
            // The optional lets the override live as long as the thread's loop while existing only
            // on pinned threads. It is made inside the thread because an override counts for the
            // thread that creates it.
            std::optional<ScopedLanguageOverride> pin;
            if (pinned) pin.emplace(nullptr);
            while (!stop) {
                const LanguageTable* table = current_language_table(state);
                // A pinned thread must see null at every turn, even while French is current. The
                // next check holds for all threads: any table other than null or French is wrong.
                if (pinned && table != nullptr) ++wrong;
                if (table != nullptr && table != &french) ++wrong;
            }
        });
    }
    for (int i = 0; i < 2000; ++i) {
        // Writing the current table while other threads read it needs this lock. It is released at
        // the end of each round, so the readers get their turn between switches.
        std::unique_lock lock(state.current_lock);
        state.current = i % 2 == 0 ? &french : nullptr;
    }
    // Must come before the joins, since the threads loop until they see it.
    stop = true;
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace vd
