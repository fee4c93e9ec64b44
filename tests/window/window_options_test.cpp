/*
 * Checks how command-line arguments turn into window options. parse_window_options returns the
 * options together with an error text that is empty on success. Arguments that start with two
 * hyphens are treated as options, and the last of the others becomes the file.
 */
#include "app/window_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace vd {
namespace {

// Lets a test write its arguments as a braced list. The views point into string literals, which
// outlive the call.
ParsedOptions parse(std::vector<std::string_view> args) { return parse_window_options(args); }

TEST(WindowOptions, LastPlainArgumentIsTheFileAndOptionsNeverAre) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<std::filesystem::path> file;
    };
    // In the second case b.velduran replaces a.velduran, and the unknown --debug between them is
    // passed over without an error. A bare "--" counts as an option, so it gives no file.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"a.velduran", "--debug", "b.velduran"}, "b.velduran"},
        {{"a.velduran", "--x"}, "a.velduran"},
        {{"-x"}, "-x"},  // one hyphen is no option
        {{"--"}, std::nullopt},
        {{"-"}, "-"},
        {{"--frames=3", "huis.velduran", "--screenshot=s.png"}, "huis.velduran"},
        {{"--screenshot=plan.velduran"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = parse(c.args);
        EXPECT_EQ(parsed.error, "");
        // The first argument names the failing case; the empty list is tested first because
        // front() on an empty vector is undefined.
        EXPECT_EQ(parsed.options.file, c.file) << (c.args.empty() ? "(none)" : c.args.front());
    }
}

TEST(WindowOptions, FramesAndScreenshot) {
    const ParsedOptions parsed = parse({"--frames=30", "--screenshot=out/start.png"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.frames, 30u);
    EXPECT_EQ(parsed.options.screenshot, std::filesystem::path("out/start.png"));

    const ParsedOptions plain = parse({"huis.velduran"});
    EXPECT_EQ(plain.options.frames, std::nullopt);
    EXPECT_EQ(plain.options.screenshot, std::nullopt);

    // A later value replaces an earlier one; a longer option name is another option.
    const ParsedOptions later = parse({"--frames=2", "--frames=5", "--framesx=1"});
    // --framesx is unknown, so it neither fails nor touches the 5 that --frames=5 left.
    EXPECT_EQ(later.error, "");
    EXPECT_EQ(later.options.frames, 5u);
}

TEST(WindowOptions, UnusableValuesAreReported) {
    // A frame count is a whole number of at least 1 with nothing around it: no sign, space or
    // trailing letter. The last value has 23 digits, more than 64 bits can hold, and has to be
    // reported rather than wrapped or clamped.
    for (const std::string_view bad : {"--frames", "--frames=", "--frames=0", "--frames=-1", "--frames=3x",
                                       "--frames= 3", "--frames=abc", "--frames=99999999999999999999999"}) {
        const ParsedOptions parsed = parse({bad});
        // Only the option's name is looked for, so the wording of the message can change freely.
        EXPECT_NE(parsed.error.find("--frames"), std::string::npos) << bad;
    }
    for (const std::string_view bad : {"--screenshot", "--screenshot="}) {
        const ParsedOptions parsed = parse({bad});
        EXPECT_NE(parsed.error.find("--screenshot"), std::string::npos) << bad;
    }
    for (const std::string_view bad : {"--script", "--script="}) {
        const ParsedOptions parsed = parse({bad});
        EXPECT_NE(parsed.error.find("--script"), std::string::npos) << bad;
    }
}

TEST(WindowOptions, ScriptIsAnOptionAndNeverTheFile) {
    const ParsedOptions parsed = parse({"huis.velduran", "--script=stappen.txt"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.script, std::filesystem::path("stappen.txt"));
    EXPECT_EQ(parsed.options.file, std::filesystem::path("huis.velduran"));
    // The name must match in full up to the equals sign; --scripts does not pass for --script.
    EXPECT_EQ(parse({"--scripts=x"}).options.script, std::nullopt);
}

}  // namespace
}  // namespace vd
