#include "app/frame_update.h"

#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "widgets/fonts.h"

namespace vd {
namespace {

TEST(Frame, ShowsTheProgramNameAtTheTopAndTheStatusAtTheBottom) {
    test::UiHarness ui;
    App app;
    ScriptedFileDialog dialog;
    const auto draw = [&] { update_app(app, dialog); };
    ui.frames(2, draw);
    EXPECT_EQ(app.frame_count, 2u);

    const kit::ItemRecord* name = ui.find("Velduran");
    ASSERT_NE(name, nullptr);
    EXPECT_LT(name->min.y, 40.0f);
    EXPECT_FLOAT_EQ(name->max.y - name->min.y, kit::semibold_font(20.0f)->FontSize);

    const kit::ItemRecord* status = ui.find(ready_status());
    ASSERT_NE(status, nullptr);
    EXPECT_GT(status->min.y, ui.display_size().y - 60.0f);
    EXPECT_LE(status->max.y, ui.display_size().y);

    app.status = "Project geopend.";
    ui.frame(draw);
    EXPECT_NE(ui.find("Project geopend."), nullptr);
    EXPECT_EQ(ui.find(ready_status()), nullptr);
}

}  // namespace
}  // namespace vd
