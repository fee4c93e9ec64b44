/*
 * Builds small projects, lays them out as multi-wire sheets and looks for the expected texts,
 * lines and click regions among the shapes. In a region, item[1] tells the kind: 3 for a group
 * head, 4 for a circuit. Most positions are exact, so a change in spacing shows up here. The last
 * test draws a switch contact directly on an empty sheet, without a project.
 */
#include "schema/multiwire.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/labels.h"
#include "schema_fixture.h"

namespace vd {
namespace {

using test::add_group;
using test::add_kring;
using test::bare_project;
using test::has_line;
using test::texts;

TEST(Multiwire, MainBoardOnly) {
    const auto sheets = multiwire_sheets_build(bare_project(), 0, 0, {});
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_FALSE(texts(sheets[0], "MEERDRAADSCHEMA").empty());
    EXPECT_FALSE(texts(sheets[0], "Blad 2").empty());
    EXPECT_FALSE(texts(sheets[0], "PE").empty());
    EXPECT_TRUE(has_line(sheets[0], 140, 1710, 640, 1710));
}

// The main board and each sub-board take a sheet of their own, so two sub-boards give three.
// Nothing feeds the sub-boards here, hence the text about the missing feed.
TEST(Multiwire, SubBoardsAndNumbers) {
    Project p = bare_project();
    p.boards.push_back(SubBoard{50, "Garage", ""});
    p.boards.push_back(SubBoard{51, "Zolder", ""});
    const auto sheets = multiwire_sheets_build(p, 0, 0, {});
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_FALSE(texts(sheets[2], "Blad 2.3 van 3").empty());
    EXPECT_FALSE(texts(sheets[1], "Voeding nog niet gekozen").empty());
}

TEST(Multiwire, PositionsTerminalsAndRegions) {
    Project p = bare_project();
    p.supply.net = NetKind::N3x400;
    Rcd& g = add_group(p, 30);
    add_kring(p, g, "Stopcontacten", 3);
    Kring& drie = add_kring(p, g, "Motor", 1, PointKind::Motor);
    // The reference stays valid only because no circuit is added to the group after this one. The
    // id is copied for the selection.
    drie.phase = Phase::Drie;
    const std::uint64_t kid = drie.id;
    const auto sheets = multiwire_sheets_build(p, 4, kid, {});
    ASSERT_EQ(sheets.size(), 1u);
    const Sheet& s = sheets[0];
    // The head at 640, its first circuit at 774, the next 190 further.
    EXPECT_FALSE(texts(s, "X1").empty());
    EXPECT_FALSE(texts(s, "X6").empty());  // 2 + 4 conductors
    bool first = false, second = false;
    for (const SheetTarget& t : s.targets) {
        if (t.item[1] == 4) {
            // A circuit's region starts 26 to the left of its position: 748 for the first and 938
            // for the second.
            first |= t.rect[0] == 774 - 26;
            second |= t.rect[0] == 964 - 26;
        }
    }
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(s.targets.front().item[1], 3);  // group heads first
    // The highlight of the selected circuit must be the first shape, so that everything else is
    // drawn over it.
    const auto* under = std::get_if<ShapePoly>(&s.shapes.front());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->fill, ShapeColour::IceBlue);
    EXPECT_EQ(texts(s, "3x " + point_kind_label(PointKind::Contactdoos)).size(), 1u);
}

// Sixteen circuits 190 apart from 774 would put the last at 774 + 15 x 190 = 3624, past the bus
// end at 2890.
TEST(Multiwire, WideBoardBreaks) {
    Project p = bare_project();
    Rcd& g = add_group(p, 30);
    for (int i = 0; i < 16; ++i) add_kring(p, g, "Kring", 1);
    const auto sheets = multiwire_sheets_build(p, 0, 0, {});
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(texts(sheets[0], "vervolg op het volgende blad >").size(), 1u);
    EXPECT_TRUE(has_line(sheets[0], 140, 1710, 2890, 1710));
    EXPECT_EQ(texts(sheets[1], "< vervolg van het vorige blad").size(), 1u);
}

TEST(Multiwire, SwitchContact) {
    Sheet sheet;
    switch_contact_draw(sheet, {0, 0}, {0, 100}, ShapeColour::Brown, true);
    ASSERT_EQ(sheet.shapes.size(), 5u);
    const auto& blade = std::get<ShapeLine>(sheet.shapes[1]);
    EXPECT_FLOAT_EQ(blade.x2, 22.0f);  // swings to the right on a downward contact
    EXPECT_FLOAT_EQ(blade.y2, 68.0f);
    EXPECT_EQ(conductor_colour("L"), ShapeColour::Brown);
    EXPECT_EQ(conductor_colour("N"), ShapeColour::Azure);
    EXPECT_EQ(conductor_colour("PE"), ShapeColour::Green);
}

}  // namespace
}  // namespace vd
