/*
 * Checks the typed commands of the drawing canvas. normalise_cad_command brings the text to one
 * form, and cad_command matches that against named commands, scales and factors, changes the
 * CanvasView and returns the message to show. Zooming commands first store the old view in
 * previous_views, which Z P steps back through. Text that is not understood changes nothing and is
 * quoted as it was typed.
 */
#include "cad/cad_command.h"

#include <gtest/gtest.h>

#include "cad/view_math.h"

namespace vd {
namespace {

CanvasView test_view() {
    CanvasView view;
    view.rect = Rect4{0.0f, 0.0f, 1000.0f, 700.0f};
    view.page = kA4Landscape;
    // The shapes reach left of the page but end inside it on the right and below, so fitting to
    // the page, to the shapes or to both gives three different rectangles.
    view.bounds = Rect4{-500.0f, 0.0f, 2000.0f, 1000.0f};
    view.zoom = 0.4f;
    view.pan = Vec2{20.0f, 30.0f};
    return view;
}

TEST(NormaliseCadCommand, TrimsUpperCasesAndDropsTheZoomWord) {
    struct Case {
        const char* typed;
        const char* normal;
    };
    // ZOOM is dropped even when glued to the next word, but a single Z only when a blank follows.
    // So "ZE" and "zz" stay whole and a lone "z" remains "Z".
    const Case cases[] = {
        {"z e", "E"},     {"  Z   e  ", "E"}, {"ZE", "ZE"},       {"zoom e", "E"},      {"ZOOM EXTENTS", "EXTENTS"},
        {"ZoomW", "W"},   {"ZOOM", ""},       {"z", "Z"},         {"\t1:50 ", "1:50"},  {"1,5x", "1,5X"},
        {"zz", "ZZ"},     {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(normalise_cad_command(c.typed), c.normal) << c.typed;
}

TEST(CadCommand, NamedCommandsChangeTheViewAndSayWhatTheyDid) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // A bare ZOOM and a blank line normalise to nothing and are answered with silence, not with
    // the unknown-command message.
    const Case cases[] = {
        {"z e", "Zoom passend"},
        {" Z  E ", "Zoom passend"},
        {"zoom extents", "Zoom passend"},
        {"passend", "Zoom passend"},
        {"ze", "Zoom passend"},
        {"z w", "Zoom venster: sleep een rechthoek met de linkermuisknop"},
        {"venster", "Zoom venster: sleep een rechthoek met de linkermuisknop"},
        {"Z P", "Vorige zoom"},
        {"previous", "Vorige zoom"},
        {"Z A", "Heel blad"},
        {"blad", "Heel blad"},
        {"pan", "Pannen: sleep met de middelste muisknop (of met links in een lege plek)"},
        {"ZOOM", ""},
        {"   ", ""},
    };
    for (const Case& c : cases) {
        CanvasView view = test_view();
        EXPECT_EQ(cad_command(view, c.typed), c.message) << c.typed;
    }
}

TEST(CadCommand, FitTakesInPageAndShapesAndWholeSheetOnlyThePage) {
    CanvasView fit = test_view();
    cad_command(fit, "z e");
    CanvasView expected = test_view();
    // The union of both: the left edge -500 comes from the shapes, the right and bottom edges 2970
    // and 2100 from the page.
    zoom_to_rect(expected, Rect4{-500.0f, 0.0f, 2970.0f, 2100.0f});
    EXPECT_EQ(fit.zoom, expected.zoom);
    EXPECT_EQ(fit.pan, expected.pan);
    EXPECT_EQ(fit.previous_views.size(), 1u);

    CanvasView sheet = test_view();
    cad_command(sheet, "ALL");
    CanvasView page_only = test_view();
    zoom_to_rect(page_only, kA4Landscape);
    EXPECT_EQ(sheet.zoom, page_only.zoom);
    EXPECT_EQ(sheet.pan, page_only.pan);
}

TEST(CadCommand, WindowArmsTheZoomWindowAndPanChangesNothing) {
    CanvasView view = test_view();
    cad_command(view, "W");
    EXPECT_TRUE(view.window_armed);
    CanvasView panned = test_view();
    cad_command(panned, "PAN");
    EXPECT_EQ(panned.zoom, 0.4f);
    EXPECT_EQ(panned.pan, (Vec2{20.0f, 30.0f}));
    EXPECT_TRUE(panned.previous_views.empty());
}

TEST(CadCommand, ScalesZoomAboutTheCanvasCentre) {
    struct Case {
        const char* typed;
        float zoom;
        const char* message;
    };
    // A sheet unit is a tenth of a millimetre, so 1:1 at 96 pixels an inch is 96 / 25.4 / 10 =
    // 0.37795. The zoom is held between 0.005 and 200 and the message gives the scale reached, not
    // the one typed: 0.37795 / 0.005 is about 76, and 200 / 0.37795 about 529.
    const Case cases[] = {
        {"1:50", 0.0075590550f, "Schaal 1:50"},
        {"2:1", 0.7559055f, "Schaal 2,0:1"},
        {"1:1", 0.37795275f, "Schaal 1,0:1"},
        {" 1 : 2,5 ", 0.1511811f, "Schaal 1:2,5"},
        {"1:100000", 0.005f, "Schaal 1:76"},
        {"100000:1", 200.0f, "Schaal 529:1"},
    };
    for (const Case& c : cases) {
        CanvasView view = test_view();
        // The middle of the 1000 by 700 canvas; the sheet point under it must stay put while the
        // zoom changes.
        const Vec2 centre_before = screen_to_sheet(view, Vec2{500.0f, 350.0f});
        EXPECT_EQ(cad_command(view, c.typed), c.message) << c.typed;
        EXPECT_NEAR(view.zoom, c.zoom, 1e-6f) << c.typed;
        const Vec2 centre_after = screen_to_sheet(view, Vec2{500.0f, 350.0f});
        EXPECT_NEAR(centre_after.x, centre_before.x, 0.05f) << c.typed;
        EXPECT_NEAR(centre_after.y, centre_before.y, 0.05f) << c.typed;
        ASSERT_EQ(view.previous_views.size(), 1u);
        EXPECT_EQ(view.previous_views[0], (ViewState{0.4f, Vec2{20.0f, 30.0f}}));
    }
}

TEST(CadCommand, FactorsMultiplyTheZoomAndEchoTheFactorAsTyped) {
    struct Case {
        const char* typed;
        float zoom;
        const char* message;
    };
    // The view starts at zoom 0.4, so 3x gives 1.2. 1000x would give 400 and stops at 200, yet the
    // message repeats the typed factor, unlike that of a scale.
    const Case cases[] = {
        {"3x", 1.2f, "Zoom x3"},
        {"1,5x", 0.6f, "Zoom x1,5"},
        {"zoom 0.5 x", 0.2f, "Zoom x0.5"},
        {"1000x", 200.0f, "Zoom x1000"},
    };
    for (const Case& c : cases) {
        CanvasView view = test_view();
        EXPECT_EQ(cad_command(view, c.typed), c.message) << c.typed;
        EXPECT_NEAR(view.zoom, c.zoom, 1e-6f) << c.typed;
        EXPECT_EQ(view.previous_views.size(), 1u) << c.typed;
    }
}

TEST(CadCommand, UnknownCommandsQuoteTheTextAsGivenAndLeaveTheView) {
    // Zero, negative and infinite numbers are refused along with malformed text. " zz " keeps its
    // blanks in the message, as the raw text is quoted and not the normalised one.
    for (const char* typed : {"1:0", "0:1", "a:b", "X", "0x", "-2x", " zz ", "1:2:3", "2 x y", "inf:1", "Z"}) {
        CanvasView view = test_view();
        EXPECT_EQ(cad_command(view, typed), std::string("Onbekende opdracht: ") + typed +
                                                 ". Probeer Z E, Z W, Z P, Z A, 1:1, 2X, F7, F8 of F9.")
            << typed;
        EXPECT_EQ(view.zoom, 0.4f) << typed;
        EXPECT_EQ(view.pan, (Vec2{20.0f, 30.0f})) << typed;
        EXPECT_TRUE(view.previous_views.empty()) << typed;
    }
}

TEST(CadCommand, PreviousStepsBackThroughTheFiftyNewestViews) {
    CanvasView view = test_view();
    // The ninth doubling already reaches the limit (0.4 x 512 = 204.8, held at 200), but later
    // ones still store a view, so the list fills up.
    for (int i = 0; i < 51; ++i) cad_command(view, "2x");
    ASSERT_EQ(view.previous_views.size(), kPreviousViewLimit);
    // Copied before stepping back, because each Z P takes an entry off the list. It is the view
    // after the first doubling, at zoom 0.8.
    const ViewState oldest_kept = view.previous_views.front();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(cad_command(view, "Z P"), "Vorige zoom");
    EXPECT_EQ(view.zoom, oldest_kept.zoom);
    EXPECT_EQ(view.pan, oldest_kept.pan);
    EXPECT_NE(view.zoom, 0.4f);  // the very first view was dropped
    // The 51st finds the list empty and still reports.
    EXPECT_EQ(cad_command(view, "Z P"), "Vorige zoom");
    EXPECT_EQ(view.zoom, oldest_kept.zoom);
}

TEST(CadCommand, GridOrthoAndSnapToggle) {
    CanvasView view = test_view();
    EXPECT_EQ(cad_command(view, "F7"), "Raster aan");
    EXPECT_TRUE(view.grid);
    EXPECT_EQ(cad_command(view, "raster"), "Raster uit");
    EXPECT_FALSE(view.grid);
    EXPECT_EQ(cad_command(view, "f8"), "Ortho aan");
    EXPECT_EQ(cad_command(view, "ORTHO"), "Ortho uit");
    EXPECT_EQ(cad_command(view, "F9"), "Snap aan (5 mm)");
    EXPECT_TRUE(view.snap);
    EXPECT_EQ(cad_command(view, "snap"), "Snap uit");
    EXPECT_FALSE(view.snap);

    // A drawing without a grid refuses the toggle under either name and leaves the flag off.
    view.no_grid = true;
    EXPECT_EQ(cad_command(view, "F7"), "Geen raster op dit schema");
    EXPECT_FALSE(view.grid);
    EXPECT_EQ(cad_command(view, "grid"), "Geen raster op dit schema");
    EXPECT_FALSE(view.grid);
}

}  // namespace
}  // namespace vd
