/*
 * Checks how circuits get letters, how points get codes from those letters, and how both end up in
 * the texts for circuits, feeds and control links. Letters come from a counter that runs through
 * the groups in order, so a code depends on position: changing an earlier circuit can shift the
 * later ones. The tests build small projects from fixtures with hand-picked ids, and look up the
 * results by id. Ids are therefore kept apart within a project, since drives, domo, feeds and
 * parent all refer to other objects through them.
 */
#include "model/letters.h"

#include <gtest/gtest.h>

#include "model/designations.h"
#include "model/model_fixtures.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::point;

// Keeps breaker heads and empty letters in the list, so an index here matches the row index in
// letter_rows.
std::vector<std::string> letters_of(const std::vector<Rcd>& groups) {
    std::vector<std::string> out;
    for (const LetterRow& r : letter_rows(groups)) out.push_back(r.letter);
    return out;
}

TEST(LetterRows, CircuitsInGroupOrder) {
    // The counter does not restart at a new group: the first circuit of group 4 gets C.
    const std::vector<Rcd> groups = {group(1, {kring(2), kring(3)}), group(4, {kring(5)})};
    EXPECT_EQ(letters_of(groups), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(LetterRows, RemBreakerHeadTakesALetter) {
    Rcd rem = group(1, {kring(2), kring(3)}, 0);
    // The breaker at the head of the group is lettered before its circuits, so the circuits start
    // at B.
    rem.breaker = true;
    const std::vector<Rcd> groups = {rem};
    const auto rows = letter_rows(groups);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].is_head());
    EXPECT_EQ(letters_of(groups), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(kring_letter(groups, 3), "C");
    // An unknown circuit id gives an empty string.
    EXPECT_EQ(kring_letter(groups, 99), "");
}

TEST(LetterRows, OwnLetterConsumesACounterValue) {
    std::vector<Rcd> groups = {group(1, {kring(2), kring(3), kring(4)})};
    // An own letter is trimmed, put in capitals and cut to four characters, giving BAD1. The
    // circuit still uses up B, so the next one is C.
    groups[0].kringen[1].letter = "  bad1x ";
    EXPECT_EQ(letters_of(groups), (std::vector<std::string>{"A", "BAD1", "C"}));
}

TEST(LetterRows, UnprotectedCircuitWithoutLetter) {
    std::vector<Rcd> groups = {group(1, {kring(2), kring(3), kring(4)})};
    // Unlike an own letter, a circuit without protection takes no value from the counter: the
    // third circuit becomes B, not C.
    groups[0].kringen[1].prot.kind = ProtectionKind::Geen;
    EXPECT_EQ(letters_of(groups), (std::vector<std::string>{"A", "", "B"}));
    const auto rows = kring_letter_rows(groups);
    // Three circuits give four rows here; the last one is the unprotected circuit again, now with
    // an en dash as its letter.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].letter, "\u2013");
    EXPECT_EQ(rows[3].kring->id, 3u);
}

// The letters count like spreadsheet columns: 26 single letters, then 26 x 26 = 676 pairs,
// together 702. Circuit 27 is the first pair and circuit 703 the first triple.
TEST(LetterRows, ManyCircuits) {
    std::vector<Kring> ks;
    for (std::uint64_t i = 0; i < 703; ++i) ks.push_back(kring(i + 1));
    // The group id lies above the circuit ids 1 to 703, so the two cannot be confused.
    const std::vector<Rcd> groups = {group(9999, ks)};
    EXPECT_EQ(kring_letter(groups, 27), "AA");
    EXPECT_EQ(kring_letter(groups, 703), "AAA");
}

TEST(FreeKringLetter, UniqueAutomaticLetterStaysEmpty) {
    std::vector<Rcd> groups = {group(1, {kring(2), kring(3)})};
    // The automatic B clashes with nothing, so nothing is stored and the circuit keeps following
    // the counter.
    free_kring_letter(groups, 3);
    EXPECT_EQ(groups[0].kringen[1].letter, "");
}

TEST(FreeKringLetter, ClashingOwnLetterGetsFirstFreeLetter) {
    std::vector<Rcd> groups = {group(1, {kring(2), kring(3), kring(4)})};
    groups[0].kringen[2].letter = "a";  // reads A, as the first circuit
    free_kring_letter(groups, 4);
    // Used by the others: A and B.
    EXPECT_EQ(groups[0].kringen[2].letter, "C");
}

TEST(FreeKringLetter, UnprotectedCircuitGetsALetter) {
    std::vector<Rcd> groups = {group(1, {kring(2)})};
    groups[0].kringen[0].prot.kind = ProtectionKind::Geen;
    // This circuit has no automatic letter to fall back on, so the first free one is written into
    // its own field.
    free_kring_letter(groups, 2);
    EXPECT_EQ(groups[0].kringen[0].letter, "A");
}

TEST(Designations, SwitchGroupsShareNumbers) {
    Point s1 = point(10, PointKind::Schakelaar);
    s1.drives = {20, 21, 22};
    Point s2 = point(11, PointKind::Wissel);
    // Lamp 22 is driven by both switches. It ends up with the number of the later one, A2, while
    // 20 and 21 stay with the first switch.
    s2.drives = {22};
    Project p = test::project_with({group(1, {kring(2, {s1, s2, point(20, PointKind::Lichtpunt),
                                                         point(21, PointKind::Lichtpunt),
                                                         point(22, PointKind::Lichtpunt),
                                                         point(23, PointKind::Contactdoos)})})});
    const PointCodes codes = point_codes(p);
    EXPECT_EQ(codes.at(10), "A1");
    EXPECT_EQ(codes.at(20), "A1");
    EXPECT_EQ(codes.at(21), "A1");
    EXPECT_EQ(codes.at(11), "A2");
    EXPECT_EQ(codes.at(22), "A2");
    // The socket belongs to no switch group and takes the next number after the groups.
    EXPECT_EQ(codes.at(23), "A3");
}

TEST(Designations, ControlLinksRespectCircuitsAndModules) {
    Point classic = point(10, PointKind::Schakelaar);
    // Only one of the four entries yields a link: the repeated 20 counts once, 30 lies in another
    // circuit and 31 is not switchable.
    classic.drives = {30, 20, 20, 31};  // 30 in another circuit, 31 a socket
    Point bad_module = point(11, PointKind::Drukknop);
    // A domo id that points to something other than a module voids the links of this button, even
    // to lamp 20 in its own circuit.
    bad_module.domo = 20;  // a lamp, not a module
    bad_module.drives = {20};
    Point via = point(12, PointKind::Drukknop);
    // Through a real module the button may reach lamp 30 in the other circuit.
    via.domo = 40;
    via.drives = {30};
    Project p = test::project_with({group(1, {kring(2, {classic, bad_module, via, point(20, PointKind::Lichtpunt),
                                                         point(31, PointKind::Contactdoos)}),
                                              kring(3, {point(30, PointKind::Lichtpunt), point(40, PointKind::Domotica)})})});
    const auto links = control_links(p.rcds);
    ASSERT_EQ(links.size(), 2u);
    // The first two fields tell whether the link runs through a module and which one, with 0 for a
    // direct link; then come the control and the target.
    EXPECT_EQ(links[0], (ControlLink{false, 0, 10, 20}));
    EXPECT_EQ(links[1], (ControlLink{true, 40, 12, 30}));
}

TEST(Designations, OwnNumberAndUnprotectedCircuit) {
    Point own = point(5, PointKind::Contactdoos);
    own.number = " K7 ";
    Kring direct = kring(3, {point(6, PointKind::Toestel, 100), point(7, PointKind::Toestel, 100)});
    direct.prot.kind = ProtectionKind::Geen;
    Project p = test::project_with({group(1, {kring(2, {own}), direct})});
    const auto list = point_code_list(p);
    ASSERT_EQ(list.size(), 5u);  // the unprotected circuit is listed twice
    // An own number is trimmed and stands alone, without the circuit letter in front. Points on
    // the unprotected circuit have no letter to show, so their codes are bare numbers.
    EXPECT_EQ(list[0].code, "K7");
    EXPECT_EQ(list[1].code, "1");
    EXPECT_EQ(list[2].code, "2");
    // The second listing of the unprotected circuit starts here and repeats the same numbers: 1 +
    // 2 + 2 entries in all.
    EXPECT_EQ(list[3].code, "1");
}

TEST(Designations, ChoicesAndRoomOrder) {
    Project p = test::project_with({group(1, {kring(2, {point(5, PointKind::Lichtpunt, 0, "Keuken"),
                                                         point(6, PointKind::Lichtpunt, 0, "Bad")})})});
    p.loose.push_back(point(7, PointKind::Lichtpunt, 0, "Keuken"));
    const std::vector<PointChoice> choices = {{5, "a"}, {6, "b"}, {7, "c"}};
    EXPECT_EQ(choices_in_kring(choices, p, 2u).size(), 2u);
    // No circuit id selects the points that lie in no circuit, here the loose point 7.
    EXPECT_EQ(choices_in_kring(choices, p, std::nullopt), (std::vector<PointChoice>{{7, "c"}}));
    // True only if the first point is in the given room and the second is not. An empty room name
    // or an unknown id gives no preference.
    EXPECT_TRUE(room_first("Bad", p, 6, 5));
    EXPECT_FALSE(room_first("Bad", p, 5, 6));
    EXPECT_FALSE(room_first("", p, 6, 5));
    EXPECT_FALSE(room_first("Bad", p, 99, 5));

    Project empty;
    EXPECT_TRUE(choices_in_kring(choices, empty, 2u).empty());
    // In an empty project none of the ids belongs to a circuit, so all three choices are kept.
    EXPECT_EQ(choices_in_kring(choices, empty, std::nullopt).size(), 3u);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(DisplayNames, LettersAndDirectConnections) {
    Kring direct = test::kring(3);
    direct.prot.kind = ProtectionKind::Geen;
    direct.feeds = 50;
    Kring named = test::kring(4);
    named.prot.kind = ProtectionKind::Geen;
    named.name = "  Warmtepomp ";
    Kring bare = test::kring(5);
    bare.prot.kind = ProtectionKind::Geen;
    Project p = test::project_with({test::group(1, {test::kring(2), direct, named, bare})});
    p.boards.push_back(SubBoard{50, "Garage", ""});
    EXPECT_EQ(kring_display_name(p, 2), "kring A");
    EXPECT_EQ(kring_display_name(p, 3), "rechtstreekse verbinding naar Garage");
    EXPECT_EQ(kring_display_name(p, 4), "rechtstreekse verbinding (Warmtepomp)");
    EXPECT_EQ(kring_display_name(p, 5), "rechtstreekse verbinding");
    // An unknown circuit id reads the same as an unprotected circuit without a name or a fed
    // board.
    EXPECT_EQ(kring_display_name(p, 99), "rechtstreekse verbinding");
    EXPECT_EQ(feeds_label(p, p.rcds[0].kringen[1]), " (voedt Garage)");
    // No board has id 51, so the name becomes a question mark instead of an empty space.
    p.rcds[0].kringen[1].feeds = 51;
    EXPECT_EQ(kring_display_name(p, 3), "rechtstreekse verbinding naar ?");
}

TEST(DisplayNames, FeedPath) {
    Kring feeder = test::kring(2);
    feeder.feeds = 50;
    Rcd meter = test::group(5, {}, 0, 50);
    meter.meter = true;
    // The meter has no residual current of its own, so its feed path shows that of its parent,
    // group 6: 30 mA AC.
    meter.parent = 6;
    Rcd head = test::group(6, {}, 30, 50);
    head.rtype = RcdType::Ac;
    Project p = test::project_with({test::group(1, {feeder}, 300), test::group(3, {}, 0), test::group(4, {}, 0, 50),
                                    meter, head});
    EXPECT_EQ(feed_path_label(p, p.rcds[0]), "300 mA A");
    EXPECT_EQ(feed_path_label(p, p.rcds[1]), "300 mA (hoofd)");
    // Group 4 sits on board 50 without a residual current device or parent, so the label names the
    // circuit that feeds the board.
    EXPECT_EQ(feed_path_label(p, p.rcds[2]), "via kring A");
    EXPECT_EQ(feed_path_label(p, p.rcds[3]), "30 mA AC");
    // Removing the feeder leaves board 50 without a circuit that feeds it, and the label falls
    // back to the general text.
    p.rcds[0].kringen.clear();
    EXPECT_EQ(feed_path_label(p, p.rcds[2]), "via voeding");
}

TEST(PointLabels, LabelsAndLinkTexts) {
    Point sw = test::point(10, PointKind::Schakelaar, 0, "Hal");
    sw.drives = {11};
    Point button = test::point(12, PointKind::Drukknop);
    button.domo = 13;
    button.drives = {11};
    Project p = test::project_with({test::group(1, {test::kring(2, {sw, test::point(11, PointKind::Lichtpunt, 0, " Hal "),
                                                                     button, test::point(13, PointKind::Domotica)})})});
    p.loose.push_back(test::point(14, PointKind::Lichtpunt));
    EXPECT_EQ(point_label(p, 11), "A1 Lichtpunt (Hal)");
    // A loose point is not found among the circuits and gets the text for a removed point.
    EXPECT_EQ(point_label(p, 14), "(verwijderd punt)");
    const auto links = control_links(p.rcds);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(control_link_label(p, links[0]), "A1 Schakelaar eenpolig (Hal)  \u2192  A1 Lichtpunt (Hal)   (klassiek)");
    // The filter keeps the links through module 13, so the direct link from the switch drops out
    // and one text remains.
    const auto via = control_link_texts(p, links, [](const ControlLink& l) { return links_via_module(13, l); });
    ASSERT_EQ(via.size(), 1u);
    EXPECT_EQ(via[0], "A1 Drukknop  \u2192  A1 Lichtpunt (Hal)   (via A4 Domoticamodule)");
    // The module steers a point of its own circuit, so it takes no number
    // of its own and is listed by its place in the circuit.
    const auto modules = point_choices(p, is_domotica_kind);
    EXPECT_EQ(modules, (std::vector<PointChoice>{{13, "A4 Domoticamodule"}}));
    // Lamp 11 is the only choice: loose lamp 14 is switchable too, but is not offered because it
    // is in no circuit.
    EXPECT_EQ(point_choices(p, is_switchable_kind).size(), 1u);
}

}  // namespace
}  // namespace vd
