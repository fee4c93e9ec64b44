// velduran-check lang <code> <key>...: make a language current and print the
// text of each key as the widget kit would show it.
// velduran-check languages: the languages on offer, code and name.
// velduran-check data-dir: the data folder.
#include <iostream>

#include "app/data_dir.h"
#include "commands.h"
#include "lang/language_files.h"
#include "lang/lookup.h"

namespace vd::check {

int lang(Args args) {
    if (args.empty()) return usage();
    if (!set_language(args[0])) {
        std::cout << "language not available: " << args[0] << "\n";
        return 1;
    }
    for (std::size_t i = 1; i < args.size(); ++i) std::cout << kit_translate(args[i]) << "\n";
    return 0;
}

int languages(Args) {
    for (const auto& choice : init_language_list()) std::cout << choice.code << "\t" << choice.name << "\n";
    return 0;
}

int data_dir(Args) {
    const auto dir = vd::data_dir();
    if (!dir) {
        std::cout << "(none)\n";
        return 1;
    }
    std::cout << dir->string() << "\n";
    return 0;
}

}  // namespace vd::check
