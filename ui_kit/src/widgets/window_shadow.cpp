/*
 * Builds soft shadow geometry and splices it in at the start of draw lists that are already
 * filled. A hook that runs once per rendered frame walks the context's windows, sorts them by
 * flags, and has the shadow painted into a scratch list, whose buffers are then copied in front of
 * the window's own. A second hook frees the scratch list at shutdown. Floating shapes outside the
 * hook can take the same path through prepend_shadow, with a temporary list.
 */
#include "widgets/window_shadow.h"

#include <cstring>

#include <imgui_internal.h>

#include "widgets/palette.h"

namespace vd::kit {
namespace {

// Marks the kit's hooks among a context's hooks, so that they are added once.
constexpr ImGuiID kHookOwner = 0x6B697473;  // "kits"

// A scratch list per context to build the shadows in, kept between frames
// so that its buffers are not allocated anew every frame.
struct ShadowScratch {
    explicit ShadowScratch(ImDrawListSharedData* data) : list(data) {}
    ImDrawList list;
};

// Copies raw bytes, so T must be trivially copyable, and `front` must be a different vector. The
// resize may move the buffer, so pointers into it taken earlier are stale afterwards.
template <class T>
void insert_front(ImVector<T>& into, const ImVector<T>& front) {
    const int old_size = into.Size;
    into.resize(old_size + front.Size);
    std::memmove(into.Data + front.Size, into.Data, static_cast<std::size_t>(old_size) * sizeof(T));
    std::memcpy(into.Data, front.Data, static_cast<std::size_t>(front.Size) * sizeof(T));
}

void prepend_list(ImDrawList& list, const ImDrawList& front) {
    const int vertices = front.VtxBuffer.Size;
    const int indices = front.IdxBuffer.Size;
    // With vertex offsets the moved commands are told where their vertices
    // went; without, their indices are renumbered, which 16-bit indices
    // allow only up to 65,535 vertices.
    const bool by_offset = (list.Flags & ImDrawListFlags_AllowVtxOffset) != 0;
    if (!by_offset && sizeof(ImDrawIdx) == 2 && list.VtxBuffer.Size + vertices > 0xFFFF) return;
    const int old_indices = list.IdxBuffer.Size;
    insert_front(list.VtxBuffer, front.VtxBuffer);
    insert_front(list.IdxBuffer, front.IdxBuffer);
    // Only the old commands may be shifted, so this runs before the shadow's commands go in; those
    // already count from 0.
    for (ImDrawCmd& cmd : list.CmdBuffer) {
        cmd.IdxOffset += static_cast<unsigned int>(indices);
        if (by_offset) cmd.VtxOffset += static_cast<unsigned int>(vertices);
    }
    if (by_offset) {
        list._CmdHeader.VtxOffset += static_cast<unsigned int>(vertices);
    } else {
        // Starts past the shadow's own indices, which are already right. With 60 shadow vertices
        // and 90 shadow indices, entries from 90 on are raised by 60, so an old index 0 becomes
        // 60.
        for (int i = indices; i < indices + old_indices; ++i) {
            list.IdxBuffer.Data[i] = static_cast<ImDrawIdx>(list.IdxBuffer.Data[i] + vertices);
        }
        list._VtxCurrentIdx += static_cast<unsigned int>(vertices);
    }
    insert_front(list.CmdBuffer, front.CmdBuffer);
    // Whatever ImGui appends later (the dimming behind a dialog) goes on
    // after the moved content.
    list._VtxWritePtr = list.VtxBuffer.Data + list.VtxBuffer.Size;
    list._IdxWritePtr = list.IdxBuffer.Data + list.IdxBuffer.Size;
}

void shade_into(ImDrawList& scratch, ImDrawList& list, ImVec2 min, ImVec2 max, float radius, const Shadow& shadow,
                ImVec4 clip) {
    // An empty list has no first command to take the texture from below.
    if (list.CmdBuffer.Size == 0 || shadow.blur <= 0.0f) return;
    scratch._Data = list._Data;
    scratch._ResetForNewFrame();
    // Must follow the reset, which puts the flags back to the shared defaults; prepend_list relies
    // on both lists treating vertex offsets alike.
    scratch.Flags = list.Flags;
    scratch.PushTextureID(list.CmdBuffer[0].TextureId);
    scratch.PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.z, clip.w));
    paint_shadow(&scratch, min, max, radius, shadow);
    scratch._PopUnusedDrawCmd();
    if (scratch.CmdBuffer.Size == 0 || scratch.VtxBuffer.Size == 0) return;
    prepend_list(list, scratch);
}

void add_window_shadows(ImGuiContext* context, ImGuiContextHook* hook) {
    ImGuiContext& g = *context;
    auto* scratch = static_cast<ShadowScratch*>(hook->UserData);
    // The whole display, because a window's own clip rectangle would cut off the part of the
    // shadow that lies outside it.
    const ImVec4 clip(0.0f, 0.0f, g.IO.DisplaySize.x, g.IO.DisplaySize.y);
    const Shadow windows = window_shadow();
    const Shadow popups = popup_shadow();
    for (ImGuiWindow* window : g.Windows) {
        if (!window->Active || window->Hidden || window->DrawList == nullptr) continue;
        const WindowShadowKind kind = window_shadow_kind(window->Flags);
        if (kind == WindowShadowKind::None) continue;
        const ImVec2 max(window->Pos.x + window->Size.x, window->Pos.y + window->Size.y);
        shade_into(scratch->list, *window->DrawList, window->Pos, max, window->WindowRounding,
                   kind == WindowShadowKind::Window ? windows : popups, clip);
    }
}

void free_scratch(ImGuiContext*, ImGuiContextHook* hook) {
    delete static_cast<ShadowScratch*>(hook->UserData);
    hook->UserData = nullptr;
}

}  // namespace

// The order of the tests matters, since flags overlap: a modal is also a popup, a sub-menu also a
// child window, and a tooltip also has no title bar. Testing for child windows first would leave
// sub-menus without a shadow.
WindowShadowKind window_shadow_kind(ImGuiWindowFlags flags) {
    if ((flags & ImGuiWindowFlags_Modal) != 0) return WindowShadowKind::Window;
    if ((flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_ChildMenu)) != 0) {
        return WindowShadowKind::Popup;
    }
    if ((flags & (ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_NoTitleBar)) != 0) return WindowShadowKind::None;
    return WindowShadowKind::Window;
}

Shadow window_shadow() {
    return {ImVec2(0.0f, 12.0f), 32.0f, dark_mode() ? IM_COL32(0, 0, 0, 100) : IM_COL32(2, 5, 10, 50)};
}

Shadow popup_shadow() {
    return {ImVec2(0.0f, 6.0f), 18.0f, dark_mode() ? IM_COL32(0, 0, 0, 76) : IM_COL32(2, 4, 7, 38)};
}

// Needs a current context. ImGui copies each hook, so the locals may go out of scope, but both
// copies point to the one scratch list, which the shutdown hook owns.
void install_window_shadows() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const ImGuiContextHook& hook : g.Hooks) {
        if (hook.Owner == kHookOwner) return;
    }
    auto* scratch = new ShadowScratch(&g.DrawListSharedData);
    ImGuiContextHook render;
    render.Type = ImGuiContextHookType_RenderPre;
    render.Owner = kHookOwner;
    render.Callback = &add_window_shadows;
    render.UserData = scratch;
    ImGui::AddContextHook(&g, &render);
    ImGuiContextHook shutdown;
    shutdown.Type = ImGuiContextHookType_Shutdown;
    shutdown.Owner = kHookOwner;
    shutdown.Callback = &free_scratch;
    shutdown.UserData = scratch;
    ImGui::AddContextHook(&g, &shutdown);
}

void prepend_shadow(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, const Shadow& shadow, ImVec4 clip) {
    ImDrawList scratch(list._Data);
    shade_into(scratch, list, min, max, radius, shadow, clip);
}

}  // namespace vd::kit
