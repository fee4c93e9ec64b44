/*
 * Draws the row at the head of the tree and turns a click into a call of an edit function in the
 * same frame. add_menu_row opens the drop-down and, while it is open, fills it through add_menu,
 * whose last row leads by way of point_kind_submenu to point_kind_list. The buttons of
 * element_actions follow on the same line. Nothing is stored here: ImGui remembers which popups
 * are open, and App carries the project and the selection.
 */
#include "panels/add_menu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/tree_edit.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/point_menu.h"
#include "utf8/utf8.h"

#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/text_layout.h"

namespace vd {

namespace {

// Code points from the Unicode private use area: they show as icons only in a font that carries
// these glyphs.
constexpr char32_t kPlus = 0xE3D4;
constexpr char32_t kCaretDown = 0xE136;
constexpr char32_t kShieldCheck = 0xE40C;
constexpr char32_t kToggleRight = 0xE676;
constexpr char32_t kGauge = 0xE628;
constexpr char32_t kSquaresFour = 0xE464;
constexpr char32_t kMapPin = 0xE316;
constexpr char32_t kTrash = 0xE4A6;
constexpr char32_t kCopy = 0xE1CA;
constexpr char32_t kArrowDown = 0xE03E;
constexpr char32_t kArrowUp = 0xE08E;

// ImGui combines these names with the current ID stack, so opening and beginning a popup must
// happen at the same ID level.
constexpr const char* kAddPopup = "##add_menu";
constexpr const char* kPointPopup = "##point_kinds";

// An action ends the whole menu, the submenu with it.
void close_all_menus() { ImGui::ClosePopupToLevel(0, true); }

// Draws one row and reports its click in the same frame, so the caller runs the edit just after
// the popups were told to close. An empty hover gives no tooltip.
bool entry(char32_t icon, std::string_view label, std::string_view hover = {}) {
    const kit::Response r = kit::tile_button(utf8_of(icon), label, {});
    if (!hover.empty()) kit::plain_tooltip(r, hover);
    if (r.clicked) close_all_menus();
    return r.clicked;
}

}  // namespace

void add_menu_row(App& app) {
    // Stays pushed until the end of the function, because the gaps between the four element
    // buttons must be the 2 pixels that the position sum below counts on.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(2.0f, ImGui::GetStyle().ItemSpacing.y));
    const std::string label = tr_values("panels.toevoegen", "{}  Toevoegen  {}", utf8_of(kPlus), utf8_of(kCaretDown));
    ImGui::PushFont(kit::medium_font(14.0f));
    const bool open = ImGui::Button(label.c_str());
    ImGui::PopFont();
    kit::note_last_item(label);
    if (open) ImGui::OpenPopup(kAddPopup);
    // Puts the drop-down against the lower left corner of the button. The rectangle is that of the
    // last item, so no other item may come between the button and this line.
    ImGui::SetNextWindowPos(ImVec2(ImGui::GetItemRectMin().x, ImGui::GetItemRectMax().y));
    if (ImGui::BeginPopup(kAddPopup)) {
        add_menu(app);
        ImGui::EndPopup();
    }
    // From the right edge leftwards: Verwijderen stands at the edge.
    constexpr float kButton = 32.0f;
    const float row_right = ImGui::GetWindowContentRegionMax().x;
    ImGui::SameLine();
    // Four buttons of 32 and three gaps of 2 take 134, so with the right edge at 400 they start at
    // 266. In a narrow panel the current cursor wins, which keeps them from covering the button on
    // the left.
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), row_right - 4.0f * kButton - 3.0f * 2.0f));
    element_actions(app);
    ImGui::PopStyleVar();
}

void add_menu(App& app) {
    // Each condition draws its row as well as testing it, so these stay separate ifs: an else
    // would leave out the rows after a clicked one for that frame.
    if (entry(kPlus, tr("codes.kring", "Kring"))) add_kring(app);
    if (entry(kShieldCheck, tr("codes.differentieel", "Differentieel"),
              tr("panels.verliesstroomschakelaar_met_eigen_kringe",
                 "Een verliesstroomschakelaar met eigen kringen erachter"))) {
        add_rcd(app);
    }
    if (entry(kToggleRight, tr("app.rem_automaat", "REM automaat"),
              tr("panels.rem_automaat_met_groep_2",
                 "Een REM-automaat met een groep erachter: differentiëlen en kringen kunnen erachter staan"))) {
        add_rem_breaker(app);
    }
    if (entry(kGauge, tr("app.kwh_teller", "kWh-teller"),
              tr("panels.kwh_teller_in_bord",
                 "Een kWh-teller in het bord: sleep kringen of differentiëlen erop om ze erachter te zetten"))) {
        add_kwh_meter(app);
    }
    if (entry(kSquaresFour, tr("panels.onderbord", "Onderbord"),
              tr("panels.verdeelbord_gevoed_wordt_door",
                 "Een verdeelbord dat gevoed wordt door een kring (met eigen letter) van het gekozen bord"))) {
        add_sub_board(app);
    }
    point_kind_submenu(app, PointMenuStyle::Icons);
}

// The test compares enum values, so it depends on SelectionKind listing the kinds without these
// actions before Rcd and the others from Rcd on.
void element_actions(App& app) {
    // Only groups, circuits, points and sub-boards can be deleted, copied
    // or moved.
    const bool enabled = static_cast<std::uint8_t>(app.selection.kind) >= static_cast<std::uint8_t>(SelectionKind::Rcd);
    // The number in what picks the edit in the switch below. A new action needs a case of its own,
    // because the default branch deletes.
    struct Action {
        char32_t glyph;
        std::string_view hover;
        int what;
    };
    // Left to right; the row ends with Verwijderen at the right edge.
    const Action actions[] = {
        {kArrowUp, tr("panels.omhoog", "Omhoog"), 0},
        {kArrowDown, tr("panels.omlaag", "Omlaag"), 1},
        {kCopy, tr("panels.dupliceren_ctrl_d", "Dupliceren (Ctrl+D)"), 2},
        {kTrash, tr("panels.verwijderen_delete", "Verwijderen (Delete)"), 3},
    };
    ImGui::BeginDisabled(!enabled);
    bool first = true;
    for (const Action& a : actions) {
        if (!first) ImGui::SameLine();
        first = false;
        const std::string glyph = utf8_of(a.glyph);
        kit::IconButtonSpec spec;
        spec.glyph = glyph;
        spec.tooltip = a.hover;
        spec.size = 32.0f;
        spec.enabled = enabled;
        // No edit runs while disabled, whatever the button reports. The flag was read once before
        // the loop, so an edit does not change the state of buttons drawn after it in this frame.
        if (!kit::toggle_button(spec).clicked || !enabled) continue;
        switch (a.what) {
        case 0: move_selection(app, true); break;
        case 1: move_selection(app, false); break;
        case 2: duplicate_selection(app); break;
        default: delete_selection(app); break;
        }
    }
    ImGui::EndDisabled();
}

void point_kind_submenu(App& app, PointMenuStyle style) {
    const kit::Response r = kit::tile_button(utf8_of(kMapPin), tr("panels.punt", "Punt"), {});
    // Hovering opens the list as well as clicking; the IsPopupOpen test keeps a lasting hover from
    // asking for it again in every frame.
    if ((r.clicked || r.hovered) && !ImGui::IsPopupOpen(kPointPopup)) ImGui::OpenPopup(kPointPopup);
    // Beside the row, its top level with the row's.
    ImGui::SetNextWindowPos(ImVec2(r.max.x, r.min.y));
    if (ImGui::BeginPopup(kPointPopup)) {
        point_kind_list(app, style);
        ImGui::EndPopup();
    }
}

// Goes over the kinds twice, first to measure and then to draw. Both passes need the same filter,
// or the height no longer matches the rows.
void point_kind_list(App& app, PointMenuStyle style) {
    const bool household = app.project.info.household;
    const std::string icon = style == PointMenuStyle::Icons ? utf8_of(kPlus) : std::string();
    // The popup sizes itself to its content, so the scroll area is given
    // the size of the entries, at most 420 high.
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    float width = 232.0f;
    float height = 0.0f;
    for (const PointKind kind : point_menu_order) {
        if (!point_kind_offered(kind, household)) continue;
        // 52 is added to the label for the rest of the row: a label of 180 gives the minimum of
        // 232, one of 200 gives 252.
        width = std::max(width, std::ceil(kit::layout_glyph(point_kind_label(kind), kit::regular(14.0f)).size.x +
                                          38.0f + 14.0f));
        height += 32.0f + spacing;
    }
    // Takes off the spacing after the last row. With a spacing of 4, ten kinds need 356, while
    // twelve would need 428 and are cut to 420 and scroll.
    height = std::min(420.0f, height - spacing);
    // The scrollbar's width is added whether or not it shows, so that it does not take room from
    // the labels.
    ImGui::BeginChild("##point_kind_list", ImVec2(width + ImGui::GetStyle().ScrollbarSize, height));
    for (const PointKind kind : point_menu_order) {
        if (!point_kind_offered(kind, household)) continue;
        if (kit::tile_button(icon, point_kind_label(kind), {}).clicked) {
            close_all_menus();
            add_point(app, kind);
        }
    }
    ImGui::EndChild();
}

}  // namespace vd
