#include "widgets/theme.h"

#include "widgets/window_shadow.h"

namespace vd::kit {
namespace {

// Colours of the theme that only the style uses.
namespace style_colors {
// Fills of ImGui's framed controls (sliders, combo boxes, headers) by state.
inline constexpr ColorPair kFillHovered = pair(0xD5DCE8, 0x33425E);
inline constexpr ColorPair kFillActive = pair(0xC6CFDE, 0x3B4C6B);
inline constexpr ColorPair kSelection = pair(0xCDDDFC, 0x284A8A);
inline constexpr ColorPair kFaint = pair(0xF5F7FA, 0x1C263A);
}  // namespace style_colors

constexpr ImU32 kWhite = rgb(0xFFFFFF);
constexpr ImU32 kClear = rgb(0x000000, 0);

struct StyleColors {
    ImVec4* table;
    bool dark;
    void set(ImGuiCol slot, ColorPair colors) const { set(slot, dark ? colors.dark : colors.light); }
    void set(ImGuiCol slot, ImU32 color) const { table[slot] = to_vec4(color); }
    ImU32 of(ColorPair colors) const { return dark ? colors.dark : colors.light; }
};

void set_sizes(ImGuiStyle& style) {
    style.WindowPadding = ImVec2(16.0f, 16.0f);
    style.WindowRounding = metrics::kWindowCornerRadius;
    style.WindowBorderSize = 1.0f;
    style.PopupRounding = metrics::kMenuCornerRadius;
    style.PopupBorderSize = 1.0f;
    style.FramePadding = ImVec2(12.0f, 6.0f);
    style.FrameRounding = metrics::kCornerRadius;
    style.FrameBorderSize = 1.0f;
    style.ItemSpacing = ImVec2(8.0f, 8.0f);
    style.ItemInnerSpacing = ImVec2(8.0f, style.ItemInnerSpacing.y);
    style.IndentSpacing = 18.0f;
    style.ScrollbarSize = 10.0f;
    style.ScrollbarRounding = 5.0f;
    style.GrabMinSize = 12.0f;
    style.GrabRounding = metrics::kCornerRadius;
    style.TabRounding = metrics::kCornerRadius;
}

void set_colors(ImGuiStyle& style, bool dark) {
    const StyleColors c{style.Colors, dark};
    namespace k = colors;
    namespace s = style_colors;

    c.set(ImGuiCol_Text, k::kTextMain);
    c.set(ImGuiCol_TextDisabled, k::kDisabledText);
    c.set(ImGuiCol_WindowBg, k::kSurface);
    c.set(ImGuiCol_ChildBg, kClear);
    c.set(ImGuiCol_PopupBg, k::kSurface);
    c.set(ImGuiCol_Border, k::kBorder);
    c.set(ImGuiCol_BorderShadow, kClear);

    // Text fields: the white (navy) of the surface in every state, so that a
    // field being typed in does not change colour under the text.
    c.set(ImGuiCol_FrameBg, k::kSurface);
    c.set(ImGuiCol_FrameBgHovered, k::kHoverSurface);
    c.set(ImGuiCol_FrameBgActive, k::kSurface);

    c.set(ImGuiCol_TitleBg, k::kSurface);
    c.set(ImGuiCol_TitleBgActive, k::kSurface);
    c.set(ImGuiCol_TitleBgCollapsed, k::kSurface);
    c.set(ImGuiCol_MenuBarBg, k::kSurface);

    // ImGui's scroll bars are always shown, where the kit's float in only
    // while the pointer is over the area; a faint idle handle is the middle
    // way between an invisible one and a heavy bar beside every list.
    const ImU32 handle = c.of(k::kTextMain);
    c.set(ImGuiCol_ScrollbarBg, kClear);
    c.set(ImGuiCol_ScrollbarGrab, with_alpha(handle, 64));
    c.set(ImGuiCol_ScrollbarGrabHovered, with_alpha(handle, 153));
    c.set(ImGuiCol_ScrollbarGrabActive, handle);

    c.set(ImGuiCol_CheckMark, k::kAccent);
    c.set(ImGuiCol_SliderGrab, k::kAccent);
    c.set(ImGuiCol_SliderGrabActive, k::kAccentPressed);

    c.set(ImGuiCol_Button, k::kSurface);
    c.set(ImGuiCol_ButtonHovered, k::kHoverSurface);
    c.set(ImGuiCol_ButtonActive, k::kPressedFill);

    c.set(ImGuiCol_Header, s::kSelection);
    c.set(ImGuiCol_HeaderHovered, s::kFillHovered);
    c.set(ImGuiCol_HeaderActive, s::kFillActive);

    c.set(ImGuiCol_Separator, k::kBorder);
    c.set(ImGuiCol_SeparatorHovered, k::kControlBorderHovered);
    c.set(ImGuiCol_SeparatorActive, k::kAccent);

    c.set(ImGuiCol_ResizeGrip, kClear);
    c.set(ImGuiCol_ResizeGripHovered, k::kControlBorderHovered);
    c.set(ImGuiCol_ResizeGripActive, k::kAccent);

    c.set(ImGuiCol_Tab, k::kPressedFill);
    c.set(ImGuiCol_TabHovered, s::kFillHovered);
    c.set(ImGuiCol_TabActive, k::kSurface);
    c.set(ImGuiCol_TabUnfocused, k::kPressedFill);
    c.set(ImGuiCol_TabUnfocusedActive, k::kSurface);

    c.set(ImGuiCol_PlotLines, k::kGrey);
    c.set(ImGuiCol_PlotLinesHovered, k::kAccent);
    c.set(ImGuiCol_PlotHistogram, k::kAccent);
    c.set(ImGuiCol_PlotHistogramHovered, k::kAccentHovered);

    c.set(ImGuiCol_TableHeaderBg, s::kFaint);
    c.set(ImGuiCol_TableBorderStrong, k::kControlBorder);
    c.set(ImGuiCol_TableBorderLight, k::kBorder);
    c.set(ImGuiCol_TableRowBg, kClear);
    c.set(ImGuiCol_TableRowBgAlt, s::kFaint);

    c.set(ImGuiCol_TextSelectedBg, s::kSelection);
    c.set(ImGuiCol_DragDropTarget, k::kAccent);
    // The keyboard-focus ring: the accent tone's border.
    c.set(ImGuiCol_NavHighlight, pair(0xA9C0F5, 0x355390));
    c.set(ImGuiCol_NavWindowingHighlight, k::kAccent);
    c.set(ImGuiCol_NavWindowingDimBg, with_alpha(c.of(k::kNavy), 90));
    c.set(ImGuiCol_ModalWindowDimBg, with_alpha(c.of(k::kNavy), 90));
}

}  // namespace

ImGuiStyle build_style(bool dark) {
    ImGuiStyle style;  // ImGui's defaults, which the dark colours start from
    if (!dark) ImGui::StyleColorsLight(&style);
    set_sizes(style);
    set_colors(style, dark);
    return style;
}

void apply_theme() {
    ImGui::GetStyle() = build_style();
    // ImGuiStyle has no window shadows; the kit paints them at render time.
    install_window_shadows();
}

void set_dark_mode(bool dark) {
    write_dark_mode(dark);
    apply_theme();
}

bool install_fonts_and_theme() {
    const bool fonts = install_fonts();
    apply_theme();
    return fonts;
}

ImFont* text_style_font(TextStyle style) {
    switch (style) {
        case TextStyle::Small: return regular_font(12.0f);
        case TextStyle::Monospace: return monospace_font();
        case TextStyle::Button: return medium_font(14.0f);
        case TextStyle::Heading: return semibold_font(20.0f);
        case TextStyle::Body: break;
    }
    return regular_font(kBodyFontSize);
}

// ---------------------------------------------------------------------------
// Dark bar
// ---------------------------------------------------------------------------

namespace {
constexpr int kDarkBarColorCount = 8;
constexpr int kDarkBarVarCount = 1;
}  // namespace

void push_dark_bar_style() {
    const ImU32 hover = pick(colors::kTopBarHover);
    const ImU32 pressed = pick(colors::kTopBarPressed);
    ImGui::PushStyleColor(ImGuiCol_Text, kWhite);
    ImGui::PushStyleColor(ImGuiCol_Border, pressed);
    ImGui::PushStyleColor(ImGuiCol_Button, kClear);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, hover);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, pressed);
    ImGui::PushStyleColor(ImGuiCol_Header, hover);
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, hover);
    ImGui::PushStyleColor(ImGuiCol_HeaderActive, pressed);
    // Buttons on the bar have no border in any state.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
}

void pop_dark_bar_style() {
    ImGui::PopStyleVar(kDarkBarVarCount);
    ImGui::PopStyleColor(kDarkBarColorCount);
}

}  // namespace vd::kit
