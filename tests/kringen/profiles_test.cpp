/*
 * Checks how a circuit profile is built, what applying it to a Kring overwrites or leaves alone,
 * which presets are built in, and how the phase balance is worded. The apply test works on one
 * Kring throughout, so each step starts from what the previous profile left behind. The preset
 * test relies on the order of the list.
 */
#include "kringen/profiles.h"

#include <gtest/gtest.h>

#include "kringen/phases.h"
#include "model/model_fixtures.h"

namespace vd {
namespace {

TEST(Profiles, ProfileNew) {
    const Profile p = profile_new("Verlichting", 16, "VOB", 1.5f, Laying::InBuisInWand);
    EXPECT_EQ(p.prot, (Protection{ProtectionKind::Automaat, Curve::C, 16, 3.0f, 30, RcdType::A}));
    EXPECT_EQ(p.cable_kind, "VOB");
    EXPECT_EQ(p.section, 1.5f);
    EXPECT_EQ(p.fire, "Eca");
    EXPECT_EQ(p.laying, Laying::InBuisInWand);
    EXPECT_FALSE(p.description.has_value());
    // Spaces around "geen" are ignored and the fire class stays empty. The comparison with "VOB"
    // does not ignore them: " VOB" gets "Cca" where "VOB" gets "Eca".
    EXPECT_EQ(profile_new("x", 16, " geen ", 1.5f, Laying::OpWand).fire, "");
    EXPECT_EQ(profile_new("x", 16, " VOB", 1.5f, Laying::OpWand).fire, "Cca");
}

TEST(Profiles, ApplyKeepsLengthAndNameWithoutDescription) {
    Kring k = test::kring(1, {test::point(2, PointKind::Lichtpunt)}, 20, 2.5f, 33.0f);
    k.name = "Keuken";
    k.phase = Phase::P2;
    k.cable.laying = Laying::OpWand;
    const Profile p = profile_new("Kookplaat", 32, "VOB", 6.0f, Laying::InBuisInWand);
    kring_apply_profile(p, k);
    EXPECT_EQ(k.name, "Keuken");
    EXPECT_EQ(k.prot.amps, 32u);
    EXPECT_EQ(k.cable.kind, "VOB");
    EXPECT_EQ(k.cable.section, 6.0f);
    EXPECT_EQ(k.cable.length_m, 33.0f);
    EXPECT_EQ(k.phase, Phase::P2);
    EXPECT_EQ(k.points.size(), 1u);

    // An absent description keeps the circuit's name, but a present, empty one replaces it with an
    // empty name.
    Profile empty = p;
    empty.description = "";
    kring_apply_profile(empty, k);
    EXPECT_EQ(k.name, "");
    kring_apply_profile(reserve_profile(), k);
    EXPECT_EQ(k.name, "reserve");
    // The laying method was set until now, so the reserve profile must clear it actively.
    EXPECT_FALSE(k.cable.laying.has_value());
}

TEST(Profiles, BuiltInPresets) {
    const std::vector<Profile> d = default_profiles();
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0].name, "Verlichting");
    EXPECT_EQ(d[2], mixed_profile());
    EXPECT_EQ(d[7], reserve_profile());
    EXPECT_EQ(d[2].fire, "Cca");
    EXPECT_EQ(d[4].prot.amps, 32u);
    EXPECT_EQ(d[6].cable_kind, "EXVB");
    EXPECT_EQ(d[6].laying, Laying::OndergrondsInBuis);
    EXPECT_EQ(d[7].cable_kind, "Geen");
    EXPECT_EQ(d[7].fire, "");
    for (const Profile& p : d) EXPECT_EQ(p.prot.ka, 3.0f);
}

TEST(PhaseBalance, StatusText) {
    // At 230 V each load of 2300 draws 10 A. Three equal circuits fill one phase each, which
    // leaves a difference of 0,0 A.
    Project p = test::project_with({test::group(1, {test::load_kring(2, 2300.0f), test::load_kring(3, 2300.0f),
                                                    test::load_kring(4, 2300.0f)})},
                                   NetKind::N3x400);
    const PhaseDistribution d = distribute_phases(p);
    EXPECT_EQ(phase_balance_status(p, d), "Fasen verdeeld: L1 10,0 A, L2 10,0 A, L3 10,0 A (verschil 0,0 A).");
}

}  // namespace
}  // namespace vd
