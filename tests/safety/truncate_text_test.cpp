// The cut of sheet texts that the safety sheets rely on, down to a limit of
// nothing at all.
#include <gtest/gtest.h>

#include "draw/title_block.h"

namespace vd {
namespace {

TEST(TruncateText, Limits) {
    struct Case {
        const char* text;
        std::size_t limit;
        const char* expected;
    };
    const Case cases[] = {
        {"Keuken", 6, "Keuken"},
        {"Keukens", 6, "Keuke\u2026"},
        {"Keuken", 1, "\u2026"},
        {"Keuken", 0, ""},
        {"", 0, ""},
        {"\u00e9t\u00e9", 2, "\u00e9\u2026"},  // characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(truncate_text(c.text, c.limit), c.expected) << c.text << " " << c.limit;
}

}  // namespace
}  // namespace vd
