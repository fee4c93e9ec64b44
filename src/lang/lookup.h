// Plain lookups of texts by key, and the report of keys that the current
// language lacks. Call sites use the forms of lang/tr.h; these are the
// functions under them and the ones the widget kit and the Dutch-worded
// texts go through. velduran-langgen: skip file (declarations, no call
// sites).
#pragma once

#include <string_view>

namespace vd {

// The text to show for a key whose Dutch text the caller gives: that Dutch
// text with Dutch current, else the current table's text; a key the current
// table lacks is reported and the Dutch text is shown. The built-in table is
// not consulted. The result is a view of `dutch` or of a table text (which
// lives for the run).
std::string_view tr_default(std::string_view key, std::string_view dutch);

// The widget kit's translator hook: the text of a key the kit asks for.
// A key that the built-in table lacks comes back as given (a view of
// `key`), whatever the current language; otherwise the current language's
// text, falling back to (and reporting) the built-in Dutch text.
std::string_view kit_translate(std::string_view key);

// The current language's text for a text given in its Dutch wording (a file
// filter name, a symbol name, a material row, an example project's text).
// Unchanged (a view of `dutch`) with Dutch current, or when no key has that
// Dutch text; a known text that the current table lacks is reported.
std::string_view tr_dutch_text(std::string_view dutch);

// Notes that the language `code` lacks `key`, and logs it the first time
// for that language and key in the run:
// "taal <code>: sleutel <key> ontbreekt; de Nederlandse tekst wordt getoond".
void report_missing_key(std::string_view code, std::string_view key);

}  // namespace vd
