// Language files and the choice of language.
//
// Besides the built-in Dutch and French, a language is a file "<code>.json"
// (a JSON object of key to text) in a folder "talen": first the one beside
// the program, then the one in the data folder. A file "fr.json" there
// replaces the built-in French.
//
// Codes from outside (preferences, file names) are trimmed and lower-cased,
// and must then consist of lower-case letters, digits, '-' and '_' only:
// anything else ("../x", "a/b", "") is refused like a language that does not
// exist, so a code never reaches a path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_state.h"
#include "lang/language_table.h"

namespace vd {

// Zero, one or two folders: the executable's folder joined with "talen"
// (when its path is known), then the data folder joined with "talen" (when
// there is one). Listed whether or not they exist.
std::vector<std::filesystem::path> language_folders();

// The code trimmed of white space and lower-cased; none when it then holds
// anything but lower-case letters, digits, '-' and '_', or is empty.
std::optional<std::string> normalize_language_code(std::string_view code);

// The text of the first readable language file for the code in the
// language folders (a file that cannot be read or is not UTF-8 counts as
// absent); failing that, for "fr" and "nl", the built-in table's text;
// otherwise none. The code must already be normalised.
std::optional<std::string> language_file_text(std::string_view code);
std::optional<std::string> language_file_text(const LanguageState& state, std::string_view code);

// The table for the code, loaded on first request and kept for the run;
// null when it cannot be loaded (logged). Logs the number of Dutch keys the
// table lacks and the keys whose placeholders differ from Dutch; neither
// rejects the table.
const LanguageTable* load_language(std::string_view code);
const LanguageTable* load_language(LanguageState& state, std::string_view code);

// Makes the language current: "" and "nl" (in any case, with blanks) are
// Dutch; anything else is loaded first. False, with the previous language
// kept, when it cannot be loaded.
bool set_language(std::string_view code);
bool set_language(LanguageState& state, std::string_view code);

// The languages to offer: "nl", "fr", then every loadable "<code>.json" of
// the language folders, each code once. Built on first use (thread-safe)
// and kept for the run.
const std::vector<LanguageChoice>& init_language_list();
const std::vector<LanguageChoice>& init_language_list(LanguageState& state);

}  // namespace vd
