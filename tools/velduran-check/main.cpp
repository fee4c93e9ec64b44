// velduran-check: drives the program's own code from the command line, for
// end-to-end tests and for looking at what the program reads and writes.
// Run without arguments for the list of commands.
#include <iostream>
#include <string_view>
#include <vector>

#include "commands.h"

namespace vd::check {

namespace {

struct Command {
    std::string_view name;
    std::string_view synopsis;
    int (*run)(Args);
};

// One row per command; keep the synopsis in step with the command's file.
constexpr Command kCommands[] = {
    {"json", "json <file> [--compact]      read a JSON document, print it rewritten", json},
    {"lang", "lang <code> <key>...         print keys in a language", lang},
    {"languages", "languages                    list the languages on offer", languages},
    {"data-dir", "data-dir                     print the data folder", data_dir},
    {"roundtrip", "roundtrip <in> <out>         read a project file, write it again", roundtrip},
    {"autosave", "autosave <in> <out>          read a project file, write its autosave form", autosave},
    {"calc", "calc <in>                    the figures of every circuit, one JSON line each", calc},
    {"arei", "arei <in> [lang]             the compliance findings, one JSON line each", arei},
    {"export-pdf", "export-pdf <in> <out>        every sheet built so far as one PDF", export_pdf},
    {"export-svg", "export-svg <in> <n> <out>    sheet n of that document as SVG", export_svg},
    {"export-csv", "export-csv <in> <out>        the fuse list as CSV", export_csv},
    {"pick", "pick <in> <out> <k:id> <row> <value>  one pick in the selection's editor", pick},
    {"add", "add <in> <out> kring|rcd|rem|kwh|onderbord|punt:<kind> [k:id]  one entry of the add menu", add},
    {"tree", "tree <in> [<k:id>]           the rows of the installation tree, one JSON line each", tree},
    {"drop", "drop <in> <out> <k:id> <k:id> before|into|after  drop a tree row on another", drop},
};

}  // namespace

int usage() {
    std::cerr << "usage: velduran-check <command> [arguments]\n";
    for (const Command& c : kCommands) std::cerr << "  " << c.synopsis << "\n";
    std::cerr << "a project <in> may also be example:woning or example:zaak, the built-in example as the\n"
                 "program opens it\n";
    return 2;
}

}  // namespace vd::check

int main(int argc, char** argv) {
    using namespace vd::check;
    if (argc < 2) return usage();
    const std::string_view name = argv[1];
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (c.name == name) return c.run(args);
    }
    return usage();
}
