/*
 * Reads the command line in one pass into a WindowOptions, stopping at the first bad value. Each
 * argument is either a plain file name or is tried against the three known options in turn;
 * option_value splits off the value and the caller checks it. On an error, the options read so far
 * stay in the result beside the message.
 */
#include "app/window_options.h"

#include <charconv>

namespace vd {
namespace {

constexpr std::string_view kFramesOption = "--frames";
constexpr std::string_view kScreenshotOption = "--screenshot";
constexpr std::string_view kScriptOption = "--script";

// A single dash does not make an option: "-x" is taken as a file, while a bare "--" is an option
// and is skipped as unknown.
bool is_option(std::string_view arg) { return arg.size() >= 2 && arg.starts_with("--"); }

// The value of "--name=value" when `arg` is that option, else none. The bare
// "--name" gives an empty value, so that it is reported rather than skipped.
std::optional<std::string_view> option_value(std::string_view arg, std::string_view name) {
    if (!arg.starts_with(name)) return std::nullopt;
    const std::string_view rest = arg.substr(name.size());
    if (rest.empty()) return rest;
    // A longer name that merely begins the same is another option: "--framesets=3" leaves "ets=3"
    // and is no match for "--frames".
    if (rest.front() != '=') return std::nullopt;
    return rest.substr(1);
}

std::optional<std::uint64_t> positive_count(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be digits: "30x" stops before the end, "-5" and an empty text do not
    // parse, and a number beyond 64 bits sets ec.
    if (ec != std::errc() || ptr != end || value == 0) return std::nullopt;
    return value;
}

}  // namespace

ParsedOptions parse_window_options(std::span<const std::string_view> args) {
    ParsedOptions parsed;
    WindowOptions& options = parsed.options;
    for (const std::string_view arg : args) {
        if (!is_option(arg)) {
            // Each plain argument replaces the one before, so the last one wins.
            options.file = std::filesystem::path(arg);
            continue;
        }
        if (const auto frames = option_value(arg, kFramesOption)) {
            options.frames = positive_count(*frames);
            if (!options.frames) {
                parsed.error = "--frames needs a whole number of frames of at least 1, as in --frames=30; got \"" +
                               std::string(arg) + "\"";
                return parsed;
            }
        } else if (const auto screenshot = option_value(arg, kScreenshotOption)) {
            if (screenshot->empty()) {
                parsed.error = "--screenshot needs the path of the PNG file to write, as in --screenshot=start.png";
                return parsed;
            }
            options.screenshot = std::filesystem::path(*screenshot);
        } else if (const auto script = option_value(arg, kScriptOption)) {
            if (script->empty()) {
                parsed.error = "--script needs the path of the file of steps to run, as in --script=steps.txt";
                return parsed;
            }
            options.script = std::filesystem::path(*script);
        }
    }
    return parsed;
}

}  // namespace vd
