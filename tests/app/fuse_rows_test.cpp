/*
 * Checks the text, colour and grouping of the fuse list, which fuse_list_build derives from a
 * project, and what happens when the user clicks in it. Small builders make circuits, groups and
 * projects with known values, so a test sets only what it is about. Circuits become rows, a group
 * with a breaker or meter adds a head row before its circuits, and consecutive groups on one board
 * share a heading. The last tests cover column widths and apply_fuse_list_outputs, which turns a
 * click into a selection and a change of tab.
 */
#include "app/fuse_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kringen/kring_calc.h"
#include "lang/number_text.h"
#include "model/examples.h"

namespace vd {
namespace {

Point point(PointKind kind, float power_w = 0.0f) {
    Point p;
    p.kind = kind;
    p.power_w = power_w;
    return p;
}

// The protection and cable values come back in the expected labels: 16 A and 3 kA in "Automaat C16
// 2P 3 kA", and 12.4 m rounded to "12 m". Changing one here changes those texts.
Kring kring(std::uint64_t id, std::string name) {
    Kring k;
    k.id = id;
    k.name = std::move(name);
    k.prot.kind = ProtectionKind::Automaat;
    k.prot.amps = 16;
    k.prot.ka = 3.0f;
    k.cable.kind = "XVB";
    k.cable.section = 2.5f;
    k.cable.length_m = 12.4f;
    return k;
}

// A sensitivity of 0 stands for a group without residual current protection of its own. Board 0 is
// the main board; other numbers refer to the id of a SubBoard.
Rcd group(std::uint64_t id, std::uint32_t ma, std::uint64_t board = 0) {
    Rcd g;
    g.id = id;
    g.name = "Groep " + std::to_string(id);
    g.ma = ma;
    g.amps = 40;
    g.board = board;
    return g;
}

Project project_with(std::vector<Rcd> groups, NetKind net = NetKind::N2x230) {
    Project p;
    p.supply.net = net;
    p.supply.board_name = "Hoofdbord";
    p.supply.simultaneity = 1.0f;
    p.rcds = std::move(groups);
    return p;
}

// The row belongs to the list passed in, so a caller that builds the list inside the call must
// copy what it needs in the same statement. at() throws on an empty list, where a failed EXPECT
// would let the code run on.
const FuseRow& only_row(const FuseList& list) {
    EXPECT_EQ(list.groups.size(), 1u);
    EXPECT_EQ(list.groups.at(0).rows.size(), 1u);
    return list.groups.at(0).rows.at(0);
}

TEST(FuseRows, ACircuitRowCarriesItsCellsAsText) {
    Rcd g = group(1, 30);
    Kring k = kring(10, "Keuken");
    k.points = {point(PointKind::Boiler, 2000.0f)};
    k.points[0].room = "Keuken";
    g.kringen = {k};
    const Project p = project_with({g});
    const FuseList list = fuse_list_build(p);
    const FuseRow& row = only_row(list);
    EXPECT_EQ(row.kind, SelectionKind::Kring);
    EXPECT_EQ(row.id, 10u);
    EXPECT_EQ(row.letter, "A");
    EXPECT_EQ(row.description, "Keuken");
    EXPECT_EQ(row.rooms, "Keuken");
    EXPECT_EQ(row.protection, "Automaat C16 2P 3 kA");
    EXPECT_EQ(row.rcd, "30 mA A");
    EXPECT_EQ(row.cable, "XVB 3G2,5, 12 m");
    EXPECT_EQ(row.phase, "L-N");
    EXPECT_EQ(row.power, "2000 W");
    // The expected current comes from the same calculation the list shows, so this checks the
    // rounding and the unit, not the formula.
    const KringCalc calc = kring_calc(k, NetKind::N2x230, 0.0f);
    EXPECT_EQ(row.current, format_decimal(calc.current_a, 1) + " A");
    EXPECT_NE(row.current.find(','), std::string::npos) << "a decimal comma";
    EXPECT_EQ(row.voltage_drop.substr(row.voltage_drop.size() - 2), " %");
    EXPECT_EQ(row.colour, fuse_colours::kPersonal);
}

TEST(FuseRows, ACircuitWithoutLetterShowsADashAHeadShowsItsLetterAsIs) {
    Rcd g = group(1, 300);
    Kring k = kring(10, "Rechtstreeks");
    k.prot.kind = ProtectionKind::Geen;  // no device and no own letter: no letter
    g.kringen = {k};
    const Project p = project_with({g});
    EXPECT_EQ(only_row(fuse_list_build(p)).letter, "\xE2\x80\x93");

    Rcd head = group(2, 0);
    head.breaker = true;
    EXPECT_EQ(fuse_head_row(p, head, "").letter, "");
    EXPECT_EQ(fuse_head_row(p, head, "C").letter, "C");
}

TEST(FuseRows, TheDropLimitIsThreePercentForLightsAndControlsOnly) {
    struct Case {
        std::vector<Point> points;
        float limit;
    };
    const Case cases[] = {
        {{point(PointKind::Lichtpunt), point(PointKind::LichtpuntNood), point(PointKind::Schakelaar)}, 3.0f},
        {{point(PointKind::Bewegingsmelder), point(PointKind::Spot)}, 3.0f},
        {{point(PointKind::Lichtpunt), point(PointKind::Contactdoos)}, 5.0f},
        {{point(PointKind::Boiler)}, 5.0f},
        {{}, 5.0f},
    };
    // One point that is neither a light nor a control is enough for 5 %, and so is a circuit
    // without points, where nothing proves it is lighting.
    for (const Case& c : cases) EXPECT_EQ(fuse_drop_limit(c.points), c.limit);
}

TEST(FuseRows, OverTheLimitMeansAboveItNotEqualToIt) {
    // A long lighting circuit whose drop lies between the two limits.
    Rcd g = group(1, 300);
    Kring k = kring(10, "Verlichting");
    k.cable.section = 1.5f;
    k.points = {point(PointKind::Lichtpunt, 700.0f)};
    // Searches for a length instead of fixing one, so the test survives small changes in the
    // calculation. The margins of 3.2 and 4.5 stay clear of both limits. The loop can also end
    // without a match, hence the asserts on the drop after it.
    for (float length = 10.0f; length < 400.0f; length += 5.0f) {
        k.cable.length_m = length;
        const float drop = kring_calc(k, NetKind::N2x230, 0.0f).drop_pct;
        if (drop > 3.2f && drop < 4.5f) break;
    }
    const float drop = kring_calc(k, NetKind::N2x230, 0.0f).drop_pct;
    ASSERT_GT(drop, 3.0f);
    ASSERT_LT(drop, 5.0f);
    g.kringen = {k};
    EXPECT_TRUE(only_row(fuse_list_build(project_with({g}))).over_limit);

    // The socket adds no power, and the assert confirms a drop below 5 %. The circuit passes
    // because its limit went up from 3 to 5.
    Kring mixed = k;
    mixed.points.push_back(point(PointKind::Contactdoos));
    ASSERT_LT(kring_calc(mixed, NetKind::N2x230, 0.0f).drop_pct, 5.0f);
    g.kringen = {mixed};
    EXPECT_FALSE(only_row(fuse_list_build(project_with({g}))).over_limit) << "a socket: 5 %";

    // Lights only again, so the limit is back at 3 %; at 1 m the drop stays below it.
    Kring short_one = k;
    short_one.cable.length_m = 1.0f;
    g.kringen = {short_one};
    EXPECT_FALSE(only_row(fuse_list_build(project_with({g}))).over_limit);
}

TEST(FuseRows, PhaseTextsFollowTheNet) {
    struct Case {
        NetKind net;
        Phase phase;
        const char* text;
    };
    // On the two-wire net the phase setting makes no difference. On N3x230 a single phase lies
    // between two lines, as there is no neutral, and P3 closes the circle from L3 to L1. On N3x400
    // it lies between a line and N.
    const Case cases[] = {
        {NetKind::N2x230, Phase::P1, "L-N"},       {NetKind::N2x230, Phase::Drie, "L-N"},
        {NetKind::N3x230, Phase::P1, "L1-L2"},     {NetKind::N3x230, Phase::P2, "L2-L3"},
        {NetKind::N3x230, Phase::P3, "L3-L1"},     {NetKind::N3x230, Phase::Drie, "L1-L2-L3"},
        {NetKind::N3x400, Phase::P1, "L1-N"},      {NetKind::N3x400, Phase::P2, "L2-N"},
        {NetKind::N3x400, Phase::P3, "L3-N"},      {NetKind::N3x400, Phase::Drie, "L1-L2-L3-N"},
    };
    for (const Case& c : cases) {
        Rcd g = group(1, 30);
        Kring k = kring(10, "K");
        k.phase = c.phase;
        g.kringen = {k};
        EXPECT_EQ(only_row(fuse_list_build(project_with({g}, c.net))).phase, c.text)
            << static_cast<int>(c.net) << "/" << static_cast<int>(c.phase);
    }
}

TEST(FuseRows, AThreeConductorRcboIsLabelledWithFourPoles) {
    Rcd g = group(1, 300);
    Kring k = kring(10, "Kookplaat");
    k.phase = Phase::Drie;
    k.prot.kind = ProtectionKind::Rcbo;
    k.prot.ma = 30;
    g.kringen = {k};
    // Copied into a string, as the list that holds the row is gone after this statement.
    const std::string rcbo = only_row(fuse_list_build(project_with({g}, NetKind::N3x230))).protection;
    EXPECT_NE(rcbo.find(" 4P "), std::string::npos) << rcbo;

    g.kringen[0].prot.kind = ProtectionKind::Automaat;
    const std::string automaat = only_row(fuse_list_build(project_with({g}, NetKind::N3x230))).protection;
    // The same circuit with a plain breaker gets three poles, one for each conductor; only the
    // RCBO is labelled with more poles than the net has conductors.
    EXPECT_EQ(automaat, "Automaat C16 3P 3 kA");

    g.kringen[0].prot.kind = ProtectionKind::Rcbo;
    const std::string four_wire = only_row(fuse_list_build(project_with({g}, NetKind::N3x400))).protection;
    EXPECT_NE(four_wire.find(" 4P "), std::string::npos) << four_wire;
}

TEST(FuseRows, ANoCableKindInAnyCaseGivesTheLabelWithoutLength) {
    for (const char* kind : {"geen", "GEEN", "Geen"}) {
        Rcd g = group(1, 30);
        // The builder sets a length of 12.4 m, so a label that still printed it would show here.
        Kring k = kring(10, "K");
        k.cable.kind = kind;
        g.kringen = {k};
        EXPECT_EQ(only_row(fuse_list_build(project_with({g}))).cable, "geen kabel") << kind;
    }
}

TEST(FuseRows, RowColoursFollowTheGroupsSensitivity) {
    // The inputs sit on both sides of each boundary: 0 is normal, 1 to 30 personal, 31 and up
    // general.
    EXPECT_EQ(fuse_row_colour(0), fuse_colours::kNormal);
    EXPECT_EQ(fuse_row_colour(1), fuse_colours::kPersonal);
    EXPECT_EQ(fuse_row_colour(30), fuse_colours::kPersonal);
    EXPECT_EQ(fuse_row_colour(31), fuse_colours::kGeneral);
    EXPECT_EQ(fuse_row_colour(300), fuse_colours::kGeneral);
    EXPECT_EQ(fuse_colours::kNormal.light, 0x0F1B33FFu);
    EXPECT_EQ(fuse_colours::kGeneral.light, 0x2A3D6BFFu);
}

// Contrast ratio of two opaque 0xRRGGBBAA colours, as WCAG defines it.
double contrast(std::uint32_t a, std::uint32_t b) {
    const auto luminance = [](std::uint32_t rgba) {
        // Turns one 8-bit channel into linear light between 0 and 1; the darkest values follow a
        // straight line instead of the power curve.
        const auto channel = [](std::uint32_t v) {
            const double c = v / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        // The shifts pick out red, green and blue, and the lowest byte, alpha, is left out. The
        // weights add up to 1, so white gives 1 and black 0.
        return 0.2126 * channel((rgba >> 24) & 0xFF) + 0.7152 * channel((rgba >> 16) & 0xFF) +
               0.0722 * channel((rgba >> 8) & 0xFF);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FuseRows, EveryRowColourReadsOnItsCardInBothThemes) {
    constexpr std::uint32_t kLightCard = 0xFFFFFFFF;
    constexpr std::uint32_t kDarkCard = 0x172033FF;
    for (const RgbaPair& c : {fuse_colours::kNormal, fuse_colours::kPersonal, fuse_colours::kGeneral}) {
        EXPECT_GE(contrast(c.light, kLightCard), 3.0) << std::hex << c.light;
        EXPECT_GE(contrast(c.dark, kDarkCard), 3.0) << std::hex << c.dark;
    }
}

TEST(FuseRows, BoardsThatComeBackGetAGroupEachWithItsHeading) {
    Rcd main1 = group(1, 300, 0);
    Kring feeder = kring(10, "Naar garage");
    // This link gives two texts: "(voedt Garagebord)" behind the circuit's own description, and
    // "gevoed door kring A" in the heading of board 7.
    feeder.feeds = 7;
    main1.kringen = {feeder};
    Rcd sub = group(2, 30, 7);
    sub.kringen = {kring(11, "Garage")};
    Rcd main2 = group(3, 30, 0);
    main2.kringen = {kring(12, "Tuin")};
    // Board 99 is not in p.boards; its circuit must still be listed, under a heading of "?".
    Rcd lost = group(4, 30, 99);
    lost.kringen = {kring(13, "Ergens")};
    // The boards run 0, 7, 0, 99. The list keeps the order of the groups, so the main board
    // appears twice instead of gathering its circuits in one place.
    Project p = project_with({main1, sub, main2, lost});
    p.boards = {SubBoard{7, "Garagebord", ""}};

    const FuseList list = fuse_list_build(p);
    ASSERT_EQ(list.groups.size(), 4u);
    ASSERT_EQ(list.headings.size(), 4u);
    EXPECT_EQ(list.groups[0].board, 0u);
    EXPECT_EQ(list.groups[1].board, 7u);
    EXPECT_EQ(list.groups[2].board, 0u);
    EXPECT_EQ(list.groups[2].rows.at(0).description, "Tuin");
    EXPECT_EQ(list.headings[0].title, "Hoofdbord");
    EXPECT_EQ(list.headings[0].fed_by, "");
    EXPECT_EQ(list.headings[1].title, "Garagebord");
    EXPECT_EQ(list.headings[1].fed_by, "gevoed door kring A");
    EXPECT_EQ(list.headings[2].title, "Hoofdbord");
    EXPECT_EQ(list.headings[3].title, "?");
    EXPECT_EQ(list.headings[3].fed_by, "") << "no circuit feeds it";
    EXPECT_EQ(list.groups[0].rows.at(0).description, "Naar garage (voedt Garagebord)");
    EXPECT_EQ(list.count_text, "4 kringen");
}

TEST(FuseRows, TheCountTextCountsEveryCircuit) {
    EXPECT_EQ(fuse_list_build(project_with({})).count_text, "0 kringen");
    Rcd g = group(1, 30);
    g.kringen = {kring(10, "K")};
    EXPECT_EQ(fuse_list_build(project_with({g})).count_text, "1 kring");
}

TEST(FuseRows, AHeadRowDescribesTheGroupAndItsSupply) {
    // Without circuits, breaker or meter this group yields no row. It is here to supply the head
    // below, whose own sensitivity is 0: the "300 mA A" in the head's row comes from this parent.
    Rcd parent = group(1, 300);
    Rcd head = group(2, 0);
    head.breaker = true;
    head.parent = 1;
    head.kringen = {kring(10, "Achter REM")};
    Project p = project_with({parent, head}, NetKind::N3x400);
    const FuseList list = fuse_list_build(p);
    ASSERT_EQ(list.groups.size(), 1u);
    // The head's own row comes first, then the circuit behind it.
    ASSERT_EQ(list.groups[0].rows.size(), 2u);
    const FuseRow& row = list.groups[0].rows[0];
    EXPECT_EQ(row.kind, SelectionKind::Rcd);
    EXPECT_EQ(row.id, 2u);
    EXPECT_EQ(row.description, "Groep 2");
    EXPECT_EQ(row.protection, "Automaat 40A/4P");
    EXPECT_EQ(row.rcd, "300 mA A");
    EXPECT_EQ(row.cable, "-");
    EXPECT_EQ(row.phase, "-");
    EXPECT_EQ(row.power, "");
    EXPECT_EQ(row.current, "");
    EXPECT_EQ(row.voltage_drop, "");
    EXPECT_EQ(row.colour, fuse_colours::kNormal);
    EXPECT_FALSE(row.over_limit);

    Rcd meter = group(3, 0);
    meter.meter = true;
    // A parent id that matches no group ends the search for an RCD, so the cell shows a dash.
    meter.parent = 42;  // not there
    const FuseRow m = fuse_head_row(p, meter, "B");
    EXPECT_EQ(m.description, "Groep 3 (met kWh-teller)");
    EXPECT_EQ(m.rcd, "-");
}

TEST(FuseRows, HeadPolesWalkUpTheParents) {
    // N3x400: a breaker's full count is 4, reduced 2.
    Rcd top = group(1, 300);
    Rcd head = group(2, 0);
    head.breaker = true;
    head.amps = 25;
    head.parent = 1;
    // Kept modifiable, so that each step below changes one pole setting and reads the label again.
    Project p = project_with({top, head}, NetKind::N3x400);
    EXPECT_EQ(fuse_head_row(p, p.rcds[1], "").protection, "Automaat 25A/4P");

    p.rcds[1].poles = 2;  // its own reduced setting
    EXPECT_EQ(fuse_head_row(p, p.rcds[1], "").protection, "Automaat 25A/2P");

    // 0 means no setting of its own, which leaves the count to the groups upstream.
    p.rcds[1].poles = 0;
    p.rcds[0].poles = 2;  // the RCD upstream is single-phase
    EXPECT_EQ(fuse_head_row(p, p.rcds[1], "").protection, "Automaat 25A/2P");

    p.rcds[0].poles = 3;  // not a choice for an RCD: does not count
    EXPECT_EQ(fuse_head_row(p, p.rcds[1], "").protection, "Automaat 25A/4P");
}

TEST(FuseRows, AParentLoopStopsTheWalk) {
    Rcd a = group(1, 300);
    a.parent = 2;
    Rcd b = group(2, 30);
    b.parent = 1;
    const Project p = project_with({a, b}, NetKind::N3x400);
    // From group 1 the walk goes to group 2 and then back to 1, where it has to stop or it would
    // never end. Neither group sets its poles, so the full four of the N3x400 net remain.
    EXPECT_EQ(fuse_head_row(p, p.rcds[0], "").protection, "300mA/40A/4P type A");
}

TEST(FuseRows, TheExampleHouseGivesARowPerCircuit) {
    const Project p = household_example();
    const FuseList list = fuse_list_build(p);
    std::size_t circuits = 0;
    // Head rows are skipped, as they stand for a group and have no stored circuit to match.
    for (const FuseGroup& g : list.groups)
        for (const FuseRow& r : g.rows)
            if (r.kind == SelectionKind::Kring) ++circuits;
    std::size_t stored = 0;
    for (const Rcd& g : p.rcds) stored += g.kringen.size();
    EXPECT_EQ(circuits, stored);
    EXPECT_EQ(list.headings.size(), list.groups.size());
}

TEST(FuseColumns, SharedColumnsSplitTheRestButKeepSixty) {
    // A width of 0 marks a column that shares the remaining space. The fixed ones add up to 900,
    // so at 1300 the two shared columns get 400 / 2 = 200 each. At 500 nothing is left and both
    // stay at the minimum of 60.
    const std::array<float, kFuseColumns> widths = {60, 0, 0, 200, 130, 170, 70, 86, 74, 110};
    const auto wide = fuse_share_widths(widths, 1300.0f);
    EXPECT_FLOAT_EQ(wide[1], 200.0f);
    EXPECT_FLOAT_EQ(wide[2], 200.0f);
    EXPECT_FLOAT_EQ(wide[3], 200.0f);
    const auto narrow = fuse_share_widths(widths, 500.0f);
    EXPECT_FLOAT_EQ(narrow[1], 60.0f);
    EXPECT_FLOAT_EQ(narrow[2], 60.0f);
    // Comparisons with NaN are false, so a minimum applied the wrong way round would let it
    // through to the column width.
    EXPECT_FLOAT_EQ(fuse_share_widths(widths, std::numeric_limits<float>::quiet_NaN())[1], 60.0f);
    // A narrow text gets 104; at 120 the column is 16 wider than the text.
    EXPECT_FLOAT_EQ(fuse_drop_column_width(40.0f), 104.0f);
    EXPECT_FLOAT_EQ(fuse_drop_column_width(120.0f), 136.0f);
}

TEST(FuseListOutputs, AClickedRowIsSelectedAndShownOnTheSingleLineDiagram) {
    App app;
    app.centre_tab = CentreTab::FuseList;
    FuseListOutputs out;
    out.clicked = Selection{SelectionKind::Kring, 12};
    // The return value tells only whether the CSV export was asked for; a click is handled
    // completely inside the call.
    EXPECT_FALSE(apply_fuse_list_outputs(app, out));
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Kring, 12}));
    EXPECT_EQ(app.centre_tab, CentreTab::SingleLine);
}

TEST(FuseListOutputs, TheCsvButtonIsHandedBackAndLeavesTheTab) {
    App app;
    app.centre_tab = CentreTab::FuseList;
    app.selection = Selection{SelectionKind::Rcd, 3};
    FuseListOutputs out;
    out.csv = true;
    // True leaves the export to the caller, and with no row clicked neither the tab nor the
    // selection may change.
    EXPECT_TRUE(apply_fuse_list_outputs(app, out));
    EXPECT_EQ(app.centre_tab, CentreTab::FuseList);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Rcd, 3}));
    EXPECT_FALSE(apply_fuse_list_outputs(app, FuseListOutputs{}));
}

}  // namespace
}  // namespace vd
