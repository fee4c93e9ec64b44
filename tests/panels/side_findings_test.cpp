// Which findings the right-hand panel lists under a selection, and what a
// click on one selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/side_findings.h"
#include "safety/finding_fixture.h"

namespace vd {
namespace {

Point point(std::uint64_t id) {
    Point p;
    p.id = id;
    return p;
}

// The points keep the order they are given in. An id may occur in two circuits, as point 10 does
// in the fixture below.
Kring kring(std::uint64_t id, std::vector<Point> points) {
    Kring k;
    k.id = id;
    k.points = std::move(points);
    return k;
}

// Group 1 holds circuit 2 (points 10, 11) and circuit 3 (points 12 and a
// second point with id 10); point 13 is in no circuit.
Project fixture() {
    Project p;
    Rcd g;
    g.id = 1;
    g.kringen = {kring(2, {point(10), point(11)}), kring(3, {point(12), point(10)})};
    p.rcds = {g};
    p.loose = {point(13)};
    SubBoard b;
    b.id = 5;
    p.boards = {b};
    return p;
}

// The message spells out the target's number and the id, so finding(T::Group, 1) reads "3:1".
// Expected lists can then be short strings, and the target numbers follow the order of the enum.
AreiFinding finding(FindingTarget target, std::uint64_t id, FindingSeverity severity = FindingSeverity::Tip) {
    return testing::make_finding(target, id, severity,
                                 std::to_string(static_cast<int>(target)) + ":" + std::to_string(id));
}

// selection_findings gives pointers to the findings passed in, so that list must outlive them. The
// messages are copied here, which lets the result stand on its own.
std::vector<std::string> listed(const Project& p, const std::vector<AreiFinding>& findings, Selection s) {
    std::vector<std::string> out;
    for (const AreiFinding* f : selection_findings(p, findings, s)) out.push_back(f->message);
    return out;
}

TEST(SideFindings, EachSelectionListsWhatConcernsIt) {
    using T = FindingTarget;
    using K = SelectionKind;
    const Project p = fixture();
    // The order is mixed on purpose for circuit 2: point 11 comes before the circuit itself and
    // point 10 after it. A result grouped by target would fail.
    const std::vector<AreiFinding> findings = {
        finding(T::General, 0), finding(T::Supply, 0),  finding(T::Installation, 0), finding(T::Group, 1),
        finding(T::Group, 9),   finding(T::Point, 11),  finding(T::Kring, 2),        finding(T::Kring, 3),
        finding(T::Point, 10),  finding(T::Point, 12),  finding(T::Point, 13),       finding(T::Board, 5),
    };
    const struct {
        Selection selection;
        std::vector<std::string> shown;
    } cases[] = {
        {{K::None, 0}, {}},
        {{K::Supply, 0}, {"1:0"}},
        {{K::MainBoard, 0}, {"2:0"}},
        {{K::Rcd, 1}, {"3:1"}},
        // Its own findings and its points', in the order of the check.
        {{K::Kring, 2}, {"5:11", "4:2", "5:10"}},
        // Point id 10 is also in circuit 3, but circuit 2 holds it first.
        {{K::Kring, 3}, {"4:3", "5:12"}},
        {{K::Point, 10}, {"5:10"}},
        {{K::Point, 13}, {"5:13"}},
        {{K::SubBoard, 5}, {"6:5"}},
        // Ids that no record has.
        {{K::Kring, 99}, {}},
        {{K::SubBoard, 6}, {}},
    };
    // A group lists only its own finding, not those of its circuits or their points. The general
    // finding and the one for group 9, which does not exist, turn up under none of these
    // selections.
    for (const auto& c : cases) {
        EXPECT_EQ(listed(p, findings, c.selection), c.shown)
            << static_cast<int>(c.selection.kind) << ":" << c.selection.id;
    }
}

TEST(SideFindings, AFindingSelectsItsElement) {
    using T = FindingTarget;
    using K = SelectionKind;
    // A general finding belongs to no element, so there is nothing to select.
    EXPECT_EQ(finding_selection(finding(T::General, 0)), std::nullopt);
    EXPECT_EQ(finding_selection(finding(T::Supply, 0)), (Selection{K::Supply, 0}));
    EXPECT_EQ(finding_selection(finding(T::Installation, 0)), (Selection{K::MainBoard, 0}));
    // Only the finding is passed, not a project, so the id is carried over without checking that
    // such a record exists.
    EXPECT_EQ(finding_selection(finding(T::Group, 4)), (Selection{K::Rcd, 4}));
    EXPECT_EQ(finding_selection(finding(T::Kring, 7)), (Selection{K::Kring, 7}));
    EXPECT_EQ(finding_selection(finding(T::Point, 8)), (Selection{K::Point, 8}));
    EXPECT_EQ(finding_selection(finding(T::Board, 5)), (Selection{K::SubBoard, 5}));
    // A stray byte names no element.
    EXPECT_EQ(finding_selection(finding(static_cast<T>(7), 1)), std::nullopt);
}

TEST(SideFindings, TheWorstSeverityTintsTheBox) {
    const AreiFinding tip = finding(FindingTarget::Supply, 0, FindingSeverity::Tip);
    const AreiFinding check = finding(FindingTarget::Supply, 0, FindingSeverity::Nakijken);
    const AreiFinding wrong = finding(FindingTarget::Supply, 0, FindingSeverity::NietConform);
    EXPECT_EQ(worst_severity(std::vector<const AreiFinding*>{&tip}), FindingSeverity::Tip);
    EXPECT_EQ(worst_severity(std::vector<const AreiFinding*>{&tip, &check}), FindingSeverity::Nakijken);
    // The worst one is in the middle here, so taking the first or the last entry would give a
    // wrong answer.
    EXPECT_EQ(worst_severity(std::vector<const AreiFinding*>{&check, &wrong, &tip}), FindingSeverity::NietConform);
}

}  // namespace
}  // namespace vd
