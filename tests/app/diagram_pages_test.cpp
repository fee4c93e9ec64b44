#include "app/diagram_pages.h"

#include "model/examples.h"
#include "schema/schema_sheets.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

Sheet sheet_with(std::vector<std::array<std::int64_t, 3>> items) {
    Sheet s;
    for (const auto& item : items) s.targets.push_back(SheetTarget{item, Rect4{0, 0, 10, 10}});
    return s;
}

// Sheet 0: the main board and circuit 7; sheet 1: circuit 8 and point 20;
// sheet 2: the main board again.
std::vector<Sheet> three_sheets() {
    return {sheet_with({{0, 2, 0}, {0, 4, 7}}), sheet_with({{0, 4, 8}, {0, 5, 20}}), sheet_with({{0, 2, 0}})};
}

TEST(DiagramPages, ANewSelectionMovesToItsFirstSheetOnceThenPagingStays) {
    const std::vector<Sheet> sheets = three_sheets();
    Selection seen;
    std::size_t page = 0;
    const Selection circuit{SelectionKind::Kring, 8};
    follow_selection(circuit, seen, page, sheets);
    EXPECT_EQ(page, 1u);
    page = 2;  // the user pages
    follow_selection(circuit, seen, page, sheets);
    EXPECT_EQ(page, 2u);
    // Another point moves again; the main board (no id) goes to its first sheet.
    follow_selection(Selection{SelectionKind::MainBoard, 0}, seen, page, sheets);
    EXPECT_EQ(page, 0u);
    page = 2;
    follow_selection(Selection{SelectionKind::MainBoard, 99}, seen, page, sheets);
    EXPECT_EQ(page, 2u) << "the main board's id does not count";
}

TEST(DiagramPages, AnElementOnNoSheetLeavesThePageAndThePageNeverPassesTheLast) {
    const std::vector<Sheet> sheets = three_sheets();
    Selection seen;
    std::size_t page = 1;
    follow_selection(Selection{SelectionKind::Point, 999}, seen, page, sheets);
    EXPECT_EQ(page, 1u);
    page = 7;
    follow_selection(Selection{SelectionKind::Point, 999}, seen, page, sheets);
    EXPECT_EQ(page, 2u);
    // Hit areas of another variant (plan elements) never match.
    EXPECT_FALSE(target_is_element(SheetTarget{{2, 4, 8}, {}}, Selection{SelectionKind::Kring, 8}));
    EXPECT_TRUE(target_is_element(SheetTarget{{0, 4, 8}, {}}, Selection{SelectionKind::Kring, 8}));
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// The tab draws only the sheet on screen, also in the frame in which a new
// selection moves it to another sheet.
TEST(DiagramPages, TheShownSheetIsDrawnAsInTheWholeDiagram) {
    const Project house = household_example();
    const std::vector<AreiFinding> findings = arei_check(house);
    const Kring* last = nullptr;
    for (const Rcd& g : house.rcds)
        for (const Kring& k : g.kringen) last = &k;
    ASSERT_NE(last, nullptr);
    const Selection circuit{SelectionKind::Kring, last->id};
    const std::vector<Sheet> whole = schema_sheets_build(house, 4, last->id, findings);
    ASSERT_GT(whole.size(), 1u);

    Selection seen;
    std::size_t page = 0;
    std::vector<Sheet> shown = shown_schema_sheets(house, circuit, seen, page, findings);
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_GT(page, 0u);
    EXPECT_EQ(shown[page], whole[page]);
    EXPECT_TRUE(shown[0].shapes.empty());

    // Paging on, and past the last sheet: the page on screen is drawn.
    for (const std::size_t chosen : {std::size_t{0}, whole.size() + 3}) {
        page = chosen;
        shown = shown_schema_sheets(house, circuit, seen, page, findings);
        ASSERT_LT(page, whole.size());
        EXPECT_EQ(shown[page], whole[page]);
    }
}

}  // namespace
}  // namespace vd
