// The groups of the "Alle symbolen" list of the situation plan: fixed
// categories in a fixed order, plus a catch-all for table symbols that no
// category names. Pure logic; the list on screen belongs to the plan's UI.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "symbols/symbol_table.h"

namespace vd {

struct SymbolCategory {
    std::string name;                 // translated
    std::vector<std::uint32_t> ids;   // display order
};

// One entry of the list: a plan mark of kind `Ander` carrying the symbol.
struct PaletteEntry {
    std::string label;
    std::uint32_t symbol = 0;
    std::uint8_t item = 6;    // item code of the palette's plan-mark items
    std::uint32_t kind = 6;   // MarkKind::Ander
    std::uint32_t value = 0;  // the symbol id again
};

// Whether an id has a table entry; the built-in table unless a test says
// otherwise.
using SymbolPresent = std::function<bool(std::uint32_t)>;

// The 17 fixed categories, filtered to ids with a table entry, and an 18th
// ("Andere") when some table symbol is in no category and not excluded.
std::vector<SymbolCategory> symbol_categories();
std::vector<SymbolCategory> symbol_categories(std::span<const SymbolRecord> rows,
                                              const SymbolPresent& present);

// The next row id (from `cursor` on) that has a table entry and is neither
// listed nor excluded; the cursor moves past it.
std::optional<std::uint32_t> uncategorised_symbols_next(std::span<const SymbolRecord> rows,
                                                        std::size_t& cursor,
                                                        const std::unordered_set<std::uint32_t>& listed,
                                                        const SymbolPresent& present);

// The ids the palette never offers (ways of laying, walls, windows, stairs,
// the line, doors, gates).
bool symbol_excluded(std::uint32_t id);

// The next entry of `ids` from `cursor` on that has a table entry and is not
// in `skip`; the cursor moves past it.
std::optional<PaletteEntry> symbol_entries_next(std::span<const std::uint32_t> ids, std::size_t& cursor,
                                                const std::unordered_set<std::uint32_t>& skip);

}  // namespace vd
