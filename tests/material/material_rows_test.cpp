// Material rows of small projects built here: texts, merging, order, poles,
// totals with own prices, and own prices moved from French descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/language_files.h"
#include "material/material_rows.h"
#include "material/price_book.h"
#include "model/examples.h"
#include "model/labels.h"

namespace vd {
namespace {

// Row texts follow the active language, so each test starts in Dutch. TearDown sets it again
// because a failed ASSERT in the French test returns before that test switches back, which would
// leave French active for whatever runs next.
class MaterialRows : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(set_language("nl")); }
    void TearDown() override { set_language("nl"); }
};

// A supply without feed, main RCD, groups or boards.
Project bare_project() {
    // The feed length of 0 is what keeps the feed cable out of the rows: a test that wants one
    // sets a length above 0. The main protection is filled in because its row is always expected.
    Project p;
    p.supply.net = NetKind::N2x230;
    p.supply.amps = 40;
    p.supply.main_prot = Protection{ProtectionKind::Automaat, Curve::C, 40, 10.0f, 0, RcdType::A};
    p.supply.feed_kind = "EXVB";
    p.supply.feed_section = 10.0f;
    p.supply.feed_length_m = 0.0f;
    return p;
}

// Every circuit gets the same C16 3 kA breaker, so circuits made here merge into one breaker row
// unless a test replaces prot. The fire class becomes part of the cable key, as in "Kabel XVB-Cca
// 3G2,5".
Kring kring(std::uint64_t id, std::string kind, float section, float length) {
    Kring k;
    k.id = id;
    k.name = "kring";
    k.prot = Protection{ProtectionKind::Automaat, Curve::C, 16, 3.0f, 0, RcdType::A};
    k.cable.kind = std::move(kind);
    k.cable.section = section;
    k.cable.length_m = length;
    k.cable.fire = "Cca";
    return k;
}

// A count of 0 is allowed and still stands for one piece: the merge test expects quantity 1 for a
// light point with count 0.
Point point(PointKind kind, std::uint32_t count, bool earthed, bool child_safe) {
    Point pt;
    pt.kind = kind;
    pt.count = count;
    pt.earthed = earthed;
    pt.child_safe = child_safe;
    return pt;
}

// With ma at 0 the group has no differential of its own, and a test then sets meter or breaker to
// give it another head. The name matters too, since a head breaker's key quotes it, as in "(kop
// van G3)".
Rcd group(std::uint64_t id, std::uint32_t ma) {
    Rcd g;
    g.id = id;
    g.name = "G" + std::to_string(id);
    g.ma = ma;
    g.amps = 40;
    return g;
}

// The result points into the given vector, so that vector must outlive it and stay unchanged. Null
// means that no row has the key, which some tests expect on purpose.
const MaterialRow* find_row(const std::vector<MaterialRow>& rows, const std::string& key) {
    for (const MaterialRow& r : rows)
        if (r.price_key == key) return &r;
    return nullptr;
}

// The single row comes from main_prot: its curve, amps and kA give "C40" and "10 kA", and the
// N2x230 net gives "2P". A feed of length 0 adds nothing.
TEST_F(MaterialRows, BareProjectHasOnlyTheMeterBreaker) {
    const std::vector<MaterialRow> rows = material_rows_build(bare_project());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].price_key, "Automaat teller Automaat C40 2P 10 kA");
    EXPECT_EQ(rows[0].category, "Kast onderdelen");
    EXPECT_EQ(rows[0].unit, "st");
    EXPECT_EQ(rows[0].quantity, 1.0f);
}

// Rows merge on their key and not on the circuit they come from. Circuits a and b share one cable
// key, so 12 + 8.5 gives 20.5 m, while c has the same cable with length 0 and adds no metres.
TEST_F(MaterialRows, MergesCablesAndPoints) {
    Project p = bare_project();
    p.supply.feed_length_m = 6.0f;
    // A feed of kind "geen" still gives a row once it has a length, unlike a circuit cable of that
    // kind, which the next test expects to be left out.
    p.supply.feed_kind = "geen";
    Rcd g = group(1, 30);
    Kring a = kring(2, "XVB", 2.5f, 12.0f);
    Kring b = kring(3, "XVB", 2.5f, 8.5f);
    Kring c = kring(4, "XVB", 2.5f, 0.0f);  // no length, no row
    a.points = {point(PointKind::Contactdoos, 2, true, true), point(PointKind::Lichtpunt, 0, false, false)};
    b.points = {point(PointKind::Contactdoos, 2, true, true), point(PointKind::Contactdoos, 3, true, false),
                point(PointKind::Contactdoos, 0, false, false)};
    g.kringen = {a, b, c};
    p.rcds = {g};
    p.loose = {point(PointKind::Oven, 1, false, false)};  // belongs to no circuit
    const std::vector<MaterialRow> rows = material_rows_build(p);

    const MaterialRow* cable = find_row(rows, "Kabel XVB-Cca 3G2,5");
    ASSERT_NE(cable, nullptr);
    EXPECT_FLOAT_EQ(cable->quantity, 20.5f);
    EXPECT_EQ(cable->unit, "m");
    const std::string socket = point_kind_label(PointKind::Contactdoos);
    const MaterialRow* doubles = find_row(rows, socket + " 2-voudig met aarding en kinderveiligheid");
    ASSERT_NE(doubles, nullptr);
    // Quantity counts points and not outlets: two points of two outlets each give 2, because the
    // outlet count is already in the key as "2-voudig".
    EXPECT_EQ(doubles->quantity, 2.0f);
    EXPECT_NE(find_row(rows, socket + " 3-voudig met aarding"), nullptr);
    EXPECT_NE(find_row(rows, socket + " zonder aarding"), nullptr);
    const MaterialRow* light = find_row(rows, point_kind_label(PointKind::Lichtpunt));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->quantity, 1.0f);
    EXPECT_NE(find_row(rows, "Kabel geen kabel (teller -> bord)"), nullptr);
    EXPECT_EQ(find_row(rows, point_kind_label(PointKind::Oven)), nullptr);
    const MaterialRow* breakers = find_row(rows, "Automaat C16 2P 3 kA");
    ASSERT_NE(breakers, nullptr);
    // All three circuits bring a breaker, also c, whose cable gave no row.
    EXPECT_EQ(breakers->quantity, 3.0f);
    EXPECT_EQ(breakers->category, "Automatische zekering");
    EXPECT_NE(find_row(rows, "Differentieel 30 mA type A 40 A 2P"), nullptr);

    // The comparison is a strict "comes before", so asking it with the later row first and
    // expecting false proves the order and still lets equal neighbours pass.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_FALSE(material_row_order(rows[i], rows[i - 1])) << rows[i].price_key;
    EXPECT_EQ(rows.front().category, "Lamp");
    EXPECT_EQ(rows.back().category, "Kabel");
}

// The pole count depends on the kind of head as well as on the net. On N3x230 a differential
// breaks the neutral too and reads 4P, while a head breaker and a meter read 3P.
TEST_F(MaterialRows, GroupHeadsAndPoles) {
    Project p = bare_project();
    p.supply.net = NetKind::N3x230;
    p.supply.main_rcd_ma = 300;
    p.supply.main_rcd_amps = 63;
    Rcd odd = group(1, 500);  // a sensitivity without a category of its own
    Rcd meter = group(2, 0);
    meter.meter = true;
    Rcd head = group(3, 0);
    head.breaker = true;
    head.amps = 25;
    Kring rcbo = kring(4, "geen", 0.0f, 10.0f);
    // A three-phase circuit on this net makes the combined breaker 4P. Its curve, amps,
    // sensitivity and kA all end up in the key.
    rcbo.phase = Phase::Drie;
    rcbo.prot = Protection{ProtectionKind::Rcbo, Curve::C, 20, 6.0f, 30, RcdType::A};
    head.kringen = {rcbo};
    Rcd looped = group(5, 30);
    // Groups 5 and 6 name each other as parent, so code that climbs to the top group without a
    // stop would never return from building the rows or from group_poles.
    looped.parent = 6;
    Rcd back = group(6, 30);
    back.parent = 5;  // a damaged file: the walk must end
    p.rcds = {odd, meter, head, looped, back};
    const std::vector<MaterialRow> rows = material_rows_build(p);

    const MaterialRow* main_rcd = find_row(rows, "Differentieel 300 mA type A 63 A 4P");
    ASSERT_NE(main_rcd, nullptr);
    EXPECT_EQ(main_rcd->category, "Differentieel 300 mA");
    const MaterialRow* odd_row = find_row(rows, "Differentieel 500 mA type A 40 A 4P");
    ASSERT_NE(odd_row, nullptr);
    // With no category for 500 mA the row falls back to the general board parts, where the 300 mA
    // main differential above has a category of its own.
    EXPECT_EQ(odd_row->category, "Kast onderdelen");
    EXPECT_NE(find_row(rows, "kWh-tussenteller 3P (modulair)"), nullptr);
    EXPECT_NE(find_row(rows, "Automaat 25 A 3P (kop van G3)"), nullptr);
    const MaterialRow* rcbo_row = find_row(rows, "Differentieelautomaat C20 30 mA type A 4P 6 kA");
    ASSERT_NE(rcbo_row, nullptr);
    EXPECT_EQ(rcbo_row->category, "Differentieelautomaat");
    EXPECT_EQ(find_row(rows, "Kabel geen kabel"), nullptr);  // a "geen" circuit cable gives no row
    // Index 3 is the looped group 5: its own 30 mA differential gives 4 poles even though its
    // parent chain never reaches a top.
    EXPECT_EQ(group_poles(p.rcds[3], p), 4u);
    EXPECT_EQ(group_poles(p.rcds[1], p), 3u);  // meter only: the live conductors
}

// Ranks follow the fixed order of the list. A name that is not in it, here only because of its
// small first letter, gets 17 and so sorts behind "Andere".
TEST_F(MaterialRows, CategoryRanks) {
    EXPECT_EQ(category_rank("Schakelaar"), 0);
    EXPECT_EQ(category_rank("Kabel"), 15);
    EXPECT_EQ(category_rank("Andere"), 16);
    EXPECT_EQ(category_rank("kabel"), 17);  // exact bytes
    MaterialRowMap map;
    // Quantities of zero, below zero or NaN must not create a row. A NaN that got in would also
    // spoil every later sum for that key.
    material_row_add(map, "Lamp", "a", "a", 0.0f, "st");
    material_row_add(map, "Lamp", "a", "a", -2.0f, "st");
    material_row_add(map, "Lamp", "a", "a", std::numeric_limits<float>::quiet_NaN(), "st");
    EXPECT_TRUE(map.empty());
    // The first call for a key fixes its description and unit, and later calls only add quantity.
    // So 1 + 2 gives 3 under "eerst" and "st", although the second call passed other texts.
    material_row_add(map, "Lamp", "a", "eerst", 1.0f, "st");
    material_row_add(map, "Lamp", "a", "later", 2.0f, "m");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.begin()->second.description, "eerst");
    EXPECT_EQ(map.begin()->second.unit, "st");
    EXPECT_EQ(map.begin()->second.quantity, 3.0f);
}

// The single row has quantity 1, so the totals must equal its unit price. That price first comes
// from the book and then from the project's own prices, which are looked up by price_key and
// replace both amounts of the pair.
TEST_F(MaterialRows, OwnPricesWinInTotals) {
    Project p = bare_project();
    const std::vector<MaterialRow> rows = material_rows_build(p);
    ASSERT_EQ(rows.size(), 1u);
    const PricePair book = material_book_price(rows[0]);
    EXPECT_EQ(material_totals(p.prices, rows), book);
    p.prices[rows[0].price_key] = PricePair{11.0f, 5.0f};
    EXPECT_EQ(material_unit_price(p, rows[0]), (PricePair{11.0f, 5.0f}));
    EXPECT_EQ(material_totals(p.prices, rows), (PricePair{11.0f, 5.0f}));
}

// Under French only the description changes. The price_key stays Dutch, and so does the category,
// which is why the loop below can look for "Stopcontact" while French is active.
TEST_F(MaterialRows, FrenchDescriptionsAndRekey) {
    Project p = bare_project();
    Rcd g = group(1, 30);
    Kring k = kring(2, "XVB", 2.5f, 10.0f);
    k.points = {point(PointKind::Contactdoos, 2, true, true)};
    g.kringen = {k};
    p.rcds = {g};
    ASSERT_TRUE(set_language("fr"));
    const std::vector<MaterialRow> fr = material_rows_build(p);
    const MaterialRow* socket = nullptr;
    // The project has one socket point, so one row matches. The pointer stays valid because fr is
    // never changed afterwards.
    for (const MaterialRow& r : fr)
        if (r.category == "Stopcontact") socket = &r;
    ASSERT_NE(socket, nullptr);
    EXPECT_NE(socket->description, socket->price_key);
    const std::string dutch_key = socket->price_key;
    const std::string french_text = socket->description;

    // Own prices keyed by French texts move to the Dutch key, unless the
    // Dutch key already has one; keys of no row stay.
    p.prices[french_text] = PricePair{30.0f, 20.0f};
    p.prices["iets anders"] = PricePair{1.0f, 1.0f};
    ASSERT_TRUE(set_language("nl"));
    // The return value counts moved prices: the French entry is one, and "iets anders" matches no
    // row and is not counted. Dutch is active here, so the French text has to be recognised while
    // another language is set.
    EXPECT_EQ(material_prices_rekey(p), 1u);
    EXPECT_EQ(p.prices.at(dutch_key), (PricePair{30.0f, 20.0f}));
    EXPECT_FALSE(p.prices.contains(french_text));
    EXPECT_TRUE(p.prices.contains("iets anders"));

    // A second French entry meets a Dutch key that already has a price. The Dutch price of 30 and
    // 20 stays and nothing counts as moved.
    p.prices[french_text] = PricePair{99.0f, 99.0f};
    EXPECT_EQ(material_prices_rekey(p), 0u);
    EXPECT_EQ(p.prices.at(dutch_key), (PricePair{30.0f, 20.0f}));
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// The built-in book is ours to keep complete: every row the examples give,
// in every category, has a positive price with placing above material.
TEST(BuiltInBook, PricesEveryRowOfTheExamples) {
    // This test does not use the fixture above, so it sets the language itself.
    ASSERT_TRUE(set_language("nl"));
    for (const Project& p : {household_example(), cafe_example()}) {
        const std::vector<MaterialRow> rows = material_rows_build(p);
        ASSERT_FALSE(rows.empty());
        for (const MaterialRow& r : rows) {
            const PricePair price = material_book_price(r);
            EXPECT_GT(price.not_placed, 0.0f) << r.category << ": " << r.price_key;
            // A failure prints the category and key, which is what is needed to add or correct the
            // rule for that row.
            EXPECT_GT(price.placed, price.not_placed) << r.category << ": " << r.price_key;
        }
    }
}

}  // namespace
}  // namespace vd
