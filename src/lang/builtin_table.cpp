/*
 * Unpacks and parses the Dutch table on the first call; later calls return the same object.
 */
#include "lang/builtin_table.h"

#include <string>

#include "pack/packed_items.h"
#include "pack/unpack.h"

namespace vd {

namespace {

LanguageTable build_builtin_table() {
    const std::string label(kDutchTableItem);
    const auto text = unpack_item(kDutchTableItem);
    // Must not return, because the parse below dereferences text. The same goes for a failed
    // parse.
    if (!text) fatal_build_fault(label + ": not built into the program");
    LanguageTable table;
    std::string error;
    if (!parse_language_table("nl", *text, table, error)) fatal_build_fault(label + ": " + error);
    return table;
}

}  // namespace

const LanguageTable& builtin_table() {
    static const LanguageTable table = build_builtin_table();
    return table;
}

}  // namespace vd
