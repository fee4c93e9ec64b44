/*
 * Draws property rows and the small fields used in them, then checks where things land and what is
 * stored. A row takes a label, optional help and a closure that draws the field and returns
 * whether it changed. The combo tests rely on that result to count changes, and the layout tests
 * compare the rectangles the harness recorded in the last frame.
 */
#include "panels/property_row.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panels/fire_class_combo.h"
#include "ui_harness/ui_harness.h"
#include "widgets/fields.h"
#include "widgets/numbers.h"

namespace vd {
namespace {

// Also serves as the name under which the tests find and click the help icon.
const char* const kHelp = "Lengte van de kabel van de teller tot het bord.";

TEST(PropertyRowUi, TheHelpIconSitsAfterTheLabelAndOnlyWithAHelpText) {
    test::UiHarness ui;
    std::string text;
    const auto draw = [&] {
        property_row("", kHelp, std::nullopt, [&] { return kit::text_field("a", text, "").changed; });
        property_row("Lengte", std::nullopt, std::nullopt, [&] { return kit::text_field("b", text, "").changed; });
    };
    ui.frame(draw);
    const kit::ItemRecord* icon = ui.find(kHelp);
    ASSERT_NE(icon, nullptr);
    const kit::ItemRecord* area = ui.find("");
    ASSERT_NE(area, nullptr);
    // The icon's centre lies 11 from the left of the label area and 16 from its top, which is half
    // of the 32 high area.
    EXPECT_FLOAT_EQ((icon->min.x + icon->max.x) * 0.5f - area->min.x, 11.0f);
    EXPECT_FLOAT_EQ((icon->min.y + icon->max.y) * 0.5f - area->min.y, 16.0f);
    EXPECT_FLOAT_EQ(area->max.x - area->min.x, 144.0f);
    EXPECT_FLOAT_EQ(area->max.y - area->min.y, 32.0f);
    // The row without help text: no icon, and its field starts after the area.
    EXPECT_EQ(ui.find(kHelp, 1), nullptr);
    const kit::ItemRecord* label = ui.find("Lengte");
    const kit::ItemRecord* field = ui.find("b");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(field, nullptr);
    // The label area keeps its 144 width with or without an icon, so fields line up from row to
    // row.
    EXPECT_GE(field->min.x, label->min.x + 144.0f);
}

TEST(PropertyRowUi, ClickingTheHelpIconOpensItsLinkAtOnce) {
    test::UiHarness ui;
    // Takes out requests left by earlier tests, because the comparison below expects exactly one.
    kit::take_requested_urls();
    std::string text;
    const std::optional<HelpLink> link = help_link(HelpTopic::Kabel);
    const auto draw = [&] {
        property_row("Lengte", kHelp, link, [&] { return kit::text_field("len", text, "").changed; });
    };
    ASSERT_TRUE(ui.click(kHelp, draw));
    EXPECT_EQ(kit::take_requested_urls(), std::vector<std::string>{help_topic_url(HelpTopic::Kabel)});
    EXPECT_EQ(link->label, "Hoe lees ik dit af?");
}

TEST(PropertyRowUi, ASliderInARowTakesTheRailOfTheRuleForThatRowOnly) {
    test::UiHarness ui;
    float share = 0.5f;
    float other = 0.5f;
    float available = 0.0f;
    kit::SliderSpec spec;
    spec.min = 0.2;
    spec.max = 1.0;
    const auto draw = [&] {
        property_row("Gelijktijdigheid", std::nullopt, std::nullopt, [&] {
            // Measured inside the closure, where the width is what the row leaves for its field;
            // measured outside, it would not match the rail.
            available = kit::available_width();
            return kit::slider("share", share, spec).changed;
        });
        kit::slider("other", other, spec);
    };
    ui.frame(draw);
    const kit::ItemRecord* rail = ui.find("share");
    const kit::ItemRecord* outside = ui.find("other");
    ASSERT_NE(rail, nullptr);
    ASSERT_NE(outside, nullptr);
    EXPECT_FLOAT_EQ(rail->max.x - rail->min.x, *slider_rail_width(available, 40.0f, 8.0f));
    // The slider drawn after the row is back at 160, so the row's rail width does not leak to what
    // follows it.
    EXPECT_FLOAT_EQ(outside->max.x - outside->min.x, 160.0f);
}

TEST(PropertyRowUi, AComboRowKeepsAnUnlistedValueUntilAnotherIsPicked) {
    test::UiHarness ui;
    const std::vector<std::uint32_t> amps = {10, 16, 20};
    const std::vector<std::string> labels = {"10 A", "16 A", "20 A"};
    std::uint32_t stored = 13;
    int changes = 0;
    const auto draw = [&] {
        // Rebuilt from the stored value in each frame, so the list can offer "13 A" although 13 is
        // not among amps.
        const std::string current = std::to_string(stored) + " A";
        if (property_row("Stroom", std::nullopt, std::nullopt,
                         [&] { return combo_value("k_amps", stored, amps, labels, current); }))
            ++changes;
    };
    ui.frames(2, draw);
    EXPECT_EQ(stored, 13u);
    ASSERT_TRUE(ui.click("k_amps", draw));
    ASSERT_TRUE(ui.click("13 A", draw));
    EXPECT_EQ(stored, 13u);
    // Picking the unlisted entry writes nothing and reports no change, so merely opening the list
    // cannot replace an odd value.
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(ui.click("k_amps", draw));
    ASSERT_TRUE(ui.click("16 A", draw));
    EXPECT_EQ(stored, 16u);
    EXPECT_EQ(changes, 1);
    // Now listed: picking it again is no change.
    ASSERT_TRUE(ui.click("k_amps", draw));
    ASSERT_TRUE(ui.click("16 A", draw));
    EXPECT_EQ(changes, 1);
}

TEST(PropertyRowUi, TheLetterFieldStoresWhatItShows) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Text is put in capitals, loses its trailing space and is cut at four characters: "ab "
    // becomes "AB" and "abcdef" becomes "ABCD".
    for (const Case c : {Case{"ab ", "AB"}, Case{"abcdef", "ABCD"}}) {
        test::UiHarness ui;
        std::string letter;
        const auto draw = [&] { letter_field("letter", letter, "automatisch: B"); };
        ASSERT_TRUE(ui.type_text("letter", c.typed, draw));
        ui.frame(draw);
        EXPECT_EQ(letter, c.stored);
        // The editor shows the stored text while the user is still typing.
        ui.queue_text("x");
        ui.frame(draw);
        // The extra x shows what the editor really holds. "AB" has room and becomes "ABX"; "ABCD"
        // is full, so the x is dropped.
        EXPECT_EQ(letter, std::string(c.stored).size() < 4 ? std::string(c.stored) + "X" : std::string(c.stored));
    }
}

TEST(FireClassCombo, KeepsAnEmptyOrUnknownClassUntilAClassIsPicked) {
    struct Case {
        const char* stored;
        // The entry that stands for the stored value in the list. "cca" is listed as it is,
        // because classes are compared with their capitals and it is not "Cca".
        const char* extra;
    };
    for (const Case c : {Case{"", "-"}, Case{"cca", "cca"}}) {
        test::UiHarness ui;
        std::string fire = c.stored;
        int changes = 0;
        const auto draw = [&] { changes += fire_class_combo("s_ff", fire); };
        ASSERT_TRUE(ui.click("s_ff", draw));
        ASSERT_TRUE(ui.click(c.extra, draw));
        EXPECT_EQ(fire, c.stored);
        ASSERT_TRUE(ui.click("s_ff", draw));
        ASSERT_TRUE(ui.click("Cca", draw));
        EXPECT_EQ(fire, "Cca");
        ASSERT_TRUE(ui.click("s_ff", draw));
        ASSERT_TRUE(ui.click("Cca", draw));
        // Of the three picks only the move to Cca counts; picking the extra entry or the class
        // already stored adds nothing.
        EXPECT_EQ(changes, 1);
    }
}

}  // namespace
}  // namespace vd
