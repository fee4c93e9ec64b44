// The release notes of the recent versions, built in as text in Dutch and
// French, their parsing, and the start-up rule that offers them once per
// version to a returning user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app_start.h"
#include "app/prefs.h"

namespace vd {

struct ReleaseNote {
    std::string version;
    std::string date;  // empty when the heading has none
    std::vector<std::string> changes;
};

// "## version — date" opens an entry, "- " adds a change, other lines
// continue the latest change; the title and unknown lines are skipped.
std::vector<ReleaseNote> parse_changelog(std::string_view text);

// The built-in notes: French for language code "fr", Dutch for every other.
std::string_view changelog_text(std::string_view language_code);

// Decides whether the window opens at start and notes the version in
// `prefs.news_seen`. Returns {show, prefs changed (to be written)}.
struct NewsStart {
    bool show = false;
    bool prefs_changed = false;
};
NewsStart news_start_rule(Prefs& prefs);

}  // namespace vd
