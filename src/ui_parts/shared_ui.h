// UI functions that many screens share: the drop-down of the property
// editors, a text field with suggestions, the side panels' layout, headings
// and captions, help labels, the numbered step row, the toggle for more
// settings, a disc with a short text, a symbol drawn as an icon, a layout
// over a canvas rectangle, the dialogs' close button and the drag hints of
// the plan's side panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <imgui.h>

#include "draw/sheet.h"
#include "ui_parts/help_links.h"
#include "widgets/frame.h"
#include "widgets/response.h"

namespace vd {

// Changed this frame (also when the chosen label was clicked again), and
// the combo's response.
std::pair<bool, kit::Response> combo_box(std::string_view id, unsigned& index,
                                         const std::vector<std::string_view>& labels);
// The width of the combo's popup for labels of that widest width.
float combo_popup_width(float available, float widest_label);

kit::Response suggest_field(std::string_view id, std::string& text, const std::vector<std::string>& own,
                            const std::vector<std::string_view>& builtin, std::string_view hint);
// The button that opens the list of values for a text field; inside an open
// menu a sub-menu that opens on hover.
kit::Response list_chooser(std::string& text, const std::vector<std::string>& own,
                           const std::vector<std::string_view>& builtin);
// The items of a list chooser: the own values, then every built-in
// suggestion that is not an own value (letters A to Z compared without case).
std::vector<std::string> list_chooser_items(const std::vector<std::string>& own,
                                            const std::vector<std::string_view>& builtin);

enum class PanelSide : std::uint8_t { Left, Right };

struct SidePanel {
    ImGuiID id = 0;
    PanelSide side = PanelSide::Left;
    float min_width = 0.0f;
    float max_width = 0.0f;
    float default_width = 0.0f;
    bool resizable = false;
    bool separator = true;
    kit::FrameStyle frame;
};
SidePanel left_side_panel(std::string_view name);
SidePanel right_side_panel(std::string_view name);

void heading_text(std::string_view text);
void secondary_text(std::string_view caption, std::optional<std::string_view> help_anchor);
// The caption row of secondary_text: the caption and the help-centre link.
void caption_row(std::string_view caption, std::optional<std::string_view> help_anchor);
// The question mark that opens the help page at an anchor.
kit::Response help_centre_link(std::string_view anchor);

kit::Response label_row(std::string_view glyph, std::string_view heading);
kit::Response icon_heading(std::string_view glyph, std::string_view heading, float diameter);
kit::Response heading_block(std::string_view title, std::string_view subtitle);
kit::Response step_row(std::uint32_t number, std::string_view title, std::string_view subtitle, bool active);

// 255 stands for "no topic".
inline constexpr std::uint8_t kNoHelpTopic = 255;
kit::Response help_label(std::string_view text, std::optional<std::string_view> help, std::uint8_t topic);
// A note in regular 13, muted, over the whole available width.
kit::Response note_label(std::string_view text);
// Whether the section is expanded (as at the start of the frame).
bool more_settings_toggle(std::string_view section);
kit::Response text_disc(std::string_view text, ImU32 colour);

// Draws a symbol into a sheet: shapes, symbol id, centre, size, angle in
// degrees, style and line width (symbol_draw_centered of the symbol table).
using SymbolDrawFn = void (*)(Sheet& sheet, std::uint32_t symbol, Vec2 centre, float size, float angle,
                              ShapeColour style, float line_width);
// The symbol of the symbol table with that id, drawn as an icon on white.
void symbol_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, std::uint32_t symbol);
// The same with another drawing of the symbol (tests).
void symbol_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, std::uint32_t symbol, SymbolDrawFn draw);
// The square (side, top-left) in which symbol_icon draws inside a rectangle.
struct IconSquare {
    ImVec2 min;
    float side = 0.0f;
};
IconSquare icon_square(ImVec2 min, ImVec2 max);

// Begins a child layout over the rectangle; end it with end_overlay_ui.
bool overlay_ui(std::string_view salt, ImVec2 min, ImVec2 max);
void end_overlay_ui();

kit::Response close_button(bool& close);
kit::Response wall_drag_hint();
kit::Response opening_drag_hint();

}  // namespace vd
