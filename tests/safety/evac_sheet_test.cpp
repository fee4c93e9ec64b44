/*
 * Checks the printed evacuation plan by building sheets from small projects and searching the
 * shapes that come out. Most tests go through one helper that draws a single plan, while sheet
 * numbering goes through the document function, which handles several plans. Texts are found by
 * content or by their fixed column, so a change in the page layout also means changing the numbers
 * here. Shape order matters as well: some tests read the first shape to prove that the background
 * is drawn beneath the rest. Besides the drawing, the click targets and the highlight of a
 * selected item are tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "safety/evac.h"
#include "safety/evac_sheet.h"

namespace vd {
namespace {

// Gives pointers into s.shapes, in drawing order; they become invalid once the sheet is gone or
// its shapes change.
std::vector<const ShapeText*> texts(const Sheet& s) {
    std::vector<const ShapeText*> out;
    for (const Shape& shape : s.shapes)
        if (const auto* t = std::get_if<ShapeText>(&shape)) out.push_back(t);
    return out;
}

// Needs the complete text, capitals and count included, and gives null when the sheet does not
// have it.
const ShapeText* text_of(const Sheet& s, const std::string& wanted) {
    for (const ShapeText* t : texts(s))
        if (t->text == wanted) return t;
    return nullptr;
}

std::size_t count_kind(const Sheet& s, ShapeKind kind) {
    return static_cast<std::size_t>(
        std::count_if(s.shapes.begin(), s.shapes.end(), [kind](const Shape& x) { return shape_kind(x) == kind; }));
}

// Pictures on the map; the title block's logos stand below it.
std::size_t map_images(const Sheet& s) {
    return static_cast<std::size_t>(std::count_if(s.shapes.begin(), s.shapes.end(), [](const Shape& x) {
        const auto* image = std::get_if<ShapeImage>(&x);
        return image != nullptr && image->cy < 1770.0f;
    }));
}

// The last two arguments are fixed for a lone plan, so numbering across several plans cannot be
// tested through this helper. The plan is passed next to the project because the linked floor is
// looked up in the project.
Sheet build(const Project& p, const Evac& plan, bool highlight = false, std::uint64_t selected = 0) {
    return evac_sheets_build(p, plan, highlight, selected, 0, 1);
}

TEST(EvacSheet, PlanWithoutFloorOrPictureShowsThePlaceholder) {
    Project p;
    p.evac.title = "  Gelijkvloers  ";
    const Sheet s = build(p, p.evac);
    const ShapeText* hint =
        text_of(s, "Neem het grondplan over uit het situatieschema of laad een afbeelding");
    ASSERT_NE(hint, nullptr);
    // The hint stands at (1225, 920), the same point around which the view is zoomed.
    EXPECT_FLOAT_EQ(hint->x, 1225.0f);
    EXPECT_FLOAT_EQ(hint->y, 920.0f);
    EXPECT_EQ(map_images(s), 0u);
    EXPECT_NE(text_of(s, "EVACUATIEPLAN"), nullptr);
    EXPECT_NE(text_of(s, "Legende"), nullptr);
    EXPECT_NE(text_of(s, "Bij brand: verwittig 112,"), nullptr);
    ASSERT_TRUE(s.caption);
    // The caption is the title without the spaces around it.
    EXPECT_EQ(*s.caption, "Gelijkvloers");
}

// A floor with nothing but a door has no rooms or walls to take a size from, so it cannot be
// fitted to the map and the stored picture is used instead.
TEST(EvacSheet, FloorWithOnlyOpeningsFallsBackToThePlansPicture) {
    Project p;
    Floor f;
    Opening o;
    o.kind = OpeningKind::Deur;
    o.c = {100.0f, 100.0f};
    f.openings.push_back(o);
    p.plan.floors.push_back(f);
    p.evac.plan_floor = 0;
    p.evac.background = "plan.png";
    p.evac.bg_aspect = 2.0f;
    p.evac.zoom = 0.0f;  // a stored zero is brought within the limits
    const Sheet s = build(p, p.evac);
    ASSERT_EQ(map_images(s), 1u);
    // The picture has to be the first shape, so that the frame and the symbols are drawn over it.
    const auto& image = std::get<ShapeImage>(s.shapes.front());
    EXPECT_EQ(image.source, "plan.png");
    // At zoom 1 the picture is 2310 wide, and its aspect of 2 makes it 1155 high. The lowest zoom,
    // 0.2, brings that to 462 by 231.
    EXPECT_FLOAT_EQ(image.w, 2310.0f * 0.2f);
    EXPECT_FLOAT_EQ(image.h, 1155.0f * 0.2f);
    ASSERT_GT(s.shapes.size(), 1u);
    EXPECT_EQ(shape_kind(s.shapes[1]), ShapeKind::Poly);  // the frame follows; the door is not drawn
}

TEST(EvacSheet, LinkedFloorDrawsRoomsWallsAndOpenings) {
    Project p;
    Floor f;
    f.rooms.push_back(Room{1, "Keuken", Rect4{0.0f, 0.0f, 400.0f, 300.0f}});
    f.walls.push_back(Wall{2, {0.0f, 0.0f}, {400.0f, 0.0f}});
    Opening o;
    o.kind = OpeningKind::Deur;
    o.c = {200.0f, 300.0f};
    f.openings.push_back(o);
    p.plan.floors.push_back(f);
    p.evac.plan_floor = 0;
    const Sheet s = build(p, p.evac);
    // std::get throws when the first shape is not a polygon, so this line also proves that the
    // room's fill lies below everything else.
    const auto& fill = std::get<ShapePoly>(s.shapes.front());
    EXPECT_EQ(fill.fill, ShapeColour::from_rgb(0xFC, 0xFC, 0xFC));
    const ShapeText* name = text_of(s, "Keuken");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->colour, ShapeColour::Slate);
    EXPECT_GE(count_kind(s, ShapeKind::Line), 1u);
    // The door has no shape of its own to search for. The same project is therefore built without
    // it, and the sheet with the door must hold more shapes.
    Project without = p;
    without.plan.floors[0].openings.clear();
    EXPECT_GT(build(p, p.evac).shapes.size(), build(without, without.evac).shapes.size());
}

TEST(EvacSheet, TitleSizeAndWrapping) {
    struct Case {
        std::string title;
        float size;
        std::size_t lines;
        std::string last;
    };
    // Up to 20 characters keep the large size; longer titles get 28 and lines of at most 25.
    // "EVACUATIEPLAN VERDIEPING" is 24 long, so "EEN" moves to the second line. The ellipsis
    // counts too: 24 letters of the long word plus the ellipsis fill the line. In the last case
    // fifteen words fill three lines and the sixteenth is dropped.
    const std::vector<Case> cases = {
        {"abcdefghij abcdefghi", 34.0f, 1, "ABCDEFGHIJ ABCDEFGHI"},    // 20 characters
        {"abcdefghij abcdefghij", 28.0f, 1, "ABCDEFGHIJ ABCDEFGHIJ"},  // 21 characters, fits 25
        {"evacuatieplan verdieping een en twee", 28.0f, 2, "EEN EN TWEE"},  // wrapped at 25
        // One word wider than the column stays inside the frame, cut.
        {"evacuatieplanvandekelderverdieping", 28.0f, 1, "EVACUATIEPLANVANDEKELDER\u2026"},
        // More than three lines: the third shows that text was left out.
        {"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo pppp", 28.0f, 3,
         "KKKK LLLL MMMM NNNN OOOO\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Project p;
        p.evac.title = c.title;
        const Sheet s = build(p, p.evac);
        std::vector<const ShapeText*> title;
        // Title lines are recognised by their column and bold face. The legend heading is left out
        // by its text, so that it is not counted as a title line.
        for (const ShapeText* t : texts(s))
            if (t->x == 2420.0f && t->bold && t->text != "Legende") title.push_back(t);
        ASSERT_EQ(title.size(), c.lines);
        EXPECT_FLOAT_EQ(title[0]->size, c.size);
        EXPECT_FLOAT_EQ(title[0]->y, 110.0f);
        // The title is printed in capitals, whatever way it was typed.
        EXPECT_EQ(title[0]->text.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        EXPECT_EQ(title.back()->text, c.last);
        const ShapeText* legend = text_of(s, "Legende");
        ASSERT_NE(legend, nullptr);
        // The legend follows the last title line at a fixed distance of 70, so a longer title
        // pushes it down instead of running into it.
        EXPECT_FLOAT_EQ(legend->y, title.back()->y + 70.0f);
    }
}

TEST(EvacSheet, LegendCountsEachKindAndStopsAtThePageEnd) {
    Project p;
    // Items of one kind share a single legend row with their number, even when they all stand on
    // the same spot.
    for (int i = 0; i < 25; ++i) add_evac_item(p.evac, EvacKind::Brandblusser, {500.0f, 500.0f});
    Sheet s = build(p, p.evac);
    EXPECT_NE(text_of(s, "Brandblusser (25)"), nullptr);

    Project all;
    // Walks through the kinds by number, 0 to 11, so that each gets one row; the items are 50
    // apart.
    for (int k = 0; k < 12; ++k) add_evac_item(all.evac, static_cast<EvacKind>(k), {300.0f + 50.0f * k, 500.0f});
    s = build(all, all.evac);
    std::vector<const ShapeText*> rows;
    // The legend's labels are recognised by their column at 2530.
    for (const ShapeText* t : texts(s))
        if (t->x == 2530.0f) rows.push_back(t);
    ASSERT_FALSE(rows.empty());
    // No title: the legend heading stands at 180 and its rows from 240.
    EXPECT_FLOAT_EQ(rows.front()->y, 240.0f);
    // With steps of 78 from 240, the twelfth row stands at 1098.
    for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_FLOAT_EQ(rows[r]->y - rows[r - 1]->y, 78.0f);
    // Twelve rows end well above the page end; first aid comes before the
    // you-are-here mark.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[10]->text, evac_kind_label(EvacKind::Ehbo) + " (1)");
    EXPECT_EQ(rows[11]->text, evac_kind_label(EvacKind::Hier) + " (1)");
}

TEST(EvacSheet, SheetNumbers) {
    Project p;
    p.evac.title = "A";
    p.evac_others.resize(2);
    p.evac_others[0].title = "B";
    p.evac_others[1].title = "C";
    const std::vector<Sheet> sheets = evac_document_sheets(p);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_NE(text_of(sheets[0], "Blad 6.1"), nullptr);
    EXPECT_NE(text_of(sheets[1], "Blad 6.2"), nullptr);
    EXPECT_NE(text_of(sheets[2], "Blad 6.3"), nullptr);
    Project one;
    // A lone plan gets no number after the 6. The temporary vector lives until the end of this
    // statement, so the pointer from text_of may be compared here but not kept.
    EXPECT_NE(text_of(evac_document_sheets(one).at(0), "Blad 6"), nullptr);
}

TEST(EvacSheet, ItemsAreClickableEvenOutsideTheFrameAndHighlightedOnlyWhenAsked) {
    Project p;
    const std::uint64_t exit = add_evac_item(p.evac, EvacKind::Nooduitgang, {3000.0f, 100.0f});
    const std::uint64_t light = add_evac_item(p.evac, EvacKind::Noodverlichting, {400.0f, 500.0f});
    p.evac.items[1].note = "boven deur";
    const Sheet plain = build(p, p.evac);
    ASSERT_EQ(plain.targets.size(), 2u);
    EXPECT_EQ(plain.targets[0].item, (std::array<std::int64_t, 3>{2, static_cast<std::int64_t>(exit), 0}));
    // The exit sign is wider than the other symbol: 160 by 96 around (3000, 100), against a square
    // of 96 around (400, 500). The area is not cut off at the frame, so an item that ended up
    // outside can still be picked up.
    EXPECT_EQ(plain.targets[0].rect, (Rect4{2920.0f, 52.0f, 3080.0f, 148.0f}));
    EXPECT_EQ(plain.targets[1].rect, (Rect4{352.0f, 452.0f, 448.0f, 548.0f}));
    const ShapeText* note = text_of(plain, "boven deur");
    ASSERT_NE(note, nullptr);
    // The note stands 60 below the item's centre, which is 12 below the edge of its click area.
    EXPECT_FLOAT_EQ(note->y, 560.0f);

    // Recognises the highlight by its radius and colour together, so that circles belonging to a
    // symbol are not counted.
    const auto highlighted = [](const Sheet& s) {
        return std::count_if(s.shapes.begin(), s.shapes.end(), [](const Shape& x) {
            const auto* c = std::get_if<ShapeCircle>(&x);
            return c != nullptr && c->r == 76.0f && c->fill == ShapeColour::IceBlue;
        });
    };
    EXPECT_EQ(highlighted(plain), 0);
    // A selection alone draws nothing; the highlight flag has to be set too, so a plan can be
    // drawn without it while an item is still selected.
    EXPECT_EQ(highlighted(build(p, p.evac, false, light)), 0);
    EXPECT_EQ(highlighted(build(p, p.evac, true, light)), 1);
}

}  // namespace
}  // namespace vd
