/*
 * Checks how a window's rectangle is stored in the preferences and turned back into a placement at
 * the next start. keep_window_geometry stores the outer corner with the inner size, and
 * window_placement takes such a rectangle, adds the frame's extents and fits the result to a
 * monitor. A rectangle it cannot use gives way to a centred window of the default size.
 */
#include "app/window_geometry.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace vd {
namespace {

using Rect = std::array<float, 4>;

TEST(WindowPlacement, SavedRectangleOnAMonitorIsKeptOrBroughtOnIt) {
    const std::vector<ScreenRect> monitors = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    const FrameExtents frame{2, 30, 2, 2};
    struct Case {
        const char* what;
        Rect saved;
        WindowPlacement placed;
    };
    // Positions are those of the outer corner, sizes those of the inside. The second monitor ends
    // at x = 1920 + 2560 = 4480 and the framed window is 1440 + 2 + 2 = 1444 wide, so it moves
    // back to 3036. The oversized one shrinks to 1920 - 4 by 1080 - 32, which leaves room for the
    // frame.
    const Case cases[] = {
        {"wholly on the first", {100, 50, 1440, 900}, {std::array<int, 2>{100, 50}, 1440, 900}},
        {"wholly on the second", {2000, 100, 1600, 1000}, {std::array<int, 2>{2000, 100}, 1600, 1000}},
        {"hanging over the right edge of the second", {3800, 200, 1440, 900}, {std::array<int, 2>{3036, 200}, 1440, 900}},
        {"mostly on the second, across both", {1800, 0, 1440, 900}, {std::array<int, 2>{1920, 0}, 1440, 900}},
        {"above the top", {100, -90, 1440, 900}, {std::array<int, 2>{100, 0}, 1440, 900}},
        {"larger than its monitor", {0, 0, 2400, 1300}, {std::array<int, 2>{0, 0}, 1916, 1048}},
    };
    for (const Case& c : cases) EXPECT_EQ(window_placement(c.saved, monitors, frame), c.placed) << c.what;
}

TEST(WindowPlacement, OffEveryMonitorOrImplausibleOpensCentredAtTheDefaultSize) {
    const std::vector<ScreenRect> monitors = {{0, 0, 1920, 1080}};
    const FrameExtents frame{0, 20, 0, 0};
    // Centred with the title bar counted in: (1920 - 1440) / 2 = 240 and (1080 - 20 - 900) / 2 =
    // 80.
    const WindowPlacement centred{std::array<int, 2>{240, 80}, 1440, 900};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::optional<Rect> cases[] = {
        std::nullopt,                   // no saved rectangle
        Rect{5000, 100, 1440, 900},     // on a monitor no longer connected
        Rect{-3000, 100, 1440, 900},    // left of every monitor
        Rect{-4000, 100, 1440, 900},    // implausible
        Rect{100, 100, 599, 900},       // too small to be real
        Rect{nan, 100, 1440, 900},
    };
    for (const auto& saved : cases) EXPECT_EQ(window_placement(saved, monitors, frame), centred);
    // A screen smaller than the default size: at its corner.
    const std::vector<ScreenRect> small = {{10, 0, 1280, 720}};
    // Unlike a saved rectangle, the default size is not shrunk to the monitor; only the corner is
    // held at the monitor's own.
    EXPECT_EQ(window_placement(std::nullopt, small, {}), (WindowPlacement{std::array<int, 2>{10, 0}, 1440, 900}));
    // A runner asking for another default size (the test galleries) gets it.
    EXPECT_EQ(window_placement(std::nullopt, monitors, {}, 2000, 1640),
              (WindowPlacement{std::array<int, 2>{0, 0}, 2000, 1640}));
}

TEST(WindowPlacement, WithoutMonitorsTheWindowSystemPlacesIt) {
    // A plausible saved size survives even without a position; a width of 100 is refused and
    // brings back the whole default size.
    EXPECT_EQ(window_placement(Rect{100, 50, 1300, 800}, {}, {}), (WindowPlacement{std::nullopt, 1300, 800}));
    EXPECT_EQ(window_placement(Rect{100, 50, 100, 800}, {}, {}), (WindowPlacement{std::nullopt, 1440, 900}));
}

TEST(WindowGeometry, KeptFromTheOuterCornerAndTheInnerSize) {
    Prefs prefs = default_prefs();
    const ScreenRect outer{98, 20, 1444, 932};
    const ScreenRect inner{100, 50, 1440, 900};
    keep_window_geometry(prefs, {false, outer, inner});
    EXPECT_EQ(prefs.window, (Rect{98, 20, 1440, 900}));

    // Maximized, no outer rectangle, no inner rectangle: any one of these is enough to leave the
    // stored value as it was.
    const WindowGeometry unknown[] = {{true, ScreenRect{0, 0, 1920, 1080}, ScreenRect{0, 0, 1920, 1050}},
                                      {false, std::nullopt, inner},
                                      {false, outer, std::nullopt}};
    for (const WindowGeometry& g : unknown) {
        Prefs p = prefs;
        keep_window_geometry(p, g);
        EXPECT_EQ(p.window, prefs.window);  // a maximized window keeps the rectangle it had
    }
    Prefs fresh = default_prefs();
    // With nothing stored before, a maximized window leaves the preference empty rather than
    // storing its full-screen size.
    keep_window_geometry(fresh, {true, outer, inner});
    EXPECT_FALSE(fresh.window);
}

}  // namespace
}  // namespace vd
