#include "draw/text_wrap.h"

#include "utf8/utf8.h"

namespace vd {

std::vector<std::string> wrap_text_lines(std::string_view text, std::size_t per_line,
                                         std::size_t max_lines) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t line_chars = 0;
    std::size_t pos = 0;
    auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (pos < text.size()) {
        while (pos < text.size() && is_space(text[pos])) ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !is_space(text[pos])) ++pos;
        if (pos == start) break;
        const std::string_view word = text.substr(start, pos - start);
        const std::size_t n = code_point_count(word);
        if (!line.empty() && line_chars + 1 + n <= per_line) {
            line += ' ';
            line += word;
            line_chars += 1 + n;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(std::move(line));
            if (lines.size() == max_lines) return lines;
        }
        line = std::string(word);
        line_chars = n;
    }
    if (!line.empty() && lines.size() < max_lines) lines.push_back(std::move(line));
    return lines;
}

}  // namespace vd
