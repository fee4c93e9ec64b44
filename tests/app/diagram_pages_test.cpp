#include "app/diagram_pages.h"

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
