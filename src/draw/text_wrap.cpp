#include "draw/text_wrap.h"

#include "draw/title_block.h"
#include "model/text_util.h"
#include "utf8/utf8.h"

namespace vd {

std::vector<std::string> wrap_text_lines(std::string_view text, std::size_t per_line,
                                         std::size_t max_lines) {
    std::vector<std::string> lines;
    if (max_lines == 0) return lines;
    std::string line;
    std::size_t line_chars = 0;
    std::string_view rest = trim_ws(text);
    while (!rest.empty()) {
        // The word runs up to the first code point that is white space; the
        // text is trimmed at its end, so a word is never empty.
        std::size_t cut = 0;
        while (cut < rest.size() && !starts_with_ws(rest.substr(cut))) next_code_point(rest, cut);
        const std::string_view word = rest.substr(0, cut);
        rest = trim_ws(rest.substr(cut));
        const std::size_t n = code_point_count(word);
        // On the last allowed line every remaining word is joined on; the
        // cut below shows that something was left out.
        const bool last = lines.size() + 1 == max_lines;
        if (!line.empty() && !last && line_chars + 1 + n > per_line) {
            lines.push_back(truncate_text(line, per_line));
            line.clear();
            line_chars = 0;
        }
        if (!line.empty()) {
            line += ' ';
            ++line_chars;
        }
        line += word;
        line_chars += n;
    }
    if (!line.empty()) lines.push_back(truncate_text(line, per_line));
    return lines;
}

}  // namespace vd
