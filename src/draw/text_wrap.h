// Word wrapping by counted characters, for texts that must fit a column or
// a box of a sheet: sheets have no text layout engine.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The text's words (split at any Unicode white space) filled greedily into
// lines of at most `per_line` characters (code points), words joined by one
// blank. A word is never split: one longer than a line stands alone on its
// line. When more than `max_lines` lines result, the rest of the text is
// joined onto the last allowed line. Every line is then cut to `per_line`
// with an ellipsis (`truncate_text`), so overflow always shows as "…".
// A blank text, or `max_lines` 0, gives no lines.
std::vector<std::string> wrap_text_lines(std::string_view text, std::size_t per_line,
                                         std::size_t max_lines);

}  // namespace vd
