// Framed areas: a background (fill, stroke, rounded corners, optional shadow)
// painted behind content of any size, with inner margins.
//
// ImGui 1.86 has no frames: a background must be drawn before its content,
// but its size is known only after. The content goes into a second draw
// channel of its own splitter (splitters nest, channels of the window's own
// splitter do not), and the background is painted into the first channel at
// the end.
#pragma once

#include <imgui.h>

namespace vd::kit {

struct Margin {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

inline constexpr Margin margin_all(float m) { return {m, m, m, m}; }

struct Shadow {
    ImVec2 offset;
    float blur = 0.0f;  // 0: no shadow
    ImU32 color = 0;    // premultiplied RGBA
};

struct FrameStyle {
    ImU32 fill = 0;  // 0: none
    float stroke_width = 0.0f;
    ImU32 stroke = 0;
    float radius = 0.0f;
    Margin margin;
    Shadow shadow;
};

// Settings of `surface_frame`: the card of panels.
FrameStyle surface_frame();

struct FrameScope {
    ImDrawListSplitter splitter;
    ImDrawList* painter = nullptr;
    FrameStyle style;
    ImVec2 start;
    float content_width = -1.0f;  // fixed width of the content, or -1
    ImVec2 min;                   // the frame's rectangle, set by end_frame
    ImVec2 max;
};

// Starts a frame at the cursor. With `content_width` >= 0 the content is
// made exactly that wide (and texts wrap at its right edge).
void begin_frame(FrameScope& scope, const FrameStyle& style, float content_width = -1.0f);
// Ends the content, paints the background behind it and advances the layout
// by the frame's size.
void end_frame(FrameScope& scope);

// A soft drop shadow under a rounded rectangle, drawn as a few widening
// translucent layers (ImGui 1.86 has no blur).
void paint_shadow(ImDrawList* painter, ImVec2 min, ImVec2 max, float radius, const Shadow& shadow);

}  // namespace vd::kit
