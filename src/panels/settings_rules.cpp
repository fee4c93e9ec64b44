/*
 * Turns choices in the settings menu into changes of the app's state, without drawing anything. A
 * pick in the language combo is mapped back to a code by picked_language, and choose_language then
 * switches to it and stores it. Requests to the account area and the start wizard are fields set
 * on the app for other code to act on. The flags set by request_project_list are the ones
 * cloud_note reads to choose its message.
 */
#include "panels/settings_rules.h"

#include "app/app_start.h"
#include "lang/language_files.h"
#include "lang/tr.h"

namespace vd {

std::string language_display_name(const std::vector<LanguageChoice>& list, std::string_view code) {
    for (const LanguageChoice& choice : list) {
        if (choice.code == code) return choice.name;
    }
    return std::string(code);
}

LanguageCombo language_combo(const std::vector<LanguageChoice>& list, std::string_view current) {
    LanguageCombo combo;
    bool found = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].code == current) {
            combo.selected = static_cast<unsigned>(i);
            found = true;
        }
    }
    if (!found) {
        // The extra label moves the list down by one: with nl and fr listed and de current, the
        // labels are de and then the two names. picked_language takes that one off again.
        combo.extra_first = true;
        combo.labels.push_back(current.empty() ? std::string("-") : language_display_name(list, current));
        combo.selected = 0;
    }
    for (const LanguageChoice& choice : list) combo.labels.push_back(choice.name);
    return combo;
}

std::optional<std::string> picked_language(const LanguageCombo& combo, const std::vector<LanguageChoice>& list,
                                           unsigned picked, std::string_view current) {
    if (combo.extra_first) {
        if (picked == 0) return std::nullopt;
        --picked;
    }
    // An index past the end counts as no change. With the extra label in front, pick 2 became 1
    // and gives the list's second entry.
    if (picked >= list.size() || list[picked].code == current) return std::nullopt;
    return list[picked].code;
}

LanguageOutcome choose_language(App& app, const std::vector<LanguageChoice>& list, std::string_view code) {
    if (code == current_language_code()) return LanguageOutcome::Kept;
    if (!set_language(code)) {
        app.status = tr_values("panels.taal_niet_geladen",
                               "De taal {} kon niet geladen worden; de taal blijft zoals ze was.",
                               language_display_name(list, code));
        return LanguageOutcome::Failed;
    }
    // Reached only after the language has loaded, so a failed load leaves the stored choice alone.
    if (code == "nl") {
        app.prefs.lang.reset();
    } else {
        app.prefs.lang = std::string(code);
    }
    save_app_prefs(app);
    return LanguageOutcome::Changed;
}

bool request_project_list(App& app) {
    AccountLink& account = app.account;
    if (!account.available || !account.signed_in || account.project_list_pending) return false;
    // cloud_note tests this flag before the pending one; left set, it would go on saying Known
    // instead of Checking.
    account.project_list_known = false;
    account.project_list_pending = true;
    return true;
}

CloudNote cloud_note(bool cloud_on, const AccountLink& account) {
    // An earlier test hides the later ones: signed out, a list still marked as known is not
    // reported.
    if (!cloud_on) return CloudNote::Off;
    if (!account.signed_in) return CloudNote::SignIn;
    if (account.project_list_known) return CloudNote::Known;
    return account.project_list_pending ? CloudNote::Checking : CloudNote::Unreachable;
}

void prefill_signin_email(App& app) {
    if (app.account.available) app.account.signin_form_requested = true;
}

void request_installer_page(App& app) {
    if (app.installer_page.available) app.installer_page.requested = app.installer.value_or(Installer{});
}

bool copy_installer_to_project(App& app) {
    if (!app.installer) return false;
    refresh_installer_lines(app.project.info, *app.installer);
    return true;
}

}  // namespace vd
