/*
 * Turns a project into a priced material list. material_rows_build walks the supply, boards, RCD
 * groups and their circuits, and sends each article through add, which merges equal articles in a
 * map keyed by category rank and Dutch text. The map is then emptied into a vector and sorted for
 * the language on screen. Prices are looked up by the same Dutch text, first among the project's
 * own prices and then in the price book, so the wording built here doubles as a stored key.
 * material_prices_rekey moves own prices filed under another language's text to that key.
 */
#include "material/material_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "kringen/conductors.h"
#include "lang/language_files.h"
#include "lang/language_state.h"
#include "lang/tr.h"
#include "material/price_book.h"
#include "model/labels.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "model/text_util.h"

namespace vd {

// ---------------------------------------------------------------------------
// Rows, order and merging
// ---------------------------------------------------------------------------

namespace {

// The position in this array is the sort rank. The spellings are data too: rows store them and the
// price book compares them byte for byte. A new category also needs a larger array size and a
// higher fallback in category_rank, or unknown names would share the rank of the last entry.
constexpr std::array<std::string_view, 17> kCategoryOrder = {
    "Schakelaar",           "Lamp",                  "Stopcontact",
    "Geluid",               "Transfo",               "Toestel",
    "Verbinding",           "Smeltzekering",         "Automatische zekering",
    "Differentieelautomaat", "Differentieel 300 mA", "Differentieel 100 mA",
    "Differentieel 30 mA",  "Differentieel 10 mA",   "Kast onderdelen",
    "Kabel",                "Andere",
};

// The categories as translatable texts, so that headings on screen and on
// sheets (which look a category up by its Dutch wording) show in French too.
[[maybe_unused]] constexpr TrText kCategoryTexts[] = {
    tr_text("material.schakelaar", "Schakelaar"),
    tr_text("material.lamp", "Lamp"),
    tr_text("material.stopcontact", "Stopcontact"),
    tr_text("material.geluid", "Geluid"),
    tr_text("material.transfo", "Transfo"),
    tr_text("material.toestel", "Toestel"),
    tr_text("material.verbinding", "Verbinding"),
    tr_text("material.smeltzekering", "Smeltzekering"),
    tr_text("material.automatische_zekering", "Automatische zekering"),
    tr_text("material.differentieelautomaat", "Differentieelautomaat"),
    tr_text("material.differentieel_300_ma", "Differentieel 300 mA"),
    tr_text("material.differentieel_100_ma", "Differentieel 100 mA"),
    tr_text("material.differentieel_30_ma", "Differentieel 30 mA"),
    tr_text("material.differentieel_10_ma", "Differentieel 10 mA"),
    tr_text("material.kast_onderdelen", "Kast onderdelen"),
    tr_text("material.kabel_rubriek", "Kabel"),
    tr_text("material.andere", "Andere"),
};

}  // namespace

int category_rank(std::string_view category) {
    for (std::size_t i = 0; i < kCategoryOrder.size(); ++i)
        if (kCategoryOrder[i] == category) return static_cast<int>(i);
    return 17;
}

void material_row_add(MaterialRowMap& rows, std::string_view category, std::string_view price_key,
                      std::string_view description, float quantity, std::string_view unit) {
    // `!(q > 0)` also refuses a quantity that is not a number, which would
    // otherwise poison the row's sum and every total after it.
    if (!(quantity > 0.0f)) return;
    auto key = std::make_pair(category_rank(category), std::string(price_key));
    auto it = rows.find(key);
    if (it == rows.end()) {
        MaterialRow row;
        row.price_key = key.second;
        row.description = std::string(description);
        row.category = std::string(category);
        row.unit = std::string(unit);
        it = rows.emplace(std::move(key), std::move(row)).first;
    }
    it->second.quantity += quantity;
}

// The comparison for the sort in material_rows_build. The last step settles rows whose
// descriptions on screen are equal while their Dutch keys differ, so their order stays fixed.
bool material_row_order(const MaterialRow& a, const MaterialRow& b) {
    const int ra = category_rank(a.category);
    const int rb = category_rank(b.category);
    if (ra != rb) return ra < rb;
    // std::string compares as unsigned bytes (char_traits<char>::compare).
    if (a.description != b.description) return a.description < b.description;
    return a.price_key < b.price_key;
}

std::string_view rcd_category(std::uint32_t ma) {
    switch (ma) {
    case 10: return "Differentieel 10 mA";
    case 30: return "Differentieel 30 mA";
    case 100: return "Differentieel 100 mA";
    case 300: return "Differentieel 300 mA";
    default: return "Kast onderdelen";
    }
}

// Climbs from the group through its parents and answers 2 as soon as one head is reduced to two
// poles, so a reduction higher up counts for the groups beneath it. Otherwise the group itself
// decides: a breaker or a lone meter takes the conductor count of the net.
std::uint32_t group_poles(const Rcd& group, const Project& project) {
    const NetKind net = project.supply.net;
    // A parent chain that loops in a damaged file must not hang the list.
    constexpr int kMaxWalk = 34;
    const Rcd* head = &group;
    for (int i = 0; i < kMaxWalk && head; ++i) {
        if (rcd_reduced_poles(net, *head)) return 2;
        if (!head->parent) break;
        head = find_rcd(project.rcds, *head->parent);
    }
    const bool meter_only = group.meter && !group.breaker && group.ma == 0;
    if (group.breaker || meter_only) return net_conductor_count(net);
    // An RCD is described with 2 or 4 poles only, whatever the conductor count;
    // material_rows_build uses the same rule for the main RCD.
    return net == NetKind::N2x230 ? 2 : 4;
}

// ---------------------------------------------------------------------------
// Row texts
// ---------------------------------------------------------------------------

std::string material_text_meter_breaker(const Project& project, std::uint32_t poles) {
    // Like the other row texts below, this runs once in Dutch for the key and, for a new row,
    // again for the screen. Rows of one category with equal Dutch text merge, so whatever tells
    // two articles apart must be in the text. Changing a Dutch wording leaves own prices stored
    // under the old text without a row.
    return tr_values("material.automaat_teller", "Automaat teller {}",
                     protection_label(project.supply.main_prot, poles));
}

// The feed fields are copied into a temporary Cable because cable_kind_label takes one. The suffix
// keeps the feed in a row apart from circuit cable of the same kind.
std::string material_text_feed_cable(const Supply& supply, std::uint32_t poles) {
    Cable feed;
    feed.kind = supply.feed_kind;
    feed.fire = supply.feed_fire;
    feed.section = supply.feed_section;
    feed.length_m = supply.feed_length_m;
    feed.laying = supply.feed_laying;
    return tr_values("material.kabel_teller_bord", "Kabel {} (teller -> bord)",
                     cable_kind_label(feed, poles));
}

std::string material_text_main_rcd(const Project& project, std::uint32_t poles) {
    const Supply& s = project.supply;
    return tr_values("material.differentieel_ma_type_a", "Differentieel {} mA type {} {} A {}P",
                     s.main_rcd_ma, rcd_type_text(s.main_rcd_type), s.main_rcd_amps, poles);
}

std::string material_text_group_breaker(const Rcd& group, const Project& project) {
    return tr_values("material.automaat_a_p_kop", "Automaat {} A {}P (kop van {})", group.amps,
                     group_poles(group, project), group.name);
}

// Same wording as the main RCD, so a main and a group RCD with equal sensitivity, type, amperes
// and poles end up as one row of 2 pieces.
std::string material_text_group_rcd(const Rcd& group, const Project& project) {
    return tr_values("material.differentieel_ma_type_a", "Differentieel {} mA type {} {} A {}P",
                     group.ma, rcd_type_text(group.rtype), group.amps, group_poles(group, project));
}

std::string material_text_circuit_cable(const Kring& kring, NetKind net) {
    const std::uint32_t conductors = kring_conductors(kring.phase, net).count;
    return tr_values("material.kabel", "Kabel {}", cable_kind_label(kring.cable, conductors));
}


// Only sockets carry their gang count, earthing and child safety in the text; for other kinds
// add_kring puts the count in the quantity. material_book_price reads the gang count back from the
// Dutch "-voudig" word, so that wording has to hold.
std::string material_text_point(const Point& point) {
    std::string text = point_kind_label(point.kind);
    if (!is_socket_kind(point.kind)) return text;
    if (point.count > 1) text = tr_values("material.voudig", "{} {}-voudig", text, point.count);
    if (point.earthed && point.child_safe)
        text += tr("material.met_aarding_kinderveiligheid", " met aarding en kinderveiligheid");
    else if (point.earthed)
        text += tr("material.met_aarding", " met aarding");
    else if (point.child_safe)
        text += tr("material.zonder_aarding_met_kinderveiligheid", " zonder aarding, met kinderveiligheid");
    else
        text += tr("material.zonder_aarding", " zonder aarding");
    return text;
}

// Sockets are taken out first, then the numeric value decides, so renumbering PointKind would
// refile points without a compile error. Leaving sockets aside, code 13 gives "Lamp" and 17
// "Schakelaar", while 14 to 16 fall through to the checks by name.
std::string_view point_category(PointKind kind) {
    if (is_socket_kind(kind)) return "Stopcontact";
    const auto code = static_cast<unsigned>(kind);
    if (code >= 2 && code <= 13) return "Lamp";
    if (code >= 17 && code <= 24) return "Schakelaar";
    if (kind == PointKind::Domotica) return "Andere";
    if (kind == PointKind::Bel) return "Geluid";
    return "Toestel";  // appliances 25 to 43, Toestel and anything later
}

// ---------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------

namespace {

// A row's text in Dutch (its price key) and, only when the row is new, in
// the language on screen (its description), as `material_row_add` keeps
// them: a row already there grows by the quantity and keeps its texts. The
// Dutch pass sets the calling thread's override only, so other threads are
// not affected.
template <class Make>
void add(MaterialRowMap& rows, std::string_view category, float quantity, std::string_view unit,
         Make&& make) {
    if (!(quantity > 0.0f)) return;  // spares building texts nobody keeps
    std::string dutch;
    {
        // The block ends the override before make() runs again for the description, which must
        // come out in the language on screen.
        ScopedLanguageOverride to_dutch(nullptr);
        dutch = make();
    }
    auto key = std::make_pair(category_rank(category), std::move(dutch));
    auto it = rows.find(key);
    if (it == rows.end()) {
        MaterialRow row;
        row.price_key = key.second;
        row.description = make();
        row.category = std::string(category);
        row.unit = std::string(unit);
        it = rows.emplace(std::move(key), std::move(row)).first;
    }
    it->second.quantity += quantity;
}

// An empty result tells add_kring to list no protection at all.
std::string_view protection_category(ProtectionKind kind) {
    switch (kind) {
    case ProtectionKind::Automaat: return "Automatische zekering";
    case ProtectionKind::Smelt: return "Smeltzekering";
    case ProtectionKind::Rcbo: return "Differentieelautomaat";
    case ProtectionKind::Geen: break;
    }
    return {};
}

void add_kring(MaterialRowMap& rows, const Kring& kring, NetKind net) {
    std::uint32_t poles = kring_conductors(kring.phase, net).count;
    // On three conductors an Rcbo is listed as 4P, while other protection keeps 3. The cable text
    // counts the conductors again and is not affected.
    if (kring.prot.kind == ProtectionKind::Rcbo && poles == 3) poles = 4;
    const std::string_view category = protection_category(kring.prot.kind);
    if (!category.empty())
        add(rows, category, 1.0f, "st", [&] { return protection_label(kring.prot, poles); });
    if (!is_geen(kring.cable.kind))
        add(rows, "Kabel", kring.cable.length_m, "m",
            [&] { return material_text_circuit_cable(kring, net); });
    for (const Point& point : kring.points) {
        // A socket is one article however many gangs it has, since its text names them. Other
        // points count in pieces, with at least 1 for a count of 0: three lamps give 3 st, a
        // triple socket gives 1 st.
        const float quantity =
            is_socket_kind(point.kind) ? 1.0f : static_cast<float>(std::max<std::uint32_t>(point.count, 1));
        add(rows, point_category(point.kind), quantity, "st", [&] { return material_text_point(point); });
    }
}

}  // namespace

std::vector<MaterialRow> material_rows_build(const Project& project) {
    const Supply& s = project.supply;
    const std::uint32_t live = net_conductor_count(s.net);
    MaterialRowMap rows;
    add(rows, "Kast onderdelen", 1.0f, "st", [&] { return material_text_meter_breaker(project, live); });
    add(rows, "Kabel", s.feed_length_m, "m", [&] { return material_text_feed_cable(s, live); });
    for (const SubBoard& board : project.boards)
        add(rows, "Kast onderdelen", 1.0f, "st",
            [&] { return tr_values("material.verdeelkast", "Verdeelkast {}", board.name); });
    if (s.main_rcd_ma != 0)
        add(rows, rcd_category(s.main_rcd_ma), 1.0f, "st", [&] {
            return material_text_main_rcd(project, s.net == NetKind::N2x230 ? 2u : 4u);
        });
    for (const Rcd& group : project.rcds) {
        // A group with a breaker is listed by that breaker and its ma is not looked at; without
        // one, ma 0 means there is no RCD to list. A meter adds a row of its own in either case.
        if (group.breaker)
            add(rows, "Automatische zekering", 1.0f, "st",
                [&] { return material_text_group_breaker(group, project); });
        else if (group.ma != 0)
            add(rows, rcd_category(group.ma), 1.0f, "st", [&] { return material_text_group_rcd(group, project); });
        if (group.meter)
            add(rows, "Kast onderdelen", 1.0f, "st", [&] {
                return tr_values("material.kwh_tussenteller_p_modulair", "kWh-tussenteller {}P (modulair)", live);
            });
        for (const Kring& kring : group.kringen) add_kring(rows, kring, s.net);
    }
    std::vector<MaterialRow> out;
    out.reserve(rows.size());
    for (auto& entry : rows) out.push_back(std::move(entry.second));
    // The map left the rows in order of their Dutch keys; descriptions in another language can
    // sort differently.
    std::stable_sort(out.begin(), out.end(), material_row_order);
    return out;
}

// ---------------------------------------------------------------------------
// Prices and totals
// ---------------------------------------------------------------------------

PricePair material_unit_price(const Project& project, const MaterialRow& row) {
    const auto own = project.prices.find(row.price_key);
    return own != project.prices.end() ? own->second : material_book_price(row);
}

// Repeats the lookup of material_unit_price on a bare price map. The two must agree, or the totals
// on the sheets would not belong to the amounts printed per row.
PricePair material_totals(const std::map<std::string, PricePair, std::less<>>& prices,
                          const std::vector<MaterialRow>& rows) {
    PricePair total;
    for (const MaterialRow& row : rows) {
        const auto own = prices.find(row.price_key);
        const PricePair unit = own != prices.end() ? own->second : material_book_price(row);
        total.placed += unit.placed * row.quantity;
        total.not_placed += unit.not_placed * row.quantity;
    }
    return total;
}

// Returns early when there are no own prices, or when each stored key is already the Dutch key of
// a current row, which spares loading and rebuilding for every language. A key that matches no row
// in any loaded language stays where it is.
std::size_t material_prices_rekey(Project& project) {
    if (project.prices.empty()) return 0;
    std::set<std::string, std::less<>> dutch_keys;
    {
        ScopedLanguageOverride to_dutch(nullptr);
        for (const MaterialRow& row : material_rows_build(project)) dutch_keys.insert(row.price_key);
    }
    std::vector<std::string> foreign;
    for (const auto& entry : project.prices)
        if (!dutch_keys.contains(entry.first)) foreign.push_back(entry.first);
    if (foreign.empty()) return 0;

    std::map<std::string, std::string, std::less<>> to_dutch;
    for (const LanguageChoice& choice : init_language_list()) {
        if (choice.code == "nl") continue;
        const LanguageTable* table = load_language(choice.code);
        if (!table) continue;
        ScopedLanguageOverride in_language(table);
        // Under the override the description comes out in that language while price_key stays
        // Dutch, so each row yields one translation pair. try_emplace keeps the first pair: if two
        // languages share a text, the one earlier in the list decides.
        for (MaterialRow& row : material_rows_build(project))
            to_dutch.try_emplace(std::move(row.description), std::move(row.price_key));
    }
    std::size_t moved = 0;
    for (const std::string& key : foreign) {
        const auto hit = to_dutch.find(key);
        // If two stored keys lead to the same Dutch key, the first is moved and the second then
        // finds it taken and stays.
        if (hit == to_dutch.end() || project.prices.contains(hit->second)) continue;
        // The pair is copied before its entry is erased. Looping over the copied keys in foreign
        // keeps the erase from invalidating the loop.
        const PricePair pair = project.prices.at(key);
        project.prices.erase(key);
        project.prices.emplace(hit->second, pair);
        ++moved;
    }
    return moved;
}

}  // namespace vd
