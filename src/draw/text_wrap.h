// Word wrapping for table cells of the sheets.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The text's words (split at white space) filled into lines of at most
// `per_line` characters, words joined by one blank, at most `max_lines`
// lines; what does not fit is dropped. A word longer than a line stands on
// a line of its own. An empty or blank text gives no lines.
std::vector<std::string> wrap_text_lines(std::string_view text, std::size_t per_line,
                                         std::size_t max_lines);

}  // namespace vd
