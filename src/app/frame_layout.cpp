/*
 * The layout starts from the whole window and moves its edges inward: each bar or side panel takes
 * its strip, and the centre gets what remains. The order of the cuts matters, because an earlier
 * strip gets its full size before a later one when space is short.
 */
#include "app/frame_layout.h"

#include <algorithm>

namespace vd {

SidePanelIds side_panel_ids(CentreTab tab) {
    switch (tab) {
        case CentreTab::Plan: return {"plan_left", "props"};
        case CentreTab::SingleLine:
        case CentreTab::MultiWire: return {"tree", "props"};
        case CentreTab::Evacuation: return {"evac", "evac_props"};
        case CentreTab::Listrik: return {"lpages", "lprops"};
        default: return {};
    }
}

bool is_canvas_tab(CentreTab tab) {
    const auto value = static_cast<unsigned>(tab);
    // Relies on the numeric order of the enum: values 3 to 7 are the tabs without a canvas, so a
    // tab inserted among them shifts this range.
    return value < 3 || value > 7;
}

CentreTab corrected_tab(const Project& project, CentreTab tab) {
    if ((tab == CentreTab::Risk || tab == CentreTab::Evacuation) && project.info.household) return CentreTab::Customer;
    if (tab == CentreTab::MultiWire && project.supply.net == NetKind::N2x230) return CentreTab::SingleLine;
    return tab;
}

FrameLayout frame_layout(float width, float height, std::optional<float> command_bar_height, SidePanelIds panels) {
    width = std::max(width, 0.0f);
    height = std::max(height, 0.0f);
    FrameLayout out;
    float top = 0.0f;
    float bottom = height;
    const auto from_top = [&](float h) {
        // At a height of 80 the top bar takes 0 to 48 and the tab strip only 48 to 80.
        const float y1 = std::min(top + h, height);
        const PanelRect r{0.0f, top, width, y1};
        top = y1;
        return r;
    };
    const auto from_bottom = [&](float h) {
        // Never rises above `top`, so the bottom bars cannot overlap the upper ones.
        const float y0 = std::max(bottom - h, top);
        const PanelRect r{0.0f, y0, width, bottom};
        bottom = y0;
        return r;
    };
    out.top_bar = from_top(kTopBarHeight);
    out.tab_strip = from_top(kTabStripHeight);
    if (command_bar_height) out.command_bar = from_bottom(std::max(*command_bar_height, kCommandBarMinHeight));
    out.status_bar = from_bottom(kStatusBarHeight);

    float left = 0.0f;
    float right = width;
    if (!panels.left.empty()) {
        const float x1 = std::min(left + kLeftPanelWidth, right);
        out.left_panel = PanelRect{left, top, x1, bottom};
        left = x1;
    }
    if (!panels.right.empty()) {
        // Stops at the left panel's edge: at a width of 500 the left panel takes 0 to 300, the
        // right one 300 to 500, and the centre has no width.
        const float x0 = std::max(right - kRightPanelWidth, left);
        out.right_panel = PanelRect{x0, top, right, bottom};
        right = x0;
    }
    out.centre = PanelRect{left, top, right, bottom};
    return out;
}

}  // namespace vd
