/*
 * Clicks through the RCD editor, the supply and board cards and the phase balance panel in the UI
 * harness, then reads the result back from the project or from the items drawn. Tests that look at
 * app.changed or undo wrap their drawing in framed, so an edit is noticed by comparing snapshots
 * around the frame. A pick from a list takes two clicks, one to open it and one on the entry, and
 * extra frames run before the project is read.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/undo.h"
#include "model/edits.h"
#include "model/model_fixtures.h"
#include "panels/phase_balance.h"
#include "panels/rcd_editor.h"
#include "panels/supply_card.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// One frame as the frame loop runs it around the editors: the frame copy,
// the drawing, the link repair and the end-of-frame comparison.
test::DrawFn framed(App& app, std::function<void()> draw) {
    // The closure owns a copy of draw but holds app by reference, so the App must outlive it. The
    // link repair runs before the closing comparison, so whatever it alters belongs to the same
    // frame's change.
    return [&app, draw] {
        begin_frame_snapshot(app);
        draw();
        repair_project_links(app.project);
        end_frame_snapshot(app, {});
    };
}

App app_with(Project project) {
    App app;
    app.project = std::move(project);
    // Links are repaired before the first frame, so that the repair inside framed is not taken for
    // an edit by the user.
    repair_project_links(app.project);
    return app;
}

TEST(RcdEditorUi, APickInTheDrawnEditorChangesTheProject) {
    test::UiHarness ui;
    App app = app_with(test::project_with({test::group(7, {test::kring(8)})}));
    const auto draw = framed(app, [&] { rcd_editor(app, 7); });
    ASSERT_TRUE(ui.click("rcd_ma", draw));
    ASSERT_TRUE(ui.click("300 mA", draw));
    ui.frames(2, draw);
    EXPECT_EQ(app.project.rcds[0].ma, 300u);
    EXPECT_TRUE(app.changed);
}

TEST(RcdEditorUi, TheKindPickedShowsItsRowsFromTheNextFrame) {
    test::UiHarness ui;
    App app = app_with(test::project_with({test::group(7)}));
    const auto draw = framed(app, [&] { rcd_editor(app, 7); });
    ASSERT_TRUE(ui.click("rcd_kind", draw));
    ASSERT_TRUE(ui.click("REM automaat", draw));
    ui.frames(2, draw);
    EXPECT_TRUE(app.project.rcds[0].breaker);
    // Picking this kind also clears ma, and the rows follow the stored kind: rcd_ma goes and rcd_a
    // takes its place.
    EXPECT_EQ(app.project.rcds[0].ma, 0u);
    EXPECT_EQ(ui.find("rcd_ma"), nullptr);
    EXPECT_NE(ui.find("rcd_a"), nullptr);
}

TEST(RcdEditorUi, AnIdOfNoGroupDrawsNothing) {
    test::UiHarness ui;
    App app = app_with(test::project_with({test::group(7)}));
    ui.frame([&] { rcd_editor(app, 99); });
    EXPECT_TRUE(ui.items().items.empty());
}

// Tall enough for four cards with their further settings open.
const ImVec2 kTallDisplay(1440.0f, 3000.0f);

TEST(CardsUi, ShowingOutOfRangeValuesKeepsThemAndMarksNothingChanged) {
    test::UiHarness ui(kTallDisplay);
    Project p = test::project_with({});
    p.supply.feed_length_m = 250.0f;
    p.supply.earth_ohm = 2500.0f;
    p.supply.insulation_mohm = 5000.0f;
    p.supply.simultaneity = 0.0f;
    App app = app_with(p);
    // Copied after app_with has repaired the links, so a difference at the end can only come from
    // the frames drawn below.
    const Project stored = app.project;
    const auto draw = framed(app, [&] {
        supply_card(app.project.supply, false);
        board_card(app.project.supply, false);
        board_card(app.project.supply, true);
    });
    ui.frames(2, draw);
    // Open every "Meer instellingen", so that the slider is shown too.
    while (ui.click("Meer instellingen", draw)) {
    }
    ui.frames(3, draw);
    ASSERT_NE(ui.find("simultaneity"), nullptr);
    // The index counts from 0, so this is the second slider: one for each of the two board cards.
    ASSERT_NE(ui.find("simultaneity", 1), nullptr);
    EXPECT_EQ(app.project, stored);
    EXPECT_FALSE(app.changed);
    EXPECT_FALSE(can_undo(app));
}

TEST(CardsUi, EachFormKeepsItsOwnMoreSettings) {
    test::UiHarness ui(kTallDisplay);
    App app = app_with(test::project_with({}));
    // Both forms of both cards share one frame, so open state kept in common between them would
    // show up as a second item.
    const auto draw = [&] {
        board_card(app.project.supply, false);
        board_card(app.project.supply, true);
        supply_card(app.project.supply, false);
        supply_card(app.project.supply, true);
    };
    ASSERT_TRUE(ui.click("Meer instellingen", draw));  // the narrow main board card's
    ui.frames(2, draw);
    EXPECT_NE(ui.find("simultaneity"), nullptr);
    EXPECT_EQ(ui.find("simultaneity", 1), nullptr);
    EXPECT_EQ(ui.find("s_mk"), nullptr);
    ASSERT_TRUE(ui.click("Meer instellingen", draw, 1));  // the wide supply card's
    ui.frames(2, draw);
    ASSERT_NE(ui.find("s_mk"), nullptr);
    EXPECT_EQ(ui.find("s_mk", 1), nullptr);
}

TEST(CardsUi, APickInACardWritesItsSideEffects) {
    test::UiHarness ui;
    App app = app_with(test::project_with({}));
    // The fire class starts as something other than Eca, so the check below proves that picking
    // VOB sets it.
    app.project.supply.feed_kind = "XVB";
    app.project.supply.feed_fire = "Cca";
    const auto draw = framed(app, [&] { supply_card(app.project.supply, false); });
    ASSERT_TRUE(ui.click("s_fk", draw));
    ASSERT_TRUE(ui.click("VOB", draw));
    ui.frames(2, draw);
    EXPECT_EQ(app.project.supply.feed_kind, "VOB");
    EXPECT_EQ(app.project.supply.feed_fire, "Eca");
    ASSERT_TRUE(ui.click("s_amps", draw));
    ASSERT_TRUE(ui.click("63 A", draw));
    ui.frames(2, draw);
    EXPECT_EQ(app.project.supply.amps, 63u);
    // The pick writes two fields: the main protection takes the same 63 A as the supply.
    EXPECT_EQ(app.project.supply.main_prot.amps, 63u);
}

TEST(PhaseBalanceUi, TheButtonOnlyOnAThreePhaseNet) {
    test::UiHarness ui;
    App app = app_with(test::project_with({test::group(1, {test::load_kring(2, 2300.0f), test::load_kring(3, 2300.0f)})}));
    bool clicked = false;
    // The panel must stand left of the ||. The other way round, a click once seen would skip the
    // call and the panel would no longer be drawn.
    const auto draw = [&] { clicked = phase_balance_panel(app) || clicked; };
    ui.frame(draw);
    EXPECT_EQ(ui.find("Fasen gelijk verdelen"), nullptr);
    // The same draw closure is used again; changing the net in the project is enough to make the
    // button appear.
    app.project.supply.net = NetKind::N3x400;
    ASSERT_TRUE(ui.click("Fasen gelijk verdelen", draw));
    EXPECT_TRUE(clicked);
}

}  // namespace
}  // namespace vd
