/*
 * Draws the fuse list tab in a UI harness, clicks items or looks them up by their visible text,
 * and checks what the tab reports. The data path is project, then fuse_list_build, then
 * fuse_list_tab, which takes the selection and fills a FuseListOutputs with the clicked row or the
 * CSV request. The fixture holds the project, selection and outputs, so a test changes the first
 * two before drawing and reads the outputs afterwards. The later tests call the column, cell and
 * row functions directly and check sizes and positions.
 */
#include "kringen/fuse_list_tab.h"

#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "widgets/text_layout.h"

namespace vd {
namespace {

// The room sits on the circuit's single point, because a Kring is given no room of its own here.
// Protection and cable are the same for all circuits, so the tests tell them apart by id and name.
Kring kring(std::uint64_t id, std::string name, std::string room) {
    Kring k;
    k.id = id;
    k.name = std::move(name);
    k.prot.amps = 16;
    k.cable.kind = "XVB";
    k.cable.section = 2.5f;
    k.cable.length_m = 10.0f;
    Point p;
    p.kind = PointKind::Contactdoos;
    p.room = std::move(room);
    k.points = {p};
    return k;
}

// Circuit 10 feeds sub-board 5, and group 2 hangs on that board through rem.board. The two 5s and
// the SubBoard id must stay equal or the link between the boards is lost. The feeder is second in
// the main group and so gets letter B, which the heading test relies on.
Project two_board_project() {
    Project p;
    p.supply.board_name = "Hoofdbord";
    Rcd main;
    main.id = 1;
    main.ma = 300;
    Kring feeder = kring(10, "Naar zolder", "Gang");
    feeder.feeds = 5;
    main.kringen = {kring(11, "Keuken", "Keuken"), feeder};
    Rcd rem;
    rem.id = 2;
    rem.name = "Droogzolder";
    rem.breaker = true;
    rem.amps = 20;
    rem.board = 5;
    rem.kringen = {kring(12, "Wasmachine", "Zolder")};
    p.rcds = {main, rem};
    p.boards = {SubBoard{5, "Zolderbord", ""}};
    return p;
}

struct TabFixture {
    test::UiHarness ui;
    Project project = two_board_project();
    Selection selection;
    FuseListOutputs out;
    // The outputs are cleared before each draw, so they describe the last frame drawn and a click
    // from an earlier frame cannot linger.
    void draw() {
        out = FuseListOutputs{};
        fuse_list_tab(fuse_list_build(project), selection, out);
    }
};

TEST(FuseListTab, ClickingACircuitRowReportsItsKindAndId) {
    TabFixture t;
    const auto draw = [&] { t.draw(); };
    ASSERT_TRUE(t.ui.click("Keuken", draw));
    // The ASSERT has to come before the dereference below, since reading an empty optional is
    // undefined behaviour.
    ASSERT_TRUE(t.out.clicked);
    EXPECT_EQ(*t.out.clicked, (Selection{SelectionKind::Kring, 11}));
    EXPECT_FALSE(t.out.csv);
}

TEST(FuseListTab, ClickingAGroupHeadReportsTheGroup) {
    TabFixture t;
    const auto draw = [&] { t.draw(); };
    // This is the name of the group and not of a circuit, so the result must carry kind Rcd with
    // id 2.
    ASSERT_TRUE(t.ui.click("Droogzolder", draw));
    ASSERT_TRUE(t.out.clicked);
    EXPECT_EQ(*t.out.clicked, (Selection{SelectionKind::Rcd, 2}));
}

TEST(FuseListTab, TheCsvButtonReportsWithoutARow) {
    TabFixture t;
    const auto draw = [&] { t.draw(); };
    ASSERT_TRUE(t.ui.click("CSV bewaren", draw));
    EXPECT_TRUE(t.out.csv);
    EXPECT_FALSE(t.out.clicked);
}

TEST(FuseListTab, EachBoardHasItsCardHeadingAndTheCountIsShown) {
    TabFixture t;
    t.ui.frame([&] { t.draw(); });
    EXPECT_NE(t.ui.find("Hoofdbord"), nullptr);
    EXPECT_NE(t.ui.find("Zolderbord"), nullptr);
    EXPECT_NE(t.ui.find("gevoed door kring B"), nullptr);
    // The feeder counts as a circuit too: 11 and 10 on the main board plus 12 on the sub-board.
    EXPECT_NE(t.ui.find("3 kringen"), nullptr);
}

TEST(FuseListTab, AProjectWithoutCircuitsShowsZeroCircuits) {
    TabFixture t;
    t.project = Project{};
    t.ui.frame([&] { t.draw(); });
    EXPECT_NE(t.ui.find("0 kringen"), nullptr);
    EXPECT_NE(t.ui.find("CSV bewaren"), nullptr);
}

TEST(FuseListTab, TheSelectedRowIsMarked) {
    TabFixture t;
    t.selection = Selection{SelectionKind::Kring, 12};
    t.ui.frame([&] { t.draw(); });
    const kit::ItemRecord* marked = t.ui.find("Wasmachine");
    ASSERT_NE(marked, nullptr);
    // selected is an optional bool, so the row that is not chosen must explicitly report false; an
    // unset value would fail the second check.
    EXPECT_EQ(marked->selected, std::optional<bool>(true));
    EXPECT_EQ(t.ui.find("Keuken")->selected, std::optional<bool>(false));
}

TEST(FuseListTab, ANarrowWindowKeepsSharedColumnsUsable) {
    test::UiHarness ui(ImVec2(500.0f, 900.0f));
    Project p = two_board_project();
    FuseListOutputs out;
    const auto draw = [&] {
        out = FuseListOutputs{};
        fuse_list_tab(fuse_list_build(p), Selection{}, out);
    };
    ui.frame(draw);
    const kit::ItemRecord* row = ui.find("Keuken");
    ASSERT_NE(row, nullptr);
    // The terms are the minimum widths of the ten columns and add up to 1014, about twice the 500
    // wide window. The row must keep that width instead of squeezing its columns; the 0.5 allows
    // for rounding.
    EXPECT_GE(row->max.x - row->min.x, 60.0f + 60.0f + 60.0f + 200.0f + 130.0f + 170.0f + 70.0f + 86.0f + 74.0f + 104.0f - 0.5f);
}

TEST(FuseListColumns, TheDropColumnIsAtLeast104Wide) {
    test::UiHarness ui;
    ui.frame([] {
        const auto columns = fuse_list_columns();
        EXPECT_EQ(columns[0].heading, "Kring");
        EXPECT_FLOAT_EQ(columns[0].width, 60.0f);
        EXPECT_FLOAT_EQ(columns[1].width, 0.0f);
        EXPECT_GE(columns[9].width, 104.0f);
        // The expected width is computed from the measured heading, so the check follows the font,
        // while 104 stays the lower bound.
        EXPECT_FLOAT_EQ(columns[9].width,
                        fuse_drop_column_width(kit::layout_glyph("Spanningsval", kit::medium(12.0f)).size.x));
    });
}

TEST(TwoLineCell, TheSecondLineFollowsTheFirstUnderARoundedLead) {
    test::UiHarness ui;
    float top = 0.0f;
    ui.frame([&] {
        // The start position is read inside the frame, because the cursor exists there and moves
        // once the cell is drawn.
        top = ImGui::GetCursorScreenPos().y;
        ImGui::BeginGroup();
        two_line_cell("Automaat", "C16", 3.3f, 12.0f, IM_COL32(0, 0, 0, 255), 100.0f);
        ImGui::EndGroup();
    });
    const kit::ItemRecord* first = ui.find("Automaat");
    const kit::ItemRecord* second = ui.find("C16");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The lead of 3.3 is rounded to a multiple of 1/32: 3.3 times 32 is 105.6, which becomes 106,
    // so the text starts 3.3125 lower.
    EXPECT_FLOAT_EQ(first->min.y - top, 106.0f / 32.0f);
    EXPECT_FLOAT_EQ(second->min.y, first->max.y) << "no spacing between the lines";
    EXPECT_FLOAT_EQ(second->min.x, first->min.x);
    EXPECT_LE(first->max.x - first->min.x, 100.0f);
}

TEST(FuseListRows, ALongTextTakesTwoLinesAndTheRowGrows) {
    test::UiHarness ui;
    FuseRow short_row;
    short_row.id = 1;
    short_row.description = "Keuken";
    FuseRow long_row;
    long_row.id = 2;
    long_row.description = "Contactdozen slaapkamer links";
    const std::vector<FuseRow> rows = {short_row, long_row};
    std::array<std::string, kFuseColumns> headings;
    std::array<float, kFuseColumns> widths;
    // At 90 wide the short text fits on one line and the long one has to wrap.
    widths.fill(90.0f);
    std::optional<std::size_t> clicked;
    const auto draw = [&] { clicked = fuse_list_rows_draw(rows, headings, widths, 12.0f, Selection{}); };
    ui.frame(draw);
    const kit::ItemRecord* one = ui.find("Keuken");
    const kit::ItemRecord* two = ui.find("Contactdozen slaapkamer links");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // A factor of 1.5 separates a real second line from small differences in height.
    EXPECT_GT(two->max.y - two->min.y, 1.5f * (one->max.y - one->min.y));
    EXPECT_NE(ui.find("Contactdozen"), nullptr) << "the first line";
    ASSERT_TRUE(ui.click("Contactdozen slaapkamer links", draw));
    // The result is the position in rows, counted from 0, and not the id, which is 2 for this row.
    EXPECT_EQ(clicked, std::optional<std::size_t>(1));
}

}  // namespace
}  // namespace vd
