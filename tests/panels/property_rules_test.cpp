/*
 * Checks the rules behind the property rows as plain calls with fixed inputs, without drawing a
 * panel. The layout tests compare exact floats, so each expected number can be worked out by hand.
 * The combo tests work in pairs: combo_rows builds the rows for a stored value, and combo_pick
 * turns a row number into the value to write, or into nothing when there is nothing to write. Both
 * need the same value list and stored value, so the rows are rebuilt after each change of the
 * value.
 */
#include "panels/property_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "panels/fire_classes.h"

namespace vd {
namespace {

TEST(PropertyRow, TheLabelWrapsInsideTheAreaAndTheIconFollowsIt) {
    EXPECT_EQ(property_label_wrap_width(true), 122.0f);
    EXPECT_EQ(property_label_wrap_width(false), 140.0f);
    // A wrapped label stays centred on the 32-high area and reaches beyond it.
    EXPECT_EQ(property_label_top(100.0f, 16.0f), 108.0f);
    // Half the height left over goes above the label: 100 + (32 - 48) / 2 = 92, so a label taller
    // than the area starts above it.
    EXPECT_EQ(property_label_top(100.0f, 48.0f), 92.0f);

    // The centre sits 11 past the label's right edge: 20 + 0 + 11 = 31, and 20 + 60.5 + 11 = 91.5
    // further down. Vertically it is the middle of the 32-high area.
    const IconCentre empty = property_help_icon_centre(20.0f, 100.0f, 0.0f);
    EXPECT_EQ(empty.x, 31.0f);
    EXPECT_EQ(empty.y, 116.0f);
    EXPECT_EQ(property_help_icon_centre(20.0f, 100.0f, 60.5f).x, 91.5f);
}

TEST(PropertyRow, TheSliderRailLeavesRoomForItsValueBox) {
    struct Case {
        float available;
        float rail;
    };
    // The theme's minimum widget width 40 and item spacing 8.
    for (const Case c : {Case{100.0f, 40.0f}, Case{200.0f, 120.0f}, Case{400.0f, 220.0f}, Case{0.0f, 40.0f},
                         Case{-50.0f, 40.0f}}) {
        // Here 80 is taken off the available width and the result is held between 40 and 220. So
        // 200 gives 120, 100 would give 20 and is raised to 40, and 400 would give 320 and is cut
        // to 220. Zero and negative widths also end at 40.
        EXPECT_EQ(slider_rail_width(c.available, 40.0f, 8.0f), c.rail) << c.available;
    }
    // A theme with wider small widgets takes its own minimum.
    EXPECT_EQ(slider_rail_width(200.0f, 100.0f, 8.0f), 84.0f);
    // A width that is not finite gives no rail at all, rather than the upper or lower bound.
    EXPECT_EQ(slider_rail_width(std::numeric_limits<float>::infinity(), 40.0f, 8.0f), std::nullopt);
    EXPECT_EQ(slider_rail_width(std::numeric_limits<float>::quiet_NaN(), 40.0f, 8.0f), std::nullopt);
}

// The ratings list of a circuit's breaker, as the circuit editor offers it.
const std::vector<std::uint32_t> kAmps = {6, 10, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400};

std::vector<std::string> amp_labels() {
    std::vector<std::string> labels;
    for (const std::uint32_t a : kAmps) labels.push_back(std::to_string(a) + " A");
    return labels;
}

TEST(ComboRule, AValueTheListLacksIsShownFirstAndPickingItWritesNothing) {
    const std::vector<std::string> labels = amp_labels();
    std::uint32_t amps = 13;
    ComboRows rows = combo_rows(kAmps, labels, amps, "13 A");
    EXPECT_TRUE(rows.extra);
    // The 17 ratings plus the extra row. The extra row moves each listed rating down by one, so
    // row 3 is kAmps[2], 16 A.
    ASSERT_EQ(rows.labels.size(), 18u);
    EXPECT_EQ(rows.labels[0], "13 A");
    EXPECT_EQ(rows.labels[3], "16 A");
    EXPECT_EQ(rows.shown, 0u);
    EXPECT_EQ(combo_pick(kAmps, rows, amps, 0), std::nullopt);
    // Rows run from 0 to 17 here, so 18 is one past the end and writes nothing.
    EXPECT_EQ(combo_pick(kAmps, rows, amps, 18), std::nullopt);
    ASSERT_EQ(combo_pick(kAmps, rows, amps, 3), 16u);

    amps = 16;
    // The rows must be rebuilt once the value is listed: without the extra row, row 2 means 16,
    // while in the old rows it meant 10.
    rows = combo_rows(kAmps, labels, amps, "16 A");
    EXPECT_FALSE(rows.extra);
    EXPECT_EQ(rows.labels.size(), 17u);
    EXPECT_EQ(rows.shown, 2u);
    EXPECT_EQ(combo_pick(kAmps, rows, amps, 2), std::nullopt);  // the value already stored
    EXPECT_EQ(combo_pick(kAmps, rows, amps, 0), 6u);
    EXPECT_EQ(combo_pick(kAmps, rows, amps, 17), std::nullopt);
}

TEST(ComboRule, ValuesAreComparedExactly) {
    const std::array<float, 4> sections = {1.5f, 2.5f, 4.0f, 6.0f};
    const std::array<std::string_view, 4> labels = {"1,5 mm²", "2,5 mm²", "4 mm²", "6 mm²"};
    const float stored = 2.49999f;
    // The stored 2.49999 reads the same as 2.5 when rounded for display, but it still counts as
    // unlisted. Two rows then carry the same text, and only the second one, row 2, writes exactly
    // 2.5.
    const ComboRows rows = combo_rows(sections, labels, stored, "2,5 mm²");
    EXPECT_TRUE(rows.extra);
    EXPECT_EQ(rows.shown, 0u);
    EXPECT_EQ(rows.labels.size(), 5u);
    EXPECT_EQ(combo_pick(sections, rows, stored, 2), 2.5f);

    const ComboRows listed = combo_rows(sections, labels, 2.5f, "2,5 mm²");
    EXPECT_FALSE(listed.extra);
    EXPECT_EQ(listed.shown, 1u);
}

TEST(ComboRule, AnUnsetLayingIsShownFirstAndOnceSetHasNoWayBack) {
    const std::array<Laying, 3> layings = {Laying::OpWand, Laying::InWand, Laying::InBuisInWand};
    const std::array<std::string_view, 3> labels = {"opbouw (op de wand)", "ingewerkt (in de wand)",
                                                    "in buis in de wand"};
    std::optional<Laying> laying;
    // An empty optional equals no listed value, so it takes the same path as an unlisted number.
    ComboRows rows = combo_rows(layings, labels, laying, "(niet ingevuld)");
    EXPECT_TRUE(rows.extra);
    EXPECT_EQ(rows.labels.front(), "(niet ingevuld)");
    EXPECT_EQ(combo_pick(layings, rows, laying, 0), std::nullopt);
    const std::optional<Laying> picked = combo_pick(layings, rows, laying, 2);
    ASSERT_EQ(picked, Laying::InWand);
    laying = *picked;
    rows = combo_rows(layings, labels, laying, "ingewerkt (in de wand)");
    EXPECT_FALSE(rows.extra);
    EXPECT_EQ(rows.labels.size(), 3u);
    EXPECT_EQ(rows.shown, 1u);
}

TEST(ComboRule, FireClassesKeepATextTheyDoNotKnow) {
    struct Case {
        const char* stored;
        const char* extra;  // null: a listed class
    };
    const Case cases[] = {
        {"", "-"}, {"cca", "cca"}, {"   ", "(niet ingevuld)"}, {"Cca", nullptr}, {"B2ca", nullptr},
    };
    for (const Case& c : cases) {
        const std::string stored = c.stored;
        const std::string label = fire_class_extra_label(stored);
        // The classes serve as both values and labels. The comparison is case-sensitive, which is
        // why "cca" gets an extra row and "Cca" does not.
        const ComboRows rows = combo_rows(kFireClasses, kFireClasses, stored, label);
        EXPECT_EQ(rows.extra, c.extra != nullptr) << '"' << c.stored << '"';
        if (c.extra != nullptr) {
            EXPECT_EQ(rows.labels.front(), c.extra);
            EXPECT_EQ(rows.labels.size(), 8u);
            EXPECT_EQ(combo_pick(kFireClasses, rows, stored, 0), std::nullopt);
            // The extra row is row 0, so row 4 is the fourth class in the list.
            EXPECT_EQ(combo_pick(kFireClasses, rows, stored, 4), "Cca");
        } else {
            EXPECT_EQ(rows.labels[rows.shown], stored);
            EXPECT_EQ(combo_pick(kFireClasses, rows, stored, rows.shown), std::nullopt);
        }
    }
}

TEST(LetterField, TypedLettersAreTrimmedUpperCasedAndCut) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"ab ", "AB"}, {" ab ", "AB"}, {"abcdef", "ABCD"}, {"", ""}, {"   ", ""},
        {"\t\xC3\xA9x\xC3\xBF", "\xC3\x89X\xC5\xB8"},  // éxÿ: whole characters, not bytes
        {"a b", "A B"},
    };
    // Outer white space goes first, then at most four characters stay; a space between letters is
    // kept. The accented case ends as three characters in five bytes, so a cut at four bytes would
    // split its last character.
    for (const Case& c : cases) EXPECT_EQ(normalise_letter(c.typed), c.stored) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace vd
