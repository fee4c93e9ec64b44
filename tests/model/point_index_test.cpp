// The indexes that passes over many points build once: they must answer
// exactly as the scans through the project and the link list do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/designations.h"
#include "model/lookup.h"
#include "model/model_fixtures.h"
#include "model/protection.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::point;

TEST(PointIndexLookups, AnswersAsTheScanDoes) {
    // Id 20 is used twice across circuits and once more as a loose point;
    // id 40 only as a loose point.
    Project p = test::project_with({group(1, {kring(2, {point(20, PointKind::Lichtpunt, 0, "Hal"),
                                                         point(21, PointKind::Contactdoos)})}),
                                    group(3, {kring(4, {point(22, PointKind::Lichtpunt),
                                                        point(20, PointKind::Contactdoos, 0, "Keuken")})})});
    p.loose.push_back(point(20, PointKind::Bel));
    p.loose.push_back(point(40, PointKind::Bel));
    p.loose.push_back(point(40, PointKind::Lichtpunt));
    const PointIndex index(p);

    // The first circuit point in search order wins over later ones and
    // over any loose point.
    ASSERT_NE(index.point(20), nullptr);
    EXPECT_EQ(index.point(20), &p.rcds[0].kringen[0].points[0]);
    EXPECT_EQ(index.home(20).kring, &p.rcds[0].kringen[0]);
    EXPECT_EQ(index.home(20).group, &p.rcds[0]);
    // A loose point is found but has no home; of two, the first counts.
    EXPECT_EQ(index.point(40), &p.loose[1]);
    EXPECT_EQ(index.home(40).kring, nullptr);
    EXPECT_EQ(index.home(40).group, nullptr);
    // A missing id.
    EXPECT_EQ(index.point(99), nullptr);
    EXPECT_EQ(index.home(99).kring, nullptr);

    for (const std::uint64_t id : {0, 20, 21, 22, 40, 99}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(index.point(id), find_point(p, id));
        EXPECT_EQ(index.home(id).kring, point_home(p.rcds, id).kring);
        EXPECT_EQ(index.home(id).group, point_home(p.rcds, id).group);
    }

    // The same with one id far above the others, which a direct table by
    // id would not hold.
    p.loose.push_back(point(1'000'000'000'000ull, PointKind::Bel));
    const PointIndex sparse(p);
    for (const std::uint64_t id : {0ull, 20ull, 21ull, 22ull, 40ull, 99ull, 1'000'000'000'000ull}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(sparse.point(id), find_point(p, id));
        EXPECT_EQ(sparse.home(id).kring, point_home(p.rcds, id).kring);
    }
}

TEST(PointIndexLookups, EmptyProject) {
    const Project p;
    const PointIndex index(p);
    EXPECT_EQ(index.point(0), nullptr);
    EXPECT_EQ(index.home(1).kring, nullptr);
    EXPECT_EQ(index.place(1), index.size());
}

TEST(IdPositionLookups, FirstAndLastAsAScanFindsThem) {
    // Small ids (a direct table) and ids far apart (sorted), each with
    // repeats, an id 0 and ids that are not there.
    const std::vector<std::vector<std::uint64_t>> lists = {
        {5, 3, 5, 0, 9, 3, 3},
        {1'000'000'000'000ull, 7, 1'000'000'000'000ull, 0, ~0ull, 7, ~0ull},
        {},
    };
    for (const std::vector<std::uint64_t>& ids : lists) {
        const IdPositions first(ids);
        const IdPositions last(ids, true);
        std::vector<std::uint64_t> asked = {0, 1, 2, 3, 4, 5, 7, 9, 10, 1'000'000'000'000ull, ~0ull, ~0ull - 1};
        for (const std::uint64_t id : asked) {
            SCOPED_TRACE(id);
            std::size_t f = IdPositions::npos;
            std::size_t l = IdPositions::npos;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (ids[i] != id) continue;
                if (f == IdPositions::npos) f = i;
                l = i;
            }
            EXPECT_EQ(first.find(id), f);
            EXPECT_EQ(last.find(id), l);
        }
    }
}

TEST(PointIndexLookups, OnePlacePerId) {
    Project p = test::project_with({group(1, {kring(2, {point(30, PointKind::Lichtpunt), point(20, PointKind::Bel)}),
                                              kring(3, {point(20, PointKind::Lichtpunt)})})});
    p.loose.push_back(point(10, PointKind::Bel));
    const PointIndex index(p);
    EXPECT_EQ(index.size(), 4u);
    std::vector<std::size_t> places;
    for (const std::uint64_t id : {10, 20, 30}) {
        SCOPED_TRACE(id);
        ASSERT_LT(index.place(id), index.size());
        places.push_back(index.place(id));
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());
    EXPECT_EQ(index.place(99), index.size());
}

TEST(PointDesignationLookups, AnswersAsTheDesignationMapDoes) {
    // A switch with a lamp, a push button of the second circuit steering the
    // first circuit's lamp through a module, id 20 in two circuits, an own
    // number, an unprotected circuit without letter and a loose point.
    Point sw = point(10, PointKind::Schakelaar);
    sw.drives = {11};
    Point button = point(31, PointKind::Drukknop);
    button.domo = 32;
    button.drives = {12};
    Point own = point(21, PointKind::Contactdoos);
    own.number = " K7 ";
    Kring direct = kring(5, {point(40, PointKind::Toestel, 100), point(20, PointKind::Toestel)});
    direct.prot.kind = ProtectionKind::Geen;
    Project p = test::project_with(
        {group(1, {kring(2, {sw, point(11, PointKind::Lichtpunt), point(12, PointKind::Lichtpunt),
                             point(20, PointKind::Contactdoos)}),
                   kring(3, {button, point(32, PointKind::Domotica), own}), direct})});
    p.loose.push_back(point(50, PointKind::Lichtpunt));
    // The button is numbered with the lamp it steers, in the first circuit;
    // id 20 keeps its first designation; loose and missing points have none.
    const std::vector<std::pair<std::uint64_t, std::string>> expected = {
        {10, "A1"}, {11, "A1"}, {12, "A2"}, {31, "A2"}, {20, "A3"}, {32, "B1"},
        {21, "K7"}, {40, "1"},  {50, ""},   {99, ""}};
    const PointCodes codes = point_codes(p);
    const PointDesignations designations(p);
    for (const auto& [id, code] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(designations.code(id), code);
        const auto it = codes.find(id);
        EXPECT_EQ(it != codes.end() ? it->second : "", code);
    }
    EXPECT_EQ(codes.size(), 8u);

    // The labels as the designation list gives them, also for a module that
    // steers a lamp of its own circuit: numbered by no row, it takes its
    // place in the circuit.
    Point button2 = point(61, PointKind::Drukknop);
    button2.domo = 32;
    button2.drives = {62};
    p.rcds[0].kringen[1].points.push_back(button2);
    p.rcds[0].kringen[1].points.push_back(point(62, PointKind::Lichtpunt, 0, "Bad"));
    const std::vector<PointCodeEntry> list = point_code_list(p);
    const PointDesignations again(p);
    EXPECT_EQ(again.code(32), "");
    EXPECT_EQ(again.label(32), "B2 Domoticamodule");
    for (const std::uint64_t id : {10, 11, 12, 20, 21, 31, 32, 40, 50, 61, 62, 99}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(again.label(id), point_label(list, id));
    }
}

TEST(ControlLinkIndexLookups, AnswersAsTheLinkListDoes) {
    // Controls in any order, one control twice (directly and through a
    // module), two modules steering the same point.
    const std::vector<ControlLink> links = {
        {false, 0, 12, 30}, {true, 50, 11, 30}, {false, 0, 11, 30}, {true, 51, 10, 31},
        {true, 50, 10, 32}, {false, 0, 12, 31}, {true, 50, 11, 30},
    };
    const ControlLinkIndex index(links);
    for (const std::uint64_t id : {10, 11, 12, 30, 31, 32, 33, 50}) {
        SCOPED_TRACE(id);
        const std::vector<PointControl> scanned = point_controls(links, id);
        const std::span<const PointControl> indexed = index.controls_of(id);
        EXPECT_EQ(std::vector<PointControl>(indexed.begin(), indexed.end()), scanned);
        const bool from = std::any_of(links.begin(), links.end(), [id](const ControlLink& l) { return l.from == id; });
        EXPECT_EQ(index.is_control(id), from);
    }
    const auto controls_30 = index.controls_of(30);
    ASSERT_EQ(controls_30.size(), 3u);
    EXPECT_EQ(controls_30[0], (PointControl{11, std::nullopt}));
    EXPECT_EQ(controls_30[1], (PointControl{11, 50}));
    EXPECT_EQ(controls_30[2], (PointControl{12, std::nullopt}));

    const std::vector<Point> here = {point(32, PointKind::Lichtpunt), point(33, PointKind::Lichtpunt)};
    EXPECT_TRUE(index.steers_any(50, here));
    EXPECT_FALSE(index.steers_any(51, here));  // steers 31, not here
    EXPECT_FALSE(index.steers_any(52, here));  // no such module
    EXPECT_FALSE(index.steers_any(50, {}));
}

TEST(ControlLinkIndexLookups, NoLinks) {
    const ControlLinkIndex index(std::span<const ControlLink>{});
    EXPECT_FALSE(index.is_control(1));
    EXPECT_TRUE(index.controls_of(1).empty());
    EXPECT_FALSE(index.steers_any(1, {}));
}

TEST(PointLabelsIndex, FirstEntryOfAPointCounts) {
    // Id 20 in two circuits: the label of its first entry, as the scan
    // through the list gives it.
    Point sw = point(10, PointKind::Schakelaar, 0, "Hal");
    sw.drives = {11};
    Project p = test::project_with({group(1, {kring(2, {sw, point(11, PointKind::Lichtpunt, 0, "Hal"),
                                                         point(20, PointKind::Contactdoos, 0, "Bureau")}),
                                              kring(3, {point(20, PointKind::Lichtpunt)})})});
    p.loose.push_back(point(14, PointKind::Lichtpunt));
    const std::vector<PointCodeEntry> list = point_code_list(p);
    const PointLabels labels(p);
    const PointDesignations designations(p);
    EXPECT_EQ(labels.list().size(), list.size());
    for (const std::uint64_t id : {10, 11, 14, 20, 99}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(labels.label(id), point_label(list, id));
        EXPECT_EQ(designations.label(id), point_label(list, id));
    }
    EXPECT_EQ(labels.label(20), "A2 Contactdoos (Bureau)");
    EXPECT_EQ(labels.label(14), "(verwijderd punt)");
}

TEST(ControlLinksSortedIndex, LastPointWithAnIdCounts) {
    // Id 20 is a lamp in the switch's circuit and, later, a socket: the
    // later one counts, so the switch drives nothing. Id 21 is a socket
    // first and a lamp in another circuit later: only a module reaches it.
    Point classic = point(10, PointKind::Schakelaar);
    classic.drives = {20, 21};
    Point via = point(11, PointKind::Drukknop);
    via.domo = 40;
    via.drives = {20, 21};
    Project p = test::project_with(
        {group(1, {kring(2, {classic, via, point(20, PointKind::Lichtpunt), point(21, PointKind::Contactdoos)}),
                   kring(3, {point(20, PointKind::Contactdoos), point(21, PointKind::Lichtpunt),
                             point(40, PointKind::Domotica)})})});
    const std::vector<ControlLink> links = control_links(p.rcds);
    EXPECT_EQ(links, (std::vector<ControlLink>{{true, 40, 11, 21}}));
}

TEST(FeedLoadsPass, SameLoadsAsEachCircuitAsked) {
    // Two circuits feeding board 50, a feed loop between 50 and 60, a
    // circuit feeding a board nothing stands on, and one feeding nothing.
    Kring a = test::load_kring(2, 100.0f);
    a.feeds = 50;
    Kring b = test::load_kring(3, 200.0f);
    b.feeds = 50;
    Kring back = test::load_kring(5, 400.0f);
    back.feeds = 60;
    Kring loop = test::load_kring(7, 800.0f);
    loop.feeds = 50;
    Kring nowhere = test::load_kring(9, 10.0f);
    nowhere.feeds = 99;
    Project p = test::project_with({group(1, {a, b, nowhere, test::load_kring(10, 5.0f)}),
                                    group(4, {back, test::load_kring(6, 1600.0f)}, 30, 50),
                                    group(8, {loop}, 30, 60)});
    p.supply.simultaneity = 0.5f;
    const FeedLoads loads(p);
    // Twice round, so that the second answers come from the kept loads.
    for (int round = 0; round < 2; ++round) {
        for (const Rcd& g : p.rcds) {
            for (const Kring& k : g.kringen) {
                SCOPED_TRACE(k.id);
                EXPECT_EQ(loads.extra_w(k), kring_feed_extra_w(p, k));
            }
        }
    }
    EXPECT_NEAR(loads.extra_w(p.rcds[0].kringen[0]), 0.5f * (400.0f + 1600.0f + 800.0f), 1e-3f);
    EXPECT_EQ(loads.extra_w(p.rcds[0].kringen[3]), 0.0f);
}

}  // namespace
}  // namespace vd
