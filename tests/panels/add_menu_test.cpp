// The add menu driven through the headless harness: each entry runs its
// action, the element buttons follow the selection, and the point list
// offers what the project's kind allows.
#include "panels/add_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tree_edit.h"
#include "lang/tr.h"
#include "model/defaults.h"
#include "ui_harness/ui_harness.h"
#include "utf8/utf8.h"

namespace vd {
namespace {

// Entries are clicked by their label, so this has to build the same text as the menu button, from
// the same translation key and with both icon characters.
std::string toevoegen() {
    return tr_values("panels.toevoegen", "{}  Toevoegen  {}", utf8_of(0xE3D4), utf8_of(0xE136));
}

// The draw function holds a pointer to this fixture, so a copied or moved fixture would go on
// drawing the old one's app.
struct AddMenuFixture {
    test::UiHarness ui;
    App app;
    test::DrawFn draw = [this] { add_menu_row(app); };

    AddMenuFixture() { app.project = new_project(); }

    // Opens the drop-down and clicks one of its entries.
    bool pick(std::string_view entry) {
        // Two frames run between the clicks so that the drop-down is laid out before its entry is
        // looked up. The result is false when either the button or the entry could not be clicked.
        if (!ui.click(toevoegen(), draw)) return false;
        ui.frames(2, draw);
        return ui.click(entry, draw);
    }

    std::size_t count_items(std::string_view label) const {
        std::size_t n = 0;
        for (const kit::ItemRecord& r : ui.items().items) n += r.label == label ? 1 : 0;
        return n;
    }
};

TEST(AddMenu, EachEntryRunsItsAction) {
    struct Case {
        const char* entry;
        SelectionKind selected;
        const char* status;  // empty: none expected
    };
    // Differentieel, REM automaat and kWh-teller all end with an Rcd selected, so the selection
    // kind alone does not tell these three apart.
    const Case cases[] = {
        {"Kring", SelectionKind::Kring, ""},
        {"Differentieel", SelectionKind::Rcd, ""},
        {"REM automaat", SelectionKind::Rcd, ""},
        {"kWh-teller", SelectionKind::Rcd,
         "kWh-teller toegevoegd: sleep kringen of differentiëlen in de lijst links erop om ze erachter te zetten."},
        {"Onderbord", SelectionKind::SubBoard,
         "Onderbord 1 toegevoegd, met een eigen kring (automaat 32 A) die het voedt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new fixture for each entry keeps the undo count and the status free of what earlier
        // entries did.
        AddMenuFixture f;
        ASSERT_TRUE(f.pick(c.entry));
        EXPECT_EQ(f.app.selection.kind, c.selected);
        EXPECT_EQ(f.app.status, c.status);
        // One entry is one undo step, even for Onderbord, which adds both a board and the circuit
        // that feeds it.
        EXPECT_EQ(f.app.undo.undo_snapshots.size(), 1u);
        // The action closed the menu.
        f.ui.frames(2, f.draw);
        EXPECT_EQ(f.ui.find(c.entry), nullptr);
    }
}

TEST(AddMenu, PointListOffersWhatTheProjectAllowsAndAddsThePoint) {
    for (const bool household : {true, false}) {
        AddMenuFixture f;
        f.app.project.info.household = household;
        // Punt opens a further list instead of adding something at once, so more frames are needed
        // before its entries can be found.
        ASSERT_TRUE(f.pick("Punt"));
        f.ui.frames(2, f.draw);
        // Every kind's entry is noted, also the ones scrolled out of sight.
        EXPECT_EQ(f.ui.find("Noodverlichting") != nullptr, !household);
        EXPECT_EQ(f.ui.find("Lichtpunt LED met noodverlichting") != nullptr, !household);
        ASSERT_NE(f.ui.find("Contactdoos"), nullptr);
        ASSERT_TRUE(f.ui.click("Lichtpunt", f.draw));
        ASSERT_EQ(f.app.selection.kind, SelectionKind::Point);
        // Looking the point up by the selected id shows that the selection refers to a record that
        // is really in the project.
        const Point* pt = find_point(f.app.project, f.app.selection.id);
        ASSERT_NE(pt, nullptr);
        EXPECT_EQ(pt->kind, PointKind::Lichtpunt);
    }
}

TEST(AddMenu, ElementButtonsOnlyForGroupsCircuitsPointsAndSubBoards) {
    const std::pair<SelectionKind, bool> cases[] = {
        {SelectionKind::None, false}, {SelectionKind::Supply, false}, {SelectionKind::MainBoard, false},
        {SelectionKind::Rcd, true},   {SelectionKind::Kring, true},   {SelectionKind::SubBoard, true},
    };
    for (const auto& [kind, enabled] : cases) {
        AddMenuFixture f;
        add_rcd(f.app);
        add_kring(f.app);
        add_sub_board(f.app);
        const Project before = f.app.project;
        // Only the kind is overwritten here. For SubBoard the id left behind by add_sub_board is
        // used, which is why that call comes last; groups and circuits get their own id below.
        f.app.selection.kind = kind;
        if (kind == SelectionKind::Rcd) f.app.selection.id = f.app.project.rcds[0].id;
        if (kind == SelectionKind::Kring) f.app.selection.id = f.app.project.rcds[0].kringen.at(0).id;
        f.ui.frame(f.draw);
        for (const char* label : {"Omhoog", "Omlaag", "Dupliceren (Ctrl+D)", "Verwijderen (Delete)"}) {
            const kit::ItemRecord* r = f.ui.find(label);
            ASSERT_NE(r, nullptr) << label;
            EXPECT_EQ(r->enabled, enabled) << label;
            EXPECT_EQ(r->max.x - r->min.x, 32.0f);
        }
        // The click must succeed for a disabled button too: the item is found and clicked, but
        // nothing happens. The project may therefore differ from before only where the button was
        // enabled, as for Rcd but not for MainBoard.
        ASSERT_TRUE(f.ui.click("Verwijderen (Delete)", f.draw));
        EXPECT_EQ(f.app.project == before, !enabled);
    }
}

}  // namespace
}  // namespace vd
