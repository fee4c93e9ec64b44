/*
 * Checks the rules behind the editor rows of the supply connection and the main board. Most tests
 * build an empty project, change p.supply by hand or through pick_editor_row, and then read the
 * outcome, the stored fields and the labels from editor_choices. What a row offers depends on the
 * value stored at that moment, so the order of picks within a test matters. The note, formatting
 * and parsing functions are called directly with tables of inputs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/model_fixtures.h"
#include "panels/editor_pick.h"
#include "panels/supply_rules.h"

namespace vd {
namespace {

constexpr Selection kSupply{SelectionKind::Supply, 0};
constexpr Selection kBoard{SelectionKind::MainBoard, 0};

TEST(SupplyRules, SectionToBreakerNote) {
    struct Case {
        float section;
        const char* note;
    };
    // The note prints a rounded section, but the rating comes from the stored value: 2.48 and 2.49
    // both read 2,5 mm² and give 16 A and 20 A. A section of 0 prints a question mark with the
    // lowest rating, and 50 gets the same 125 A as 35.
    const Case cases[] = {
        {0.0f, "Kabel ? mm² naar het bord draagt max. 6 A (automaat teller 40 A)."},
        {2.48f, "Kabel 2,5 mm² naar het bord draagt max. 16 A (automaat teller 40 A)."},
        {2.49f, "Kabel 2,5 mm² naar het bord draagt max. 20 A (automaat teller 40 A)."},
        {3.3f, "Kabel 3,3 mm² naar het bord draagt max. 20 A (automaat teller 40 A)."},
        {4.005f, "Kabel 4 mm² naar het bord draagt max. 25 A (automaat teller 40 A)."},
        {35.0f, "Kabel 35 mm² naar het bord draagt max. 125 A (automaat teller 40 A)."},
        {50.0f, "Kabel 50 mm² naar het bord draagt max. 125 A (automaat teller 40 A)."},
    };
    Supply s;
    s.amps = 40;
    for (const Case& c : cases) {
        s.feed_section = c.section;
        EXPECT_EQ(feed_note(s), c.note) << c.section;
    }
    // NaN compares false with every number, so it needs a defined result: the lowest rating, as
    // for section 0.
    EXPECT_EQ(section_max_breaker(NAN), 6u);
}

TEST(SupplyRules, UnmatchedSectionIsTheExtraEntry) {
    Project p = test::project_with({});
    p.supply.feed_section = 4.005f;
    auto c = editor_choices(p, kSupply, "s_feed");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->current_label, "4 mm²");
    // The label reads like a listed size, but the stored 4.005 is not among the offered values, so
    // it is carried beside the list.
    EXPECT_EQ(std::find(c->values.begin(), c->values.end(), c->current), c->values.end());
    p.supply.feed_section = 2.5f;
    c = editor_choices(p, kSupply, "s_feed");
    EXPECT_EQ(c->labels[1], "2,5 mm²");
    EXPECT_EQ(c->values[1], c->current);
}

// A new kind brings its own fire class, Eca for VOBst and Cca for XVB. Picking the kind already
// set is also Taken but leaves the class alone, so the hand-picked Dca survives the second XVB.
TEST(SupplyRules, FireClassFollowsANewCableKindOnly) {
    Project p = test::project_with({});
    p.supply.feed_kind = "XVB";
    p.supply.feed_fire = "Cca";
    ASSERT_EQ(pick_editor_row(p, kSupply, "s_fk", "VOBst"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.feed_fire, "Eca");
    ASSERT_EQ(pick_editor_row(p, kSupply, "s_fk", "XVB"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.feed_fire, "Cca");
    ASSERT_EQ(pick_editor_row(p, kSupply, "s_ff", "Dca"), PickOutcome::Taken);
    ASSERT_EQ(pick_editor_row(p, kSupply, "s_fk", "XVB"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.feed_fire, "Dca");
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_fk", "geen"), PickOutcome::NotOffered);
    // An imported kind outside the list is offered as itself and kept.
    p.supply.feed_kind = "xvb";
    EXPECT_EQ(editor_choices(p, kSupply, "s_fk")->current_label, "xvb");
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_fk", "xvb"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.feed_kind, "xvb");
    p.supply.feed_kind.clear();
    EXPECT_EQ(editor_choices(p, kSupply, "s_fk")->current_label, "-");
}

TEST(SupplyRules, MeterRatingIsCopiedIntoTheMainBreaker) {
    Project p = test::project_with({});
    // Differs from the meter's 40 A, so the test can see that picking 40 again copies nothing
    // while a real change to 63 overwrites it.
    p.supply.main_prot.amps = 25;
    ASSERT_EQ(pick_editor_row(p, kSupply, "s_amps", "40"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.main_prot.amps, 25u);  // the current rating: no change
    ASSERT_EQ(pick_editor_row(p, kSupply, "s_amps", "63"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.amps, 63u);
    EXPECT_EQ(p.supply.main_prot.amps, 63u);
    p.supply.amps = 35;
    EXPECT_EQ(editor_choices(p, kSupply, "s_amps")->current_label, "35 A");
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_amps", "36"), PickOutcome::NotOffered);
}

TEST(SupplyRules, MainBreakerOfKindGeen) {
    Project p = test::project_with({});
    p.supply.main_prot.kind = ProtectionKind::Geen;
    const auto c = editor_choices(p, kSupply, "s_mk");
    ASSERT_TRUE(c);
    // Geen is shown under the fuse label and is absent from the offered labels, yet picking it
    // while it is current is Taken and must not store a fuse.
    EXPECT_EQ(c->current_label, "Smeltzekering");
    EXPECT_EQ(c->labels, (std::vector<std::string>{"Automaat", "Smeltzekering"}));
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_mk", "Geen"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.main_prot.kind, ProtectionKind::Geen);
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_mk", "Automaat"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.main_prot.kind, ProtectionKind::Automaat);
    EXPECT_EQ(p.supply.main_prot.amps, 40u);
}

// The value none is accepted while the laying is unset, as a pick of the current value. Once
// InWand is stored, none is no longer offered.
TEST(SupplyRules, UnsetLayingHasNoWayBack) {
    Project p = test::project_with({});
    EXPECT_EQ(editor_choices(p, kSupply, "s_fl")->current_label, "(niet ingevuld)");
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_fl", "none"), PickOutcome::Taken);
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_fl", "InWand"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.feed_laying, std::optional<Laying>(Laying::InWand));
    EXPECT_EQ(pick_editor_row(p, kSupply, "s_fl", "none"), PickOutcome::NotOffered);
}

// Zero and negative readings both count as not measured. Decimals differ: 12.5 gives 12,5 for
// earth, but 250 gives 250,00 for insulation.
TEST(SupplyRules, MeasurementTexts) {
    EXPECT_EQ(earth_ohm_text(0.0f), "niet gemeten");
    EXPECT_EQ(earth_ohm_text(-3.0f), "niet gemeten");
    EXPECT_EQ(earth_ohm_text(12.5f), "12,5 Ω");
    EXPECT_EQ(insulation_text(0.0f), "niet gemeten");
    EXPECT_EQ(insulation_text(250.0f), "250,00 MΩ");
}

TEST(SupplyRules, TypedMeasurementsAreTakenOnlyWhenFinite) {
    struct Case {
        const char* text;
        std::optional<float> earth, insulation;
    };
    // Each parser takes its own unit or a bare number, with a comma or a point. 1e39 still fits a
    // double but lies above the float maximum of about 3.4e38, so it is refused just like 1e999.
    const Case cases[] = {
        {"30,5 Ω", 30.5f, std::nullopt},
        {" 30.5 ΩΩ ", 30.5f, std::nullopt},
        {"1,5MΩ", std::nullopt, 1.5f},
        {"2", 2.0f, 2.0f},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"niet gemeten", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"-inf", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(earth_ohm_parse(c.text), c.earth) << c.text;
        EXPECT_EQ(insulation_parse(c.text), c.insulation) << c.text;
    }
}

// Refused text leaves the field as it was, so the stored 2500 survives outside the range. A finite
// number is clamped: 3000 becomes 2000 and 0,05 becomes 0.2.
TEST(SupplyRules, TypedValuesKeepTheFieldOnRefusalAndHoldTheRange) {
    Project p = test::project_with({});
    p.supply.earth_ohm = 2500.0f;  // measured beyond the drag range: kept
    for (const char* bad : {"nan", "inf", "1e999"}) {
        EXPECT_EQ(pick_editor_row(p, kBoard, "earth_ohm", bad), PickOutcome::NotOffered);
        EXPECT_EQ(pick_editor_row(p, kSupply, "feed_length_m", bad), PickOutcome::NotOffered);
        EXPECT_EQ(pick_editor_row(p, kBoard, "simultaneity", bad), PickOutcome::NotOffered);
    }
    EXPECT_EQ(p.supply.earth_ohm, 2500.0f);
    ASSERT_EQ(pick_editor_row(p, kBoard, "earth_ohm", "3000"), PickOutcome::Taken);
    EXPECT_EQ(p.supply.earth_ohm, 2000.0f);
    ASSERT_EQ(pick_editor_row(p, kBoard, "simultaneity", "0,05"), PickOutcome::Taken);
    EXPECT_FLOAT_EQ(p.supply.simultaneity, 0.2f);
    ASSERT_EQ(pick_editor_row(p, kSupply, "feed_length_m", "12,5"), PickOutcome::Taken);
    EXPECT_FLOAT_EQ(p.supply.feed_length_m, 12.5f);
}

// With a sensitivity of 0 the type and rating rows give no choices, but the 32 A stays stored and
// shows again once 300 mA is picked.
TEST(SupplyRules, MainRcdRowsFollowTheSensitivity) {
    Project p = test::project_with({});
    p.supply.main_rcd_ma = 0;
    p.supply.main_rcd_amps = 32;
    EXPECT_EQ(editor_choices(p, kBoard, "s_rma")->current_label, "geen");
    EXPECT_FALSE(editor_choices(p, kBoard, "s_rt"));
    EXPECT_FALSE(editor_choices(p, kBoard, "s_ra"));
    ASSERT_EQ(pick_editor_row(p, kBoard, "s_rma", "300"), PickOutcome::Taken);
    EXPECT_EQ(editor_choices(p, kBoard, "s_ra")->current_label, "32 A");
    p.supply.main_rcd_type = RcdType::Ac;
    auto t = editor_choices(p, kBoard, "s_rt");
    EXPECT_EQ(t->labels.back(), "type AC");
    ASSERT_EQ(pick_editor_row(p, kBoard, "s_rt", "A"), PickOutcome::Taken);
    t = editor_choices(p, kBoard, "s_rt");
    EXPECT_EQ(t->labels, (std::vector<std::string>{"type A", "type B", "type F", "type S"}));
    EXPECT_EQ(main_rcd_note(p.supply),
              "Hoofddifferentieel minstens 40 A nodig (automaat teller 40 A, te kiezen bij de aansluiting).");
}

TEST(SupplyRules, NetChangesOnlyTheNet) {
    Project p = test::project_with({test::group(1, {test::load_kring(2, 1000.0f, Phase::P2)})});
    Project before = p;
    ASSERT_EQ(pick_editor_row(p, kSupply, "s_net", "N3x400"), PickOutcome::Taken);
    // The expected project is the old copy with just the net changed, so the comparison also fails
    // if the pick touches the circuit's phase or load.
    before.supply.net = NetKind::N3x400;
    EXPECT_EQ(p, before);
}

TEST(SelectionText, ReadsKindAndId) {
    EXPECT_EQ(selection_from_text("3:7"), (Selection{SelectionKind::Rcd, 7}));
    EXPECT_EQ(selection_from_text("1:0"), (Selection{SelectionKind::Supply, 0}));
    for (const char* bad : {"", "3", "3:", ":7", "9:1", "3:x", "3:7:1", "-1:2"})
        EXPECT_FALSE(selection_from_text(bad)) << bad;
    EXPECT_EQ(selection_text({SelectionKind::Rcd, 7}), "3:7");
}

}  // namespace
}  // namespace vd
