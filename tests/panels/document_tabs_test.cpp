// The document tabs: which a project shows, their marks, the count on the
// compliance tab, the long or short names and the Listrik tab's text.
#include <gtest/gtest.h>

#include "lang/language_files.h"
#include "model/defaults.h"
#include "panels/document_tabs.h"

namespace vd {
namespace {

// A general finding points at no record and so gets id 0. The other targets share the fixed id 7;
// the tests vary only severity and kind of target.
AreiFinding finding(FindingSeverity severity, FindingTarget target = FindingTarget::Kring) {
    AreiFinding f;
    f.severity = severity;
    f.target = target;
    f.target_id = target == FindingTarget::General ? 0 : 7;
    return f;
}

// A project with one group holding one circuit with one point.
Project with_circuit() {
    Project p = new_project();
    Rcd group;
    group.id = 1;
    group.kringen.push_back(new_kring(p, "Keuken"));
    Point point;
    point.id = 50;
    group.kringen.back().points.push_back(point);
    p.rcds.push_back(group);
    return p;
}

// Reduces the tabs to their codes, so that one comparison checks both which tabs are there and in
// what order.
std::vector<CentreTab> codes(const Project& p) {
    std::vector<CentreTab> out;
    for (const DocumentTab& t : document_tabs(p)) out.push_back(t.code);
    return out;
}

TEST(DocumentTabs, FollowTheSupplyAndTheBuilding) {
    Project p = new_project();
    // The expected lists start from these two defaults; asserting them makes a changed default
    // fail here and not in a puzzling list below.
    ASSERT_TRUE(p.info.household);
    ASSERT_EQ(p.supply.net, NetKind::N2x230);
    using C = CentreTab;
    EXPECT_EQ(codes(p), (std::vector<C>{C::Customer, C::Plan, C::SingleLine, C::FuseList, C::Material, C::Compliance}));
    const std::vector<DocumentTab> tabs = document_tabs(p);
    EXPECT_EQ(tabs[0].long_label, "Klant & gebouw");
    EXPECT_EQ(tabs[0].short_label, "Klant");
    EXPECT_EQ(tabs[5].long_label, "AREI-controle");
    EXPECT_EQ(tabs[5].short_label, "AREI");

    p.supply.net = NetKind::N3x400;  // the multi-wire diagram right after the single-line one
    EXPECT_EQ(codes(p), (std::vector<C>{C::Customer, C::Plan, C::SingleLine, C::MultiWire, C::FuseList, C::Material,
                                        C::Compliance}));
    p.info.household = false;
    EXPECT_EQ(codes(p), (std::vector<C>{C::Customer, C::Plan, C::SingleLine, C::MultiWire, C::Risk, C::Evacuation,
                                        C::FuseList, C::Material, C::Compliance}));
    // The other three-phase net brings the multi-wire tab as well: 6 + 1 + 2 = 9. Turning
    // household back on drops risk and evacuation, which leaves 7.
    p.supply.net = NetKind::N3x230;
    EXPECT_EQ(codes(p).size(), 9u);
    p.info.household = true;
    EXPECT_EQ(codes(p).size(), 7u);
}

TEST(DocumentTabs, CustomerNeedsANameOtherThanTheDefaultAndAStreet) {
    Project p = new_project();
    ASSERT_EQ(p.info.name, "Nieuwe installatie");
    // Captures p by reference, so every call judges the latest edits. The result is 0 for not done
    // and 1 for done; 2, used further down, means that the tab has no such state.
    const auto done = [&] { return document_has_content(p, CentreTab::Customer, {}); };
    EXPECT_EQ(done(), 0);
    p.info.street = "Kerkstraat 1";
    EXPECT_EQ(done(), 0);  // the street alone is not enough
    p.info.name = "   ";
    EXPECT_EQ(done(), 0);  // blanks only
    p.info.name = "Nieuwe installatie ";
    EXPECT_EQ(done(), 1);  // differs by a trailing blank
    p.info.name = "Janssens";
    EXPECT_EQ(done(), 1);
    p.info.street = " \t";
    EXPECT_EQ(done(), 0);
}

TEST(DocumentTabs, TheDefaultNameIsThatOfTheCurrentLanguage) {
    Project p = new_project();
    p.info.street = "Rue Haute 5";
    // The language is shared by the whole program, so it must be set back at the end or later
    // tests would read French labels. The checks in between are EXPECTs, so a failing one does not
    // skip that last step.
    ASSERT_TRUE(set_language("fr"));
    EXPECT_EQ(document_has_content(p, CentreTab::Customer, {}), 1);  // the Dutch default counts as a name
    // A project keeps its name as plain text when the language changes; only the default it is
    // compared with follows the language.
    p.info.name = new_project().info.name;                            // the French default
    EXPECT_EQ(document_has_content(p, CentreTab::Customer, {}), 0);
    ASSERT_TRUE(set_language("nl"));
}

TEST(DocumentTabs, DiagramsFuseAndMaterialListsNeedCircuitsAndNoBlockingFinding) {
    const Project empty = new_project();
    for (CentreTab c : {CentreTab::SingleLine, CentreTab::MultiWire, CentreTab::FuseList, CentreTab::Material})
        EXPECT_EQ(document_has_content(empty, c, {}), 0) << static_cast<int>(c);

    Project group_only = new_project();
    group_only.rcds.push_back(Rcd{});  // a group without circuits is not enough
    EXPECT_EQ(document_has_content(group_only, CentreTab::SingleLine, {}), 0);

    const Project p = with_circuit();
    // The diagram column serves the single-line and multi-wire diagrams as well as the material
    // list; the fuse list has its own column because fewer findings block it.
    struct Case {
        std::vector<AreiFinding> findings;
        std::uint8_t diagram;
        std::uint8_t fuses;
    };
    // Only a NietConform finding with a target blocks. One on a point holds back the diagrams and
    // the material list but leaves the fuse list done, while one on a circuit or on the supply
    // holds back all four.
    const Case cases[] = {
        {{}, 1, 1},
        {{finding(FindingSeverity::Nakijken), finding(FindingSeverity::Tip)}, 1, 1},
        {{finding(FindingSeverity::NietConform, FindingTarget::General)}, 1, 1},  // no target
        {{finding(FindingSeverity::NietConform, FindingTarget::Point)}, 0, 1},
        {{finding(FindingSeverity::NietConform, FindingTarget::Kring)}, 0, 0},
        {{finding(FindingSeverity::NietConform, FindingTarget::Supply)}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(document_has_content(p, CentreTab::SingleLine, c.findings), c.diagram);
        EXPECT_EQ(document_has_content(p, CentreTab::MultiWire, c.findings), c.diagram);
        EXPECT_EQ(document_has_content(p, CentreTab::Material, c.findings), c.diagram);
        EXPECT_EQ(document_has_content(p, CentreTab::FuseList, c.findings), c.fuses);
    }
}

TEST(DocumentTabs, PlanNeedsAPlacedCircuitPointAndARoomOrWall) {
    Project p = with_circuit();
    // A new project already has a floor, so after the push below front and back are two different
    // floors: the wall goes on the last one and the room on the first.
    ASSERT_FALSE(p.plan.floors.empty());
    p.rcds[0].kringen[0].points[0].place = Place{};
    EXPECT_EQ(document_has_content(p, CentreTab::Plan, {}), 0);  // floors without rooms or walls
    p.plan.floors.push_back(Floor{});
    p.plan.floors.back().walls.push_back(Wall{});
    EXPECT_EQ(document_has_content(p, CentreTab::Plan, {}), 1);  // a wall on any floor
    // The wall stays, so the 0 below can only come from the missing placed circuit point.
    p.rcds[0].kringen[0].points[0].place.reset();
    Point loose;
    loose.place = Place{};
    p.loose.push_back(loose);
    EXPECT_EQ(document_has_content(p, CentreTab::Plan, {}), 0);  // loose points do not count
    p.plan.floors.back().walls.clear();
    p.plan.floors.front().rooms.push_back(Room{});
    p.rcds[0].kringen[0].points[0].place = Place{};
    EXPECT_EQ(document_has_content(p, CentreTab::Plan, {}), 1);
}

TEST(DocumentTabs, ComplianceRiskEvacuationAndListrik) {
    Project p = new_project();
    EXPECT_EQ(document_has_content(p, CentreTab::Compliance, {}), 1);  // an empty list is done
    EXPECT_EQ(document_has_content(p, CentreTab::Compliance, {finding(FindingSeverity::Tip)}), 1);
    // A single NietConform finding is enough to undo the done state, whereas a tip is not.
    EXPECT_EQ(document_has_content(p, CentreTab::Compliance, {finding(FindingSeverity::NietConform)}), 0);

    EXPECT_EQ(document_has_content(p, CentreTab::Risk, {}), 0);
    // One risk entry is enough, even one that has not been filled in.
    p.risks.push_back(RoomRisk{});
    EXPECT_EQ(document_has_content(p, CentreTab::Risk, {}), 1);

    EXPECT_EQ(document_has_content(p, CentreTab::Evacuation, {}), 0);
    p.evac_others.push_back(Evac{});
    p.evac_others.back().items.push_back(EvacItem{});  // an item on a plan that is not open
    EXPECT_EQ(document_has_content(p, CentreTab::Evacuation, {}), 1);

    // Neither the Listrik tab nor a number outside the known tabs has a done state, so both give 2
    // instead of 0.
    EXPECT_EQ(document_has_content(p, CentreTab::Listrik, {}), 2);
    EXPECT_EQ(document_has_content(p, static_cast<CentreTab>(42), {}), 2);
}

TEST(DocumentTabs, ComplianceTabCountsOpenFindings) {
    const Project p = with_circuit();
    std::vector<AreiFinding> findings;
    // Three NietConform and two Nakijken findings make 5 open ones; the tip is not counted.
    for (int i = 0; i < 3; ++i) findings.push_back(finding(FindingSeverity::NietConform));
    for (int i = 0; i < 2; ++i) findings.push_back(finding(FindingSeverity::Nakijken));
    findings.push_back(finding(FindingSeverity::Tip));
    const std::uint32_t n = open_finding_count(findings);
    EXPECT_EQ(n, 5u);
    // An open count takes the place of the done mark on the compliance tab. The single-line tab
    // shows nothing, because the NietConform findings on a circuit keep it from being done.
    EXPECT_EQ(document_tab_mark(p, CentreTab::Compliance, findings, n), TabMark::Count);
    EXPECT_EQ(document_tab_mark(p, CentreTab::SingleLine, findings, n), TabMark::None);

    const std::vector<AreiFinding> tips{finding(FindingSeverity::Tip)};
    EXPECT_EQ(open_finding_count(tips), 0u);
    EXPECT_EQ(document_tab_mark(p, CentreTab::Compliance, tips, 0), TabMark::Done);
    EXPECT_EQ(document_tab_mark(p, CentreTab::SingleLine, tips, 0), TabMark::Done);
    EXPECT_EQ(document_tab_mark(p, CentreTab::Listrik, tips, 0), TabMark::None);  // "no mark" shows none
}

TEST(DocumentTabs, LabelsGoShortAllAtOnce) {
    // A tab takes 66 on top of its text, so 100 gives 166. A count pill with one digit adds 32
    // more, giving 198.
    EXPECT_FLOAT_EQ(document_tab_estimate(100.0f, TabMark::None, 0), 166.0f);
    EXPECT_FLOAT_EQ(document_tab_estimate(100.0f, TabMark::Done, 12), 166.0f);  // the count only with a pill
    EXPECT_FLOAT_EQ(document_tab_estimate(100.0f, TabMark::Count, 5), 198.0f);
    EXPECT_FLOAT_EQ(document_tab_estimate(100.0f, TabMark::Count, 10), 204.0f);  // 6 per extra digit
    EXPECT_FLOAT_EQ(document_tab_estimate(100.0f, TabMark::Count, 100), 210.0f);

    // Both lists run in parallel: the width and the mark at one index belong to the same tab.
    const std::vector<float> widths{100.0f, 100.0f, 100.0f};
    const std::vector<TabMark> marks{TabMark::None, TabMark::Done, TabMark::Count};
    const float needed = 166.0f * 2 + 198.0f;
    // The tabs need 166 + 166 + 198 = 530. An exact fit keeps the long names and one unit less
    // shortens them; a count of 10 raises the need to 536, which no longer fits in 530.
    EXPECT_FALSE(use_short_labels(widths, marks, 5, needed, false));
    EXPECT_TRUE(use_short_labels(widths, marks, 5, needed - 1.0f, false));
    EXPECT_TRUE(use_short_labels(widths, marks, 10, needed, false));  // the wider count tips it
    // With a Listrik tab the limit becomes 530 + 220 = 750, so 749 goes short and 750 stays long.
    EXPECT_TRUE(use_short_labels(widths, marks, 5, needed + 219.0f, true));
    EXPECT_FALSE(use_short_labels(widths, marks, 5, needed + 220.0f, true));  // 220 kept for the Listrik tab
}

TEST(DocumentTabs, SelectedTabIsTheCurrentCentreTab) {
    Project p = new_project();
    const std::vector<DocumentTab> tabs = document_tabs(p);
    // The result is a position in the given list, not the enum value, so it moves with the
    // project: compliance is at 5 here but would be at 8 in the list of nine tabs.
    EXPECT_EQ(selected_document_tab(tabs, CentreTab::Customer), 0u);
    EXPECT_EQ(selected_document_tab(tabs, CentreTab::Compliance), 5u);
    EXPECT_EQ(selected_document_tab(tabs, CentreTab::Risk), std::nullopt);  // a tab the project no longer shows
    EXPECT_EQ(selected_document_tab(tabs, CentreTab::Listrik), std::nullopt);
    EXPECT_EQ(selected_document_tab(tabs, static_cast<CentreTab>(12)), std::nullopt);
}

TEST(DocumentTabs, ListrikTabText) {
    // Without a path there is no tab text at all, whatever the changed flag says.
    EXPECT_EQ(listrik_tab_text(std::nullopt, true), std::nullopt);
    EXPECT_EQ(listrik_tab_text(std::filesystem::path("/data/woning.lstj"), false), "Listrik: woning.lstj");
    EXPECT_EQ(listrik_tab_text(std::filesystem::path("/data/woning.lstj"), true), "Listrik: woning.lstj *");
    EXPECT_EQ(listrik_tab_text(std::filesystem::path("/data/"), false), "Listrik: ");  // no file-name part
    // A lone E9 byte is not valid UTF-8, so it is replaced by U+FFFD, the bytes EF BF BD, and the
    // rest of the name stays as it was.
    EXPECT_EQ(listrik_tab_text(std::filesystem::path("/data/caf\xE9.lsti"), false), "Listrik: caf\xEF\xBF\xBD.lsti");
}

TEST(DocumentTabs, EveryTabHasAHoverText) {
    // Nine document tabs and the Listrik tab make ten codes, 0 to 9. The loop goes by number, so a
    // new tab is covered only once the bound is raised.
    for (int c = 0; c <= 9; ++c) EXPECT_FALSE(document_tab_hover(static_cast<CentreTab>(c)).empty()) << c;
    EXPECT_EQ(document_tab_hover(CentreTab::Listrik), "Geopend Listrik-bestand");
}

}  // namespace
}  // namespace vd
