/*
 * Checks the view calculations on plain CanvasView values, without a window or any input. A view
 * maps sheet units to points relative to the canvas corner by a zoom and a pan; the tests set
 * these directly, call one function and compare the numbers. Fitting, zooming about a point and
 * the start of a frame work on the same view, so their order matters: a fit is recorded, and a
 * zoom by the user ends the refits from the next frame on. The rest covers labels, the grid, hit
 * tests and the rules for dragging.
 */
#include "cad/view_math.h"

#include <cmath>

#include <gtest/gtest.h>

namespace vd {
namespace {

// The canvas corner is at (100, 50) and not at zero, so a function that mixes absolute and
// relative positions gives wrong numbers. Zoom 1 and a zero pan are left at their defaults.
CanvasView view_on_canvas(float width, float height) {
    CanvasView view;
    view.rect = Rect4{100.0f, 50.0f, 100.0f + width, 50.0f + height};
    view.page = kA4Landscape;
    view.bounds = Rect4{100.0f, 100.0f, 2000.0f, 1500.0f};
    return view;
}

// The sheet point under a screen point (canvas relative) before and after a
// zoom about it.
Vec2 sheet_under(const CanvasView& view, Vec2 screen) { return screen_to_sheet(view, screen); }

TEST(ZoomToRect, FitsAnA4SheetIntoTheUpperPartOfTheCanvas) {
    CanvasView view = view_on_canvas(1000.0f, 700.0f);
    zoom_to_rect(view, kA4Landscape);
    // The width allows 0.3232 and the height 0.2907, with 636 being 700 less the 64 points of the
    // strip. The smaller one wins.
    const float zoom = std::min(0.96f * 1000.0f / 2970.0f, 0.96f * 636.0f / 2100.0f);
    EXPECT_NEAR(view.zoom, 0.2907f, 0.0001f);
    EXPECT_FLOAT_EQ(view.zoom, zoom);
    // Centred horizontally, and vertically in the 636 points above the strip.
    EXPECT_NEAR(view.pan.x + 1485.0f * view.zoom, 500.0f, 0.01f);
    // 1050 is the middle of the page and 318 the middle of the 636 points.
    EXPECT_NEAR(view.pan.y + 1050.0f * view.zoom, 318.0f, 0.01f);
    ASSERT_EQ(view.previous_views.size(), 1u);
    // The view is saved before it changes, so the entry holds the defaults and not the fit.
    EXPECT_EQ(view.previous_views[0], (ViewState{1.0f, Vec2{}}));
}

TEST(ZoomToRect, IgnoresANarrowCanvasAndEmptyOrInvertedRectangles) {
    CanvasView narrow = view_on_canvas(9.0f, 700.0f);
    zoom_to_rect(narrow, kA4Landscape);
    EXPECT_EQ(narrow.zoom, 1.0f);
    EXPECT_TRUE(narrow.previous_views.empty());

    CanvasView view = view_on_canvas(1000.0f, 700.0f);
    // No width, no height, inverted in x and inverted in y. A rectangle that is refused must not
    // leave an entry among the previous views either.
    for (const Rect4 rect : {Rect4{0, 0, 0, 100}, Rect4{0, 0, 100, 0}, Rect4{100, 0, 0, 100}, Rect4{0, 100, 100, 0}}) {
        zoom_to_rect(view, rect);
        EXPECT_EQ(view.zoom, 1.0f);
        EXPECT_TRUE(view.previous_views.empty());
    }
}

TEST(ZoomToRect, UsesHalfTheHeightOnAVeryLowCanvas) {
    CanvasView view = view_on_canvas(1000.0f, 100.0f);
    zoom_to_rect(view, Rect4{0.0f, 0.0f, 100.0f, 100.0f});
    // Less the strip, 36 of the 100 points would be left. Half the height is more, so 50 is used,
    // and the centre lies at 25.
    EXPECT_FLOAT_EQ(view.zoom, 0.96f * 50.0f / 100.0f);
    EXPECT_NEAR(view.pan.y + 50.0f * view.zoom, 25.0f, 0.001f);
}

TEST(PreviousViews, KeepOnlyTheFiftyNewest) {
    CanvasView view = view_on_canvas(1000.0f, 700.0f);
    // One more than the limit: zooms 1 to 51 go in and the oldest drops out, leaving 2 at the
    // front and 51 at the back.
    for (int i = 0; i < 51; ++i) {
        view.zoom = 1.0f + static_cast<float>(i);
        push_previous_view(view);
    }
    ASSERT_EQ(view.previous_views.size(), kPreviousViewLimit);
    EXPECT_EQ(view.previous_views.front().zoom, 2.0f);
    EXPECT_EQ(view.previous_views.back().zoom, 51.0f);
}

TEST(AutomaticFit, FitsOnceWideEnoughAndRefitsOnResizeUntilTheUserMovesTheView) {
    CanvasView view;
    ASSERT_TRUE(view.fit_requested);
    // An old entry, put there to show that the automatic fit empties the list.
    view.previous_views.push_back(ViewState{3.0f, Vec2{}});

    // 50 points wide is not enough yet.
    begin_view_frame(view, Rect4{0, 0, 50, 700}, kA4Landscape, kA4Landscape);
    // The request has to survive a canvas that is too narrow, or the page would never be fitted
    // once there is room.
    EXPECT_TRUE(view.fit_requested);
    EXPECT_EQ(view.zoom, 1.0f);

    begin_view_frame(view, Rect4{0, 0, 1000, 700}, kA4Landscape, kA4Landscape);
    EXPECT_FALSE(view.fit_requested);
    EXPECT_NEAR(view.zoom, 0.2907f, 0.0001f);
    EXPECT_TRUE(view.previous_views.empty());
    ASSERT_TRUE(view.last_fit.has_value());
    EXPECT_EQ(view.last_fit->width, 1000.0f);

    // A resize of a point or less keeps the fit; a larger one refits.
    begin_view_frame(view, Rect4{0, 0, 1000.5f, 700.5f}, kA4Landscape, kA4Landscape);
    // The recorded width stays 1000 and does not follow the small change.
    EXPECT_EQ(view.last_fit->width, 1000.0f);
    begin_view_frame(view, Rect4{0, 0, 1400, 900}, kA4Landscape, kA4Landscape);
    EXPECT_EQ(view.last_fit->width, 1400.0f);
    // The height decides again: 0.96 * 836 / 2100 is about 0.382, against 0.453 for the width.
    EXPECT_NEAR(view.zoom, std::min(0.96f * 1400.0f / 2970.0f, 0.96f * 836.0f / 2100.0f), 1e-5f);

    // Once the user zoomed, a resize leaves the view alone.
    zoom_about(view, 2.0f, Vec2{10.0f, 10.0f});
    const float zoomed = view.zoom;
    begin_view_frame(view, Rect4{0, 0, 1000, 700}, kA4Landscape, kA4Landscape);
    // The fit record goes in the first frame after the zoom. The second resize then shows that
    // nothing brings the refit back.
    EXPECT_FALSE(view.last_fit.has_value());
    begin_view_frame(view, Rect4{0, 0, 800, 600}, kA4Landscape, kA4Landscape);
    EXPECT_EQ(view.zoom, zoomed);
}

TEST(AutomaticFit, TakesInTheShapesBeyondThePage) {
    CanvasView view;
    begin_view_frame(view, Rect4{0, 0, 1000, 700}, kA4Landscape, Rect4{-1000.0f, 0.0f, 2970.0f, 2100.0f});
    // The shapes start 1000 units left of the page, so 3970 units must fit. Now the width decides,
    // with about 0.242 against 0.291 for the height.
    EXPECT_FLOAT_EQ(view.zoom, std::min(0.96f * 1000.0f / 3970.0f, 0.96f * 636.0f / 2100.0f));
}

TEST(AutomaticFit, AViewSetOutOfRangeIsBroughtBackBeforeUse) {
    CanvasView view;
    // With a fit still requested, the fit would replace the bad values and hide what is tested
    // here.
    view.fit_requested = false;
    view.zoom = std::nanf("");
    view.pan = Vec2{INFINITY, 0.0f};
    begin_view_frame(view, Rect4{0, 0, 1000, 700}, kA4Landscape, kA4Landscape);
    // NaN compares false with everything, so an ordinary clamp would let it through; it has to end
    // at the lower limit.
    EXPECT_EQ(view.zoom, kMinZoom);
    EXPECT_EQ(view.pan, Vec2{});
    view.zoom = 1000.0f;
    begin_view_frame(view, Rect4{0, 0, 1000, 700}, kA4Landscape, kA4Landscape);
    EXPECT_EQ(view.zoom, kMaxZoom);
}

TEST(WheelZoom, HundredPointsUpZoomsByAQuarterAboutThePointer) {
    EXPECT_NEAR(wheel_zoom_factor(100.0f, 1.0f), 1.284f, 0.001f);
    EXPECT_EQ(wheel_zoom_factor(0.0f, 1.0f), 1.0f);
    // The second argument is a zoom factor in itself. One this close to 1 counts as no zoom, while
    // the 1.5 below passes through unchanged.
    EXPECT_EQ(wheel_zoom_factor(0.0f, 1.00005f), 1.0f);
    EXPECT_NEAR(wheel_zoom_factor(0.0f, 1.5f), 1.5f, 1e-6f);

    CanvasView view = view_on_canvas(1000.0f, 700.0f);
    view.zoom = 0.5f;
    view.pan = Vec2{30.0f, -20.0f};
    const Vec2 pivot{400.0f, 250.0f};
    const Vec2 before = sheet_under(view, pivot);
    zoom_about(view, wheel_zoom_factor(100.0f, 1.0f), pivot);
    // The factor multiplies the current zoom, and the point under the pivot must stay where it was
    // although the pan was not zero.
    EXPECT_NEAR(view.zoom, 0.5f * 1.284f, 0.001f);
    const Vec2 after = sheet_under(view, pivot);
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);

    view.zoom = 199.0f;
    // 199 * 1.284 is about 255, beyond the limit. The zoom stops at the limit instead of the step
    // being refused; the tiny factor below does the same at the other end.
    zoom_about(view, wheel_zoom_factor(100.0f, 1.0f), pivot);
    EXPECT_EQ(view.zoom, kMaxZoom);
    zoom_about(view, 1e-9f, pivot);
    EXPECT_EQ(view.zoom, kMinZoom);
}

TEST(ScaleLabel, ReadsAsADrawingScaleWithADecimalComma) {
    struct Case {
        float zoom;
        const char* label;
    };
    // Scales below 10 show one decimal, from 10 on none. The choice is made before rounding: 9.96
    // is still below 10, so it reads 1:10,0 and not 1:10.
    const Case cases[] = {
        {kRealSizeZoom, "1,0:1"},          {2.0f * kRealSizeZoom, "2,0:1"},  {0.0075f, "1:50"},
        {kRealSizeZoom / 50.0f, "1:50"},   {kRealSizeZoom / 2.5f, "1:2,5"},  {12.0f * kRealSizeZoom, "12:1"},
        {kRealSizeZoom / 9.96f, "1:10,0"}, {kRealSizeZoom / 100.0f, "1:100"},
    };
    for (const Case& c : cases) EXPECT_EQ(scale_label(c.zoom), c.label) << c.zoom;
}

TEST(ZoomPercent, IsTheZoomRelativeToTheFitOfThePage) {
    CanvasView view = view_on_canvas(1000.0f, 700.0f);
    zoom_to_rect(view, kA4Landscape);
    EXPECT_EQ(zoom_percent(view), 100u);
    view.zoom *= 1.25f;
    EXPECT_EQ(zoom_percent(view), 125u);
    view.zoom = kMinZoom;
    EXPECT_EQ(zoom_percent(view), 2u);
    view.zoom = kMaxZoom;
    const float fit = std::min(0.96f * 1000.0f / 2970.0f, 0.96f * 636.0f / 2100.0f);
    EXPECT_EQ(zoom_percent(view), static_cast<std::uint32_t>(std::round(kMaxZoom / fit * 100.0f)));
    // 1000 times the fit would be 100000 %, one more than the label allows. The zoom is set
    // directly, as zoom_about would stop at its limit first.
    view.zoom = 1000.0f * fit;  // beyond the zoom limit: the percentage stops at 99999
    EXPECT_EQ(zoom_percent(view), 99999u);

    CanvasView flat = view_on_canvas(1000.0f, 700.0f);
    // A page without height has no fit to compare with, so the answer is a plain 100 instead of a
    // division by zero.
    flat.page = Rect4{0, 0, 2970, 0};
    EXPECT_EQ(zoom_percent(flat), 100u);
    CanvasView narrow = view_on_canvas(5.0f, 700.0f);
    EXPECT_EQ(zoom_percent(narrow), 100u);
    // Lower than the zoom box's strip: no fit to compare with.
    CanvasView low = view_on_canvas(1000.0f, 50.0f);
    EXPECT_EQ(zoom_percent(low), 100u);
}

TEST(GridSpacing, TheFinestWhoseLinesStayApart) {
    EXPECT_EQ(grid_spacing(0.15f), 100.0f);
    EXPECT_EQ(grid_spacing(0.14f), 500.0f);
    EXPECT_EQ(grid_spacing(0.03f), 500.0f);
    EXPECT_EQ(grid_spacing(0.028f), 1000.0f);
}

TEST(TargetAt, TheFirstTargetHoldingThePointEdgesIncluded) {
    const std::vector<SheetTarget> targets = {
        {{1, 10, 0}, Rect4{0, 0, 100, 100}},
        {{2, 20, 0}, Rect4{50, 50, 200, 200}},
    };
    // (60, 60) lies in both targets and so does the edge point (100, 100); the earlier one in the
    // list wins.
    EXPECT_EQ(target_at(targets, Vec2{60, 60}), (CanvasTarget{1, 10, 0}));
    EXPECT_EQ(target_at(targets, Vec2{100, 100}), (CanvasTarget{1, 10, 0}));
    EXPECT_EQ(target_at(targets, Vec2{200, 120}), (CanvasTarget{2, 20, 0}));
    EXPECT_EQ(target_at(targets, Vec2{201, 120}), kNoTarget);
    EXPECT_EQ(target_at({}, Vec2{0, 0}), kNoTarget);

    const std::vector<Rect4> rects = {Rect4{0, 0, 10, 10}, Rect4{20, 20, 30, 30}};
    EXPECT_TRUE(point_in_rects(rects, Vec2{30, 20}));
    EXPECT_FALSE(point_in_rects(rects, Vec2{15, 15}));
    EXPECT_FALSE(point_in_rects({}, Vec2{0, 0}));
}

TEST(HandleAt, TheFirstHandleWithinNinePoints) {
    CanvasView view = view_on_canvas(1000.0f, 700.0f);
    view.zoom = 0.5f;
    view.pan = Vec2{10.0f, 20.0f};
    view.handles = {Vec2{100, 100}, Vec2{110, 100}};  // on screen (60, 70) and (65, 70)
    // Handle positions are compared in screen points. (62, 70) is 2 points from the first handle
    // and 3 from the second, so both are in reach and the first is taken.
    EXPECT_EQ(handle_at(view, Vec2{62, 70}), 0u);
    EXPECT_EQ(handle_at(view, Vec2{73, 70}), 1u);
    // 9.5 points from the second handle, just out of reach.
    EXPECT_EQ(handle_at(view, Vec2{74.5f, 70}), std::nullopt);
}

TEST(DragRules, OrthoKeepsTheLargerComponentAndSnapRoundsToFiveMillimetres) {
    struct Case {
        Vec2 d;
        bool ortho;
        bool snap;
        Vec2 want;
    };
    // A tie such as (30, 30) keeps the vertical part. Halves round away from zero, so 25 becomes
    // 50 and -25 becomes -50, while 74 goes down to 50 and 76 up to 100.
    const Case cases[] = {
        {{40, -30}, true, false, {40, 0}},  {{30, 30}, true, false, {0, 30}},   {{-30, 40}, true, false, {0, 40}},
        {{20, 0}, false, true, {0, 0}},     {{25, -25}, false, true, {50, -50}}, {{74, 76}, false, true, {50, 100}},
        {{60, 24}, true, true, {50, 0}},    {{7, -3}, false, false, {7, -3}},
    };
    for (const Case& c : cases) {
        const Vec2 got = constrain_drag(c.d, c.ortho, c.snap);
        EXPECT_EQ(got.x, c.want.x) << c.d.x << "," << c.d.y;
        EXPECT_EQ(got.y, c.want.y) << c.d.x << "," << c.d.y;
    }
}

TEST(MoveStep, SnappedMovesAccumulateUntilAStepIsReached) {
    CanvasView view;
    view.snap = true;
    view.move_drag = Vec2{1000.0f, 500.0f};
    // 20 units round to no step. The reference must then stay at 1000, or slow movements would
    // never add up to one.
    EXPECT_EQ(move_step(view, Vec2{1020.0f, 500.0f}), std::nullopt);
    const std::optional<Vec2> d = move_step(view, Vec2{1030.0f, 500.0f});
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, (Vec2{50.0f, 0.0f}));
    // The reference is now 20 units ahead of the pointer.
    EXPECT_EQ(*view.move_drag, (Vec2{1050.0f, 500.0f}));
    // Measured from the new reference this is (-10, 10), which rounds to nothing, so the pointer
    // can catch up without a move back.
    EXPECT_EQ(move_step(view, Vec2{1040.0f, 510.0f}), std::nullopt);

    CanvasView free_move;
    free_move.move_drag = Vec2{0.0f, 0.0f};
    EXPECT_EQ(move_step(free_move, Vec2{3.0f, -2.0f}), (Vec2{3.0f, -2.0f}));
    EXPECT_EQ(*free_move.move_drag, (Vec2{3.0f, -2.0f}));

    CanvasView idle;
    // Without a drag in progress there is no reference point, so no move results.
    EXPECT_EQ(move_step(idle, Vec2{100.0f, 0.0f}), std::nullopt);
}

}  // namespace
}  // namespace vd
