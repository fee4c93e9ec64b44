/*
 * Builds the example projects and compares them with exact counts, ids and texts. Tests that build
 * an example set the language first, since it is shared state that decides which texts the example
 * gets. They then take a project from code or from stored text and walk its groups, circuits and
 * points to count them. is_unchanged_example links the cases: it must hold for a marked or loaded
 * example and fail for a house that was merely built.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "lang/language_files.h"
#include "model/defaults.h"
#include "model/examples.h"
#include "safety/room_risk.h"

namespace vd {
namespace {

TEST(ExampleHouse, StructureAndIdentifiers) {
    set_language("nl");
    const Project p = build_example_house();
    // The project and its plan count ids separately, so group id 30 below does not clash with the
    // plan's next id 30. The project counter stands one above 46, the highest id checked here.
    EXPECT_EQ(p.next_id, 47u);
    EXPECT_EQ(p.plan.next_id, 30u);
    EXPECT_EQ(p.supply.net, NetKind::N3x400);
    // ASSERT rather than EXPECT, because the lines below index into the vector and must not run
    // when it is shorter.
    ASSERT_EQ(p.rcds.size(), 4u);
    EXPECT_EQ(p.rcds[1].id, 30u);
    EXPECT_EQ(p.rcds[2].id, 41u);
    EXPECT_EQ(p.rcds[3].id, 46u);
    EXPECT_EQ(p.rcds[3].board, 44u);
    ASSERT_EQ(p.rcds[1].kringen.size(), 3u);
    EXPECT_EQ(p.rcds[1].kringen[1].id, 45u);
    // The same id 44 appears as the board of the last group: circuit 45 feeds the board on which
    // group 46 sits.
    EXPECT_EQ(p.rcds[1].kringen[1].feeds, 44u);
    // Circuits 35 and 37 sit in group 46, so an id tells nothing about a part's position or about
    // its parent's id.
    EXPECT_EQ(p.rcds[3].kringen[0].id, 35u);
    EXPECT_EQ(p.rcds[3].kringen[1].id, 37u);
    std::size_t kringen = 0, points = 0;
    // Points refer to rooms by name, so the names of all floors are pooled first and each point's
    // room is looked up in that set.
    std::set<std::string> rooms;
    for (const Floor& f : p.plan.floors)
        for (const Room& r : f.rooms) rooms.insert(r.name);
    for (const Rcd& g : p.rcds)
        for (const Kring& k : g.kringen) {
            ++kringen;
            for (const Point& pt : k.points) {
                ++points;
                EXPECT_TRUE(rooms.count(pt.room)) << pt.room;
                EXPECT_TRUE(pt.place) << pt.id;
            }
        }
    EXPECT_EQ(kringen, 13u);
    EXPECT_EQ(points, 28u);
    ASSERT_EQ(p.plan.floors.size(), 2u);
    EXPECT_EQ(p.plan.floors[0].openings.size(), 10u);
    EXPECT_EQ(p.plan.floors[1].openings.size(), 8u);
    EXPECT_EQ(p.plan.floors[0].marks.size(), 3u);
}

TEST(ExampleHouse, TwoHousesAreEqualAndMarkedAsExamples) {
    set_language("nl");
    Project a = build_example_house(), b = build_example_house();
    // Equality of two separate builds means the builder may not put anything in the project that
    // differs from call to call.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(is_unchanged_example(a));
    // Building alone does not make a project an example; the mark does. The project is moved in
    // and comes back as the result, so it has to be assigned again.
    a = mark_as_example(std::move(a));
    EXPECT_TRUE(is_unchanged_example(a));
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(HouseholdExample, LoadsFromTheBuiltInText) {
    set_language("nl");
    const Project p = household_example();
    EXPECT_TRUE(is_unchanged_example(p));
    EXPECT_EQ(p.info.name, "Familie Vormelin");
    // The date must be the current one and not a fixed date from the text, so it is compared with
    // today_text() instead of a literal.
    EXPECT_EQ(p.info.date, today_text());
    EXPECT_EQ(p.plan.scale, 100u);  // stored at 1:98
    std::size_t kringen = 0, points = 0, placed = 0;
    for (const Rcd& g : p.rcds)
        for (const Kring& k : g.kringen) {
            ++kringen;
            for (const Point& pt : k.points) {
                ++points;
                // has_value() adds 0 or 1, so placed equals points only when no point lacks a
                // position on the plan.
                placed += pt.place.has_value();
            }
        }
    EXPECT_EQ(p.rcds.size(), 9u);
    EXPECT_EQ(kringen, 41u);
    EXPECT_EQ(points, 188u);
    EXPECT_EQ(placed, 188u);
    EXPECT_EQ(p.plan.floors.size(), 5u);
}

TEST(HouseholdExample, BrokenTextGivesTheReadersError) {
    // A lone brace is unfinished JSON. The result must then hold no project and a non-empty error,
    // so a caller can test the one and show the other.
    EXPECT_FALSE(load_example_json("{").project);
    EXPECT_FALSE(load_example_json("{").error.empty());
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// The café's stored text missing or unreadable: the shop stands in, a
// non-household example with its own risks and evacuation plan, never the
// household house.
TEST(CafeExample, AShopStandsInWhenTheStoredTextCannotBeRead) {
    set_language("nl");
    // Two ways to fail: no text at all, and text that breaks off before its closing brace. Both
    // must lead to the same shop.
    for (const std::optional<std::string_view> text :
         {std::optional<std::string_view>(), std::optional<std::string_view>("{\"info\": 3")}) {
        const Project p = cafe_example_from(text);
        EXPECT_TRUE(is_unchanged_example(p));
        EXPECT_FALSE(p.info.household);
        EXPECT_EQ(p.info.name, "Voorbeeldwinkel");
        EXPECT_EQ(p.info.street, "Marktplein 5");
        EXPECT_EQ(p.info.city, "9000 Gent");
        EXPECT_EQ(p.info.building_kind, "Winkel");
        EXPECT_EQ(p.info.build_year, 1975u);
        EXPECT_EQ(p.info.date, today_text());
        EXPECT_TRUE(p.info.phone.empty() && p.info.installer_address.empty());

        ASSERT_EQ(p.risks.size(), 4u);
        EXPECT_EQ(p.risks[1].room, "Atelier");
        EXPECT_EQ(p.risks[1].codes, (std::array<std::uint8_t, 9>{4, 3, 4, 1, 3, 4, 2, 1, 2}));
        EXPECT_EQ(p.risks[1].note, "Houtbewerking: stof en spaanders");
        EXPECT_EQ(p.risks[3].room, "Sanitair");

        EXPECT_EQ(p.evac.title, "Evacuatieplan gelijkvloers");
        EXPECT_EQ(p.evac.plan_floor, 0u);
        ASSERT_EQ(p.evac.items.size(), 13u);
        // Items are numbered from 1, so thirteen items end at id 13 and the next free id is 14.
        EXPECT_EQ(p.evac.next_id, 14u);
        EXPECT_EQ(p.evac.items[0], (EvacItem{1, EvacKind::Nooduitgang, {300, 1700}, 180, ""}));
        EXPECT_EQ(p.evac.items[12], (EvacItem{13, EvacKind::Hier, {1100, 1400}, 0, ""}));
        EXPECT_TRUE(p.evac_others.empty());

        // The two points added to the house, in id order.
        const Kring& workshop = p.rcds[1].kringen[0];
        EXPECT_EQ(workshop.name, "Atelier en sanitair");
        // The added points were appended, so back() finds them. Their ids 47 and 48 continue from
        // the house's next id 47, which leaves 49 as the next one.
        const Point& socket = workshop.points.back();
        EXPECT_EQ(socket.id, 47u);
        EXPECT_EQ(socket.room, "Atelier");
        EXPECT_FALSE(socket.earthed);
        EXPECT_TRUE(socket.child_safe);
        // Unlike the points of the example house, which all have a place, this added socket has
        // none, so code that walks the shop must cope with an empty place.
        EXPECT_FALSE(socket.place);
        const Point& light = p.rcds[0].kringen[0].points.back();
        EXPECT_EQ(light.id, 48u);
        EXPECT_EQ(light.kind, PointKind::Noodverlichting);
        EXPECT_EQ(light.count, 3u);
        EXPECT_EQ(p.next_id, 49u);

        // An evacuation plan that the compliance check accepts.
        for (const AreiFinding& f : room_risk_findings(p))
            EXPECT_NE(f.severity, FindingSeverity::NietConform) << f.key;
    }
}

TEST(CafeExample, LoadsFromTheBuiltInText) {
    set_language("nl");
    const Project p = cafe_example();
    EXPECT_TRUE(is_unchanged_example(p));
    EXPECT_FALSE(p.info.household);
    EXPECT_EQ(p.boards.size(), 6u);
    EXPECT_EQ(p.rcds.size(), 12u);
    std::size_t kringen = 0, points = 0;
    for (const Rcd& g : p.rcds)
        for (const Kring& k : g.kringen) {
            ++kringen;
            points += k.points.size();
        }
    EXPECT_EQ(kringen, 62u);
    EXPECT_EQ(points, 117u);
    EXPECT_EQ(p.plan.floors.size(), 6u);
    // These five plans come on top of the one in evac, which makes six, as many as there are
    // floors.
    EXPECT_EQ(p.evac_others.size(), 5u);
    EXPECT_EQ(p.evac_index, 5u);
    EXPECT_EQ(p.risks.size(), 5u);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// Texts are translated in place, and only when they are known example texts: "Bord 2 bis" changes
// under French, while "Mijn eigen bord" stays as typed although it contains the same word.
TEST(ExampleTexts, TranslatedOnlyWhenAnotherLanguageIsActive) {
    set_language("nl");
    std::string bord = "Bord 2 bis";
    localize_example_text(bord);
    EXPECT_EQ(bord, "Bord 2 bis");
    // The remaining checks make sense only with French active, so a failed switch ends the test
    // here.
    ASSERT_TRUE(set_language("fr"));
    localize_example_text(bord);
    EXPECT_EQ(bord, "Tableau 2 bis");
    std::string typed = "Mijn eigen bord";
    localize_example_text(typed);
    EXPECT_EQ(typed, "Mijn eigen bord");
    const Project cafe = cafe_example();
    EXPECT_EQ(cafe.plan.floors[2].name, "Rez-de-chaussée (partie 2)");
    EXPECT_EQ(cafe.boards[1].name, "Tableau 2 bis");
    // Translated names must not count as edits, otherwise a French example would lose its status
    // as an example.
    EXPECT_TRUE(is_unchanged_example(cafe));
    // The language outlives the test, so Dutch is put back for whatever runs next in the same
    // process.
    set_language("nl");
}

}  // namespace
}  // namespace vd
