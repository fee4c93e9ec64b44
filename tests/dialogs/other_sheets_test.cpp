// The other-sheets list and the empty sheets tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/other_sheets.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// Draws the list of sheets outside a given run and the tab for a project without sheets, and
// checks the items the harness recorded. The labels are shared by the draw call and by rows, which
// picks the list's entries out of everything drawn.
const std::vector<std::string> kLabels{"1.1", "1.2", "1.3", "1.4", "1.5"};

// The rows of the list, by label.
std::vector<std::string> rows(const test::UiHarness& ui) {
    // Entries come out in drawing order. The title matches no label and falls out.
    std::vector<std::string> out;
    for (const kit::ItemRecord& item : ui.items().items)
        for (const std::string& label : kLabels)
            if (kit::shown_label(item.label) == label) out.push_back(label);
    return out;
}

TEST(OtherSheets, ListsTheSheetsOutsideTheRun) {
    test::UiHarness ui;
    PickedSheet picked;
    // Both ends belong to the run, so 1.2 and 1.3 are left out.
    std::size_t first = 1, last = 2;
    const test::DrawFn draw = [&] { other_sheets_list(100.0f, "Andere bladen", kLabels, first, last, picked); };
    ui.frame(draw);
    EXPECT_NE(ui.find("ANDERE BLADEN"), nullptr);
    EXPECT_EQ(rows(ui), (std::vector<std::string>{"1.1", "1.4", "1.5"}));
    ASSERT_TRUE(ui.click("1.4", draw));
    EXPECT_TRUE(picked.picked);
    // The index counts in the full list of labels; among the rows shown, 1.4 is only the second.
    EXPECT_EQ(picked.index, 3u);
    // At least 220 wide.
    EXPECT_GE(ui.find("1.1")->max.x - ui.find("1.1")->min.x, 220.0f);

    // The draw callback refers to these variables, so the next frame uses the new run.
    first = 0, last = 4;
    ui.frame(draw);
    EXPECT_TRUE(rows(ui).empty());  // only the title
    EXPECT_NE(ui.find("ANDERE BLADEN"), nullptr);
}

TEST(OtherSheets, EmptySheetsTab) {
    test::UiHarness ui;
    ui.frame([] { empty_sheets_tab(); });
    EXPECT_NE(ui.find("Geen bladen"), nullptr);
    EXPECT_NE(ui.find("Dit project heeft geen bladen."), nullptr);
}

}  // namespace
}  // namespace vd
