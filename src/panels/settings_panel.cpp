/*
 * Draws the settings as a stack of sections and applies changes as they are made. Preferences
 * reach the file in two ways: the appearance and the automatic numbering save themselves, while
 * the tips, expert, user and account choices are found by comparing the preferences with an
 * earlier copy at the end of settings_panel. The plan options belong to the project and change it
 * directly. The order matters: the copy must be taken before the sections it covers, and the
 * installer section comes after the user choice it depends on.
 */
#include "panels/settings_panel.h"

#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/app_start.h"
#include "app/menu_bar.h"
#include "app/menu_commands.h"
#include "lang/language_files.h"
#include "lang/tr.h"
#include "panels/editor_rows.h"
#include "panels/settings_rules.h"
#include "ui_parts/help_links.h"
#include "ui_parts/shared_ui.h"
#include "utf8/utf8.h"
#include "widgets/buttons.h"
#include "widgets/composite.h"
#include "widgets/labels.h"
#include "widgets/selectors.h"
#include "widgets/theme.h"

namespace vd {
namespace {

void section_separator() {
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
    ImGui::Separator();
    ImGui::Dummy(ImVec2(0.0f, 6.0f));
}

// A row whose screen comes with a later part of the program, greyed out.
void later_row(char32_t icon, std::string_view label) {
    ImGui::BeginDisabled();
    kit::tile_button(utf8_of(icon), label, {});
    ImGui::EndDisabled();
}

void appearance_section(App& app) {
    kit::muted_label(tr("panels.weergave", "Weergave"));
    // Segment 0 is light and 1 is dark, in the order of the labels below.
    unsigned index = app.prefs.dark ? 1u : 0u;
    if (kit::segmented_control(index, {tr("panels.licht", "Licht"), tr("panels.donker", "Donker")})) {
        app.prefs.dark = index == 1;
        kit::set_dark_mode(app.prefs.dark);
        // Saves here because settings_panel takes its copy of the preferences only later, so its
        // comparison would not see this change.
        save_app_prefs(app);
    }
    card_note(tr("panels.tekenbladen_pdf_blijven_wit", "De tekenbladen en de PDF blijven wit."));
}

void language_section(App& app) {
    kit::muted_label(tr("panels.taal", "Taal"));
    const std::vector<LanguageChoice>& list = init_language_list();
    const std::string current(current_language_code());
    const LanguageCombo combo = language_combo(list, current);
    // These are views built from combo.labels, so `combo` has to stay alive and unchanged while
    // they are in use.
    const std::vector<std::string_view> labels(combo.labels.begin(), combo.labels.end());
    unsigned picked = combo.selected;
    if (combo_box("instellingen_taal", picked, labels).first) {
        // A pick changes the language only when picked_language returns a code; with none, nothing
        // happens.
        if (const auto code = picked_language(combo, list, picked, current)) choose_language(app, list, *code);
    }
    card_note(tr("panels.taal_uitleg", "Ontbreekt een tekst in de gekozen taal, dan staat er de Nederlandse."));
}

void plan_section(App& app) {
    kit::muted_label(tr("dialogs.situatieschema_2", "Situatieschema"));
    // A reference into the project: the three checkboxes write the plan's own fields, and the
    // comparison of preferences in settings_panel does not cover them.
    Plan& plan = app.project.plan;
    kit::checkbox(plan.show_wires, tr("panels.leidingen_als_stippellijn_tonen", "Leidingen als stippellijn tonen"));
    kit::checkbox(plan.colored, tr("panels.kleurcode_per_kring", "Kleurcode per kring"));
    kit::checkbox(plan.show_legend, tr("panels.legende_met_kringen_tonen", "Legende met kringen tonen"));
}

// True when it saved the preferences itself.
bool auto_numbering_row(App& app) {
    // The switch works on a copy, so the preference itself is left to set_auto_numbering. If that
    // refuses the change, the switch starts from the stored value again in the next frame.
    bool auto_kring = app.prefs.auto_kring;
    const kit::Response r = kit::toggle_switch(auto_kring, tr("plan_ui.automatisch_nummeren", "Automatisch nummeren"));
    ImGui::SameLine();
    kit::centered_icon(tr("plan_ui.automatisch_nummeren_uitleg",
                          "Aan: elk nieuw punt komt meteen op een kring (bestaand of nieuw) en krijgt een nummer. "
                          "Uit: een nieuw punt hoort bij geen kring en krijgt een rood vraagteken tot je het zelf "
                          "toewijst."),
                       kit::HoverLink{std::string(tr("plan_ui.kringen_uitzoeken", "Hoe kringen uitzoeken?")),
                                      knowledge_article_url()});
    // Runs from left to right and stops at the first false: without a change nothing is set, and
    // without a successful set nothing is saved here. A failed save also gives false, so the
    // caller does not take the preferences as written.
    return r.changed && set_auto_numbering(app, auto_kring) && save_app_prefs(app);
}

// `before` is the copy that settings_panel compares with at the end. It is moved forward only
// after a save in this section, which spares a second write of the same values. The tips and
// expert checkboxes rely on that later comparison.
void work_section(App& app, Prefs& before) {
    kit::muted_label(tr("panels.werken", "Werken"));
    kit::checkbox(app.prefs.tips, tr("panels.balk_volgende_stap_tonen", "Balk 'Volgende stap' tonen"));
    const kit::Response expert = kit::checkbox(app.prefs.expert, tr("panels.expertmodus", "Expertmodus"));
    kit::hover_text(expert, tr("panels.extra_balk_met_opdrachtregel",
                               "Een extra balk met opdrachtregel, raster, ortho, snap en schaal"));
    // The row writes the whole preferences when it saves, so what was
    // changed before it is in the file already.
    if (auto_numbering_row(app)) before = app.prefs;
}

void user_section(App& app) {
    kit::muted_label(tr("panels.gebruiker", "Gebruiker"));
    // Every kind other than Installateur shows as the owner. The stored value changes only when
    // the control reports a pick, so merely drawing the row does not replace it.
    unsigned index = app.prefs.user == UserKind::Installateur ? 1u : 0u;
    if (kit::segmented_control(index, {tr("panels.eigenaar", "Eigenaar"), tr("cover.installateur", "Installateur")})) {
        app.prefs.user = index == 1 ? UserKind::Installateur : UserKind::Particulier;
    }
}

void account_section(App& app) {
    kit::muted_label(tr("account.account", "Account"));
    const kit::Response cloud = kit::checkbox(
        app.prefs.cloud_projects, tr("cloud.projecten_ook_in_mijn", "Projecten ook in mijn account bewaren"));
    kit::hover_text(cloud, tr("cloud.bij_elke_opslaan_gaat",
                              "Bij elke Opslaan gaat er ook een kopie naar je account, zodat je het project op een "
                              "ander toestel kunt openen. Het bestand op deze pc blijft altijd."));
    // Asks for the list only in the frame in which the option is switched on, not when it is
    // switched off or on every frame while it is on.
    if (cloud.changed && app.prefs.cloud_projects) request_project_list(app);
    // Picks one note from the option and the account's state; only the sign-in case adds a button.
    // The option is read after the checkbox, so a click changes the note in the same frame.
    switch (cloud_note(app.prefs.cloud_projects, app.account)) {
        case CloudNote::Off:
            card_note(tr("cloud.staat_uit_projecten_blijven",
                         "Staat uit: je projecten blijven enkel als bestand op deze pc."));
            break;
        case CloudNote::SignIn: {
            card_note(tr("cloud.meld_aan_projecten_ook", "Meld je aan om je projecten ook in je account te bewaren."));
            const std::string glyph = utf8_of(0xE428);
            kit::ButtonSpec spec;
            spec.icon = glyph;
            spec.label = tr("account.aanmelden", "Aanmelden");
            spec.style = kit::ButtonStyle::Primary;
            // Greyed out like the menus' rows of later screens until the
            // account service exists.
            ImGui::BeginDisabled(!app.account.available);
            // The click is kept in a variable because EndDisabled has to run before it is handled,
            // whatever the outcome.
            const bool clicked = kit::tone_button(spec).clicked;
            ImGui::EndDisabled();
            if (clicked && app.account.available) {
                prefill_signin_email(app);
                // Closes the popup the settings are drawn in. The rest of the panel still runs in
                // this frame, so a preference changed in it is still saved at the end.
                ImGui::CloseCurrentPopup();
            }
            break;
        }
        case CloudNote::Checking:
            card_note(tr("cloud.even_nakijken_bij_account", "Even nakijken bij je account..."));
            break;
        case CloudNote::Unreachable:
            card_note(tr("cloud.velduran_kon_account_niet",
                         "Velduran kon je account niet bereiken; het probeert het bij de volgende Opslaan opnieuw."));
            break;
        case CloudNote::Known:
            card_note(tr("cloud.bij_elke_opslaan_gaat_2",
                         "Bij elke Opslaan gaat er ook een kopie naar je account (tot 1,8 MB per project)."));
            break;
    }
}

void installer_section(App& app) {
    section_separator();
    kit::muted_label(tr("cover.installateur", "Installateur"));
    const std::string_view details = tr("panels.mijn_gegevens_als_installateur", "Mijn gegevens als installateur...");
    // The same row in two states: it opens the page when that is available and is greyed out
    // otherwise, so its place in the panel does not shift.
    if (app.installer_page.available) {
        if (menu_item(utf8_of(0xE4CC), details, {})) request_installer_page(app);
    } else {
        later_row(0xE4CC, details);
    }
    // The test of app.installer comes first, so without installer details the row is not drawn at
    // all. With them, a click copies them into the open project.
    if (app.installer &&
        menu_item(utf8_of(0xE102), tr("panels.mijn_gegevens_in_dit", "Mijn gegevens in dit project zetten"), {})) {
        copy_installer_to_project(app);
    }
}

}  // namespace

void settings_panel(App& app) {
    appearance_section(app);
    section_separator();
    language_section(app);
    section_separator();
    plan_section(app);
    section_separator();
    // Taken after the appearance section, which has saved its own change by now, and before the
    // sections whose changes the comparison below has to find.
    Prefs before = app.prefs;
    work_section(app, before);
    section_separator();
    user_section(app);
    section_separator();
    account_section(app);
    // One save covers whatever the tips, expert, user and account controls changed in this frame.
    // With nothing changed, or with the numbering row's save as the last change, the two are equal
    // and no file is written.
    if (app.prefs != before) save_app_prefs(app);
    // Reads the user kind after user_section, so the installer rows appear or go in the same frame
    // as the choice.
    if (app.prefs.user == UserKind::Installateur) installer_section(app);
}

}  // namespace vd
