// Soft shadows under floating windows and popups.
//
// ImGui 1.86 draws no shadow behind a window, and it paints a window's
// background inside Begin, before any code of ours runs in that window. The
// kit therefore adds the shadows when the frame is rendered: a hook of the
// context puts each shadow at the front of its window's draw list, so that
// it is painted first, behind the window's background, and shows only
// around it.
#pragma once

#include <cstdint>

#include <imgui.h>

#include "widgets/frame.h"

namespace vd::kit {

enum class WindowShadowKind : std::uint8_t { None, Window, Popup };

// Which shadow a window with these flags gets: dialogs (modal popups) and
// movable windows with a title bar the window shadow; menus, sub-menus,
// combo lists and tooltips the popup shadow; child windows and the
// undecorated windows that make up the program's frame none.
WindowShadowKind window_shadow_kind(ImGuiWindowFlags flags);

// The theme's shadows for the current dark_mode: windows 12 down with a blur
// of 32, popups and floating notices 6 down with a blur of 18.
Shadow window_shadow();
Shadow popup_shadow();

// Installs the hook into the current context; once per context, later calls
// change nothing.
void install_window_shadows();

// Puts `shadow` under the rounded rectangle at the front of `list`, behind
// everything the list already holds, clipped to `clip` (the display). Works
// whether or not the renderer takes vertex offsets; a list that would need
// more vertices than 16-bit indices reach gets no shadow.
void prepend_shadow(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, const Shadow& shadow, ImVec4 clip);

}  // namespace vd::kit
