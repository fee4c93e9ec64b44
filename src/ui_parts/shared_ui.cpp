/*
 * Lays out and paints shared controls afresh in every frame with ImGui and the kit helpers, and
 * reports hovering and clicks in a Response where a caller may need them. The combo's index, the
 * field's text and the close flag belong to the caller and are written in place; whether a
 * settings section is expanded is kept in ImGui's storage of the current window. Larger controls
 * are composed of smaller ones: suggest_field places list_chooser beside its input, step_row
 * places heading_block beside its disc, and secondary_text wraps caption_row. The drawing
 * functions work from ImGui's current window, cursor and style, so they must run between that
 * window's Begin and End. A layout opened with overlay_ui stays the current window until
 * end_overlay_ui.
 */
#include "ui_parts/shared_ui.h"

#include <algorithm>
#include <cfloat>

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "lang/tr.h"
#include "symbols/symbol_draw.h"
#include "ui_parts/paint_shapes.h"
#include "widgets/badges.h"
#include "widgets/buttons.h"
#include "widgets/composite.h"
#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd {
namespace {

using kit::FontRef;
using kit::Galley;
using kit::Response;

constexpr std::string_view kCaretDown = "\xEE\x84\xB6";  // U+E136
constexpr std::string_view kCaretUp = "\xEE\x84\xBC";    // U+E13C
constexpr float kButtonPadding = 12.0f;  // the theme's horizontal button padding
constexpr float kIconWidth = 18.0f;      // the theme's check and combo icon width

// Only the bytes A to Z are folded, so the bytes of an accented UTF-8 letter must match exactly:
// "LAMP" equals "lamp", but "É" differs from "é". The casts to unsigned char keep bytes above 127
// from turning negative where char is signed.
bool ascii_case_equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// The label gets the padding on both sides plus 8 pixels, up to 380, but the popup is never
// narrower than the combo. With 150 available, a label of 200 gives 200 + 24 + 8 = 232 and one of
// 500 gives 380; with 400 available the result is 400, as the cap holds for the label part only.
float combo_popup_width(float available, float widest_label) {
    return std::max(available, std::min(widest_label + 2.0f * kButtonPadding + 8.0f, 380.0f));
}

// An index past the end of the labels is allowed: the combo then shows no text and no row is
// highlighted, and the index stays as it is until a row is clicked. ImGui supplies the frame and
// the popup; the rows, the chosen text and the chevron are painted here.
std::pair<bool, Response> combo_box(std::string_view id, unsigned& index, const std::vector<std::string_view>& labels) {
    bool changed = false;
    const float avail = kit::available_width();
    const std::string_view chosen = index < labels.size() ? labels[index] : std::string_view();
    float widest = 0.0f;
    for (const std::string_view label : labels) widest = std::max(widest, kit::layout_glyph(label, kit::regular(14.0f)).size.x);
    const float popup = combo_popup_width(avail, widest);

    // The draw list is fetched before BeginCombo, because while the popup is open
    // GetWindowDrawList returns the popup's own list. The closed combo's text and chevron are
    // painted with this one further down.
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float height = ImGui::GetFrameHeight();
    const ImVec2 end(at.x + avail, at.y + height);
    const std::string label = "##" + std::string(id);
    ImGui::SetNextItemWidth(avail);
    // Equal minimum and maximum widths pin the popup to the computed width, while its height
    // follows the rows up to 320 and scrolls beyond that. The constraints hold for the next window
    // only, so they must come before BeginCombo.
    ImGui::SetNextWindowSizeConstraints(ImVec2(popup, 0.0f), ImVec2(popup, 320.0f));
    // The preview is empty and the arrow is off because both are painted by hand after the popup
    // has ended.
    const bool open = ImGui::BeginCombo(label.c_str(), "", ImGuiComboFlags_NoArrowButton);
    Response response;
    response.id = ImGui::GetCurrentWindowRead()->GetID(label.c_str());
    if (open) {
        ImGui::PushTextWrapPos(0.0f);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const float width = kit::available_width();
            // The text wraps 8 pixels short of the row, 4 on either side, and the row is 6 taller
            // than the text, 3 above and 3 below. The painting offset of (4, 3) further down must
            // stay in step with these numbers.
            const Galley g = kit::layout_in_width(labels[i], kit::regular(14.0f), width - 8.0f);
            // The position in the list is part of the id, so two equal labels remain separate
            // rows.
            const Response item = kit::allocate(ImVec2(width, g.size.y + 6.0f), kit::Sense::Click,
                                                std::string(labels[i]) + "##choice" + std::to_string(i));
            ImDrawList* list = ImGui::GetWindowDrawList();
            if (i == index) {
                list->AddRectFilled(item.min, item.max, kit::pick(kit::pair(0xCDDDFC, 0x284A8A)), 4.0f);
            } else if (item.hovered) {
                list->AddRectFilled(item.min, item.max, kit::tone_fill(kit::Tone::Neutral), 4.0f);
            }
            kit::paint_galley(list, g, ImVec2(item.min.x + 4.0f, item.min.y + 3.0f), kit::text_main());
            if (item.clicked) {
                index = static_cast<unsigned>(i);
                changed = true;
                // The popup is only marked as closed here: the loop still runs to its end, and
                // EndCombo is still needed for this frame.
                ImGui::CloseCurrentPopup();
            }
        }
        ImGui::PopTextWrapPos();
        ImGui::EndCombo();
    }
    // The response describes the closed combo's rectangle and not the popup or its rows, so `at`
    // and `end` from before the popup are used.
    response.min = at;
    response.max = end;
    response.visible = ImGui::IsRectVisible(at, end);
    // The rectangle test alone ignores windows lying on top; IsWindowHovered adds that this window
    // is the one under the mouse and is not blocked by a popup.
    response.hovered = ImGui::IsMouseHoveringRect(at, end) && ImGui::IsWindowHovered();
    response.changed = changed;
    if (kit::ItemLog* log = kit::active_item_log()) {
        kit::ItemRecord record;
        record.label = std::string(id);
        record.id = response.id;
        record.min = at;
        record.max = end;
        record.visible = response.visible;
        log->items.push_back(record);
    }
    // The chosen text, cut with "…" where the combo is too narrow, and the
    // chevron in the place of ImGui's arrow.
    const float text_room = avail - 2.0f * kButtonPadding - kIconWidth - 8.0f;
    // The room for the text leaves out the padding on both sides, the chevron and a gap of 8: a
    // combo of 200 wide has 200 - 24 - 18 - 8 = 150 for it.
    const Galley shown = kit::layout_wrapped(chosen, kit::regular(14.0f), text_room);
    kit::paint_centered_text(painter, shown, at.x + kButtonPadding, (at.y + end.y) * 0.5f, kit::text_main());
    kit::paint_chevron_down(painter, ImVec2(end.x - kButtonPadding - kIconWidth, at.y), ImVec2(end.x - kButtonPadding, end.y));
    // The full text is measured again without a width limit, so the tooltip appears only when the
    // label doesn't fit, and not while the popup is open.
    if (!open && kit::layout_glyph(chosen, kit::regular(14.0f)).size.x > text_room && response.hovered) {
        // A string_view need not end in a zero byte, so the length is passed along; going through
        // "%.*s" also keeps a percent sign in a label from being read as a format.
        ImGui::SetTooltip("%.*s", static_cast<int>(chosen.size()), chosen.data());
    }
    return {changed, response};
}

// Own values come first, in their order and with their own spelling. With "Bed" as an own value
// and "bed" and "Lamp" built in, the result is "Bed", "Lamp". Suggestions are compared with the
// own values only, so repeats within either list are kept.
std::vector<std::string> list_chooser_items(const std::vector<std::string>& own,
                                            const std::vector<std::string_view>& builtin) {
    std::vector<std::string> items(own.begin(), own.end());
    for (const std::string_view suggestion : builtin) {
        const bool known = std::any_of(own.begin(), own.end(),
                                       [&](const std::string& value) { return ascii_case_equal(value, suggestion); });
        if (!known) items.emplace_back(suggestion);
    }
    return items;
}

namespace {

// Menus of the menu bar and pop-up menus are popups; a dialog is a modal
// popup and no menu.
bool inside_open_menu() {
    // Only the flags of the current window itself count, so a child region placed inside a menu is
    // not seen as a menu. Sub-menus are tested first by their own flag.
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    if ((window->Flags & ImGuiWindowFlags_ChildMenu) != 0) return true;
    return (window->Flags & ImGuiWindowFlags_Popup) != 0 && (window->Flags & ImGuiWindowFlags_Modal) == 0;
}

// The items of the chooser, each replacing the text when clicked.
void list_chooser_menu(std::string& text, const std::vector<std::string>& own,
                       const std::vector<std::string_view>& builtin) {
    for (const std::string& item : list_chooser_items(own, builtin)) {
        // The list is built anew for each frame in which the menu is open, so a change to the own
        // values shows at once. The click copies the item into the caller's text, and the
        // remaining items are still laid out in that frame.
        if (kit::tile_button({}, item, {}).clicked) {
            text = item;
            ImGui::CloseCurrentPopup();
        }
    }
}

}  // namespace

Response list_chooser(std::string& text, const std::vector<std::string>& own,
                      const std::vector<std::string_view>& builtin) {
    const std::string_view tooltip = tr("ui_parts.kies_uit_lijst", "Kies uit de lijst");
    // ImGui applies these constraints to the next window that begins, so either branch calls this
    // directly before its BeginMenu or BeginPopup. The list is at least 180 wide and at most 320
    // high, after which it scrolls.
    const auto menu_size = [] { ImGui::SetNextWindowSizeConstraints(ImVec2(180.0f, 0.0f), ImVec2(FLT_MAX, 320.0f)); };
    if (inside_open_menu()) {
        // In a menu the chooser is a sub-menu that opens beside it on hover,
        // as menus do, instead of a popup of its own over the menu.
        const std::string label = std::string(kCaretDown) + "##list_chooser";
        menu_size();
        if (ImGui::BeginMenu(label.c_str())) {
            list_chooser_menu(text, own, builtin);
            ImGui::EndMenu();
        }
        const Response item = kit::last_item_response();
        kit::note_last_item(tooltip);
        kit::plain_tooltip(item, tooltip);
        return item;
    }
    kit::IconButtonSpec spec;
    spec.glyph = kCaretDown;
    spec.tooltip = tooltip;
    spec.size = 32.0f;
    const Response button = kit::toggle_button(spec);
    const char* popup = "##list_chooser";
    // OpenPopup and BeginPopup must see the same id stack, since the popup's id is hashed from
    // this name and the ids pushed around it. suggest_field pushes its own id, which gives every
    // field a separate popup under the same name.
    if (button.clicked) ImGui::OpenPopup(popup);
    menu_size();
    if (ImGui::BeginPopup(popup)) {
        list_chooser_menu(text, own, builtin);
        ImGui::EndPopup();
    }
    return button;
}

Response suggest_field(std::string_view id, std::string& text, const std::vector<std::string>& own,
                       const std::vector<std::string_view>& builtin, std::string_view hint) {
    const float avail = kit::available_width();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    // Both the "##text" input and the chooser's popup have fixed names; this id keeps several
    // fields in one window apart.
    ImGui::PushID(id.data(), id.data() + id.size());
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, ImGui::GetStyle().ItemSpacing.y));
    // The vertical padding makes the input 32 high, like the chooser's button, whatever the font
    // size: a font of 14 gives (32 - 14) / 2 = 9 above and below. It is popped right after the
    // input so that the chooser doesn't inherit it, while the narrow item spacing stays until the
    // chooser is done.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(10.0f, (32.0f - ImGui::GetFontSize()) * 0.5f));
    ImGui::PushStyleColor(ImGuiCol_TextDisabled, kit::to_vec4(kit::pick(kit::colors::kGrey)));
    ImGui::SetNextItemWidth(std::max(avail - 48.0f, 60.0f));
    // InputTextWithHint wants a zero-terminated string, which a string_view doesn't promise, hence
    // the copy.
    const std::string hint_text(hint);
    ImGui::InputTextWithHint("##text", hint_text.c_str(), &text);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    kit::note_last_item(id);
    ImGui::SameLine();
    list_chooser(text, own, builtin);
    ImGui::PopStyleVar();
    ImGui::PopID();
    // The row's response covers input and button together and carries only the rectangle,
    // visibility and hovering. An edit or a chosen suggestion shows in `text` and is not flagged
    // here.
    Response row;
    row.min = start;
    row.max = ImVec2(start.x + avail, start.y + 32.0f);
    row.visible = ImGui::IsRectVisible(row.min, row.max);
    row.hovered = ImGui::IsMouseHoveringRect(row.min, row.max);
    return row;
}

// Minimum, maximum and default width are the same, so the panel has a fixed width. The id is a
// hash of the name alone, which means two panels of the same name share an id, even when one is
// left and the other right.
SidePanel left_side_panel(std::string_view name) {
    SidePanel panel;
    panel.id = ImHashStr(name.data(), name.size());
    panel.side = PanelSide::Left;
    panel.min_width = panel.max_width = panel.default_width = 300.0f;
    panel.frame.fill = kit::surface();
    return panel;
}

SidePanel right_side_panel(std::string_view name) {
    // Starts from the left panel, so a change to its fill or id there reaches the right panel too;
    // only the side and the widths are replaced.
    SidePanel panel = left_side_panel(name);
    panel.side = PanelSide::Right;
    panel.min_width = panel.max_width = panel.default_width = 344.0f;
    return panel;
}

void heading_text(std::string_view text) {
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
    kit::label(text, kit::semibold(14.0f), kit::text_main());
    ImGui::Dummy(ImVec2(0.0f, 4.0f));
}

kit::Response help_centre_link(std::string_view anchor) {
    const Galley g = kit::layout_glyph(kit::icons::kQuestion, kit::regular(14.0f));
    const Response r = kit::allocate(g.size, kit::Sense::Click, "##help_centre");
    if (r.visible) kit::paint_galley(ImGui::GetWindowDrawList(), g, r.min, kit::text_muted());
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    kit::plain_tooltip(r, tr("plan_ui.hulp_kenniscentrum", "Hulp- en kenniscentrum"));
    if (r.clicked) kit::request_open_url(help_url(HelpPage::Help, anchor));
    return r;
}

void caption_row(std::string_view caption, std::optional<std::string_view> help_anchor) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, ImGui::GetStyle().ItemSpacing.y));
    // Keeps 58 pixels free at the right so that a long caption wraps before the question mark
    // instead of pushing it out of view; the room is kept without a link as well. With 300
    // available the caption wraps at 242, and it never gets less than 40.
    const float width = std::max(kit::available_width() - 58.0f, 40.0f);
    // The wrap position is counted from the window's left edge and not from the cursor, so the
    // cursor's x is added to the width.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
    kit::label(caption, kit::medium(13.0f), kit::text_muted());
    ImGui::PopTextWrapPos();
    if (help_anchor) {
        ImGui::SameLine();
        help_centre_link(*help_anchor);
    }
    ImGui::PopStyleVar();
}

void secondary_text(std::string_view caption, std::optional<std::string_view> help_anchor) {
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    caption_row(caption, help_anchor);
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
}

Response icon_heading(std::string_view glyph, std::string_view heading, float diameter) {
    // The group makes badge and heading one item, so the response returned at the end covers both.
    ImGui::BeginGroup();
    kit::tone_badge_icon(glyph, kit::Tone::Accent, diameter);
    ImGui::SameLine();
    const float y = ImGui::GetCursorPosY();
    // Moves the text down by half the difference in height to centre it on the badge: a text 20
    // high beside a badge of 32 starts 6 lower.
    ImGui::SetCursorPosY(y + (diameter - kit::layout_glyph(heading, kit::semibold(16.0f)).size.y) * 0.5f);
    kit::heading_label(heading);
    ImGui::EndGroup();
    return kit::last_item_response();
}

Response label_row(std::string_view glyph, std::string_view heading) { return icon_heading(glyph, heading, 32.0f); }

Response heading_block(std::string_view title, std::string_view subtitle) {
    ImGui::BeginGroup();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 1.0f));
    kit::label(title, kit::medium(14.0f), kit::text_main());
    kit::label(subtitle, kit::regular(13.0f), kit::text_muted());
    ImGui::PopStyleVar();
    ImGui::EndGroup();
    return kit::last_item_response();
}

Response step_row(std::uint32_t number, std::string_view title, std::string_view subtitle, bool active) {
    ImGui::BeginGroup();
    const std::string digits = std::to_string(number);
    // The disc takes its space even when it is scrolled out of view, so the layout stays the same
    // and only the painting is skipped. The number is part of the id, which tells the steps of one
    // list apart.
    const Response disc = kit::allocate(ImVec2(24.0f, 24.0f), kit::Sense::Hover, digits + "##step_row");
    if (disc.visible) {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        const ImU32 accent = kit::pick(kit::colors::kAccent);
        // The active step has a white number on the full accent colour; the others have an
        // accent-coloured number on the soft accent fill.
        painter->AddCircleFilled(disc.center(), 12.0f, active ? accent : kit::tone_fill(kit::Tone::Accent), 24);
        kit::paint_text_in_rect(painter, kit::layout_glyph(digits, kit::semibold(12.5f)), disc.min, disc.max,
                                active ? kit::rgb(0xFFFFFF) : accent);
    }
    ImGui::SameLine();
    heading_block(title, subtitle);
    ImGui::EndGroup();
    return kit::last_item_response();
}

// Returns the response of the help icon when there is a help text, and that of the label
// otherwise.
Response help_label(std::string_view text, std::optional<std::string_view> help, std::uint8_t topic) {
    ImGui::BeginGroup();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(2.0f, ImGui::GetStyle().ItemSpacing.y));
    const Response label = kit::label(text, kit::medium(13.0f), kit::text_muted());
    Response result = label;
    if (help) {
        ImGui::SameLine();
        // The cast to HelpTopic further down is reached only for values up to Kabel. Any higher
        // number, kNoHelpTopic included, gets an icon with the help text but no link, so a topic
        // added after Kabel needs this bound moved.
        if (topic == kNoHelpTopic || topic > static_cast<std::uint8_t>(HelpTopic::Kabel)) {
            result = kit::icon_button(*help);
        } else {
            const std::string url = help_topic_url(static_cast<HelpTopic>(topic));
            const kit::HoverLink link{tr("ui_parts.hoe_lees_ik_dit", "Hoe lees ik dit af?"), url};
            result = kit::centered_icon(*help, link);
        }
    }
    ImGui::PopStyleVar();
    ImGui::EndGroup();
    return result;
}

Response note_label(std::string_view text) {
    ImGui::PushTextWrapPos(0.0f);
    const Response r = kit::label(text, kit::regular(13.0f), kit::text_muted(), kit::available_width());
    ImGui::PopTextWrapPos();
    return r;
}

bool more_settings_toggle(std::string_view section) {
    // The state lives in the current window's storage under a hash of the section name, so the
    // same section in another window opens and closes by itself. A section that was never clicked
    // counts as collapsed.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID seed = ImHashStr("meer_instellingen");
    const ImGuiID id = ImHashStr(section.data(), section.size(), seed);
    const bool expanded = storage->GetBool(id, false);
    kit::ButtonSpec spec;
    spec.icon = expanded ? kCaretUp : kCaretDown;
    spec.label = expanded ? tr("ui_parts.minder_instellingen", "Minder instellingen")
                          : tr("ui_parts.meer_instellingen", "Meer instellingen");
    spec.height = 26.0f;
    spec.style = kit::ButtonStyle::Quiet;
    // Every section's button carries the same label, so the section's hash is pushed to tell them
    // apart.
    ImGui::PushID(static_cast<int>(id));
    // The click stores the new state, but the value read above is still returned, so button and
    // contents agree within this frame and both change in the next.
    if (kit::tone_button(spec).clicked) storage->SetBool(id, !expanded);
    ImGui::PopID();
    return expanded;
}

Response text_disc(std::string_view text, ImU32 colour) {
    const Response r = kit::allocate(ImVec2(32.0f, 32.0f), kit::Sense::Hover, std::string(text) + "##disc");
    if (r.visible) {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        painter->AddCircleFilled(r.center(), 16.0f, colour, 32);
        kit::paint_text_in_rect(painter, kit::layout_glyph(text, kit::semibold(14.72f)), r.min, r.max,
                                kit::rgb(0xFFFFFF));
    }
    return r;
}

// The largest square that fits, centred in the rectangle: from (10, 20) to (110, 60) the side is
// 40 and the top-left (40, 20). A rectangle whose corners are swapped gives a side of 0 instead of
// a negative one.
IconSquare icon_square(ImVec2 min, ImVec2 max) {
    const float side = std::max(std::min(max.x - min.x, max.y - min.y), 0.0f);
    return {ImVec2((min.x + max.x - side) * 0.5f, (min.y + max.y - side) * 0.5f), side};
}

// The symbol is drawn on a sheet of 100 by 100 at size 70 around the centre, then scaled to the
// square: with a side of 40 the scale is 0.4 and the symbol measures 28 pixels. A null `draw`
// leaves just the white background.
void symbol_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, std::uint32_t symbol, SymbolDrawFn draw) {
    Sheet sheet;
    sheet.page = Rect4{0.0f, 0.0f, 100.0f, 100.0f};
    if (draw != nullptr) draw(sheet, symbol, Vec2{50.0f, 50.0f}, 70.0f, 0.0f, ShapeColour::Ink, 4.0f);
    const IconSquare square = icon_square(min, max);
    // The background reaches 2 pixels past the square on all sides. It is painted before the clip
    // rectangle is pushed, as it would otherwise lose that edge where the square touches the
    // rectangle.
    painter->AddRectFilled(ImVec2(square.min.x - 2.0f, square.min.y - 2.0f),
                           ImVec2(square.min.x + square.side + 2.0f, square.min.y + square.side + 2.0f),
                           kit::rgb(0xFFFFFF), 4.0f);
    painter->PushClipRect(min, max, true);
    // The table is empty, so an Image shape in a symbol would show as the grey placeholder box.
    PictureTextures pictures;
    paint_shapes(sheet.shapes, painter, ShapeView{square.min, square.side / 100.0f}, pictures, min, max);
    painter->PopClipRect();
}

void symbol_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, std::uint32_t symbol) {
    symbol_icon(painter, min, max, symbol, &symbol_draw_centered);
}

bool overlay_ui(std::string_view salt, ImVec2 min, ImVec2 max) {
    const ImGuiID id = ImHashStr(salt.data(), salt.size(), ImHashStr("overlay"));
    // The cursor is moved to the rectangle and not put back, so a caller that goes on with its own
    // layout afterwards must set it again. BeginChild reads a width or height of 0 as "the rest of
    // the window", so an empty rectangle doesn't give an empty child.
    ImGui::SetCursorScreenPos(min);
    return ImGui::BeginChild(id, ImVec2(max.x - min.x, max.y - min.y), false,
                             ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
}

// Must be called even when overlay_ui returned false, because ImGui wants an EndChild for every
// BeginChild.
void end_overlay_ui() { ImGui::EndChild(); }

Response close_button(bool& close) {
    kit::ButtonSpec spec;
    spec.label = tr("account.sluiten", "Sluiten");
    spec.height = 40.0f;
    spec.style = kit::ButtonStyle::Primary;
    const Response r = kit::tone_button(spec);
    // The flag is only ever set, never cleared, so the caller resets it before the dialog is shown
    // again.
    if (r.clicked) close = true;
    return r;
}

namespace {

Response drag_hint(std::string_view text) {
    kit::FrameScope frame;
    kit::FrameStyle style;
    style.fill = kit::tone_fill(kit::Tone::Accent);
    style.stroke_width = 1.0f;
    style.stroke = kit::tone_border(kit::Tone::Accent);
    style.radius = 10.0f;
    style.margin = kit::margin_all(12.0f);
    // The 24 taken off is the margin of 12 on both sides: with 300 available the contents get 276
    // and the frame as a whole fills the width. In a very narrow panel the width stops at 0.
    kit::begin_frame(frame, style, std::max(kit::available_width() - 24.0f, 0.0f));
    kit::label(text, kit::regular(13.0f), kit::text_muted());
    kit::end_frame(frame);
    // The rectangle is known only once end_frame has run, so the response is filled in from the
    // frame here.
    Response r;
    r.min = frame.min;
    r.max = frame.max;
    r.visible = ImGui::IsRectVisible(frame.min, frame.max);
    r.hovered = ImGui::IsMouseHoveringRect(frame.min, frame.max);
    return r;
}

}  // namespace

Response wall_drag_hint() {
    return drag_hint(tr("plan_ui.sleep_blauwe_vierkantjes_plan",
                        "Sleep de blauwe vierkantjes op het plan: de uiteinden om te verlengen, het midden om te "
                        "verplaatsen."));
}

Response opening_drag_hint() {
    return drag_hint(tr("plan_ui.sleep_blauwe_vierkantjes_plan_2",
                        "Sleep de blauwe vierkantjes op het plan: de uiteinden om breder, smaller of schuin te maken, "
                        "het midden om te verplaatsen. Een raam, deur of poort klikt vast op de dichtste muur."));
}

}  // namespace vd
