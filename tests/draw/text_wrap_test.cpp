// The one wrap rule of every sheet: the diagrams' circuit names, the
// remarks, the evacuation titles and the fuse-list cells all go through it.
#include "draw/text_wrap.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(TextWrap, Cases) {
    struct Case {
        std::string text;
        std::size_t per_line;
        std::size_t max_lines;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", 5, 2, {}},
        {" \t\n ", 5, 2, {}},
        {"  een   twee  ", 20, 2, {"een twee"}},
        {"a bb ccc", 4, 3, {"a bb", "ccc"}},  // exactly 4 still fits
        {"een twee drie vier", 9, 2, {"een twee", "drie vier"}},
        // What does not fit the last line is joined onto it and cut, so the
        // cut shows.
        {"abc defg hijk", 5, 1, {"abc \u2026"}},
        {"een twee drie vier vijf", 9, 2, {"een twee", "drie vie\u2026"}},
        // A word longer than a line is cut, never split over lines.
        {"abcdefghijkl", 10, 2, {"abcdefghi\u2026"}},
        {"ab lang_woord cd", 5, 3, {"ab", "lang\u2026", "cd"}},
        // Tabs, line breaks and other Unicode white space separate words.
        {"a\nb\tc", 1, 3, {"a", "b", "c"}},
        {"a\u2003b\u3000c", 1, 3, {"a", "b", "c"}},
        // Characters are code points, not bytes.
        {"\u00e9\u00e9\u00e9 \u00eb\u00eb", 6, 2, {"\u00e9\u00e9\u00e9 \u00eb\u00eb"}},
        {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 4, 1, {"\u00e9\u00e9\u00e9\u2026"}},
        {"een twee", 9, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrap_text_lines(c.text, c.per_line, c.max_lines), c.lines);
    }
}

}  // namespace
}  // namespace vd
