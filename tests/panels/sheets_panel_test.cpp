// The sheets panel in the harness: the page bar with its run of buttons and
// overflow list, and clicks on the sheet that select.
#include <gtest/gtest.h>

#include <string>

#include "panels/sheets_panel.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

struct PanelFixture {
    explicit PanelFixture(ImVec2 size, std::size_t count, bool multi = false)
        : ui(size), sheet_count(count), multi_wire(multi) {
        SheetTarget kring;
        kring.item = {0, static_cast<std::int64_t>(SelectionKind::Kring), 3};
        kring.rect = Rect4{0.0f, 0.0f, 1485.0f, 2100.0f};  // the left half of the page
        sheet.targets.push_back(kring);
        kring.item[2] = 4;
        kring.rect = Rect4{1485.0f, 0.0f, 2000.0f, 2100.0f};  // a second circuit beside it
        sheet.targets.push_back(kring);
    }
    test::UiHarness ui;
    App app;
    Sheet sheet;
    std::size_t sheet_count;
    bool multi_wire;
    test::DrawFn draw = [this] { sheets_panel(app, sheet, multi_wire, sheet_count, multi_wire ? 2 : 1); };

    // Holds Ctrl down for the frames that follow.
    void hold_ctrl() { ui.set_modifiers(true, false); }

    std::size_t& page() { return app.diagram_sheet[multi_wire ? 1 : 0]; }

    void click_at(ImVec2 pos, int button = 0) {
        ui.move_mouse(pos);
        ui.frame(draw);
        ui.set_mouse_button(button, true);
        ui.frame(draw);
        ui.set_mouse_button(button, false);
        ui.frame(draw);
    }
    // Screen position of a sheet point, once the canvas has fitted the page.
    ImVec2 on_sheet(float x, float y) const {
        const kit::ItemRecord* c = canvas();
        const CanvasView& view = app.canvas_views[static_cast<std::size_t>(CanvasSlot::SingleLine)];
        return ImVec2(c->min.x + view.pan.x + view.zoom * x, c->min.y + view.pan.y + view.zoom * y);
    }
    // The canvas, found by its item.
    const kit::ItemRecord* canvas() const {
        for (const kit::ItemRecord& item : ui.items().items)
            if (item.label == "##cad_canvas") return &item;
        return nullptr;
    }
};

bool has_item(const test::UiHarness& ui, std::string_view label) { return ui.find(label) != nullptr; }

TEST(SheetsPanel, OneSheetShowsBladAndOneSelectedButton) {
    PanelFixture f(ImVec2(1000.0f, 700.0f), 1);
    f.ui.frames(2, f.draw);
    EXPECT_TRUE(has_item(f.ui, "Blad"));
    const kit::ItemRecord* page = f.ui.find("1.1");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selected, true);
    for (const kit::ItemRecord& item : f.ui.items().items)
        EXPECT_EQ(item.label.find("meer"), std::string::npos) << item.label;  // no overflow button
}

TEST(SheetsPanel, MultiWireLabelsStartWithTwo) {
    PanelFixture f(ImVec2(1000.0f, 700.0f), 3, true);
    f.ui.frames(2, f.draw);
    EXPECT_TRUE(has_item(f.ui, "2.1"));
    EXPECT_TRUE(has_item(f.ui, "2.3"));
    ASSERT_TRUE(f.ui.click("2.2", f.draw));
    EXPECT_EQ(f.app.diagram_sheet[1], 1u);
    EXPECT_EQ(f.app.diagram_sheet[0], 0u);  // the other diagram keeps its page
}

TEST(SheetsPanel, TwelveSheetsInANarrowViewOverflow) {
    PanelFixture f(ImVec2(520.0f, 600.0f), 12);
    f.page() = 6;
    f.ui.frames(2, f.draw);
    // A run around 1.7 and the overflow button with the number hidden.
    ASSERT_TRUE(has_item(f.ui, "1.7"));
    EXPECT_EQ(f.ui.find("1.7")->selected, true);
    EXPECT_FALSE(has_item(f.ui, "1.1"));
    EXPECT_FALSE(has_item(f.ui, "1.12"));
    std::size_t shown = 0;
    for (int i = 1; i <= 12; ++i)
        if (has_item(f.ui, "1." + std::to_string(i))) ++shown;
    ASSERT_GT(shown, 1u);
    const std::string more = std::to_string(12 - shown) + " meer";
    ASSERT_TRUE(has_item(f.ui, more)) << more;

    // The list holds the hidden sheets; choosing one makes it the page.
    ASSERT_TRUE(f.ui.click(more, f.draw));
    f.ui.frame(f.draw);
    ASSERT_TRUE(has_item(f.ui, "ANDERE BLADEN"));
    ASSERT_TRUE(has_item(f.ui, "1.12"));
    ASSERT_TRUE(f.ui.click("1.12", f.draw));
    EXPECT_EQ(f.page(), 11u);
    f.ui.frame(f.draw);
    EXPECT_FALSE(has_item(f.ui, "ANDERE BLADEN"));
    EXPECT_EQ(f.ui.find("1.12")->selected, true);  // the run now ends at the last sheet
}

TEST(SheetsPanel, ASecondClickOnTheOverflowButtonClosesTheList) {
    PanelFixture f(ImVec2(520.0f, 600.0f), 12);
    f.ui.frames(2, f.draw);
    std::string more;
    for (const kit::ItemRecord& item : f.ui.items().items)
        if (kit::shown_label(item.label).ends_with(" meer")) more = std::string(kit::shown_label(item.label));
    ASSERT_FALSE(more.empty());
    ASSERT_TRUE(f.ui.click(more, f.draw));
    f.ui.frame(f.draw);
    ASSERT_TRUE(has_item(f.ui, "ANDERE BLADEN"));
    ASSERT_TRUE(f.ui.click(more, f.draw));
    f.ui.frames(2, f.draw);
    EXPECT_FALSE(has_item(f.ui, "ANDERE BLADEN"));
}

TEST(SheetsPanel, ClicksOnTheSheetSelect) {
    PanelFixture f(ImVec2(1000.0f, 700.0f), 1);
    f.app.selection = Selection{SelectionKind::Rcd, 1};
    f.ui.frames(3, f.draw);  // the canvas fits the page in its first frames
    ASSERT_NE(f.canvas(), nullptr);
    f.click_at(f.on_sheet(700.0f, 1000.0f));  // the circuit's region
    EXPECT_EQ(f.app.selection, (Selection{SelectionKind::Kring, 3}));
    f.click_at(f.on_sheet(2300.0f, 1000.0f));  // blank paper
    EXPECT_EQ(f.app.selection, Selection{});
    f.click_at(f.on_sheet(1700.0f, 1000.0f), 1);  // a right click selects as well
    EXPECT_EQ(f.app.selection, (Selection{SelectionKind::Kring, 4}));
    EXPECT_FALSE(f.app.ticked_ids);
}

TEST(SheetsPanel, CtrlClicksTickCircuitsWithoutSelecting) {
    PanelFixture f(ImVec2(1000.0f, 700.0f), 1);
    f.app.selection = Selection{SelectionKind::Rcd, 1};
    f.ui.frames(3, f.draw);
    ASSERT_NE(f.canvas(), nullptr);
    f.hold_ctrl();
    f.click_at(f.on_sheet(700.0f, 1000.0f));
    f.click_at(f.on_sheet(1700.0f, 1000.0f));
    ASSERT_TRUE(f.app.ticked_ids);
    EXPECT_EQ(*f.app.ticked_ids, (std::vector<std::uint64_t>{3, 4}));
    EXPECT_EQ(f.app.selection, (Selection{SelectionKind::Rcd, 1}));
}

}  // namespace
}  // namespace vd
