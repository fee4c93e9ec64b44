/*
 * Checks the letters that label circuits and the tables that say which conductors and group
 * settings belong to a net. A circuit's own letter goes before the automatic one, and a running
 * counter owned by the caller links the letters of successive circuits. Conductors are given as
 * indices into the label list of the net, so the order in each list matters as well as its
 * content.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kringen/conductors.h"
#include "kringen/letters.h"
#include "model/model_fixtures.h"

namespace vd {
namespace {

TEST(KringLetters, AutomaticSequence) {
    // The sequence has no zero digit: after the 26 single letters come 676 pairs, so ZZ is 26 +
    // 676 - 1 = 701 and AAA is 702. A letter of blanks alone counts as not set.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"},
    };
    for (const auto& [index, letter] : cases) {
        EXPECT_EQ(kring_letters("", index), letter) << index;
        EXPECT_EQ(kring_letters("  \t", index), letter) << index;
    }
    EXPECT_EQ(kring_auto_letter(UINT64_MAX).size(), 14u);
}

TEST(KringLetters, OwnLetterTrimmedCutAndUpperCased) {
    EXPECT_EQ(kring_letters(" b2 ", 7), "B2");
    // The cut to four comes before the change to upper case and counts characters, not bytes. That
    // is why the sharp s below can give five letters and the accented word of five bytes is kept
    // whole.
    EXPECT_EQ(kring_letters("keuken", 0), "KEUK");
    EXPECT_EQ(kring_letters("ma\xC3\x9F" "eX", 0), "MASSE");  // four characters; the sharp s becomes SS
    EXPECT_EQ(kring_letters("\xC3\xA9t\xC3\xA9", 0), "\xC3\x89T\xC3\x89");
}

TEST(KringLetters, RunningCounter) {
    std::vector<Kring> ks = {test::kring(1), test::kring(2), test::kring(3)};
    ks[1].letter = "x";
    std::uint64_t counter = 0;
    EXPECT_EQ(kring_letters_next(ks[0], counter), "A");
    EXPECT_EQ(kring_letters_next(ks[1], counter), "X");
    // An own letter still uses up a place in the sequence, so the third circuit gets C and not B.
    EXPECT_EQ(kring_letters_next(ks[2], counter), "C");
    EXPECT_EQ(counter, 3u);

    Kring direct = test::kring(4);
    // A circuit without protection and without an own letter gets no label and leaves the counter
    // alone. Once it has a letter it takes a place like the others.
    direct.prot.kind = ProtectionKind::Geen;
    EXPECT_EQ(kring_letters_next(direct, counter), "");
    EXPECT_EQ(counter, 3u);
    direct.letter = "r";
    EXPECT_EQ(kring_letters_next(direct, counter), "R");
    EXPECT_EQ(counter, 4u);
}

TEST(Conductors, PerPhaseAndNet) {
    auto list = [](Phase p, NetKind n) {
        const Conductors c = kring_conductors(p, n);
        return std::vector<std::uint8_t>(c.begin(), c.end());
    };
    using V = std::vector<std::uint8_t>;
    EXPECT_EQ(list(Phase::Drie, NetKind::N2x230), (V{0, 1}));
    EXPECT_EQ(list(Phase::P3, NetKind::N2x230), (V{0, 1}));
    EXPECT_EQ(list(Phase::P2, NetKind::N3x230), (V{1, 2}));
    EXPECT_EQ(list(Phase::P3, NetKind::N3x230), (V{2, 0}));
    EXPECT_EQ(list(Phase::Drie, NetKind::N3x230), (V{0, 1, 2}));
    EXPECT_EQ(list(Phase::P2, NetKind::N3x400), (V{1, 3}));
    EXPECT_EQ(list(Phase::Drie, NetKind::N3x400), (V{0, 1, 2, 3}));
    EXPECT_EQ(net_conductor_labels(NetKind::N2x230)[1], "N");
    EXPECT_EQ(net_conductor_labels(NetKind::N3x400).size(), 4u);
}

TEST(Conductors, PoleAndTypeChoices) {
    using V = std::vector<std::uint8_t>;
    auto poles = [](NetKind n, bool b) { auto s = rcd_pole_choices(n, b); return V(s.begin(), s.end()); };
    EXPECT_EQ(poles(NetKind::N2x230, true), (V{2}));
    // The flag matters on the 3x230 net, where it decides between 3 and 4 poles.
    EXPECT_EQ(poles(NetKind::N3x230, true), (V{2, 3}));
    EXPECT_EQ(poles(NetKind::N3x230, false), (V{2, 4}));
    EXPECT_EQ(poles(NetKind::N3x400, true), (V{2, 4}));

    using T = std::vector<RcdType>;
    auto types = [](RcdType t) { auto s = rcd_type_choices(t); return T(s.begin(), s.end()); };
    EXPECT_EQ(types(RcdType::B), (T{RcdType::A, RcdType::B, RcdType::F, RcdType::S}));
    // Ac is offered, at the end, when it is the current type; for type B the list leaves it out.
    EXPECT_EQ(types(RcdType::Ac), (T{RcdType::A, RcdType::B, RcdType::F, RcdType::S, RcdType::Ac}));
}

}  // namespace
}  // namespace vd
