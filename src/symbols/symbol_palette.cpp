/*
 * Arranges the symbols into named categories and turns ids into palette entries. The fixed
 * categories set the order; symbols that none of them lists and that aren't excluded are gathered
 * in a last category. Both searches that can be long work through a cursor held by the caller and
 * give one result per call, so the work can be spread out or run in one loop. The cursor must
 * start at 0 and be passed back unchanged with the same list.
 */
#include "symbols/symbol_palette.h"

#include <algorithm>
#include <utility>

#include "lang/tr.h"
#include "symbols/symbol_ids.h"

namespace vd {

namespace {

// A run a..b of ids, or a single id when b is 0.
struct IdRun {
    std::uint16_t a;
    std::uint16_t b = 0;
};

struct FixedCategory {
    TrText name;
    // An initializer_list doesn't own its elements. They live as long as the object they
    // initialise, which suits the constant table below but not a row built in a function and
    // returned.
    std::initializer_list<IdRun> ids;
};

// clang-format off
const FixedCategory kCategories[] = {
    {tr_text("kringen.borden_tellers_aftakdozen", "Borden, tellers en aftakdozen"),
     {{123}, {405}, {126}, {127}, {119}, {393}, {173}, {124}, {205}, {125}}},
    {tr_text("kringen.beveiligingen", "Beveiligingen"), {{128, 133}, {136}}},
    {tr_text("kringen.verlichting", "Verlichting"),
     {{12}, {23}, {11}, {207}, {13}, {24}, {5}, {6}, {16}, {17}, {7, 10}, {18, 21}, {27}}},
    {tr_text("kringen.noodverlichting", "Noodverlichting"), {{14}, {15}, {208}, {209}}},
    {tr_text("kringen.schakelaars", "Schakelaars"),
     {{51, 58}, {406}, {407}, {197}, {198}, {386}, {387}, {388}, {73}, {74}}},
    {tr_text("kringen.wissel_kruisschakelaars", "Wissel- en kruisschakelaars"), {{59, 72}, {389, 391}}},
    {tr_text("kringen.drukknoppen_dimmers_bediening", "Drukknoppen, dimmers en bediening"),
     {{50}, {48}, {49}, {196}, {75}, {37}, {38}, {39}, {40}, {41}, {42}, {409}}},
    {tr_text("kringen.contactdozen", "Contactdozen"),
     {{76, 95}, {138}, {139}, {161, 163}, {166, 170}, {190}, {191}, {199}, {200}, {176}}},
    {tr_text("kringen.detectie_alarm_domotica", "Detectie, alarm en domotica"),
     {{44}, {177}, {178}, {45}, {46}, {43}, {171}, {25}, {26}, {36}, {179}, {408}, {192}, {193}, {194}, {195}, {403}}},
    {tr_text("kringen.bellen_signalisatie", "Bellen en signalisatie"), {{1, 4}, {112}, {113}, {47}, {115}}},
    {tr_text("kringen.keuken_huishoudtoestellen", "Keuken en huishoudtoestellen"),
     {{104}, {103}, {107}, {108}, {106}, {101}, {105}, {102}}},
    {tr_text("kringen.verwarming_ventilatie_water", "Verwarming, ventilatie en water"),
     {{120, 122}, {165}, {399}, {400}, {404}, {109}, {116}, {110}, {111}, {206}}},
    {tr_text("kringen.energie_laden_zonnepanelen", "Energie, laden en zonnepanelen"),
     {{401}, {117}, {174}, {175}, {118}, {172}, {22}, {402}, {385}}},
    {tr_text("kringen.transformatoren", "Transformatoren"), {{96, 100}, {201, 204}}},
    {tr_text("kringen.multimedia_netwerk", "Multimedia en netwerk"), {{394, 397}}},
    {tr_text("kringen.motoren_andere_toestellen", "Motoren en andere toestellen"), {{114}, {137}, {398}}},
    {tr_text("kringen.meubels_sanitair", "Meubels en sanitair"), {{143, 160}}},
};
// clang-format on

std::vector<std::uint32_t> expand(std::initializer_list<IdRun> runs) {
    std::vector<std::uint32_t> ids;
    for (const IdRun run : runs) {
        // The run {128, 133} gives six ids, and {123} just the one. Counting in 32 bits lets the
        // loop end even if a run went up to the largest 16-bit id.
        const std::uint32_t last = run.b == 0 ? run.a : run.b;
        for (std::uint32_t id = run.a; id <= last; ++id) ids.push_back(id);
    }
    return ids;
}

}  // namespace

// Applies only to the search for leftover symbols; an id written into a fixed category is shown
// there regardless.
bool symbol_excluded(std::uint32_t id) {
    return (id >= 28 && id <= 35) || id == 134 || id == 135 || id == 140 || id == 141 || id == 142 ||
           id == 392 || id == 164 || (id >= 180 && id <= 189);
}

std::optional<std::uint32_t> uncategorised_symbols_next(std::span<const SymbolRecord> rows,
                                                        std::size_t& cursor,
                                                        const std::unordered_set<std::uint32_t>& listed,
                                                        const SymbolPresent& present) {
    while (cursor < rows.size()) {
        // The cursor moves on before the id is tested, so the next call starts after the row just
        // returned and can't deliver it again.
        const std::uint32_t id = rows[cursor++].id;
        if (present(id) && !listed.contains(id) && !symbol_excluded(id)) return id;
    }
    return std::nullopt;
}

std::vector<SymbolCategory> symbol_categories(std::span<const SymbolRecord> rows,
                                              const SymbolPresent& present) {
    std::vector<SymbolCategory> out;
    std::unordered_set<std::uint32_t> listed;
    for (const FixedCategory& fixed : kCategories) {
        SymbolCategory category{std::string(tr(fixed.name)), expand(fixed.ids)};
        // All fixed ids have to be collected before the search for leftovers starts, or a symbol
        // listed in a later category would also turn up in the last one.
        listed.insert(category.ids.begin(), category.ids.end());
        out.push_back(std::move(category));
    }
    std::vector<std::uint32_t> others;
    std::size_t cursor = 0;
    while (const std::optional<std::uint32_t> id = uncategorised_symbols_next(rows, cursor, listed, present))
        others.push_back(*id);
    // Ids without a drawing are dropped, but a fixed category that ends up empty stays in the
    // result. Only the last category is left out when it has nothing to show.
    for (SymbolCategory& category : out)
        std::erase_if(category.ids, [&](std::uint32_t id) { return !present(id); });
    if (!others.empty())
        out.push_back(SymbolCategory{std::string(tr("kringen.andere", "Andere")), std::move(others)});
    return out;
}

std::vector<SymbolCategory> symbol_categories() {
    return symbol_categories(symbol_rows(), [](std::uint32_t id) { return symbol_table_get(id) != nullptr; });
}

std::optional<PaletteEntry> symbol_entries_next(std::span<const std::uint32_t> ids, std::size_t& cursor,
                                                const std::unordered_set<std::uint32_t>& skip) {
    while (cursor < ids.size()) {
        const std::uint32_t id = ids[cursor++];
        if (!skip.empty() && skip.contains(id)) continue;
        // Guards against ids from a caller's own list that have no drawing; they are passed over
        // without ending the search.
        if (symbol_table_get(id) == nullptr) continue;
        PaletteEntry entry;
        entry.label = symbol_name(id);
        entry.symbol = id;
        entry.value = id;
        return entry;
    }
    return std::nullopt;
}

}  // namespace vd
