// The compliance check runs several times in every frame (status bar, tree,
// tab bar, editors) and is never cached, so its cost is paid per frame.
// Measured on the built-in examples, on a house of its size built
// here (13 circuits, 28 points), and on a project of 1,000 circuits and
// 5,000 points over 100 groups and 10 sub-boards: once described well (few
// findings: the cost of the walk itself) and once with every cable left
// undescribed (thousands of findings: the cost of making their texts).
#include <benchmark/benchmark.h>

#include <string>

#include "model/examples.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {
namespace {

Project generated_project(bool described) {
    Project p;
    p.info.household = false;
    Supply& s = p.supply;
    s.net = NetKind::N3x400;
    s.amps = 250;
    s.main_prot.amps = 250;
    s.main_rcd_ma = 300;
    s.main_rcd_amps = 250;
    s.earth_ohm = 20.0f;
    s.simultaneity = 0.5f;
    s.feed_section = 95.0f;
    s.feed_kind = "EXVB";
    s.feed_fire = "Cca";
    s.feed_laying = Laying::Ondergronds;
    s.ean = "541448800000000000";
    s.board_name = "Hoofdbord";
    std::uint64_t id = 1;
    constexpr std::uint64_t kBoards = 10;
    for (std::uint64_t b = 1; b <= kBoards; ++b) p.boards.push_back({1000000 + b, "Bord " + std::to_string(b), ""});
    for (std::uint64_t g = 0; g < 100; ++g) {
        Rcd group;
        group.id = id++;
        group.name = "Differentieel " + std::to_string(g);
        group.ma = g % 3 == 0 ? 300 : 30;
        group.amps = 63;
        group.board = g < 10 ? 0 : 1000000 + g % kBoards + 1;
        for (std::uint64_t c = 0; c < 10; ++c) {
            Kring k;
            k.id = id++;
            k.name = "Kring";
            k.prot = {ProtectionKind::Automaat, Curve::C, 16, 3.0f, 0, RcdType::A};
            k.phase = static_cast<Phase>(c % 3);
            if (described) {
                k.cable = {"XVB", 2.5f, 15.0f, "Cca", Laying::InBuisInWand};
            } else {
                k.cable = {"VOB", 0.0f, 15.0f, "", std::nullopt};
            }
            if (g < kBoards && c == 0) {
                k.feeds = 1000000 + g + 1;
                k.prot.amps = 40;
                k.cable.section = described ? 10.0f : 0.0f;
            }
            for (std::uint64_t n = 0; n < 5 && !k.feeds; ++n) {
                Point pt;
                pt.id = id++;
                pt.kind = c % 2 == 0 ? PointKind::Contactdoos : PointKind::Lichtpunt;
                pt.room = "Bureau " + std::to_string(g);
                pt.earthed = true;
                pt.child_safe = true;
                k.points.push_back(std::move(pt));
            }
            group.kringen.push_back(std::move(k));
        }
        p.rcds.push_back(std::move(group));
    }
    p.next_id = id;
    return p;
}

// A dwelling of the example house's size: 13 circuits of 2 or 3 points in
// three groups.
Project house() {
    Project p = generated_project(true);
    p.info.household = true;
    p.supply.net = NetKind::N3x400;
    p.supply.amps = 40;
    p.supply.main_prot.amps = 40;
    p.supply.main_rcd_amps = 40;
    p.boards.clear();
    p.rcds.resize(3);
    p.rcds[0].kringen.resize(5);
    p.rcds[1].kringen.resize(4);
    p.rcds[2].kringen.resize(4);
    std::size_t i = 0;
    for (Rcd& g : p.rcds) {
        g.board = 0;
        for (Kring& k : g.kringen) {
            k.feeds.reset();
            k.points.resize(i++ % 2 == 0 ? 2 : 3);
        }
    }
    return p;
}

void run(benchmark::State& state, const Project& p) {
    std::size_t n = 0;
    for (auto _ : state) {
        const std::vector<AreiFinding> f = arei_check(p);
        n = f.size();
        benchmark::DoNotOptimize(f.data());
    }
    state.counters["findings"] = static_cast<double>(n);
}

void BM_AreiCheckHouse(benchmark::State& state) {
    static const Project p = house();
    run(state, p);
}
BENCHMARK(BM_AreiCheckHouse)->Unit(benchmark::kMicrosecond);

void BM_AreiCheckExampleHouse(benchmark::State& state) {
    static const Project p = build_example_house();
    run(state, p);
}
BENCHMARK(BM_AreiCheckExampleHouse)->Unit(benchmark::kMicrosecond);

void BM_AreiCheckHouseholdExample(benchmark::State& state) {
    static const Project p = household_example();
    run(state, p);
}
BENCHMARK(BM_AreiCheckHouseholdExample)->Unit(benchmark::kMicrosecond);

void BM_AreiCheck1000CircuitsDescribed(benchmark::State& state) {
    static const Project p = generated_project(true);
    run(state, p);
}
BENCHMARK(BM_AreiCheck1000CircuitsDescribed)->Unit(benchmark::kMicrosecond);

void BM_AreiCheck1000CircuitsUndescribed(benchmark::State& state) {
    static const Project p = generated_project(false);
    run(state, p);
}
BENCHMARK(BM_AreiCheck1000CircuitsUndescribed)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
