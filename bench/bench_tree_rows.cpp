// The installation tree's rows, rebuilt every frame: on a project of 1,000
// circuits they should take well under 1 ms, the findings computed once
// beforehand as the frame does.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_projects.h"
#include "panels/tree_rows.h"
#include "safety/arei.h"

namespace vd {
namespace {

void BM_TreeRows1000Circuits(benchmark::State& state) {
    static const Project p = bench::household_grown_to(1000);
    static const std::vector<AreiFinding> findings = arei_check(p);
    // A circuit in focus, so its points are listed and designated too.
    const Selection focus{SelectionKind::Kring, p.rcds.front().kringen.front().id};
    for (auto _ : state) {
        std::vector<TreeRow> rows = tree_rows(p, focus, std::nullopt, findings);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_TreeRows1000Circuits)->Unit(benchmark::kMicrosecond);

// Without a circuit in focus no point is listed and no designation made.
void BM_TreeRows1000CircuitsNoFocus(benchmark::State& state) {
    static const Project p = bench::household_grown_to(1000);
    static const std::vector<AreiFinding> findings = arei_check(p);
    for (auto _ : state) {
        std::vector<TreeRow> rows = tree_rows(p, Selection{SelectionKind::Rcd, 0}, std::nullopt, findings);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_TreeRows1000CircuitsNoFocus)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
