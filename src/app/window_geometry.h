// Where the window opens and what the next start remembers of it: the saved
// rectangle of the preferences brought onto a connected monitor, and the
// window's state each frame turned into that rectangle. Pure arithmetic over
// screen coordinates; the window runner reads and sets the real window.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "app/prefs.h"

namespace vd {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The window manager's border around the content area, in screen
// coordinates (all 0 without a window manager).
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline constexpr int kDefaultWindowWidth = 1440;
inline constexpr int kDefaultWindowHeight = 900;
inline constexpr int kMinWindowWidth = 1180;
inline constexpr int kMinWindowHeight = 700;

// Where the window opens: the outer top-left corner (none: where the window
// system puts it) and the content size.
struct WindowPlacement {
    std::optional<std::array<int, 2>> position;
    int width = kDefaultWindowWidth;
    int height = kDefaultWindowHeight;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// A plausible saved rectangle (x, y of the outer top-left, content width and
// height) opens on the monitor it overlaps most, moved to lie wholly on its
// work area and no larger than that area (but never below the minimum size).
// A rectangle on no monitor, an implausible one or none opens at the default
// content size, centred on the first (primary) work area as far as it fits;
// with no monitor known the window system places it.
WindowPlacement window_placement(const std::optional<std::array<float, 4>>& saved,
                                 std::span<const ScreenRect> work_areas, const FrameExtents& frame,
                                 int default_width = kDefaultWindowWidth, int default_height = kDefaultWindowHeight);

// The window's state as the runner reads it every frame.
struct WindowGeometry {
    bool maximized = false;
    std::optional<ScreenRect> outer;  // the window with its border
    std::optional<ScreenRect> inner;  // the content area
};

// When the window is not maximized and both rectangles are known, the
// preferences' window takes x and y from the outer rectangle and width and
// height from the inner one. Only in memory; the next save writes it.
void keep_window_geometry(Prefs& prefs, const WindowGeometry& geometry);

}  // namespace vd
