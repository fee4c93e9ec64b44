// Labels of titles and captions, the key cap of shortcut lists and the
// numeric count pill.
#pragma once

#include <cstdint>
#include <string_view>

#include <imgui.h>

#include "widgets/palette.h"
#include "widgets/response.h"
#include "widgets/text_layout.h"

namespace vd::kit {

// A wrapping label in the given font and colour; its response has hover
// sense and is noted under the text. It takes at least `min_width`.
Response label(std::string_view text, FontRef font, ImU32 color, float min_width = 0.0f);

void label_block(std::string_view title, std::string_view secondary);
void section_header(std::string_view caption, std::string_view title, std::string_view secondary);
// The text in capitals, "medium" 12, letter spacing 0.5, grey.
Response muted_label(std::string_view text);
Response keycap(std::string_view key);
Response count_pill(std::uint32_t number, Tone tone);
// Width of a count pill for a text that wide.
inline float count_pill_width(float text_width) { return text_width + 10.0f > 19.0f ? text_width + 10.0f : 19.0f; }

// Further label styles: regular 13 muted, and "semibold" 16.
Response small_label(std::string_view text);
Response heading_label(std::string_view text);

}  // namespace vd::kit
