// Where the parts of the main window go: the bars along the top and the
// bottom edge, the side panels of the centre tab and the centre itself,
// worked out from the window size alone so that the frame only draws into
// the rectangles. Also the per-tab facts the frame needs: which side panels
// a tab has, whether it is a canvas, and the tab a project can show.
#pragma once

#include <optional>
#include <string_view>

#include "app/app.h"

namespace vd {

inline constexpr float kTopBarHeight = 48.0f;
inline constexpr float kTabStripHeight = 52.0f;
inline constexpr float kStatusBarHeight = 30.0f;
inline constexpr float kCommandBarMinHeight = 20.0f;
inline constexpr float kLeftPanelWidth = 300.0f;
inline constexpr float kRightPanelWidth = 344.0f;

struct PanelRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    friend bool operator==(const PanelRect&, const PanelRect&) = default;
};

// The side panels of a centre tab by their ids, or empty for none.
struct SidePanelIds {
    std::string_view left;
    std::string_view right;
};
SidePanelIds side_panel_ids(CentreTab tab);

// The plan, both diagrams, the evacuation plan and the Listrik view.
bool is_canvas_tab(CentreTab tab);

// The tab actually shown for a project: risk analysis and evacuation plan
// only for a non-household project (else the customer tab), the multi-wire
// diagram only for a supply other than 2x230 V (else the single-line one).
CentreTab corrected_tab(const Project& project, CentreTab tab);

struct FrameLayout {
    PanelRect top_bar;
    PanelRect tab_strip;
    PanelRect status_bar;
    std::optional<PanelRect> command_bar;
    std::optional<PanelRect> left_panel;
    std::optional<PanelRect> right_panel;
    PanelRect centre;
};

// From the top: top bar, tab strip; from the bottom edge: the command bar
// (when given a height) with the status bar above it; the side panels at the
// left and right edges of what is left, the centre between them. Nothing is
// ever negative in size: a window too small for the bars squeezes the centre
// to nothing first.
FrameLayout frame_layout(float width, float height, std::optional<float> command_bar_height, SidePanelIds panels);

}  // namespace vd
