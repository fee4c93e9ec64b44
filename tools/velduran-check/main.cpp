// velduran-check: drives the program's own code from the command line, for
// end-to-end tests and for looking at what the program would read or write.
//
//   velduran-check json <file> [--compact]   read a JSON document; print it
//                                            rewritten, or the reader's message
//   velduran-check lang <code> <key>...      make a language current and print
//                                            the text of each key
//   velduran-check languages                 list the languages on offer
//   velduran-check data-dir                  print the data folder
//
// Exit code 0 on success, 1 when the input was refused, 2 on wrong usage.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_dir.h"
#include "json/value.h"
#include "json/writer.h"
#include "lang/language_files.h"
#include "lang/lookup.h"
#include "platform/file_io.h"

namespace {

int usage() {
    std::cerr << "usage: velduran-check json <file> [--compact]\n"
                 "       velduran-check lang <code> <key>...\n"
                 "       velduran-check languages\n"
                 "       velduran-check data-dir\n";
    return 2;
}

int check_json(const std::vector<std::string_view>& args) {
    if (args.empty()) return usage();
    const bool compact = args.size() > 1 && args[1] == "--compact";
    const std::optional<std::string> text = vd::platform::read_file(std::string(args[0]));
    if (!text) {
        std::cerr << "cannot read " << args[0] << "\n";
        return 1;
    }
    vd::json::Value value;
    vd::json::Error error;
    if (!vd::json::parse(*text, value, error)) {
        std::cout << error.text() << "\n";
        return 1;
    }
    std::cout << (compact ? vd::json::compact_text(value) : vd::json::pretty_text(value)) << "\n";
    return 0;
}

int check_lang(const std::vector<std::string_view>& args) {
    if (args.empty()) return usage();
    if (!vd::set_language(args[0])) {
        std::cout << "language not available: " << args[0] << "\n";
        return 1;
    }
    for (std::size_t i = 1; i < args.size(); ++i) std::cout << vd::kit_translate(args[i]) << "\n";
    return 0;
}

int check_languages() {
    for (const auto& choice : vd::init_language_list()) std::cout << choice.code << "\t" << choice.name << "\n";
    return 0;
}

int check_data_dir() {
    const auto dir = vd::data_dir();
    if (!dir) {
        std::cout << "(none)\n";
        return 1;
    }
    std::cout << dir->string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string_view command = argv[1];
    std::vector<std::string_view> args(argv + 2, argv + argc);
    if (command == "json") return check_json(args);
    if (command == "lang") return check_lang(args);
    if (command == "languages") return check_languages();
    if (command == "data-dir") return check_data_dir();
    return usage();
}
