// The two hooks through which the kit reaches the application: the
// translator (the kit holds only keys for its few texts of its own) and the
// help-link provider (hover texts can link to a help page).
//
// Each hook is a once-cell: the first set wins, later sets change nothing,
// and a hook that is not set (or still being set) reads as absent, so the kit
// works without them: keys are shown as they are, hover texts carry no link.
// Setting is safe from any thread; once set, reading is a plain load.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vd::kit {

// Key to the text to show. The text must stay valid for the rest of the run.
using TranslatorFn = std::string_view (*)(std::string_view key);

// What carries the hover text. Only the help icon exists to lead to the help
// pages; on any other control (a tab, a switch, a button) a hover text
// becomes a link only when it is an explanation the help pages know.
enum class HoverOwner : std::uint8_t { Control, HelpIcon };

// Label text to the URL of its help or glossary page, or none.
using HelpLinkFn = std::optional<std::string> (*)(std::string_view label, HoverOwner owner);

// True when this call installed the function, false when a function was set
// already (or a null function was given).
bool set_translator(TranslatorFn translate);
bool set_help_link_provider(HelpLinkFn provider);

// The translator's text for `key`, or the key itself without a translator.
std::string_view translate_kit_key(std::string_view key);
// The provider's URL for a hover text; none without a provider.
std::optional<std::string> find_help_link(std::string_view label, HoverOwner owner = HoverOwner::Control);

}  // namespace vd::kit
