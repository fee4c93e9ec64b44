// Text fields: the single-line field of editors and dialogs, the search
// field with its magnifying glass, and the multi-line text area. The edited
// text is the caller's and is changed in place.
#pragma once

#include <string>
#include <string_view>

#include "widgets/response.h"

namespace vd::kit {

Response text_field(std::string_view id, std::string& text, std::string_view hint);
// A text as it is to be kept, from the text as typed.
using TextFilterFn = std::string (*)(std::string_view typed);
// The same, with every edit replaced at once by what `filter` makes of the
// whole text, in the field as well as in `text` (a letter typed "ab " reads
// "AB" while the user is still typing).
Response text_field(std::string_view id, std::string& text, std::string_view hint, TextFilterFn filter);
Response search_field(std::string_view id, std::string& text, std::string_view hint);
Response text_area(std::string_view id, std::string& text, std::string_view hint, int rows);

}  // namespace vd::kit
