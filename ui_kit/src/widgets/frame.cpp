/*
 * Paints a background behind content that is laid out first. FrameScope carries the state from
 * begin_frame to end_frame: draw list, style copy, start corner and the split channels. Each
 * begin_frame therefore needs its end_frame in the same window, and a nested frame needs its own
 * scope and must end before the outer one.
 */
#include "widgets/frame.h"

#include <algorithm>

#include <imgui_internal.h>

#include "widgets/palette.h"

namespace vd::kit {

FrameStyle surface_frame() {
    FrameStyle style;
    style.fill = surface();
    style.stroke_width = 1.0f;
    style.stroke = border();
    style.radius = 12.0f;
    style.margin = margin_all(16.0f);
    return style;
}

void begin_frame(FrameScope& scope, const FrameStyle& style, float content_width) {
    scope.painter = ImGui::GetWindowDrawList();
    scope.style = style;
    scope.content_width = content_width;
    scope.start = ImGui::GetCursorScreenPos();
    scope.splitter.Split(scope.painter, 2);
    scope.splitter.SetCurrentChannel(scope.painter, 1);
    // The outer group spans the whole frame, the inner one only the content, so end_frame can
    // measure the content without its margins.
    ImGui::BeginGroup();
    ImGui::SetCursorScreenPos(ImVec2(scope.start.x + style.margin.left, scope.start.y + style.margin.top));
    ImGui::BeginGroup();
    if (content_width >= 0.0f) {
        // A zero-high item that is exactly as wide as the content: the group
        // is then at least that wide, and wrapped texts stop at its edge.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + content_width);
        ImGui::Dummy(ImVec2(content_width, 0.0f));
        // The Dummy moved the cursor down by the item spacing; without this the content would
        // start below the top margin.
        ImGui::SetCursorScreenPos(ImVec2(scope.start.x + style.margin.left, scope.start.y + style.margin.top));
    }
}

void end_frame(FrameScope& scope) {
    // Same condition as the push in begin_frame, which keeps the wrap stack balanced.
    if (scope.content_width >= 0.0f) ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    ImVec2 inner_max = ImGui::GetItemRectMax();
    if (scope.content_width >= 0.0f) {
        inner_max.x = std::max(inner_max.x, scope.start.x + scope.style.margin.left + scope.content_width);
    }
    scope.min = scope.start;
    scope.max = ImVec2(inner_max.x + scope.style.margin.right, inner_max.y + scope.style.margin.bottom);
    // Back to the corner, so that one item covers the margins too: content of 100 x 20 with
    // margins of 16 advances the layout by 132 x 52.
    ImGui::SetCursorScreenPos(scope.start);
    ImGui::Dummy(ImVec2(scope.max.x - scope.min.x, scope.max.y - scope.min.y));
    ImGui::EndGroup();

    scope.splitter.SetCurrentChannel(scope.painter, 0);
    const FrameStyle& style = scope.style;
    paint_shadow(scope.painter, scope.min, scope.max, style.radius, style.shadow);
    if (style.fill != 0) scope.painter->AddRectFilled(scope.min, scope.max, style.fill, style.radius);
    if (style.stroke_width > 0.0f && style.stroke != 0) {
        scope.painter->AddRect(scope.min, scope.max, style.stroke, style.radius, ImDrawFlags_None,
                               style.stroke_width);
    }
    scope.splitter.Merge(scope.painter);
}

// Goes from the widest layer inwards, so overlaps build up towards the rectangle: blur 12 grows it
// by 6, 5, 4, 3, 2, 1. Each layer gets a sixth of the alpha, rounded down, so 60 gives 10 and
// anything below 6 gives 0.
void paint_shadow(ImDrawList* painter, ImVec2 min, ImVec2 max, float radius, const Shadow& shadow) {
    if (shadow.blur <= 0.0f || (shadow.color & IM_COL32_A_MASK) == 0) return;
    constexpr int kLayers = 6;
    const float alpha = static_cast<float>((shadow.color >> IM_COL32_A_SHIFT) & 0xFF);
    for (int i = kLayers; i >= 1; --i) {
        const float grow = shadow.blur * 0.5f * static_cast<float>(i) / kLayers;
        const auto layer_alpha = static_cast<std::uint32_t>(alpha / kLayers);
        const ImVec2 a(min.x + shadow.offset.x - grow, min.y + shadow.offset.y - grow);
        const ImVec2 b(max.x + shadow.offset.x + grow, max.y + shadow.offset.y + grow);
        painter->AddRectFilled(a, b, with_alpha(shadow.color, layer_alpha), radius + grow);
    }
}

}  // namespace vd::kit
