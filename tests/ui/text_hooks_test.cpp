/*
 * Checks two hooks that last as long as the process: one translates kit keys, the other finds a
 * help link for a label. Both start unset, take the first function they are given and refuse a
 * later one. Running a test twice in one process would therefore fail at its first expectation.
 */
#include "widgets/text_hooks.h"

#include <gtest/gtest.h>

namespace vd::kit {
namespace {

std::string_view dutch(std::string_view key) { return key == "kit.inzoomen" ? "Inzoomen" : "?"; }
// Answers every key alike, so the last expectation would show it if it had replaced the first
// translator.
std::string_view french(std::string_view) { return "Zoom avant"; }

std::optional<std::string> glossary(std::string_view label, HoverOwner owner) {
    return (owner == HoverOwner::HelpIcon ? "https://velduran.be/hulp#" : "https://velduran.be/woordenlijst#") +
           std::string(label);
}
std::optional<std::string> nothing(std::string_view, HoverOwner) { return std::nullopt; }

// The hooks are once per process, so each is exercised in one test, from
// unset to set to a second set that must not take.
TEST(TextHooks, TranslatorIsSetOnceAndTheFirstStays) {
    EXPECT_EQ(translate_kit_key("kit.uitzoomen"), "kit.uitzoomen");
    // A null function is refused without using up the single chance to set one: the next set still
    // succeeds.
    EXPECT_FALSE(set_translator(nullptr));
    EXPECT_EQ(translate_kit_key("kit.inzoomen"), "kit.inzoomen");
    EXPECT_TRUE(set_translator(dutch));
    EXPECT_EQ(translate_kit_key("kit.inzoomen"), "Inzoomen");
    EXPECT_FALSE(set_translator(french));
    EXPECT_EQ(translate_kit_key("kit.inzoomen"), "Inzoomen");
}

TEST(TextHooks, HelpLinkProviderIsSetOnceAndTheFirstStays) {
    EXPECT_EQ(find_help_link("Differentieel"), std::nullopt);
    EXPECT_TRUE(set_help_link_provider(glossary));
    EXPECT_EQ(find_help_link("Differentieel"), "https://velduran.be/woordenlijst#Differentieel");
    EXPECT_FALSE(set_help_link_provider(nothing));
    EXPECT_EQ(find_help_link("Kring"), "https://velduran.be/woordenlijst#Kring");
    // The provider's answer depends on the owner, which shows that the argument is passed on to
    // it.
    EXPECT_EQ(find_help_link("Kring", HoverOwner::HelpIcon), "https://velduran.be/hulp#Kring");
}

}  // namespace
}  // namespace vd::kit
