#include <gtest/gtest.h>

#include "lang/language_state.h"
#include "lang/language_table.h"
#include "lang/lookup.h"
#include "ui_parts/browser.h"
#include "ui_parts/help_links.h"

namespace vd {
namespace {

std::string root() { return std::string(kSiteRoot); }

LanguageTable table(std::string code, std::initializer_list<std::pair<const char*, const char*>> rows) {
    LanguageTable t;
    t.code = std::move(code);
    t.name = t.code;
    for (const auto& [key, text] : rows) t.entries.emplace(key, text);
    return t;
}

TEST(HelpUrl, DutchPagesAnchorsAndTheKnowledgeArticle) {
    EXPECT_EQ(help_url(HelpPage::Help, std::nullopt), root() + "/hulp");
    EXPECT_EQ(help_url(HelpPage::Glossary, "kring"), root() + "/begrippen#kring");
    // An anchor that is given but empty still adds the "#".
    EXPECT_EQ(help_url(HelpPage::Glossary, ""), root() + "/begrippen#");
    EXPECT_EQ(help_topic_url(HelpTopic::Kabel), root() + "/hulp#kabel");
    EXPECT_EQ(knowledge_article_url(), root() + "/kennis/kringen-uitzoeken");
}

TEST(HelpUrl, FrenchPagesOnlyForFrench) {
    const LanguageTable fr = table("fr", {});
    {
        const ScopedLanguageOverride french(&fr);
        EXPECT_EQ(help_url(HelpPage::Help, "automaat"), root() + "/fr/hulp#automaat");
        EXPECT_EQ(help_topic_url(HelpTopic::Differentieel), root() + "/fr/hulp#differentieel");
        EXPECT_EQ(knowledge_article_url(), root() + "/fr/kennis/kringen-uitzoeken");
    }
    // A language from a language file gets the Dutch pages.
    const LanguageTable de = table("de", {});
    const ScopedLanguageOverride german(&de);
    EXPECT_EQ(help_topic_url(HelpTopic::Differentieel), root() + "/hulp#differentieel");
}

// The map holds each key's text as the kit shows it; a key that the
// built-in table does not hold (yet) is shown as the key itself, and that is
// the text the map knows it by.
TEST(HelpLinkForText, MapsExplanationTextsToTheirEntries) {
    EXPECT_EQ(help_link_for_text(kit_translate("panels.hoe_snel_automaat_reageert")), root() + "/hulp#automaat");
    EXPECT_EQ(help_link_for_text(kit_translate("kringen.hoe_kabel_gelegd_in")), root() + "/hulp#kabel");
    EXPECT_EQ(help_link_for_text(kit_translate("panels.welk_deel_alle_toestellen")), root() + "/begrippen#belasting");
    // A glossary row without anchor still gives the "#".
    EXPECT_EQ(help_link_for_text(kit_translate("plan_ui.grootte_nieuwe_symbolen")), root() + "/begrippen#");
}

// Hover texts of tabs, switches and buttons are no explanations: they must
// not turn the control into a link. Only a help icon falls back to the
// glossary.
TEST(HelpLinkForText, AnUnknownTextIsNoLinkExceptOnAHelpIcon) {
    EXPECT_EQ(help_link_for_text("Onbekende tekst"), std::nullopt);
    EXPECT_EQ(help_link_for_text(""), std::nullopt);
    EXPECT_EQ(help_icon_link("Onbekende tekst"), root() + "/begrippen");
    EXPECT_EQ(help_icon_link(kit_translate("panels.hoe_snel_automaat_reageert")), root() + "/hulp#automaat");
}

TEST(HelpLinkForText, SwitchingTheLanguageAndBackGivesTheSameResults) {
    const LanguageTable fr = table("fr", {});
    const std::string text(kit_translate("panels.polen_kop_uitleg"));
    const std::optional<std::string> before = help_link_for_text(text);
    EXPECT_EQ(before, root() + "/hulp#differentieel");
    {
        const ScopedLanguageOverride french(&fr);
        EXPECT_EQ(help_link_for_text(std::string(kit_translate("panels.polen_kop_uitleg"))),
                  root() + "/fr/hulp#differentieel");
        EXPECT_EQ(help_link_for_text("Onbekende tekst"), std::nullopt);
        EXPECT_EQ(help_icon_link("Onbekende tekst"), root() + "/fr/begrippen");
    }
    EXPECT_EQ(help_link_for_text(text), before);
}

TEST(Browser, OnlyPlainWebAddressesAreHandedToTheDesktop) {
    EXPECT_TRUE(browser_url_allowed("https://velduran.be/hulp#kabel"));
    EXPECT_TRUE(browser_url_allowed("http://example.org/a b"));
    EXPECT_FALSE(browser_url_allowed("--help"));
    EXPECT_FALSE(browser_url_allowed("file:///etc/passwd"));
    EXPECT_FALSE(browser_url_allowed("https://x\n--y"));
    EXPECT_FALSE(open_in_browser("javascript:alert(1)").empty());
}

}  // namespace
}  // namespace vd
