// Small text rules of the model: trimming, the "geen" cable test, and full
// Unicode upper- and lower-casing.
//
// Names typed by the user (rooms, letters, designations) are compared after
// trimming white space, byte for byte. The trim removes every Unicode
// white-space character at both ends, not only ASCII blanks, because texts
// come from imports as well as from the keyboard. All functions take an
// ASCII fast path; ICU is only asked for texts with other characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vd {

// The text without white space at either end (a view into the argument).
std::string_view trim_ws(std::string_view text);

// Whether the text begins with a white-space character (what `trim_ws`
// would remove at the front), looking at its first code point only.
bool starts_with_ws(std::string_view text);

// ASCII letters compared without case; every other byte exactly.
bool equals_ascii_ci(std::string_view a, std::string_view b);

// Whether a cable kind means "no cable": the trimmed kind is "geen" in any
// ASCII letter case.
bool is_geen(std::string_view cable_kind);

// Full Unicode upper-casing (one character may become two, as the sharp s
// becomes SS), root locale.
std::string to_upper_full(std::string_view text);
// Full Unicode lower-casing, root locale.
std::string to_lower_full(std::string_view text);

// The first n characters (code points, not bytes) of a UTF-8 text.
std::string_view first_chars(std::string_view text, std::size_t n);

}  // namespace vd
