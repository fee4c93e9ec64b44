// Measuring and painting texts: the kit lays a text out once (a Galley),
// takes its size for the widget's rectangle, and paints it in the colour the
// widget's state calls for.
//
// ImGui 1.86 has no galley of its own: it measures and draws from the raw
// text in two separate calls, which must then agree on font, size and wrap
// width. The Galley keeps those together, and holds the text as it is shown
// (cut with "…", line breaks folded), so that measuring and painting cannot
// disagree.
#pragma once

#include <string>
#include <string_view>

#include <imgui.h>

#include "widgets/fonts.h"
#include "widgets/palette.h"

namespace vd::kit {

struct FontRef {
    FontFamily family = FontFamily::Regular;
    float size = kBodyFontSize;
};

inline constexpr FontRef regular(float size) { return {FontFamily::Regular, size}; }
inline constexpr FontRef medium(float size) { return {FontFamily::Medium, size}; }
inline constexpr FontRef semibold(float size) { return {FontFamily::SemiBold, size}; }

struct Galley {
    ImFont* font = nullptr;
    float font_size = 0.0f;    // the size the text is drawn at, as asked (font may be larger)
    std::string text;          // as shown
    float wrap_width = 0.0f;   // 0: one row, no wrapping
    ImVec2 size;               // the laid-out size
    int rows = 0;
};

// The text on one line, unlimited width, no wrapping.
Galley layout_glyph(std::string_view text, FontRef font);
// One row at most `width` wide (negative counts as 0): a text that does not
// fit is cut, possibly inside a word, and ended with "…"; line breaks are
// shown as blanks and start no row.
Galley layout_wrapped(std::string_view text, FontRef font, float width);
// Wrapped at `width` (negative counts as 0) over as many rows as needed; line
// breaks start new rows.
Galley layout_in_width(std::string_view text, FontRef font, float width);

// Paints the galley with its top-left corner at `pos`.
void paint_galley(ImDrawList* painter, const Galley& galley, ImVec2 pos, ImU32 color);
// Left edge at x, vertical centre at y.
void paint_centered_text(ImDrawList* painter, const Galley& galley, float x, float y, ImU32 color);
// Centred in the rectangle in both directions.
void paint_text_in_rect(ImDrawList* painter, const Galley& galley, ImVec2 min, ImVec2 max, ImU32 color);
// A filled pill in the tone's strong colour with the galley centred on it:
// white text, dark text on the warning amber.
void paint_tone_pill(ImDrawList* painter, const Galley& galley, ImVec2 min, ImVec2 max, Tone tone);
// The small downward chevron of drop-downs, around the rectangle's centre.
void paint_chevron_down(ImDrawList* painter, ImVec2 min, ImVec2 max);

// The text colour on a tone pill (see paint_tone_pill).
ImU32 tone_pill_text(Tone tone);

// Number of code points (not bytes) of UTF-8 text.
std::size_t code_point_count(std::string_view text);

// Full Unicode upper-casing of UTF-8 text (é becomes É).
std::string to_upper_text(std::string_view text);

}  // namespace vd::kit
