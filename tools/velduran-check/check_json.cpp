// velduran-check json <file> [--compact]: read a JSON document; print it
// rewritten, or the reader's message with its position.
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "json/value.h"
#include "json/writer.h"
#include "platform/file_io.h"

namespace vd::check {

int json(Args args) {
    if (args.empty()) return usage();
    const bool compact = args.size() > 1 && args[1] == "--compact";
    const std::optional<std::string> text = platform::read_file(std::string(args[0]));
    if (!text) {
        std::cerr << "cannot read " << args[0] << "\n";
        return 1;
    }
    json::Value value;
    json::Error error;
    if (!json::parse(*text, value, error)) {
        std::cout << error.text() << "\n";
        return 1;
    }
    std::cout << (compact ? json::compact_text(value) : json::pretty_text(value)) << "\n";
    return 0;
}

}  // namespace vd::check
