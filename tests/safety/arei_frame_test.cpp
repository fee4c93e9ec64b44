// The frame of the pass: finding texts, article and age note, the ordering,
// and keys that stay the same in every language.
#include <gtest/gtest.h>

#include "lang/language_files.h"
#include "lang/templates.h"
#include "safety/arei.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// Checks what surrounds the separate rules: how a message gets its article and its note on age,
// how findings are ordered, and what may change with the language. The expected texts are built
// with tr_numbered from the same templates the code under test uses, so rewording a template does
// not break them. Rules are switched on by spoiling single fields of a quiet project. The language
// is shared by the whole process, so a test that changes it must put Dutch back.
std::string article_text(std::string_view article) {
    const std::string_view a[] = {article};
    return tr_numbered("arei.artikel", std::span<const std::string_view>(a));
}

TEST(AreiFrame, ArticleEndingIsAppendedOnce) {
    const std::string ending = " (" + article_text("4.2.4.3") + ").";
    // Trailing spaces, tabs and one full stop disappear before the ending is added, so all four
    // spellings give the same text.
    for (const char* message : {"Tekst", "Tekst.", "Tekst.  ", "Tekst \t"}) {
        EXPECT_EQ(article_append(message, "4.2.4.3"), "Tekst" + ending) << message;
    }
    // Only one full stop goes.
    EXPECT_EQ(article_append("Tekst..", "4.2.4.3"), "Tekst." + ending);
}

TEST(AreiFrame, SeverityByBuildYear) {
    struct Case {
        std::uint32_t build_year;
        std::uint32_t year;
        FindingSeverity severity;
        bool note;
    };
    // A build year of 0 means unknown and gets the strict verdict. A building from the rule's own
    // year is covered by it, so 2023 against 2023 is not conform, while 2022 is one year too early
    // and becomes a Tip with a note.
    const Case cases[] = {
        {0, 2023, FindingSeverity::NietConform, false},
        {2022, 2023, FindingSeverity::Tip, true},
        {2023, 2023, FindingSeverity::NietConform, false},
        {2024, 2025, FindingSeverity::Tip, true},
    };
    for (const Case& c : cases) {
        const AgedSeverity r = severity_by_build_year(c.build_year, c.year, "Bericht.");
        EXPECT_EQ(r.severity, c.severity) << c.build_year;
        const std::string year = std::to_string(c.year);
        const std::string_view a[] = {year};
        const std::string note = tr_numbered("arei.niet_verplicht", std::span<const std::string_view>(a));
        EXPECT_EQ(r.message, c.note ? "Bericht. " + note : std::string("Bericht.")) << c.build_year;
    }
}

TEST(AreiFrame, EmptyProjectGivesSupplyFindingsThenTheTip) {
    Project p = quiet_project();
    p.supply.main_rcd_ma = 0;
    p.supply.earth_ohm = 0.0f;
    const auto f = arei_check(p);
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.back().key, "arei.geen_kringen");
    EXPECT_EQ(f.back().target, FindingTarget::General);
    EXPECT_EQ(f.back().severity, FindingSeverity::Tip);
    EXPECT_TRUE(has_key(f, "arei.geen_hoofddiff"));
    EXPECT_TRUE(has_key(f, "arei.ra_leeg"));
    // Severities are compared by their enum order, so the values must be declared from most to
    // least serious. Equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end(), [](const AreiFinding& a, const AreiFinding& b) {
        return a.severity < b.severity;
    }));
}

TEST(AreiFrame, SameSeverityKeepsThePassOrder) {
    Project p = quiet_project();
    p.supply.feed_fire.clear();  // supply, not conform
    Rcd g = make_group(1, "Diff", 30, 40);
    Kring k = make_kring(2);
    k.cable.fire.clear();  // circuit, not conform
    k.points.push_back(make_point(3, PointKind::Lichtpunt));
    g.kringen.push_back(k);
    p.rcds.push_back(g);
    const auto f = arei_check(p);
    auto position = [&](std::string_view key) {
        // A missing key gives the size of the list as its position. That is why the circuit's
        // position is checked against the size first; the supply's is then proven by being
        // smaller.
        return std::find_if(f.begin(), f.end(), [&](const AreiFinding& x) { return x.key == key; }) - f.begin();
    };
    const auto supply = position("arei.voeding_brandklasse");
    const auto circuit = position("arei.brandklasse");
    ASSERT_LT(circuit, static_cast<std::ptrdiff_t>(f.size()));
    EXPECT_LT(supply, circuit);
    EXPECT_EQ(f[static_cast<std::size_t>(circuit)].args, Args{"A"});
}

TEST(AreiFrame, KeysAndArgumentsDoNotChangeWithTheLanguage) {
    Project p = quiet_project();
    p.info.household = false;
    p.supply.earth_ohm = 200.0f;
    const auto dutch = arei_check(p);
    ASSERT_TRUE(set_language("fr"));
    const auto french = arei_check(p);
    // Dutch is restored before the comparisons, so a failing assertion that leaves the test early
    // does not leave French behind for later tests.
    ASSERT_TRUE(set_language("nl"));
    ASSERT_EQ(dutch.size(), french.size());
    bool some_evac = false;
    for (std::size_t i = 0; i < dutch.size(); ++i) {
        EXPECT_EQ(dutch[i].key, french[i].key);
        EXPECT_EQ(dutch[i].args, french[i].args);
        EXPECT_NE(dutch[i].message, french[i].message) << dutch[i].key;
        EXPECT_EQ(is_evac_finding(dutch[i]), is_evac_finding(french[i]));
        if (is_evac_finding(french[i])) {
            some_evac = true;
            // What a test on the Dutch wording would have missed.
            EXPECT_FALSE(french[i].message.starts_with("Evacuatieplan")) << french[i].message;
            EXPECT_TRUE(dutch[i].message.starts_with("Evacuatieplan")) << dutch[i].message;
        }
    }
    // Without this the evacuation checks could pass by never running. An installation that is not
    // a household is what brings such findings in.
    EXPECT_TRUE(some_evac);
}

TEST(AreiFrame, VariantNames) {
    EXPECT_EQ(finding_target_variant_name(FindingTarget::Kring), "Kring");
    EXPECT_EQ(finding_target_variant_name(FindingTarget::Board), "Board");
    EXPECT_EQ(finding_severity_variant_name(FindingSeverity::Nakijken), "Nakijken");
}

}  // namespace
}  // namespace vd
