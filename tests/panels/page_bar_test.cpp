// The run of sheets that get a button in the page bar.
#include <gtest/gtest.h>

#include "panels/page_bar.h"

namespace vd {
namespace {

TEST(PageBar, OneSheetAlwaysFits) {
    const PageRun run = page_run({40.0f}, 0, 1000.0f);
    EXPECT_TRUE(run.all);
    EXPECT_EQ(run.first, 0u);
    EXPECT_EQ(run.last, 0u);
    EXPECT_EQ(hidden_pages(run, 1), 0u);
    EXPECT_EQ(sheet_label(1, 0), "1.1");
    EXPECT_EQ(sheet_label(2, 11), "2.12");
}

TEST(PageBar, EverySheetWhenTheWidthsAndGapsFit) {
    const std::vector<float> widths(5, 40.0f);  // 200 and four gaps of 6
    EXPECT_TRUE(page_run(widths, 2, 224.0f).all);
    const PageRun run = page_run(widths, 2, 223.0f);
    EXPECT_FALSE(run.all);
}

TEST(PageBar, TwelveNarrowSheetsShowARunAroundTheCurrentOne) {
    const std::vector<float> widths(12, 40.0f);
    // Room for five buttons besides the overflow button: 5 x 40 + 4 x 6 = 224.
    const PageRun run = page_run(widths, 5, 224.0f + kOverflowButtonRoom);
    EXPECT_FALSE(run.all);
    EXPECT_EQ(run.first, 3u);
    EXPECT_EQ(run.last, 7u);
    EXPECT_EQ(hidden_pages(run, 12), 7u);

    // Four fit: the left side goes first in every round.
    const PageRun four = page_run(widths, 5, 223.0f + kOverflowButtonRoom);
    EXPECT_EQ(four.first, 3u);
    EXPECT_EQ(four.last, 6u);
}

TEST(PageBar, AtTheLastSheetTheRunGrowsOnlyLeft) {
    const std::vector<float> widths(12, 40.0f);
    const PageRun run = page_run(widths, 11, 224.0f + kOverflowButtonRoom);
    EXPECT_EQ(run.first, 7u);
    EXPECT_EQ(run.last, 11u);
    const PageRun past_end = page_run(widths, 40, 224.0f + kOverflowButtonRoom);  // clamped to the last
    EXPECT_EQ(past_end.first, 7u);
    EXPECT_EQ(past_end.last, 11u);
}

TEST(PageBar, AtTheFirstSheetTheRunGrowsOnlyRight) {
    const std::vector<float> widths(12, 40.0f);
    const PageRun run = page_run(widths, 0, 224.0f + kOverflowButtonRoom);
    EXPECT_EQ(run.first, 0u);
    EXPECT_EQ(run.last, 4u);
}

TEST(PageBar, AWideNeighbourStopsOneSideOnly) {
    // The wide sheet left of the current one never fits; the run keeps
    // growing to the right.
    const std::vector<float> widths{40.0f, 300.0f, 40.0f, 40.0f, 40.0f, 40.0f, 40.0f};
    const PageRun run = page_run(widths, 2, 132.0f + kOverflowButtonRoom);
    EXPECT_EQ(run.first, 2u);
    EXPECT_EQ(run.last, 4u);
}

TEST(PageBar, TheCurrentSheetStaysWhenNothingFits) {
    const PageRun run = page_run({40.0f, 40.0f, 40.0f}, 1, 10.0f);
    EXPECT_FALSE(run.all);
    EXPECT_EQ(run.first, 1u);
    EXPECT_EQ(run.last, 1u);
    EXPECT_EQ(hidden_pages(run, 3), 2u);
}

}  // namespace
}  // namespace vd
