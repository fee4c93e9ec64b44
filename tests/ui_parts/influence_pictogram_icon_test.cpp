// The influence pictogram on screen: 34 points square, in the accent blue of
// the theme, on no background, hovered like any item.
#include "ui_parts/influence_pictogram_icon.h"

#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "widgets/palette.h"
#include "widgets/theme.h"

namespace vd {
namespace {

struct Painted {
    kit::Response response;
    int vertices = 0;
    bool inside = true;          // every vertex within the clip rectangle
    bool accent_only = true;     // every vertex in the accent colour (edges fade its alpha)
};

Painted paint_icon(test::UiHarness& ui, std::size_t column, ImU32 accent) {
    Painted out;
    ui.frame([&] {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        const int before = painter->VtxBuffer.Size;
        out.response = influence_pictogram_icon(column);
        out.vertices = painter->VtxBuffer.Size - before;
        for (int i = before; i < painter->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = painter->VtxBuffer[i];
            // Anti-aliased edges reach about a point beyond the clip.
            if (v.pos.x < out.response.min.x - 3.0f || v.pos.x > out.response.max.x + 3.0f ||
                v.pos.y < out.response.min.y - 3.0f || v.pos.y > out.response.max.y + 3.0f) {
                out.inside = false;
            }
            if ((v.col & 0x00FFFFFFu) != (accent & 0x00FFFFFFu)) out.accent_only = false;
        }
    });
    return out;
}

TEST(InfluencePictogramIcon, EveryColumnIs34PointsInTheAccentBlueOfTheTheme) {
    test::UiHarness ui;
    for (const bool dark : {false, true}) {
        kit::set_dark_mode(dark);
        const ImU32 accent = dark ? kit::rgb(0x4A82EE) : kit::rgb(0x1D4ED8);
        for (std::size_t column = 0; column < 10; ++column) {
            SCOPED_TRACE(testing::Message() << "dark " << dark << " column " << column);
            const Painted p = paint_icon(ui, column, accent);
            EXPECT_EQ(p.response.max.x - p.response.min.x, 34.0f);
            EXPECT_EQ(p.response.max.y - p.response.min.y, 34.0f);
            EXPECT_GT(p.vertices, 0);
            EXPECT_TRUE(p.inside);
            EXPECT_TRUE(p.accent_only);  // no background plate
        }
    }
    kit::set_dark_mode(false);
}

TEST(InfluencePictogramIcon, ReportsHoverForTheCallersHoverText) {
    test::UiHarness ui;
    const Painted first = paint_icon(ui, 3, kit::rgb(0x1D4ED8));
    EXPECT_FALSE(first.response.hovered);
    ui.move_mouse(first.response.center());
    paint_icon(ui, 3, kit::rgb(0x1D4ED8));
    const Painted hovered = paint_icon(ui, 3, kit::rgb(0x1D4ED8));
    EXPECT_TRUE(hovered.response.hovered);
    EXPECT_FALSE(hovered.response.clicked);
}

}  // namespace
}  // namespace vd
