// Addresses of the web site's help pages in the current language: the help
// page with a section per subject, the glossary, and the knowledge base.
// French gets the pages under "/fr"; every other language the Dutch ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The web site's root, without a trailing "/".
inline constexpr std::string_view kSiteRoot = "https://velduran.be";

enum class HelpPage : std::uint8_t { Help, Glossary };

enum class HelpTopic : std::uint8_t { Automaat = 0, Differentieel = 1, Kabel = 2 };

// Root, page path, and "#" with the anchor when one is given (also when it
// is empty).
std::string help_url(HelpPage page, std::optional<std::string_view> anchor);
std::string help_topic_url(HelpTopic topic);
std::string knowledge_article_url();

// The help or glossary entry for an explanation text as shown in the
// current language; none for a text it does not know (a tab's or a switch's
// hover text is no explanation and opens nothing).
std::optional<std::string> help_link_for_text(std::string_view text);
// What a help icon with that text opens: its entry, else the glossary page,
// as the icon promises help whatever its text.
std::string help_icon_link(std::string_view text);

}  // namespace vd
