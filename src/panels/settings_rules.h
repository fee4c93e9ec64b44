// What the settings menu decides, apart from drawing it: the language
// choices and what a pick of one does, the account requests and note, and
// the installer rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "lang/language_state.h"

namespace vd {

// The name of the list's entry with that code, else the code itself.
std::string language_display_name(const std::vector<LanguageChoice>& list, std::string_view code);

// The language combo's labels. A current language missing from the list is
// put first ("-" for an empty code) and chosen, so it is never silently
// replaced by showing another.
struct LanguageCombo {
    std::vector<std::string> labels;
    unsigned selected = 0;
    bool extra_first = false;
};
LanguageCombo language_combo(const std::vector<LanguageChoice>& list, std::string_view current);

// The code that a pick of combo entry `picked` asks for; none when the pick
// keeps the current language.
std::optional<std::string> picked_language(const LanguageCombo& combo, const std::vector<LanguageChoice>& list,
                                           unsigned picked, std::string_view current);

enum class LanguageOutcome : std::uint8_t { Kept, Changed, Failed };

// Makes the picked language current and stores it in the preferences
// (none for Dutch), saved at once. A language that cannot be loaded changes
// nothing and says so on the status line.
LanguageOutcome choose_language(App& app, const std::vector<LanguageChoice>& list, std::string_view code);

// The account list is asked for when the cloud switch was turned on in this
// frame, nothing is pending and the user is signed in. True when asked.
bool request_project_list(App& app);

enum class CloudNote : std::uint8_t { Off, SignIn, Checking, Unreachable, Known };
CloudNote cloud_note(bool cloud_on, const AccountLink& account);

// Asks the account area to open its sign-in form with the stored address.
void prefill_signin_email(App& app);

// Asks the start wizard to show its installer page in the next frame with a
// copy of the stored details (empty ones when none are stored).
void request_installer_page(App& app);

// Writes the stored installer details into the open project; false when
// none are stored.
bool copy_installer_to_project(App& app);

}  // namespace vd
