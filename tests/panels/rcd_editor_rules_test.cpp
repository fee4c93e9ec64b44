/*
 * Checks how a group's kind, poles, parent, letter and board follow from the project around it.
 * Most tests build a small project, change its records in place and call a rule directly. Others
 * go through editor_choices and pick_editor_row, which address a row by its key and take or give
 * values as text. Nothing is cached between calls in these tests: a changed net, parent or
 * sensitivity must show in the next answer.
 */
#include <gtest/gtest.h>

#include "model/edits.h"
#include "model/model_fixtures.h"
#include "panels/editor_pick.h"
#include "panels/rcd_editor_rules.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::project_with;

// A group with zero sensitivity and the breaker flag set, the same state that apply_rcd_kind
// leaves for RemAutomaat.
Rcd rem(std::uint64_t id, std::uint32_t amps = 40) {
    Rcd g = group(id, {}, 0);
    g.name = "REM";
    g.breaker = true;
    g.amps = amps;
    return g;
}

// Returns a reference into p.rcds, so it holds only until that vector is resized. A missing id
// throws and fails the test instead of handing back a dummy record.
Rcd& rcd_of(Project& p, std::uint64_t id) {
    for (Rcd& g : p.rcds) {
        if (g.id == id) return g;
    }
    throw std::runtime_error("no group");
}

TEST(RcdEditorRules, KindChangesTouchOnlyTheirFields) {
    struct Case {
        std::uint32_t ma, amps;
        bool breaker, meter;
        RcdKind to;
        std::uint32_t want_ma, want_amps;
        bool want_breaker, want_meter;
    };
    const Case cases[] = {
        {30, 40, false, false, RcdKind::RemAutomaat, 0, 40, true, false},
        {30, 100, false, false, RcdKind::RemAutomaat, 0, 40, true, false},
        {30, 63, false, false, RcdKind::RemAutomaat, 0, 63, true, false},
        {0, 20, true, false, RcdKind::Differentieel, 30, 40, false, false},
        {0, 20, true, false, RcdKind::KwhTeller, 0, 20, false, true},
        {300, 63, false, false, RcdKind::Differentieel, 300, 63, false, false},
    };
    // A rating stays when the new kind accepts it and otherwise becomes 40: 63 survives the change
    // to RemAutomaat but 100 does not, and 20 is raised for Differentieel but kept for KwhTeller.
    // The last case picks the kind the group already has, so its 300 must not fall back to 30.
    for (const Case& c : cases) {
        Rcd g = group(1, {kring(2)}, c.ma);
        g.amps = c.amps;
        g.breaker = c.breaker;
        g.meter = c.meter;
        // These fields are filled with recognisable values before the change, so that a kind
        // change which resets the whole record would be caught.
        g.poles = 2;
        g.letter = "X";
        g.parent = 9;
        apply_rcd_kind(g, c.to);
        EXPECT_EQ(g.ma, c.want_ma);
        EXPECT_EQ(g.amps, c.want_amps);
        EXPECT_EQ(g.breaker, c.want_breaker);
        EXPECT_EQ(g.meter, c.want_meter);
        EXPECT_EQ(g.poles, 2);
        EXPECT_EQ(g.letter, "X");
        EXPECT_EQ(g.parent, std::optional<std::uint64_t>(9));
        EXPECT_EQ(g.kringen.size(), 1u);
    }
}

TEST(RcdEditorRules, PolesOnEachNet) {
    Project p = project_with({group(1), rem(2)}, NetKind::N2x230);
    EXPECT_EQ(rcd_editor_pole_choices(p, p.rcds[0]), std::vector<std::uint8_t>{2});
    p.supply.net = NetKind::N3x400;
    EXPECT_EQ(rcd_editor_pole_choices(p, p.rcds[0]), (std::vector<std::uint8_t>{2, 4}));
    // The full count depends on the kind of group as well as the net. On N3x230 a breaker group
    // has 3, while the next test shows 4 for a group with a sensitivity.
    EXPECT_EQ(rcd_full_poles(p.supply.net, p.rcds[1]), 4);
    p.supply.net = NetKind::N3x230;
    EXPECT_EQ(rcd_editor_pole_choices(p, p.rcds[1]), (std::vector<std::uint8_t>{2, 3}));
    EXPECT_EQ(rcd_full_poles(p.supply.net, p.rcds[1]), 3);
    apply_rcd_poles(p, p.rcds[0], 4);
    // Choosing the full count stores 0, not 4. Only a smaller count such as 2 is stored as a
    // number.
    EXPECT_EQ(p.rcds[0].poles, 0);
    apply_rcd_poles(p, p.rcds[0], 2);
    EXPECT_EQ(p.rcds[0].poles, 2);
}

TEST(RcdEditorRules, StoredThreePolesOnThreeByTwoThirtyShowFourAndWarn) {
    Project p = project_with({group(1)}, NetKind::N3x230);
    p.rcds[0].name = "Diff keuken";
    p.rcds[0].poles = 3;
    // The stored 3 stays in the record; the effective count is derived from it and the net. The
    // warning therefore can name both numbers, while the row shows only the effective one.
    EXPECT_EQ(rcd_effective_poles(p, p.rcds[0]), 4);
    const auto warning = rcd_pole_warning(p, p.rcds[0]);
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning, "Diff keuken heeft 3 polen; hier zijn 4 polen nodig.");
    const auto choices = editor_choices(p, {SelectionKind::Rcd, 1}, "rcd_poles");
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->current, "4");
    // Zero stands for the full count, so it can never disagree with the net.
    p.rcds[0].poles = 0;
    EXPECT_FALSE(rcd_pole_warning(p, p.rcds[0]));
}

TEST(RcdEditorRules, GroupBehindASinglePhaseHeadHasTwoPolesOnly) {
    Rcd head = rem(1);
    // Two poles on a four-pole net make this head single-phase, and that limits the group behind
    // it, although the net alone would allow 2 or 4.
    head.poles = 2;
    head.kringen = {kring(10)};
    Rcd below = group(2);
    below.parent = 1;
    Project p = project_with({head, below}, NetKind::N3x400);
    EXPECT_EQ(rcd_editor_pole_choices(p, p.rcds[1]), std::vector<std::uint8_t>{2});
    EXPECT_EQ(rcd_effective_poles(p, p.rcds[1]), 2);
    // With one possible count there is nothing to choose, so the row is not offered.
    EXPECT_FALSE(editor_choices(p, {SelectionKind::Rcd, 2}, "rcd_poles"));
}

TEST(RcdEditorRules, ParentChoicesLeaveOutSelfGroupsBelowAndOtherBoards) {
    Rcd a = group(1);           // the edited group
    Rcd b = group(2);           // behind a
    b.parent = 1;
    Rcd c = rem(3);             // behind b, so below a too
    c.parent = 2;
    Rcd d = group(4);           // a free head on the same board
    Rcd e = group(5, {}, 30, 77);  // on another board
    Rcd f = group(6, {}, 0);    // a plain group: no head
    Project p = project_with({a, b, c, d, e, f});
    p.boards = {{77, "Garage", ""}};
    const auto choices = rcd_parent_choices(p, p.rcds[0]);
    // Only the entry without a parent and group 4 remain. Group 3 has a breaker and could be a
    // head, but it hangs below the edited group through group 2, so choosing it would close a
    // loop.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_FALSE(choices[0].id);
    EXPECT_EQ(choices[0].label, "hoofddifferentieel (rechtstreeks)");
    EXPECT_EQ(choices[1].id, std::optional<std::uint64_t>(4));
    // On a sub-board the first entry is that board's supply.
    EXPECT_EQ(rcd_parent_choices(p, p.rcds[4])[0].label, "voeding van het bord (rechtstreeks)");
}

TEST(RcdEditorRules, AParentLoopDoesNotHang) {
    Rcd a = group(1);
    a.parent = 2;
    Rcd b = group(2);
    b.parent = 1;
    Project p = project_with({a, b, group(3)});
    // Groups 1 and 2 point at each other. Walking up from either never reaches a group without a
    // parent, so the walk needs its own stop. Both are still offered to group 3, next to the entry
    // without a parent.
    EXPECT_EQ(rcd_parent_choices(p, p.rcds[2]).size(), 3u);
    EXPECT_EQ(rcd_effective_poles(p, p.rcds[0]), 2);
}

TEST(RcdEditorRules, GeenRechtstreeksDetachesAtTheRepair) {
    Project p = project_with({group(1), group(2)});
    p.rcds[1].parent = 1;
    const Selection sel{SelectionKind::Rcd, 2};
    // The value arrives as text and "0" is a valid choice. It clears the sensitivity but not the
    // kind, which stays Differentieel because neither the breaker nor the meter flag is set.
    ASSERT_EQ(pick_editor_row(p, sel, "rcd_ma", "0"), PickOutcome::Taken);
    EXPECT_EQ(rcd_of(p, 2).ma, 0u);
    EXPECT_EQ(rcd_kind(rcd_of(p, 2)), RcdKind::Differentieel);
    // The poles and parent rows are gone with the sensitivity.
    EXPECT_EQ(pick_editor_row(p, sel, "rcd_poles", "2"), PickOutcome::NotOffered);
    EXPECT_EQ(pick_editor_row(p, sel, "rcd_parent", "none"), PickOutcome::NotOffered);
    // The parent link is checked after this call, since losing the parent row is not by itself
    // what detaches the group.
    repair_project_links(p);
    EXPECT_FALSE(rcd_of(p, 2).parent);
}

TEST(RcdEditorRules, AutomaticLetterFromTheHeadRowsPosition) {
    EXPECT_EQ(letters_of_position(0), "A");
    EXPECT_EQ(letters_of_position(25), "Z");
    // There is no letter for zero, so the count carries differently from ordinary base 26: 26
    // single letters fill positions 0 to 25, and 676 pairs fill 26 to 701.
    EXPECT_EQ(letters_of_position(26), "AA");
    EXPECT_EQ(letters_of_position(27), "AB");
    EXPECT_EQ(letters_of_position(701), "ZZ");
    EXPECT_EQ(letters_of_position(702), "AAA");

    Project p = project_with({group(1, {kring(10), kring(11)}), rem(2)});
    p.rcds[1].kringen = {kring(12)};
    // The two circuits of group 1 take positions 0 and 1, so the breaker group's own row is at
    // position 2, which is C.
    EXPECT_EQ(auto_group_letter(p, p.rcds[1]), "C");
    EXPECT_EQ(rcd_displayed_letter(p, p.rcds[1]), "C");
    EXPECT_EQ(auto_group_letter(p, p.rcds[0]), "");  // no head row
    // Typed letters are trimmed and upper-cased before they are stored, and a stored letter then
    // wins over the automatic C.
    ASSERT_EQ(pick_editor_row(p, {SelectionKind::Rcd, 2}, "letter", "  xy  "), PickOutcome::Taken);
    EXPECT_EQ(p.rcds[1].letter, "XY");
    EXPECT_EQ(rcd_displayed_letter(p, p.rcds[1]), "XY");
}

TEST(RcdEditorRules, SummaryCountsOnlyTheOwnCircuits) {
    const RcdSummary empty = rcd_summary(group(1));
    EXPECT_EQ(empty.circuits, 0u);
    EXPECT_EQ(empty.amps, 0u);
    const RcdSummary two = rcd_summary(group(1, {kring(2, {}, 16), kring(3, {}, 20)}));
    // The amps are the plain sum of the circuits' ratings, 16 + 20 = 36, not the group's own
    // rating.
    EXPECT_EQ(two.circuits, 2u);
    EXPECT_EQ(two.amps, 36u);
}

TEST(RcdEditorRules, BoardRowOnlyWithSubBoards) {
    Project p = project_with({group(1)});
    EXPECT_FALSE(editor_choices(p, {SelectionKind::Rcd, 1}, "rcd_board"));
    p.boards = {{5, "Garage", ""}};
    const auto c = editor_choices(p, {SelectionKind::Rcd, 1}, "rcd_board");
    ASSERT_TRUE(c);
    // The main board has no record in p.boards, so its value is "0"; a sub-board uses its id.
    EXPECT_EQ(c->values, (std::vector<std::string>{"0", "5"}));
    EXPECT_EQ(c->labels, (std::vector<std::string>{"Hoofdbord", "Garage"}));
}

}  // namespace
}  // namespace vd
