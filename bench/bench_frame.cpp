// The per-frame work of the application object that does not draw: the
// frame's project copy, the link repair and the end-of-frame comparison
// that catches direct edits, on the household example and on a project of
// 1,000 circuits. Every frame pays for these, edits or not; the comparison
// alone is measured too, since it runs on an unchanged project nearly
// every frame.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/undo.h"
#include "model/edits.h"
#include "bench_projects.h"
#include "model/examples.h"

namespace vd {
namespace {

Project thousand_circuits() { return bench::household_grown_to(1000); }

App app_with(Project project) {
    App app;
    app.project = std::move(project);
    app.frame_copy = app.project;
    return app;
}

void frame_without_drawing(benchmark::State& state, Project project) {
    App app = app_with(std::move(project));
    double time = 0.0;
    for (auto _ : state) {
        begin_frame_snapshot(app);
        repair_project_links(app.project);
        end_frame_snapshot(app, FrameInput{time += 0.016, false});
        benchmark::DoNotOptimize(app.changed);
    }
}

void BM_FrameUndoWorkHousehold(benchmark::State& state) { frame_without_drawing(state, household_example()); }
BENCHMARK(BM_FrameUndoWorkHousehold)->Unit(benchmark::kMicrosecond);

void BM_FrameUndoWork1000Circuits(benchmark::State& state) { frame_without_drawing(state, thousand_circuits()); }
BENCHMARK(BM_FrameUndoWork1000Circuits)->Unit(benchmark::kMicrosecond);

void compare_only(benchmark::State& state, Project project) {
    const Project copy = project;
    for (auto _ : state) {
        bool same = project == copy;
        benchmark::DoNotOptimize(same);
    }
}

void BM_EndOfFrameCompareHousehold(benchmark::State& state) { compare_only(state, household_example()); }
BENCHMARK(BM_EndOfFrameCompareHousehold)->Unit(benchmark::kMicrosecond);

void BM_EndOfFrameCompare1000Circuits(benchmark::State& state) { compare_only(state, thousand_circuits()); }
BENCHMARK(BM_EndOfFrameCompare1000Circuits)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
