/*
 * Draws the row of menu titles and the popup under each one. On every frame menu_bar walks a table
 * that pairs a title with a popup id and a body function, and runs a body only while its popup is
 * open. The bodies build their rows from a few small helpers, so that a chosen command row also
 * closes its menu. Some rows act on the App at once; others only leave a request in it, such as
 * closing the window, which the frame loop in main.cpp reads after the update.
 */
#include "app/menu_bar.h"

#include <imgui.h>

#include <string>

#include "app/app_start.h"
#include "app/examples_flow.h"
#include "app/menu_commands.h"
#include "app/prefs.h"
#include "app/tree_edit.h"
#include "app/undo.h"
#include "cad/active_view.h"
#include "cad/cad_command.h"
#include "lang/tr.h"
#include "panels/add_menu.h"
#include "panels/settings_panel.h"
#include "ui_parts/help_links.h"
#include "utf8/utf8.h"

#include "widgets/buttons.h"
#include "widgets/composite.h"
#include "widgets/selectors.h"
#include "widgets/item_log.h"

namespace vd {
namespace {

void separator() {
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::Spacing();
}

// A row whose screen or service comes with a later part of the program:
// shown so the menu has its final shape, greyed out, never acting.
void later_row(char32_t icon, std::string_view label, std::string_view shortcut = {}) {
    ImGui::BeginDisabled();
    kit::tile_button(utf8_of(icon), label, shortcut);
    ImGui::EndDisabled();
}

// The click is combined with `enabled` again, so the result stays false for a greyed row whatever
// the button reports, and callers can run the command without repeating the condition.
bool enabled_row(bool enabled, char32_t icon, std::string_view label, std::string_view shortcut = {}) {
    ImGui::BeginDisabled(!enabled);
    const bool clicked = menu_item(utf8_of(icon), label, shortcut);
    ImGui::EndDisabled();
    return clicked && enabled;
}

using MenuBody = void (*)(App&);

// The popup id is kept apart from the title because ImGui recognises an open popup by its id: a
// change of language alters the title but not which popup is open.
struct MenuTitle {
    TrText title;
    const char* popup_id;
    MenuBody body;
};

}  // namespace

// Call this between BeginPopup and EndPopup, since CloseCurrentPopup acts on the popup being
// filled. The rest of the body still runs in the frame of the click; the menu is gone afterwards.
bool menu_item(std::string_view icon, std::string_view label, std::string_view shortcut) {
    const kit::Response r = kit::tile_button(icon, label, shortcut);
    if (r.clicked) ImGui::CloseCurrentPopup();
    return r.clicked;
}

void file_menu(App& app) {
    if (menu_item(utf8_of(0xE236), tr("dialogs.nieuw_project", "Nieuw project"), tr("dialogs.ctrl_n", "Ctrl+N"))) {
        start_project(app, false);
    }
    // The flag is what sets this row apart from the one for a new project: true starts the example
    // dwelling, false a new project.
    if (menu_item(utf8_of(0xE2C2), tr("model.voorbeeldwoning", "Voorbeeldwoning"), {})) start_project(app, true);
    if (menu_item(utf8_of(0xE1C2),
                  tr("panels.voorbeeld_niet_huishoudelijk_cafe", "Voorbeeld niet-huishoudelijk (caf\u00e9)"), {})) {
        load_example_business(app);
    }
    // No account yet: the local file dialog is the only chooser.
    if (menu_item(utf8_of(0xE256), tr("panels.bestaand_project_openen", "Bestaand project openen..."),
                  tr("dialogs.ctrl_o", "Ctrl+O"))) {
        app.menu_requests.open = true;
    }
    separator();
    if (menu_item(utf8_of(0xE232), tr("panels.importeren_vanuit_bestand", "Importeren vanuit bestand..."), {})) {
        app.menu_requests.import = true;
    }
    later_row(0xEBB6, tr("panels.bestaande_schema_s_inscannen", "Bestaande schema's inscannen (BETA)..."));
    separator();
    if (menu_item(utf8_of(0xE248), tr("account.opslaan", "Opslaan"), tr("dialogs.ctrl_s", "Ctrl+S"))) {
        app.menu_requests.save = true;
    }
    if (menu_item(utf8_of(0xEAF4), tr("panels.opslaan_als", "Opslaan als..."), {})) app.menu_requests.save_as = true;
    if (can_make_own_project(app)) {
        // Uses the button directly instead of menu_item because the hover text needs the whole
        // response, not just the click. The row therefore has to close the menu itself.
        const kit::Response r = kit::tile_button(utf8_of(0xEB46), tr("panels.bewaar_als_eigen_project", "Bewaar als eigen project"), {});
        kit::hover_text(r, tr("panels.bewaar_als_eigen_project_uitleg",
                              "Werk verder op dit voorbeeld als je eigen project. Het watermerk VOORBEELD verdwijnt "
                              "en het project komt, als je dat aanzette, ook in je account."));
        if (r.clicked) {
            ImGui::CloseCurrentPopup();
            make_own_project(app);
            app.menu_requests.own_project_save = true;
        }
    }
    separator();
    later_row(0xE702, tr("panels.pdf_alle_bladen", "PDF van alle bladen..."), tr("dialogs.ctrl_p", "Ctrl+P"));
    // The export rows share one field and differ only in its value: 2 asks for the SVG of this
    // sheet, 1 for the fuse list as CSV.
    if (menu_item(utf8_of(0xED08), tr("panels.svg_dit_blad", "SVG van dit blad..."), {})) {
        app.menu_requests.export_kind = 2;
    }
    if (menu_item(utf8_of(0xEB1C), tr("panels.zekeringlijst_als_csv", "Zekeringlijst als CSV..."), {})) {
        app.menu_requests.export_kind = 1;
    }
    separator();
    if (menu_item(utf8_of(0xE42A), tr("panels.afsluiten", "Afsluiten"), {})) app.menu_requests.close_window = true;
}

void edit_menu(App& app) {
    // Undo and redo are asked afresh on every drawn frame, so a row greys out as soon as its
    // history runs out, even while the menu is open.
    if (enabled_row(can_undo(app), 0xE038, tr("dialogs.ongedaan_maken", "Ongedaan maken"),
                    tr("dialogs.ctrl_z", "Ctrl+Z"))) {
        undo(app);
    }
    if (enabled_row(can_redo(app), 0xE036, tr("dialogs.opnieuw", "Opnieuw"), tr("panels.ctrl_y", "Ctrl+Y"))) {
        redo(app);
    }
    separator();
    if (menu_item(utf8_of(0xE1CA), tr("dialogs.dupliceren", "Dupliceren"), tr("dialogs.ctrl_d", "Ctrl+D"))) {
        duplicate_selection(app);
    }
    // The flag is the direction: true moves the selection up, false down.
    if (menu_item(utf8_of(0xE08E), tr("panels.omhoog", "Omhoog"), {})) move_selection(app, true);
    if (menu_item(utf8_of(0xE03E), tr("panels.omlaag", "Omlaag"), {})) move_selection(app, false);
    // Always the selected element of the installation tree, whatever the tab.
    if (menu_item(utf8_of(0xE4A6), tr("dialogs.verwijderen", "Verwijderen"), tr("panels.del", "Del"))) {
        delete_selection(app);
    }
}

void insert_menu(App& app) {
    if (menu_item(utf8_of(0xE40C), tr("panels.differentieelschakelaar", "Differentieelschakelaar"), {})) add_rcd(app);
    if (menu_item(utf8_of(0xE2DE), tr("panels.rem_automaat_met_groep", "REM automaat (met groep erachter)"), {})) {
        add_rem_breaker(app);
    }
    if (menu_item(utf8_of(0xE628), tr("panels.kwh_teller_met_groep", "kWh-teller (met groep erachter)"), {})) {
        add_kwh_meter(app);
    }
    if (menu_item(utf8_of(0xE3D4), tr("codes.kring", "Kring"), {})) add_kring(app);
    point_kind_submenu(app, PointMenuStyle::Plain);
}

void view_menu(App& app) {
    struct ViewRow {
        char32_t icon;
        TrText label;
        std::string_view shortcut;
        std::string_view command;
    };
    // `shortcut` is only the text shown; `command` is what runs. They are separate because the 1:1
    // row has a command but no keys to show. The labels are stored untranslated and go through tr
    // when drawn, so the static table follows the current language.
    static constexpr ViewRow kRows[] = {
        {0xE0A2, tr_text("panels.passend_in_beeld", "Passend in beeld"), "Z E", "Z E"},
        {0xE69A, tr_text("panels.zoom_venster", "Zoom venster"), "Z W", "Z W"},
        {0xE08A, tr_text("cad.vorige_zoom", "Vorige zoom"), "Z P", "Z P"},
        {0xE230, tr_text("cad.heel_blad", "Heel blad"), "Z A", "Z A"},
        {0xE6B8, tr_text("panels.schaal_1_1_ware", "Schaal 1:1 (ware grootte)"), {}, "1:1"},
    };
    for (const ViewRow& row : kRows) {
        if (menu_item(utf8_of(row.icon), tr(row.label), row.shortcut)) {
            // The text the command returns goes to the status, so the user sees its outcome after
            // the menu has closed.
            app.status = cad_command(active_canvas_view(app), row.command);
        }
    }
    separator();
    // The symbol list comes with the situation plan's editor.
    later_row(0xE464, tr("panels.alle_symbolen", "Alle symbolen"));
    separator();
    // The drawing switches of the current canvas; they leave the menu open.
    CanvasView& view = active_canvas_view(app);
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
    // Only the vertical spacing changes, to 6 pixels; the horizontal value is passed on as it was.
    // This push and the indent below each need their counterpart after the last switch.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 6.0f));
    ImGui::Indent(8.0f);
    // A view marked `no_grid` gets no grid switch at all, rather than a greyed one. The switches
    // work on the view's own fields, so there is no result to handle here.
    if (!view.no_grid) kit::toggle_switch(view.grid, tr("panels.raster_f7", "Raster (F7)"));
    const kit::Response ortho = kit::toggle_switch(view.ortho, tr("panels.ortho_enkel_recht_f8", "Ortho: enkel recht (F8)"));
    kit::hover_text(ortho, tr("panels.alleen_horizontaal_verticaal_tekenen", "Alleen horizontaal en verticaal tekenen"));
    kit::toggle_switch(view.snap, tr("panels.snap_5_mm_f9", "Snap 5 mm (F9)"));
    ImGui::Unindent(8.0f);
    ImGui::PopStyleVar();
    ImGui::Dummy(ImVec2(0.0f, 2.0f));
}

void settings_menu(App& app) {
    // An empty item 320 pixels wide: the popup sizes itself to its contents, so this sets a
    // minimum width for the panel.
    ImGui::Dummy(ImVec2(320.0f, 0.0f));
    settings_panel(app);
}

void help_menu(App& app) {
    // The help dialog's pages come with the dialogs.
    later_row(0xE0E6, tr("dialogs.handleiding", "Handleiding"), "F1");
    later_row(0xE2D8, tr("panels.sneltoetsen_muis", "Sneltoetsen en muis"));
    later_row(0xE2CE, tr("panels.over_velduran_versie_licentie", "Over Velduran (versie en licentie)"));
    later_row(0xE214, tr("panels.contact_ondersteuning", "Contact en ondersteuning"));
    // The account service's help page comes with the account.
    later_row(0xE63A, tr("desktop.hulp_nodig", "Hulp nodig?"));
    // The address is only queued here; the frame loop collects the queue after the update and
    // opens the browser.
    if (menu_item(utf8_of(0xE758), tr("plan_ui.hulp_kenniscentrum", "Hulp- en kenniscentrum"), {})) {
        kit::request_open_url(help_url(HelpPage::Help, std::nullopt));
    }
    if (menu_item(utf8_of(0xE67C), tr("panels.kringen_uitzoeken", "Kringen uitzoeken"), {})) {
        kit::request_open_url(knowledge_article_url());
    }
    if (menu_item(utf8_of(0xE6A2), tr("news.wat_is_nieuw", "Wat is er nieuw"), {})) app.show_news = true;
    later_row(0xE036, tr("updates.controleer", "Controleer op updates"));
    separator();
    if (enabled_row(can_reshow_tips(app), 0xE2DC,
                    tr("panels.tips_volgende_stap_weer", "Tips 'Volgende stap' weer tonen"))) {
        // The tips are reset before the preferences are saved, so that the saved state includes
        // the reset.
        reshow_tips(app);
        save_app_prefs(app);
    }
}

void menu_bar(App& app) {
    static constexpr MenuTitle kMenus[] = {
        {tr_text("panels.bestand", "Bestand"), "##menu_bestand", &file_menu},
        {tr_text("panels.bewerken", "Bewerken"), "##menu_bewerken", &edit_menu},
        {tr_text("panels.invoegen", "Invoegen"), "##menu_invoegen", &insert_menu},
        {tr_text("panels.beeld", "Beeld"), "##menu_beeld", &view_menu},
        {tr_text("panels.instellingen", "Instellingen"), "##menu_instellingen", &settings_menu},
        {tr_text("dialogs.help", "Help"), "##menu_help", &help_menu},
    };
    // No horizontal gap, so the titles stand edge to edge and their padding alone separates them.
    // The loop expects these two style values to be pushed at the start of each pass.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, ImGui::GetStyle().ItemSpacing.y));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(9.0f, 6.0f));
    bool first = true;
    for (const MenuTitle& menu : kMenus) {
        if (!first) ImGui::SameLine();
        first = false;
        const std::string title(tr(menu.title));
        kit::ButtonSpec spec;
        spec.label = title;
        // The titles sit on the dark top bar in both themes.
        spec.style = kit::ButtonStyle::OnDark;
        if (kit::tone_button(spec).clicked) ImGui::OpenPopup(menu.popup_id);
        // Must directly follow the button, because ImGui reports the rectangle of the last item.
        // Left edge and bottom edge together give the corner below the title: a button from (100,
        // 4) to (170, 32) puts its menu at (100, 32).
        const ImVec2 below(ImGui::GetItemRectMin().x, ImGui::GetItemRectMax().y);
        ImGui::SetNextWindowPos(below);
        // The title styles come off before the body runs; otherwise the menu's rows would inherit
        // the zero gap and the title padding.
        ImGui::PopStyleVar(2);
        if (ImGui::BeginPopup(menu.popup_id)) {
            menu.body(app);
            ImGui::EndPopup();
        }
        // Pushed again for the next title, whether or not a popup was open. After the last title
        // this leaves exactly the two values that the final pop removes.
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, ImGui::GetStyle().ItemSpacing.y));
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(9.0f, 6.0f));
    }
    ImGui::PopStyleVar(2);
}

}  // namespace vd
