/*
 * Pins down the exact texts that the label functions produce for protection, cables, board
 * supplies, kinds and counts, plus the default fire class and wattage tables. Two small builders
 * fill in the structures, and each test compares finished strings, so a changed space or decimal
 * comma fails. The labels follow one current language that outlives a single test. Only the
 * language test sets it; the others rely on Dutch being current, which is why that test switches
 * back at its end.
 */
#include "model/labels.h"

#include <gtest/gtest.h>

#include "lang/language_files.h"
#include "model/kind_power.h"
#include "model/model_fixtures.h"

namespace vd {
namespace {

// The 30 mA default is also set for kinds that have no residual current function; the label must
// then leave it out, as "Automaat C20 2P 3 kA" shows.
Protection prot(ProtectionKind kind, Curve curve, std::uint32_t amps, float ka, std::uint32_t ma = 30,
                RcdType rtype = RcdType::A) {
    return {kind, curve, amps, ka, ma, rtype};
}

// The fields of Cable stand in another order than these parameters: section comes second and fire
// fourth. The fixed 10.0f appears in none of the cable texts expected below.
Cable cable(std::string kind, std::string fire, float section, std::optional<Laying> laying = std::nullopt) {
    return {std::move(kind), section, 10.0f, std::move(fire), laying};
}

TEST(Labels, Protection) {
    const Protection c20 = prot(ProtectionKind::Automaat, Curve::C, 20, 3.0f);
    EXPECT_EQ(protection_label(c20, 2), "Automaat C20 2P 3 kA");
    EXPECT_EQ(protection_short_label(c20, 2), "20A/2P");
    const Protection rcbo = prot(ProtectionKind::Rcbo, Curve::B, 16, 6.0f, 30, RcdType::Ac);
    EXPECT_EQ(protection_label(rcbo, 2), "Differentieelautomaat B16 30 mA type AC 2P 6 kA");
    EXPECT_EQ(protection_short_label(rcbo, 2), "16A/2P 30mA");
    // A fuse still carries a curve, a breaking capacity and a pole count, but its label shows only
    // the rating and gG.
    const Protection fuse = prot(ProtectionKind::Smelt, Curve::C, 25, 0.0f);
    EXPECT_EQ(protection_label(fuse, 2), "Smeltzekering 25 A gG");
    EXPECT_EQ(protection_short_label(fuse, 2), "25A gG");
    const Protection none = prot(ProtectionKind::Geen, Curve::C, 0, 0.0f);
    EXPECT_EQ(protection_label(none, 2), "Rechtstreeks (geen automaat)");
    EXPECT_EQ(protection_short_label(none, 2), "rechtstreeks");
    // A breaking capacity of 0 means not filled in and prints as "? kA" rather than "0 kA".
    EXPECT_EQ(protection_label(prot(ProtectionKind::Automaat, Curve::MA, 10, 0.0f), 4), "Automaat MA10 4P ? kA");
}

TEST(Labels, DefaultFireClass) {
    for (const char* k : {"VOB", "VOBst", "H07V-U", "VVB", "VFVB", "VGVB"}) EXPECT_EQ(default_fire_class(k), "Eca") << k;
    // Cable kinds are matched exactly: a leading space or lower case is enough to make VOB an
    // unknown kind, and an unknown or empty kind falls back to Cca.
    for (const char* k : {"XVB", "EXVB", "XGB", "CTMB", "VO", " VOB", "vob", "XFVB", "EXAVB", ""}) {
        EXPECT_EQ(default_fire_class(k), "Cca") << k;
    }
    // The word for no cable is matched more loosely, ignoring case and surrounding spaces, and
    // gives an empty class.
    for (const char* k : {"geen", " geen ", "GEEN"}) EXPECT_EQ(default_fire_class(k), "") << k;
}

TEST(Labels, CableKind) {
    struct Case {
        Cable cable;
        // Counts the live conductors; the label adds one for the protective conductor, so 2 gives
        // 3 and 4 gives 5.
        std::uint32_t live;
        const char* label;
    };
    // The rows cover the separator (x for VOB and H07V-R, G for XVB), the dropped "in buis", and a
    // trimmed fire class. Sections round to one decimal without a trailing zero: 2.999 prints as
    // 3, 2.94 as 2,9, and 0 as a question mark. "Geen kabel" is not exactly the word geen, so it
    // is treated as an ordinary cable kind.
    const Case cases[] = {
        {cable("VOB", "Eca", 2.5f), 2, "VOB-Eca 3x2,5"},
        {cable("XVB", "Cca", 1.5f), 4, "XVB-Cca 5G1,5"},
        {cable("H07V-R in buis", "", 6.0f), 4, "H07V-R 5x6"},
        {cable(" geen ", "Eca", 2.5f), 2, "geen kabel"},
        {cable("GEEN", "", 2.5f), 2, "geen kabel"},
        {cable("Geen kabel", "", 2.5f), 2, "Geen kabel 3G2,5"},
        {cable("XVB", " Cca ", 0.0f), 2, "XVB-Cca 3G?"},
        {cable("XVB", "", 2.999f), 2, "XVB 3G3"},
        {cable("XVB", "", 2.94f), 2, "XVB 3G2,9"},
    };
    for (const Case& t : cases) EXPECT_EQ(cable_kind_label(t.cable, t.live), t.label) << t.label;
    EXPECT_EQ(cable_description(cable("VOB", "Eca", 2.5f, Laying::InBuisInWand), 2), "VOB-Eca 3x2,5 in buis in de wand");
    EXPECT_EQ(cable_description(cable("VOB", "Eca", 2.5f), 2), "VOB-Eca 3x2,5");
    // Without a cable the laying method is dropped too, even though one is set.
    EXPECT_EQ(cable_description(cable("geen", "", 2.5f, Laying::OpWand), 2), "geen kabel");
}

TEST(Labels, BoardSupply) {
    Rcd meter = test::group(1, {}, 30);
    meter.meter = true;
    EXPECT_EQ(board_supply_label(meter, NetKind::N2x230, 2), "30mA/40A/2P type A");
    // The residual current takes precedence over the meter flag; only at 0 mA does the same group
    // read as a kWh meter.
    meter.ma = 0;
    EXPECT_EQ(board_supply_label(meter, NetKind::N3x400, 4), "kWh-teller 4P");
    EXPECT_EQ(board_supply_short_label(meter), "kWh-teller");
    Rcd rem = test::group(2, {}, 0);
    rem.breaker = true;
    rem.amps = 25;
    EXPECT_EQ(board_supply_label(rem, NetKind::N2x230, 2), "Automaat 25A/2P");
    EXPECT_EQ(board_supply_short_label(rem), "automaat 25 A");
    // With no residual current, meter or breaker, the group falls through to the direct connection
    // text.
    const Rcd plain = test::group(3, {}, 0);
    EXPECT_EQ(board_supply_label(plain, NetKind::N2x230, 2), "Rechtstreeks op hoofddifferentieel");
    EXPECT_EQ(board_supply_short_label(plain), "rechtstreeks");
    EXPECT_EQ(board_supply_short_label(test::group(4, {}, 300)), "300 mA type A");
}

TEST(Labels, KindsNetsLayingsAndCounts) {
    EXPECT_EQ(point_kind_label(PointKind::Noodverlichting), "Noodverlichting");
    EXPECT_EQ(point_kind_label(PointKind::Wasmachine), "Wasmachine");
    EXPECT_EQ(point_kind_label(PointKind::Toestel), "Toestel algemeen");
    EXPECT_EQ(net_kind_label(NetKind::N3x400), "3N 400 V (driefasig met nul)");
    EXPECT_EQ(laying_label(Laying::Lucht), "in de lucht");
    EXPECT_EQ(laying_short_label(Laying::OndergrondsInBuis), "grond in buis");
    EXPECT_EQ(severity_label(FindingSeverity::Nakijken), "Nakijken");
    // Only 1 takes the singular; 0 is written with the plural.
    EXPECT_EQ(kring_count_text(0), "0 kringen");
    EXPECT_EQ(kring_count_text(1), "1 kring");
    EXPECT_EQ(kring_count_text(12), "12 kringen");
    EXPECT_EQ(laying_label_or_unset(std::nullopt), "(niet ingevuld)");
    // Text of spaces alone counts as not filled in.
    EXPECT_EQ(text_or_unset("  "), "(niet ingevuld)");
    EXPECT_EQ(text_or_unset("Cca"), "Cca");
}

TEST(Labels, FollowTheCurrentLanguage) {
    // The switch is asserted because every French text below depends on it. The label checks use
    // EXPECT, so a wrong text does not stop the test before Dutch is restored.
    ASSERT_TRUE(set_language("fr"));
    EXPECT_EQ(protection_label(prot(ProtectionKind::Automaat, Curve::C, 20, 3.0f), 2), "Disjoncteur C20 2P 3 kA");
    EXPECT_EQ(point_kind_label(PointKind::Contactdoos), "Prise de courant");
    EXPECT_EQ(kring_count_text(3), "3 circuits");
    EXPECT_EQ(cable_kind_label(cable("geen", "", 0), 2), "pas de câble");
    ASSERT_TRUE(set_language("nl"));
    EXPECT_EQ(point_kind_label(PointKind::Contactdoos), "Contactdoos");
}

TEST(Labels, DefaultPowers) {
    struct Case {
        PointKind kind;
        float watts;
    };
    const Case cases[] = {
        {PointKind::ContactdoosSchakelaar2p, 300}, {PointKind::Spot, 40}, {PointKind::LichtpuntNood, 15},
        {PointKind::Noodverlichting, 5},           {PointKind::Bewegingsmelder, 0}, {PointKind::Kookfornuis, 6000},
        {PointKind::Laadpaal, 7400},               {PointKind::Domotica, 10},       {PointKind::Toestel, 1000},
    };
    // Exact comparison of floats works here because the table holds whole numbers, which a float
    // stores exactly at this size.
    for (const Case& t : cases) EXPECT_EQ(point_kind_default_power(t.kind), t.watts);
}

}  // namespace
}  // namespace vd
