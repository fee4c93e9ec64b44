// The project is copied whole on every edit (the undo snapshot) and the
// circuit figures are recomputed every frame they are shown; these measure
// both on a project far larger than a household one: 1,000 circuits with
// 5,000 points over 100 groups and 10 sub-boards.
#include <benchmark/benchmark.h>

#include <string>

#include "kringen/kring_calc.h"
#include "kringen/phases.h"
#include "model/letters.h"
#include "model/project.h"
#include "model/protection.h"

namespace vd {
namespace {

Project large_project() {
    Project p;
    p.supply.net = NetKind::N3x400;
    p.supply.amps = 63;
    p.supply.simultaneity = 0.5f;
    std::uint64_t id = 1;
    constexpr std::uint64_t kBoards = 10;
    // Board ids run from 1000001 to 1000010, far above the running ids, which end at 6100 (100
    // groups, 1,000 circuits, 5,000 points), so the two ranges cannot meet.
    for (std::uint64_t b = 1; b <= kBoards; ++b) p.boards.push_back(SubBoard{1000000 + b, "Bord " + std::to_string(b), ""});
    for (std::uint64_t g = 0; g < 100; ++g) {
        Rcd group;
        group.id = id++;
        group.name = "Differentieel " + std::to_string(g);
        group.ma = g % 3 == 0 ? 300 : 30;
        group.amps = 40;
        // Groups 0 to 9 sit on the main board, 0. The others rotate over the sub-boards, nine
        // each: group 10 goes to 1000001 and group 19 to 1000010.
        group.board = g < 10 ? 0 : 1000000 + g % kBoards + 1;
        for (std::uint64_t c = 0; c < 10; ++c) {
            Kring k;
            k.id = id++;
            // At 35 characters the name exceeds the in-place buffer of the common standard
            // libraries, so copying a circuit includes a heap allocation for it.
            k.name = "Kring met een naam van enige lengte";
            k.prot = {ProtectionKind::Automaat, Curve::C, 16, 3.0f, 30, RcdType::A};
            k.phase = static_cast<Phase>(c % 4);
            k.cable = {"XVB", 2.5f, 20.0f, "Cca", Laying::InBuisInWand};
            // The first circuit of each main-board group feeds one sub-board, so every sub-board
            // has exactly one feeder: group 0 feeds 1000001.
            if (g < kBoards && c == 0) k.feeds = 1000000 + g + 1;
            for (std::uint64_t n = 0; n < 5; ++n) {
                Point pt;
                pt.id = id++;
                // The 50 points of a group step through consecutive kinds; the modulo keeps the
                // cast within the valid kinds.
                pt.kind = static_cast<PointKind>((c * 5 + n) % kPointKindCount);
                pt.count = 1;
                pt.room = "Woonkamer";
                pt.power_w = n == 0 ? 1234.0f : 300.0f;
                pt.note = "opmerking";
                k.points.push_back(std::move(pt));
            }
            group.kringen.push_back(std::move(k));
        }
        p.rcds.push_back(std::move(group));
    }
    p.next_id = id;
    return p;
}

// One const instance serves all the benchmarks here, so none can change the input of another.
const Project& shared_project() {
    static const Project p = large_project();
    return p;
}

void BM_CopyProject(benchmark::State& state) {
    const Project& p = shared_project();
    for (auto _ : state) {
        // The copy is destroyed at the end of each iteration, so freeing it is timed too.
        Project copy = p;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyProject);

void BM_KringCalcAllCircuits(benchmark::State& state) {
    const Project& p = shared_project();
    for (auto _ : state) {
        // Summing the drops uses each result, so the compiler cannot discard the calculations.
        float sum = 0.0f;
        for (const Rcd& g : p.rcds) {
            for (const Kring& k : g.kringen) sum += kring_calc(k, p.supply.net, 0.0f).drop_pct;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_KringCalcAllCircuits);

void BM_BoardLoadMainBoard(benchmark::State& state) {
    const Project& p = shared_project();
    for (auto _ : state) benchmark::DoNotOptimize(board_load(p, 0));
}
BENCHMARK(BM_BoardLoadMainBoard);

void BM_PhaseLoads(benchmark::State& state) {
    const Project& p = shared_project();
    for (auto _ : state) benchmark::DoNotOptimize(phase_loads(p));
}
BENCHMARK(BM_PhaseLoads);

// The letter of the last circuit: the longest walk of the running order.
void BM_KringLetterLast(benchmark::State& state) {
    const Project& p = shared_project();
    // `back()` needs a non-empty list, which the generator guarantees. The circuit takes its id
    // before its five points do, so this is 6095.
    const std::uint64_t last = p.rcds.back().kringen.back().id;
    for (auto _ : state) benchmark::DoNotOptimize(kring_letter(p.rcds, last));
}
BENCHMARK(BM_KringLetterLast);

}  // namespace
}  // namespace vd
