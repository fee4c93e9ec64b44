/*
 * Checks how a point gets its symbol id, how an id gets its Dutch name, and how table rows are
 * grouped for the palette. point_symbol_id looks at the whole Point, while point_kind_symbol_id
 * needs just the kind and the count. For the palette, symbol_categories makes lists of ids and
 * symbol_entries_next then walks one such list, with the position held by the caller. The expected
 * ids and totals follow the built-in table, so adding or moving a symbol there means updating them
 * here.
 */
#include "symbols/symbol_ids.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "symbols/symbol_palette.h"

namespace vd {
namespace {

// Sets just the fields these tests vary and leaves the others at their defaults. A sym of 0 means
// no symbol was chosen.
Point point(PointKind kind, std::uint32_t count, bool earthed = false, bool child = false, std::uint32_t sym = 0) {
    Point p;
    p.kind = kind;
    p.count = count;
    p.earthed = earthed;
    p.child_safe = child;
    p.sym = sym;
    return p;
}

TEST(PointSymbol, ChosenSymbolAndSockets) {
    // A chosen symbol wins over the kind, as 193 shows on the next line, but 192 is passed over
    // and the point gets 12.
    EXPECT_EQ(point_symbol_id(point(PointKind::Lichtpunt, 1, false, false, 192)), 12u);
    EXPECT_EQ(point_symbol_id(point(PointKind::Lichtpunt, 1, false, false, 193)), 193u);
    // Earthing, child safety and count decide the socket's symbol together. Counts of 0 and 7 must
    // give a usable id too.
    EXPECT_EQ(point_symbol_id(point(PointKind::Contactdoos, 0, true, false)), 81u);
    EXPECT_EQ(point_symbol_id(point(PointKind::Contactdoos, 7, true, true)), 80u);
    EXPECT_EQ(point_symbol_id(point(PointKind::Contactdoos, 2, false, false)), 92u);
    EXPECT_EQ(point_symbol_id(point(PointKind::Contactdoos, 1, false, true)), 86u);
}

TEST(PointKindSymbol, Table) {
    // The count selects the variant: 2 gives 139 and 3 gives 161, while 0 still gives an id, 138.
    EXPECT_EQ(point_kind_symbol_id(PointKind::ContactdoosWaterdicht, 2), 139u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::ContactdoosWaterdicht, 3), 161u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::ContactdoosWaterdicht, 0), 138u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::ContactdoosUsb, 1), 166u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::Contactdoos, 3), 78u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::Vloerverwarming, 4), 165u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::Tl, 1), 18u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::TlLed, 1), 21u);
    EXPECT_EQ(point_kind_symbol_id(PointKind::Toestel, 1), 398u);
    // Every kind's symbol exists in the table.
    for (std::size_t k = 0; k < kPointKindCount; ++k)
        EXPECT_NE(symbol_table_get(point_kind_symbol_id(static_cast<PointKind>(k), 1)), nullptr) << k;
}

TEST(SymbolName, DutchNames) {
    // Both 28 and 0 get this general word, so a name does not always identify one symbol.
    EXPECT_EQ(symbol_name(28), "Symbool");
    EXPECT_EQ(symbol_name(0), "Symbool");
    EXPECT_EQ(symbol_name(136), "UPS");
    EXPECT_EQ(symbol_name(900), "Differentieelautomaat");
    EXPECT_EQ(symbol_name(29), "Leiding in wand");
    EXPECT_EQ(symbol_name(7), "Fluorescentie-armatuur 1");
}

TEST(SymbolPalette, BuiltInCategories) {
    const auto categories = symbol_categories();
    ASSERT_EQ(categories.size(), 17u);
    // Comparing vectors checks the order as well as the contents, and the order is not numeric.
    EXPECT_EQ(categories[0].ids, (std::vector<std::uint32_t>{123, 405, 126, 127, 119, 393, 173, 124, 205, 125}));
    // 192 is listed but has no entry.
    std::size_t total = 0;
    for (const auto& c : categories) total += c.ids.size();
    EXPECT_EQ(total, 208u);
}

TEST(SymbolPalette, MissingAndExtraRows) {
    // Works on a copy, so the two extra rows never reach the table the other tests use.
    std::vector<SymbolRecord> rows(symbol_rows().begin(), symbol_rows().end());
    SymbolRecord extra;
    extra.id = 250;
    rows.push_back(extra);
    extra.id = 182;
    rows.push_back(extra);
    const auto present = [](std::uint32_t id) {
        // Stands in for the table lookup: 250 and 182 count as present although the table need not
        // hold them, and 405 counts as missing although it does.
        return id == 250 || id == 182 || (id != 405 && symbol_table_get(id) != nullptr);
    };
    const auto categories = symbol_categories(rows, present);
    ASSERT_EQ(categories.size(), 18u);
    // 405 drops out and the ids around it keep their order.
    EXPECT_EQ(categories[0].ids, (std::vector<std::uint32_t>{123, 126, 127, 119, 393, 173, 124, 205, 125}));
    // The unlisted 250 lands in an extra category at the end. 182 was added as a row too but does
    // not appear there.
    EXPECT_EQ(categories[17].ids, (std::vector<std::uint32_t>{250}));
}

TEST(SymbolPalette, EntriesWithSkipSet) {
    const std::vector<std::uint32_t> ids{123, 405, 126, 127, 119, 393, 173, 124, 205, 125};
    const std::unordered_set<std::uint32_t> skip{123, 119, 127, 126, 124, 125};
    std::size_t cursor = 0;
    std::vector<std::uint32_t> got;
    // Each call moves cursor past the entry it returns, and past skipped ids, until an empty
    // result ends the loop. The cursor must start at 0 for a new list.
    while (const auto e = symbol_entries_next(ids, cursor, skip)) {
        EXPECT_EQ(e->value, e->symbol);
        EXPECT_EQ(e->item, 6);
        got.push_back(e->symbol);
    }
    // Six of the ten ids are skipped; the other four come in list order, not in the order of the
    // set.
    EXPECT_EQ(got, (std::vector<std::uint32_t>{405, 393, 173, 205}));
    std::size_t c2 = 0;
    EXPECT_FALSE(symbol_entries_next({}, c2, skip).has_value());
}

}  // namespace
}  // namespace vd
