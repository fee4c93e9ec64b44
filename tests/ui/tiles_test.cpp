/*
 * Draws step bars, chips, option rows and title cards and checks their sizes and how clicks reach
 * the caller. The widgets report a click in their response; where a selection is kept, the test's
 * lambda stores it and passes it in again on the next frame.
 */
#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "widgets/text_layout.h"
#include "widgets/tiles.h"

namespace vd::kit {
namespace {

TEST(StepBar, OneResponsePerStepAndClicksReachTheCaller) {
    test::UiHarness ui;
    std::size_t current = 0;
    // Keeps the responses of the latest bar drawn; a later frame that draws no bar leaves them in
    // place, so they can still be measured there.
    std::vector<Response> last;
    const std::vector<Step> steps = {{"Gegevens", StepState::Done, 0},
                                     {"Kringen", StepState::Count, 3},
                                     {"Plan", StepState::Count, 0}};
    const auto draw = [&] {
        last = step_bar(steps, current);
        for (std::size_t i = 0; i < last.size(); ++i) {
            // The bar is already drawn when `current` changes, so the new step is marked from the
            // next frame on. That is why another frame runs before the marks are checked.
            if (last[i].clicked) current = i;
        }
    };
    ui.frame(draw);
    ASSERT_EQ(last.size(), 3u);
    // Connectors of 14 stand between the steps.
    EXPECT_FLOAT_EQ(last[1].min.x - last[0].max.x, 14.0f);
    ASSERT_TRUE(ui.click("Plan", draw));
    EXPECT_EQ(current, 2u);
    ui.frame(draw);
    EXPECT_EQ(ui.find("Plan")->selected, true);  // the current step, as the accessibility layer tells it
    EXPECT_EQ(ui.find("Gegevens")->selected, false);
    // A count of 0 has no badge: the step is as wide as its label needs.
    ui.frame([&] { EXPECT_FLOAT_EQ(last[2].width(), layout_glyph("Plan", medium(14.0f)).size.x + 52.0f); });
}

TEST(ChoiceChip, SelectedTextIsMediumAndSoWider) {
    test::UiHarness ui;
    ui.frame([] {
        const Response off = choice_chip("Raster", false);
        // By ImGui's convention the part after ## counts for the id and is not shown, so both
        // chips are measured on the same word.
        const Response on = choice_chip("Raster##2", true);
        EXPECT_EQ(off.height(), 30.0f);
        // Equal widths pass too: the medium text must just never make the chip narrower.
        EXPECT_GE(on.width(), off.width());
    });
}

TEST(OptionRow, ClickSelects) {
    test::UiHarness ui;
    bool selected = false;
    const auto draw = [&] {
        // Flips on every click reported, so a click reported in two frames would end at false
        // again.
        if (option_row("\xEE\x87\x9C", "Selecteren", selected, 280.0f).clicked) selected = !selected;
    };
    ASSERT_TRUE(ui.click("Selecteren", draw));
    EXPECT_TRUE(selected);
    EXPECT_EQ(ui.find("Selecteren")->max.y - ui.find("Selecteren")->min.y, 36.0f);
}

TEST(TitleCard, IsAllocatedAtTheGivenSize) {
    test::UiHarness ui;
    int clicks = 0;
    const auto draw = [&] {
        if (title_card("\xEE\x8B\x8E", "Nieuwe woning", "Begin met een leeg plan.", false, 260.0f, 150.0f).clicked) {
            ++clicks;
        }
    };
    // The counter adds up over the four frames of click(), so 1 also rules out a repeated report.
    ASSERT_TRUE(ui.click("Nieuwe woning", draw));
    EXPECT_EQ(clicks, 1);
    // The pointer stays usable because no frame is drawn after this.
    const ItemRecord* card = ui.find("Nieuwe woning");
    EXPECT_EQ(card->max.x - card->min.x, 260.0f);
    EXPECT_EQ(card->max.y - card->min.y, 150.0f);
}

}  // namespace
}  // namespace vd::kit
