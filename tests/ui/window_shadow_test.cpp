#include "widgets/window_shadow.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <vector>

#include "ui_harness/ui_harness.h"
#include "widgets/theme.h"

namespace vd::kit {
namespace {

struct Corner {
    ImVec2 pos;
    ImU32 col;
    ImVec4 clip;
};

// What the renderer draws from a list: every triangle corner in order,
// with the clip rectangle of its command.
std::vector<Corner> drawn_corners(const ImDrawList& list) {
    std::vector<Corner> corners;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        for (unsigned int e = 0; e < cmd.ElemCount; ++e) {
            const ImDrawIdx index = list.IdxBuffer[static_cast<int>(cmd.IdxOffset + e)];
            const ImDrawVert& v = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + index)];
            corners.push_back({v.pos, v.col, cmd.ClipRect});
        }
    }
    return corners;
}

void expect_same(const std::vector<Corner>& a, const std::vector<Corner>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].pos.x, b[i].pos.x) << i;
        EXPECT_EQ(a[i].pos.y, b[i].pos.y) << i;
        EXPECT_EQ(a[i].col, b[i].col) << i;
        EXPECT_EQ(a[i].clip.z, b[i].clip.z) << i;
    }
}

TEST(WindowShadow, KindFollowsTheWindowFlags) {
    struct Case {
        ImGuiWindowFlags flags;
        WindowShadowKind kind;
    };
    const Case cases[] = {
        {ImGuiWindowFlags_None, WindowShadowKind::Window},  // a window with a title bar
        {ImGuiWindowFlags_Popup | ImGuiWindowFlags_Modal | ImGuiWindowFlags_NoTitleBar, WindowShadowKind::Window},
        {ImGuiWindowFlags_Popup | ImGuiWindowFlags_NoTitleBar, WindowShadowKind::Popup},  // menu, combo list
        {ImGuiWindowFlags_ChildMenu | ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_Popup, WindowShadowKind::Popup},
        {ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_NoTitleBar, WindowShadowKind::Popup},
        {ImGuiWindowFlags_ChildWindow, WindowShadowKind::None},
        {ImGuiWindowFlags_NoDecoration, WindowShadowKind::None},  // the frame's windows, floating notices
    };
    for (const Case& c : cases) EXPECT_EQ(window_shadow_kind(c.flags), c.kind) << c.flags;
}

TEST(WindowShadow, IsPaintedFirstWithOrWithoutVertexOffsets) {
    test::UiHarness ui;
    const ImVec4 display(0.0f, 0.0f, 800.0f, 600.0f);
    const Shadow shadow = popup_shadow();
    ui.frame([&] {  // the lists' shared data is set up by the frame
    for (const bool offsets : {false, true}) {
        // The window as ImGui left it, then the shadow put in front.
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        if (offsets) list.Flags |= ImDrawListFlags_AllowVtxOffset;
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        list.PushClipRect(ImVec2(100, 100), ImVec2(300, 200));
        list.AddRectFilled(ImVec2(100, 100), ImVec2(300, 200), IM_COL32(255, 255, 255, 255), 8.0f);
        prepend_shadow(list, ImVec2(100, 100), ImVec2(300, 200), 8.0f, shadow, display);
        // ImGui may still append to the list afterwards.
        list.AddRectFilled(ImVec2(110, 110), ImVec2(120, 120), IM_COL32(255, 0, 0, 255));

        // The same painted in that order from the start.
        ImDrawList expected(ImGui::GetDrawListSharedData());
        expected._ResetForNewFrame();
        expected.Flags = list.Flags;
        expected.PushTextureID(ImGui::GetIO().Fonts->TexID);
        expected.PushClipRect(ImVec2(display.x, display.y), ImVec2(display.z, display.w));
        paint_shadow(&expected, ImVec2(100, 100), ImVec2(300, 200), 8.0f, shadow);
        expected.PopClipRect();
        expected.PushClipRect(ImVec2(100, 100), ImVec2(300, 200));
        expected.AddRectFilled(ImVec2(100, 100), ImVec2(300, 200), IM_COL32(255, 255, 255, 255), 8.0f);
        expected.AddRectFilled(ImVec2(110, 110), ImVec2(120, 120), IM_COL32(255, 0, 0, 255));

        SCOPED_TRACE(offsets ? "with vertex offsets" : "renumbered indices");
        expect_same(drawn_corners(list), drawn_corners(expected));
        EXPECT_EQ(list._VtxWritePtr, list.VtxBuffer.Data + list.VtxBuffer.Size);
        EXPECT_EQ(list._IdxWritePtr, list.IdxBuffer.Data + list.IdxBuffer.Size);
    }
    });
}

// The corners drawn for `window` this frame that lie below its bottom edge.
int corners_below(const ImGuiWindow& window) {
    int count = 0;
    for (const Corner& c : drawn_corners(*window.DrawList)) {
        if (c.pos.y > window.Pos.y + window.Size.y + 1.0f) ++count;
    }
    return count;
}

TEST(WindowShadow, MenusAndWindowsHaveOneAndTheFrameHasNone) {
    test::UiHarness ui;
    bool open = true;
    ImGuiWindow* menu = nullptr;
    ImGuiWindow* window = nullptr;
    ImGuiWindow* host = nullptr;
    const auto draw = [&] {
        host = ImGui::GetCurrentWindow();
        if (open) ImGui::OpenPopup("##menu");
        open = false;
        if (ImGui::BeginPopup("##menu")) {
            menu = ImGui::GetCurrentWindow();
            ImGui::TextUnformatted("Nieuw project");
            ImGui::EndPopup();
        }
        ImGui::SetNextWindowPos(ImVec2(600, 300));
        ImGui::Begin("Kringen uitzoeken", nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
        window = ImGui::GetCurrentWindow();
        ImGui::TextUnformatted("Tip");
        ImGui::End();
    };
    ui.frames(3, draw);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(window, nullptr);
    // The shadow lies under the window, moved down, and is drawn first, in
    // the theme's colour.
    EXPECT_GT(corners_below(*menu), 0);
    EXPECT_GT(corners_below(*window), 0);
    EXPECT_EQ(drawn_corners(*menu->DrawList).front().col & ~IM_COL32_A_MASK, IM_COL32(2, 4, 7, 0));
    EXPECT_EQ(drawn_corners(*window->DrawList).front().col & ~IM_COL32_A_MASK, IM_COL32(2, 5, 10, 0));
    // The frame's window starts with its own background.
    EXPECT_EQ(drawn_corners(*host->DrawList).front().col, IM_COL32(255, 255, 255, 255));
    // Switching the theme again adds no second hook, hence no second shadow.
    const std::size_t corners = drawn_corners(*menu->DrawList).size();
    apply_theme();
    ui.frame(draw);
    EXPECT_EQ(drawn_corners(*menu->DrawList).size(), corners);
}

}  // namespace
}  // namespace vd::kit
