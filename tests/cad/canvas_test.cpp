// The drawing canvas driven with the harness: clicks, wheel zoom, drags of
// the selection and the zoom window.
#include "cad/canvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "cad/view_math.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// Runs cad_canvas frame by frame with simulated input and checks both its per-frame report and the
// view state it changes. CanvasFixture owns that state; its draw callback runs one canvas frame
// and folds the report into seen and moves, because a click or grab can be gone from result by the
// next frame. Tests turn sheet points into screen points, send input through click_at or drag,
// then read the collected events. The callback holds the fixture's address, so a fixture must stay
// where it was built. OverlayFixture does the same for the zoom box on top of the plan canvas.
struct CanvasFixture {
    test::UiHarness ui;
    CanvasView view;
    Sheet sheet;
    PictureTextures textures;
    std::vector<Rect4> selection;
    bool editable = true;
    CanvasResult result;
    // What the frames since the last `reset_seen` reported.
    CanvasResult seen;
    std::vector<CanvasMove> moves;
    float wheel_lines = 0.0f;  // scrolled in the next frame only

    test::DrawFn draw = [this] {
        // Written inside the frame, just before the canvas reads it, and zeroed at once so that
        // one assignment scrolls one frame only.
        if (wheel_lines != 0.0f) {
            ImGui::GetIO().MouseWheel = wheel_lines;
            wheel_lines = 0.0f;
        }
        cad_canvas(result, view, sheet, textures, selection, editable);
        // The kNoTarget checks keep a later frame without an event from wiping out what an earlier
        // frame reported. The two flags below are or-ed for the same reason.
        if (result.clicked != kNoTarget) seen.clicked = result.clicked;
        if (result.context != kNoTarget) seen.context = result.context;
        if (result.grabbed != kNoTarget) seen.grabbed = result.grabbed;
        // A drag can report a move in several frames, so they are kept in order instead of only
        // the last.
        if (result.moved) moves.push_back(*result.moved);
        seen.clicked_empty |= result.clicked_empty;
        seen.drag_done |= result.drag_done;
    };

    CanvasFixture() {
        // One target of 400 by 400 units centred on (1200, 1000), the point most tests aim at.
        sheet.targets.push_back(SheetTarget{{0, 7, 0}, Rect4{1000.0f, 800.0f, 1400.0f, 1200.0f}});
        // The constructor has to draw: view.rect and the fitted zoom come from these frames, and
        // screen_of gives usable positions only after them.
        ui.frames(2, draw);  // the first frame fits the page
    }

    // Where a sheet point shows on screen, on whole points as ImGui rounds
    // the mouse position.
    ImVec2 screen_of(Vec2 p) const {
        // sheet_to_screen counts from the canvas corner, so the corner is added to get the
        // absolute position the mouse needs. Rounding down shifts the point by less than one
        // screen point per axis, hence the tolerance of point() in the checks.
        const Vec2 s = sheet_to_screen(view, p);
        return ImVec2(std::floor(view.rect[0] + s.x), std::floor(view.rect[1] + s.y));
    }
    // One screen point in sheet units.
    float point() const { return 1.0f / view.zoom; }

    void reset_seen() {
        seen = CanvasResult{};
        moves.clear();
    }

    // Hover, press and release each get their own frame, so the canvas sees the pointer arrive
    // before the button changes. Afterwards result holds the release frame, with the pointer still
    // in place.
    void click_at(ImVec2 at, int button = ImGuiMouseButton_Left) {
        ui.move_mouse(at);
        ui.frame(draw);
        ui.set_mouse_button(button, true);
        ui.frame(draw);
        ui.set_mouse_button(button, false);
        ui.frame(draw);
    }

    // A left drag from `from` to `to` in a few steps.
    void drag(ImVec2 from, ImVec2 to, int steps = 4) {
        ui.move_mouse(from);
        ui.frame(draw);
        ui.set_mouse_button(ImGuiMouseButton_Left, true);
        ui.frame(draw);
        for (int i = 1; i <= steps; ++i) {
            // The last step has t = 1, so the pointer is exactly at the end before the button is
            // released in a frame of its own. With 4 steps a drag of 40 points advances 10 per
            // frame.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            ui.move_mouse(ImVec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
            ui.frame(draw);
        }
        ui.set_mouse_button(ImGuiMouseButton_Left, false);
        ui.frame(draw);
    }
};

TEST(CadCanvas, FitsThePageOnTheFirstFrame) {
    CanvasFixture f;
    EXPECT_FALSE(f.view.fit_requested);
    EXPECT_GT(f.view.rect[2] - f.view.rect[0], 1000.0f);
    const float w = f.view.rect[2] - f.view.rect[0];
    const float h = f.view.rect[3] - f.view.rect[1];
    // The smaller ratio wins so that the whole page fits: 96 % of the width over 2970 units, or 96
    // % of the height less 64 points over 2100.
    EXPECT_NEAR(f.view.zoom, std::min(0.96f * w / 2970.0f, 0.96f * (h - 64.0f) / 2100.0f), 1e-5f);
    EXPECT_TRUE(f.view.last_fit.has_value());
}

TEST(CadCanvas, ClickOnATargetReportsItAndItIsHovered) {
    CanvasFixture f;
    f.click_at(f.screen_of(Vec2{1200.0f, 1000.0f}));
    EXPECT_EQ(f.seen.clicked, (CanvasTarget{0, 7, 0}));
    EXPECT_FALSE(f.seen.clicked_empty);
    // Hover is read from result and not from seen, because it describes the last frame, in which
    // the pointer still rests on the target.
    EXPECT_EQ(f.result.hover, (CanvasTarget{0, 7, 0}));
    ASSERT_TRUE(f.view.hover_pos.has_value());
    EXPECT_NEAR(f.view.hover_pos->x, 1200.0f, f.point());
    EXPECT_NEAR(f.view.hover_pos->y, 1000.0f, f.point());
}

TEST(CadCanvas, ClickOnEmptyPaperReportsAnEmptyClick) {
    CanvasFixture f;
    // (300, 300) lies on the page but outside the only target, which starts at (1000, 800).
    f.click_at(f.screen_of(Vec2{300.0f, 300.0f}));
    EXPECT_EQ(f.seen.clicked, kNoTarget);
    EXPECT_TRUE(f.seen.clicked_empty);
    EXPECT_EQ(f.result.hover, kNoTarget);
}

TEST(CadCanvas, RightClickReportsTheHoveredTargetAsContext) {
    CanvasFixture f;
    f.click_at(f.screen_of(Vec2{1100.0f, 900.0f}), ImGuiMouseButton_Right);
    EXPECT_EQ(f.seen.context, (CanvasTarget{0, 7, 0}));
    EXPECT_EQ(f.seen.clicked, kNoTarget);
    EXPECT_FALSE(f.seen.clicked_empty);
}

TEST(CadCanvas, WheelZoomsAboutThePointerAndPushesNoPreviousView) {
    CanvasFixture f;
    const ImVec2 at = f.screen_of(Vec2{500.0f, 400.0f});
    f.ui.move_mouse(at);
    f.ui.frame(f.draw);
    const float before = f.view.zoom;
    // The view math counts from the canvas corner, while the mouse position is absolute.
    const Vec2 at_in_canvas{at.x - f.view.rect[0], at.y - f.view.rect[1]};
    // Taken back from the rounded mouse position instead of using (500, 400), so the rounding
    // drops out and the check below can be as tight as 0.01 unit.
    const Vec2 under_before = screen_to_sheet(f.view, at_in_canvas);
    f.wheel_lines = 2.5f;  // 100 points up
    f.ui.frame(f.draw);
    // 1.284 is the factor the view math test expects from wheel_zoom_factor for 100 points.
    EXPECT_NEAR(f.view.zoom / before, 1.284f, 0.001f);
    const Vec2 under = screen_to_sheet(f.view, at_in_canvas);
    EXPECT_NEAR(under.x, under_before.x, 0.01f);
    EXPECT_NEAR(under.y, under_before.y, 0.01f);
    EXPECT_TRUE(f.view.previous_views.empty());
    // The user moved the view: no more automatic refits.
    f.ui.frame(f.draw);
    // The extra frame is needed: the record of the last fit is dropped when the next frame begins,
    // not by the zoom itself.
    EXPECT_FALSE(f.view.last_fit.has_value());
}

TEST(CadCanvas, LeftDragOnAnUnselectedElementPans) {
    CanvasFixture f;
    const Vec2 pan = f.view.pan;
    const ImVec2 from = f.screen_of(Vec2{1200.0f, 1000.0f});
    // The selection is empty here, so a drag that starts on the target still moves the view. The
    // bounds of 10 and 5 points, against 40 and 20 dragged, leave room for the part used up before
    // the drag counts.
    f.drag(from, ImVec2(from.x + 40.0f, from.y + 20.0f));
    EXPECT_EQ(f.seen.grabbed, kNoTarget);
    EXPECT_TRUE(f.moves.empty());
    EXPECT_FALSE(f.seen.drag_done);
    EXPECT_GT(f.view.pan.x, pan.x + 10.0f);
    EXPECT_GT(f.view.pan.y, pan.y + 5.0f);
}

TEST(CadCanvas, DragOfTheSelectionReportsSnappedMovesOfItsTarget) {
    CanvasFixture f;
    // The same rectangle as the target's. The selection decides that the drag moves something; the
    // target supplies the id that is reported.
    f.selection.push_back(Rect4{1000.0f, 800.0f, 1400.0f, 1200.0f});
    f.view.snap = true;
    const Vec2 pan = f.view.pan;
    const ImVec2 from = f.screen_of(Vec2{1200.0f, 1000.0f});
    // 130 sheet units to the right: two steps of 50 reported, 30 left over.
    const ImVec2 to = f.screen_of(Vec2{1330.0f, 1000.0f});
    // Measured from the grab point, the pointer passes about 22, 43, 65, 87, 108 and 130 units.
    // What is left after the steps already reported rounds to 50 at 43, 87 and 130, which makes
    // the total of 150.
    f.drag(from, to, 6);
    EXPECT_EQ(f.seen.grabbed, (CanvasTarget{0, 7, 0}));
    float dx = 0.0f;
    for (const CanvasMove& m : f.moves) {
        EXPECT_EQ(m.target, (CanvasTarget{0, 7, 0}));
        EXPECT_EQ(std::fmod(m.dx, 50.0f), 0.0f);
        EXPECT_EQ(m.dy, 0.0f);
        dx += m.dx;
    }
    EXPECT_EQ(dx, 150.0f);  // 130 rounds to three steps at the last frame
    EXPECT_TRUE(f.seen.drag_done);
    EXPECT_FALSE(f.view.moving);
    EXPECT_FALSE(f.view.move_drag.has_value());
    // Moving the selection must leave the view alone, so the pan is compared exactly.
    EXPECT_EQ(f.view.pan, pan);
}

TEST(CadCanvas, WithoutEditableTheSelectionCannotBeDragged) {
    CanvasFixture f;
    f.selection.push_back(Rect4{1000.0f, 800.0f, 1400.0f, 1200.0f});
    // The selection and the start point are those of the snapped drag test; the cleared flag alone
    // has to stop the grab.
    f.editable = false;
    f.drag(f.screen_of(Vec2{1200.0f, 1000.0f}), f.screen_of(Vec2{1300.0f, 1000.0f}));
    EXPECT_EQ(f.seen.grabbed, kNoTarget);
    EXPECT_TRUE(f.moves.empty());
}

TEST(CadCanvas, HandleDragReportsGrabMovesAndDone) {
    CanvasFixture f;
    f.view.handles = {Vec2{500.0f, 500.0f}, Vec2{900.0f, 500.0f}};
    bool grabbed = false;
    bool done = false;
    std::optional<std::pair<std::uint64_t, Vec2>> last_move;
    // The copy is needed because draw is replaced next; a lambda calling f.draw would call itself
    // without end.
    const test::DrawFn base = f.draw;
    f.draw = [&] {
        base();
        // The fixture does not collect the handle fields, so this wrapper does, frame by frame.
        // The 1 is the index in view.handles.
        grabbed |= f.result.handle_grab == std::optional<std::uint64_t>(1);
        done |= f.result.handle_done;
        if (f.result.handle_move) last_move = f.result.handle_move;
    };
    const ImVec2 from = f.screen_of(Vec2{900.0f, 500.0f});
    // The press lands 3 points beside the handle, still within the grab radius of 9 that the view
    // math test shows.
    f.drag(ImVec2(from.x + 3.0f, from.y), ImVec2(from.x + 60.0f, from.y + 30.0f));
    EXPECT_TRUE(grabbed);
    EXPECT_TRUE(done);
    ASSERT_TRUE(last_move.has_value());
    EXPECT_EQ(last_move->first, 1u);
    // The pointer ends 60 points right of the handle's old place, and the handle is expected right
    // there. Keeping the 3 points of offset from the press would miss by more than the one point
    // allowed.
    EXPECT_NEAR(last_move->second.x, 900.0f + 60.0f / f.view.zoom, f.point());
    EXPECT_FALSE(f.view.handle_drag.has_value());
}

TEST(CadCanvas, ZoomWindowZoomsIntoTheDraggedRectangle) {
    CanvasFixture f;
    f.view.window_armed = true;
    // The drag starts on the target's corner, yet the checks at the end expect no grab and no
    // click: while armed, the mode takes the left button.
    f.drag(f.screen_of(Vec2{1000.0f, 800.0f}), f.screen_of(Vec2{1400.0f, 1200.0f}));
    EXPECT_FALSE(f.view.window_armed);
    EXPECT_FALSE(f.view.window_drag.has_value());
    EXPECT_EQ(f.view.message, "Zoom venster klaar");
    // Exactly one entry, so the automatic fit of the first frame left none behind.
    EXPECT_EQ(f.view.previous_views.size(), 1u);
    // The 400-unit square now fills the usable height.
    const float h = f.view.rect[3] - f.view.rect[1];
    // The tolerance covers the corners being rounded to whole points, which changes the size of
    // the dragged square a little.
    EXPECT_NEAR(f.view.zoom, 0.96f * (h - 64.0f) / 400.0f, 0.02f);
    EXPECT_EQ(f.seen.grabbed, kNoTarget);
    EXPECT_EQ(f.seen.clicked, kNoTarget);
}

TEST(CadCanvas, ASmallZoomWindowOnlyEndsTheMode) {
    CanvasFixture f;
    f.view.window_armed = true;
    const float zoom = f.view.zoom;
    const Vec2 pan = f.view.pan;
    const ImVec2 from = f.screen_of(Vec2{1000.0f, 800.0f});
    // A rectangle of 4 by 4 points is too small to zoom to. The mode still ends, and neither the
    // view nor the list of previous views changes.
    f.drag(from, ImVec2(from.x + 4.0f, from.y + 4.0f), 2);
    EXPECT_FALSE(f.view.window_armed);
    EXPECT_EQ(f.view.zoom, zoom);
    EXPECT_EQ(f.view.pan, pan);
    EXPECT_TRUE(f.view.previous_views.empty());
}

TEST(CadCanvas, EscapeDisarmsTheZoomWindow) {
    CanvasFixture f;
    f.view.window_armed = true;
    f.ui.move_mouse(f.screen_of(Vec2{500.0f, 500.0f}));
    f.ui.press_key(ImGuiKey_Escape, f.draw);
    EXPECT_FALSE(f.view.window_armed);
}

TEST(CadCanvas, PlusAndMinusZoomAboutThePointer) {
    CanvasFixture f;
    f.ui.move_mouse(f.screen_of(Vec2{700.0f, 600.0f}));
    f.ui.frame(f.draw);
    const float zoom = f.view.zoom;
    // Sent as typed text rather than as a key press.
    f.ui.queue_text("+");
    f.ui.frame(f.draw);
    EXPECT_NEAR(f.view.zoom, zoom * 1.25f, 1e-5f);
    f.ui.queue_text("-");
    f.ui.frame(f.draw);
    // The minus step divides by the same 1.25, so the pair returns to the starting zoom.
    EXPECT_NEAR(f.view.zoom, zoom, 1e-5f);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(CadCanvas, MiddleDoubleClickFitsAndRightDragPans) {
    CanvasFixture f;
    // Moves the view off the fit first, so that the double click has something to restore.
    zoom_about(f.view, 3.0f, Vec2{100.0f, 100.0f});
    const ImVec2 at = f.screen_of(Vec2{800.0f, 700.0f});
    f.click_at(at, ImGuiMouseButton_Middle);
    f.click_at(at, ImGuiMouseButton_Middle);
    const float w = f.view.rect[2] - f.view.rect[0];
    const float h = f.view.rect[3] - f.view.rect[1];
    EXPECT_NEAR(f.view.zoom, std::min(0.96f * w / 2970.0f, 0.96f * (h - 64.0f) / 2100.0f), 1e-5f);
    // The fit by double click saves the view it replaces, while the zoom_about call above saved
    // nothing.
    EXPECT_EQ(f.view.previous_views.size(), 1u);

    const Vec2 pan = f.view.pan;
    // The pointer still rests where the clicks left it, so the drag starts at that point.
    f.ui.set_mouse_button(ImGuiMouseButton_Right, true);
    f.ui.frame(f.draw);
    for (int i = 1; i <= 4; ++i) {
        f.ui.move_mouse(ImVec2(at.x + 10.0f * static_cast<float>(i), at.y - 5.0f * static_cast<float>(i)));
        f.ui.frame(f.draw);
    }
    f.ui.set_mouse_button(ImGuiMouseButton_Right, false);
    f.ui.frame(f.draw);
    // The first steps go to the drag threshold; what follows moves the view.
    EXPECT_GT(f.view.pan.x, pan.x + 15.0f);
    EXPECT_LT(f.view.pan.y, pan.y - 7.0f);
    EXPECT_EQ(f.seen.context, kNoTarget);  // a drag is no right click
}

// The harness installs no translator: the kit's own buttons carry their keys.
struct OverlayFixture {
    test::UiHarness ui;
    App app;
    CanvasResult result;
    test::DrawFn draw = [this] {
        // Taken before the canvas is drawn, while the cursor and the free space still describe the
        // whole area.
        const ImVec2 corner(ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x,
                            ImGui::GetCursorScreenPos().y + ImGui::GetContentRegionAvail().y);
        CanvasView& view = app.canvas_views[static_cast<std::size_t>(CanvasSlot::Plan)];
        cad_canvas(result, view, sheet, app.textures, {}, true);
        zoom_overlay(app, corner);
    };
    // Declared after draw, which is fine because the callback touches it only when called.
    Sheet sheet;
    CanvasView& plan() { return app.canvas_views[static_cast<std::size_t>(CanvasSlot::Plan)]; }
};

TEST(ZoomOverlay, StepsTheZoomAboutTheCentreAndAsksForAFit) {
    OverlayFixture f;
    f.ui.frames(2, f.draw);
    const kit::ItemRecord* percent = f.ui.find("100 %");
    ASSERT_NE(percent, nullptr);
    const float zoom = f.plan().zoom;
    const Vec2 centre = screen_to_sheet(f.plan(), canvas_centre(f.plan()));

    ASSERT_TRUE(f.ui.click("kit.inzoomen", f.draw));
    EXPECT_NEAR(f.plan().zoom, zoom * 1.25f, 1e-6f);
    const Vec2 after = screen_to_sheet(f.plan(), canvas_centre(f.plan()));
    EXPECT_NEAR(after.x, centre.x, 0.01f);
    EXPECT_NEAR(after.y, centre.y, 0.01f);
    // The percentage is looked up after one more frame, so that its label is drawn with the new
    // zoom.
    f.ui.frame(f.draw);
    EXPECT_NE(f.ui.find("125 %"), nullptr);

    ASSERT_TRUE(f.ui.click("kit.uitzoomen", f.draw));
    EXPECT_NEAR(f.plan().zoom, zoom, 1e-6f);
    EXPECT_TRUE(f.plan().previous_views.empty());

    f.app.centre_tab = CentreTab::Evacuation;  // the box acts on the tab's view
    // The evacuation view takes this step although the plan is the canvas on screen, so the plan's
    // zoom has to stay put.
    ASSERT_TRUE(f.ui.click("kit.inzoomen", f.draw));
    EXPECT_NEAR(f.plan().zoom, zoom, 1e-6f);
    f.app.centre_tab = CentreTab::Plan;

    zoom_about_centre(f.plan(), 2.0f);
    ASSERT_TRUE(f.ui.click("panels.passend_in_beeld", f.draw));
    // The button only requests the fit; the canvas carries it out in the following frame.
    f.ui.frame(f.draw);
    EXPECT_NEAR(f.plan().zoom, zoom, 1e-6f);
}

}  // namespace
}  // namespace vd
