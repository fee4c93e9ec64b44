// The right-hand panel in the harness: the view each selection gets, the
// findings box under it, and what a click on a finding does.
#include "plan_ui/plan_side_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/examples.h"
#include "model/lookup.h"
#include "ui_harness/ui_harness.h"
#include "safety/finding_fixture.h"

namespace vd {
namespace {

constexpr std::uint64_t kGroup = 12;     // the household example's group with the most circuits
constexpr std::uint64_t kStale = 99999;  // an id no record has

AreiFinding finding(FindingTarget target, std::uint64_t id, std::string message,
                    FindingSeverity severity = FindingSeverity::Nakijken) {
    return testing::make_finding(target, id, severity, std::move(message));
}

// Holds the app, the findings and the harness that draws the panel from them. The ids come from
// the example house itself: one circuit, a point on it and a point on the next circuit of the same
// group.
struct PanelFixture {
    PanelFixture() {
        app.project = household_example();
        // Starting on a known tab lets the tests see whether a click changes it.
        app.centre_tab = CentreTab::SingleLine;
        const Rcd& group = *find_rcd(app.project.rcds, kGroup);
        circuit = group.kringen[0].id;
        own_point = group.kringen[0].points.at(0).id;
        other_point = group.kringen[1].points.at(0).id;
    }
    // The labels from the last frame in the order they were recorded, so a test can check the
    // position and number of items and not just their presence.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const kit::ItemRecord& item : ui.items().items) out.emplace_back(kit::shown_label(item.label));
        return out;
    }
    bool shows(std::string_view label) const { return ui.find(label) != nullptr; }

    test::UiHarness ui{ImVec2(344.0f, 900.0f)};
    App app;
    std::vector<AreiFinding> findings;
    std::uint64_t circuit = 0;
    std::uint64_t own_point = 0;
    std::uint64_t other_point = 0;
    // The lambda reads app and findings at each call, so a test changes them and draws again. It
    // captures this, so the fixture must not be copied or moved.
    test::DrawFn draw = [this] { plan_side_panel(app, findings); };
};

TEST(PlanSidePanel, EachKindShowsItsView) {
    PanelFixture f;
    const struct {
        Selection selection;
        std::vector<const char*> labels;
    } cases[] = {
        {{SelectionKind::None, 0},
         {"Installatie", "Klik op een kring in het schema of in de lijst links om ze aan te passen.",
          "Geschatte belasting"}},
        {{SelectionKind::Supply, 0}, {"Aansluiting (teller)", "s_net", "ean"}},
        {{SelectionKind::MainBoard, 0}, {"Hoofdbord", "s_rma", "earth_ohm"}},
        {{SelectionKind::Rcd, kGroup}, {"Differentieelschakelaar", "rcd_ma", "rcd_poles"}},
        // The editors of later versions.
        {{SelectionKind::Kring, f.circuit}, {"KRING"}},
        {{SelectionKind::Point, f.own_point}, {"PUNT"}},
        {{SelectionKind::SubBoard, f.app.project.boards.at(0).id}, {"ONDERBORD"}},
    };
    // One harness runs through all the cases. Each frame replaces the items of the one before,
    // which is why the supply's rows can be checked for absence after the loop.
    for (const auto& c : cases) {
        f.app.selection = c.selection;
        f.ui.frame(f.draw);
        for (const char* label : c.labels) EXPECT_TRUE(f.shows(label)) << label;
        EXPECT_EQ(f.app.selection, c.selection);  // showing selects nothing else
    }
    // Only the selected element's editor: the supply's rows are not the
    // group's.
    EXPECT_FALSE(f.shows("s_net"));
}

// The phase-balance card of the installation hint spreads the circuits
// with one undo step of its own.
TEST(PlanSidePanel, TheHintsPhaseBalanceSpreadsTheCircuits) {
    PanelFixture f;
    // No selection is set, so the panel shows the installation hint. The click draws the frames it
    // needs by itself.
    ASSERT_TRUE(f.ui.click("Fasen gelijk verdelen", f.draw));
    EXPECT_EQ(f.app.undo.undo_snapshots.size(), 1u);
    EXPECT_FALSE(f.app.status.empty());
}

// Ticked circuits go before the selection. The fixture also selects a circuit and gives it a
// finding, and comparing the complete list shows that neither its editor nor the findings box is
// drawn.
TEST(PlanSidePanel, TickedCircuitsTakeThePanelAlone) {
    PanelFixture f;
    f.app.selection = Selection{SelectionKind::Kring, f.circuit};
    f.app.ticked_ids = std::vector<std::uint64_t>{f.circuit};
    f.findings = {finding(FindingTarget::Kring, f.circuit, "Kring te zwaar")};
    f.ui.frame(f.draw);
    EXPECT_EQ(f.shown(), (std::vector<std::string>{"MEERDERE KRINGEN", "Dit onderdeel komt in een volgende versie."}));
}

// An id that no record has shows no editor, only the findings about it.
TEST(PlanSidePanel, AStaleIdShowsOnlyTheFindingsBox) {
    PanelFixture f;
    // Each kind of selection has its own kind of finding target under another name in two cases:
    // Rcd goes with Group and SubBoard with Board. A wrong pairing would leave the box out.
    const struct {
        SelectionKind kind;
        FindingTarget target;
    } cases[] = {
        {SelectionKind::Rcd, FindingTarget::Group},
        {SelectionKind::Kring, FindingTarget::Kring},
        {SelectionKind::Point, FindingTarget::Point},
        {SelectionKind::SubBoard, FindingTarget::Board},
    };
    for (const auto& c : cases) {
        f.app.selection = Selection{c.kind, kStale};
        f.findings = {finding(c.target, kStale, "Over iets dat weg is")};
        f.ui.frame(f.draw);
        const std::vector<std::string> shown = f.shown();
        // The exact count is what proves that no editor is drawn, since any extra row would raise
        // it. It also guards the indexes below.
        ASSERT_EQ(shown.size(), 4u) << static_cast<int>(c.kind);
        EXPECT_EQ(shown[0], "1 opmerking van de AREI-controle");
        EXPECT_EQ(shown[2], "Over iets dat weg is");
        EXPECT_TRUE(f.shows("Naar de AREI-controle"));
    }
}

// A circuit's box gathers the findings about the circuit and about its own points. Of these four,
// two remain: the point on the next circuit and the supply drop out, and the heading counts only
// what is listed.
TEST(PlanSidePanel, ACircuitsBoxListsItsPointsFindings) {
    PanelFixture f;
    f.app.selection = Selection{SelectionKind::Kring, f.circuit};
    f.findings = {
        finding(FindingTarget::Point, f.own_point, "Punt van deze kring", FindingSeverity::NietConform),
        finding(FindingTarget::Point, f.other_point, "Punt van een andere kring"),
        finding(FindingTarget::Kring, f.circuit, "De kring zelf", FindingSeverity::Tip),
        finding(FindingTarget::Supply, 0, "De aansluiting"),
    };
    f.ui.frame(f.draw);
    EXPECT_TRUE(f.shows("2 opmerkingen van de AREI-controle"));
    EXPECT_TRUE(f.shows("Punt van deze kring"));
    EXPECT_TRUE(f.shows("De kring zelf"));
    EXPECT_FALSE(f.shows("Punt van een andere kring"));
    EXPECT_FALSE(f.shows("De aansluiting"));
}

// Findings about the supply or the installation in general do not bring up the box when nothing is
// selected; the button to the compliance tab is absent too.
TEST(PlanSidePanel, NothingSelectedDrawsNoFindingsBox) {
    PanelFixture f;
    f.findings = {finding(FindingTarget::Supply, 0, "De aansluiting"), finding(FindingTarget::General, 0, "Algemeen")};
    f.ui.frame(f.draw);
    EXPECT_FALSE(f.shows("De aansluiting"));
    EXPECT_FALSE(f.shows("Naar de AREI-controle"));
}

// The panel starts on the circuit, whose box also lists the point's finding. Clicking that one has
// to select the point and not the circuit, and the tab stays where it was.
TEST(PlanSidePanel, AClickOnAFindingSelectsItsTarget) {
    PanelFixture f;
    f.app.selection = Selection{SelectionKind::Kring, f.circuit};
    f.findings = {finding(FindingTarget::Kring, f.circuit, "De kring zelf"),
                  finding(FindingTarget::Point, f.own_point, "Punt van deze kring")};
    ASSERT_TRUE(f.ui.click("Punt van deze kring", f.draw));
    EXPECT_EQ(f.app.selection, (Selection{SelectionKind::Point, f.own_point}));
    EXPECT_EQ(f.app.centre_tab, CentreTab::SingleLine);
    // The point's own box lists its finding; the button leads to the
    // compliance tab and leaves the selection alone.
    ASSERT_TRUE(f.ui.click("Naar de AREI-controle", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::Compliance);
    EXPECT_EQ(f.app.selection, (Selection{SelectionKind::Point, f.own_point}));
}

}  // namespace
}  // namespace vd
