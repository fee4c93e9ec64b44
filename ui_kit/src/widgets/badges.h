// Badges, the progress bar and the label/value row.
#pragma once

#include <optional>
#include <string_view>

#include "widgets/palette.h"
#include "widgets/response.h"

namespace vd::kit {

// A pill with an optional icon and a text in the tone, 22 high; it senses
// the pointer only, unless the caller makes it clickable.
Response tone_badge(std::optional<std::string_view> icon, std::string_view text, Tone tone,
                    Sense sense = Sense::Hover);
// A disc of that diameter with the glyph in the tone.
Response tone_badge_icon(std::string_view glyph, Tone tone, float diameter);
// The available width, 8 high; the bar is never shorter than 8 (a fraction
// that is not a number shows that minimum).
Response progress_bar(float fraction, Tone tone);
// Width of the filled part of a progress bar on a track that wide.
float progress_fill_width(float track_width, float fraction);
// A muted label on the left, the value right-aligned, wrapping if long.
Response text_row(std::string_view label, std::string_view value);

}  // namespace vd::kit
