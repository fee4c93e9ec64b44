// The installation tree driven by the pointer through the headless harness:
// dragging a row onto another moves the element in one undo step, letting
// go elsewhere changes nothing, and Ctrl+clicks tick circuits.
#include "panels/installation_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/edits.h"
#include "model/lookup.h"
#include "model/model_fixtures.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

using test::group;
using test::kring;

// Main board: a direct group (1) with "Verlichting", an RCD "RCD A" (2)
// with "Keuken" and a REM breaker "REM" (4) with "Garage".
struct TreeFixture {
    test::UiHarness ui;
    App app;
    // A narrow panel, so that the pointer can leave it to the right.
    test::DrawFn draw = [this] {
        ImGui::BeginChild("panel", ImVec2(320.0f, 700.0f), false);
        installation_tree(app, {});
        ImGui::EndChild();
    };

    TreeFixture() {
        Rcd direct = group(1, {kring(11)}, 0);
        direct.name = "Rechtstreeks";
        direct.kringen[0].name = "Verlichting";
        Rcd a = group(2, {kring(21)}, 30);
        a.name = "RCD A";
        a.kringen[0].name = "Keuken";
        Rcd rem = group(4, {kring(41)}, 0);
        rem.breaker = true;
        rem.name = "REM";
        rem.kringen[0].name = "Garage";
        app.project = test::project_with({direct, a, rem});
        repair_project_links(app.project);
        app.selection = {SelectionKind::Kring, 11};
        ui.frame(draw);
    }

    ImVec2 centre_of(std::string_view label) const {
        const kit::ItemRecord* item = ui.find(label);
        EXPECT_NE(item, nullptr) << label;
        if (item == nullptr) return ImVec2(-1.0f, -1.0f);
        return ImVec2(item->min.x + 60.0f, (item->min.y + item->max.y) * 0.5f);
    }

    // Presses at `from`, moves in steps to `to`, then lets go there.
    void drag(ImVec2 from, ImVec2 to) {
        ui.move_mouse(from);
        ui.frame(draw);
        ui.set_mouse_button(0, true);
        ui.frame(draw);
        for (int step = 1; step <= 4; ++step) {
            const float f = static_cast<float>(step) / 4.0f;
            ui.move_mouse(ImVec2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
            ui.frame(draw);
        }
        ui.frame(draw);
        ui.set_mouse_button(0, false);
        ui.frame(draw);
    }
};

std::uint64_t group_of(const Project& project, std::uint64_t kring_id) {
    for (const Rcd& r : project.rcds) {
        for (const Kring& k : r.kringen) {
            if (k.id == kring_id) return r.id;
        }
    }
    return 0;
}

TEST(InstallationTree, DraggingACircuitOntoAGroupMovesIt) {
    TreeFixture t;
    t.drag(t.centre_of("Keuken"), t.centre_of("REM"));
    EXPECT_EQ(group_of(t.app.project, 21), 4u);
    EXPECT_EQ(t.app.status.rfind("Kring verplaatst naar", 0), 0u) << t.app.status;
    EXPECT_EQ(t.app.undo.undo_snapshots.size(), 1u);
    EXPECT_EQ(t.app.selection, (Selection{SelectionKind::Kring, 21}));
    EXPECT_FALSE(t.app.tree_drag.has_value());
}

TEST(InstallationTree, LettingGoOutsideOrDraggingTheSupplyChangesNothing) {
    TreeFixture t;
    const Project before = t.app.project;
    // Out of the panel to the right.
    const ImVec2 keuken = t.centre_of("Keuken");
    t.drag(keuken, ImVec2(900.0f, keuken.y));
    // The supply row is the first row; its title names the net.
    const kit::ItemRecord* supply = nullptr;
    for (const kit::ItemRecord& r : t.ui.items().items) {
        if (r.label.rfind("Aansluiting", 0) == 0) {
            supply = &r;
            break;
        }
    }
    ASSERT_NE(supply, nullptr);
    const ImVec2 from(supply->min.x + 60.0f, (supply->min.y + supply->max.y) * 0.5f);
    t.drag(from, t.centre_of("REM"));
    EXPECT_EQ(t.app.project, before);
    EXPECT_TRUE(t.app.undo.undo_snapshots.empty());
    EXPECT_FALSE(t.app.tree_drag.has_value());
    EXPECT_EQ(t.app.selection, (Selection{SelectionKind::Kring, 11}));
}

TEST(InstallationTree, CtrlClicksTickTheFocusAndTheClickedCircuits) {
    TreeFixture t;
    t.ui.set_modifiers(true, false);
    ASSERT_TRUE(t.ui.click("Keuken", t.draw));
    ASSERT_TRUE(t.ui.click("Garage", t.draw));
    t.ui.set_modifiers(false, false);
    ASSERT_TRUE(t.app.ticked_ids.has_value());
    EXPECT_EQ(*t.app.ticked_ids, (std::vector<std::uint64_t>{11, 21, 41}));
    EXPECT_EQ(t.app.selection, (Selection{SelectionKind::Kring, 11}));
    // A plain click on a group clears the list and selects the group.
    ASSERT_TRUE(t.ui.click("RCD A", t.draw));
    EXPECT_FALSE(t.app.ticked_ids.has_value());
    EXPECT_EQ(t.app.selection, (Selection{SelectionKind::Rcd, 2}));
}

}  // namespace
}  // namespace vd
