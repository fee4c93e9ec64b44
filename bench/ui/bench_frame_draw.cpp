// One whole frame of the program as the window runs it, without a GPU: the
// App brought up to date, every panel and the centre tab laid out and
// painted into ImGui's draw lists, the dialogs and the end-of-frame
// comparison. Measured on the household example and on a project of 1,000
// circuits, on the tabs whose content is rebuilt from the project every frame.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/frame_update.h"
#include "bench_projects.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

void whole_frame(benchmark::State& state, Project project, CentreTab tab) {
    test::UiHarness ui;
    App app;
    app.project = std::move(project);
    app.project.info.household = false;
    app.frame_copy = app.project;
    app.centre_tab = tab;
    ScriptedFileDialog dialog;
    const auto draw = [&] { update_app(app, dialog); };
    ui.frames(2, draw);  // the first frame's one-off work is not measured
    for (auto _ : state) {
        ui.frame(draw);
        benchmark::DoNotOptimize(app.changed);
    }
}

void BM_WholeFrameHouseholdSingleLine(benchmark::State& s) {
    whole_frame(s, household_example(), CentreTab::SingleLine);
}
BENCHMARK(BM_WholeFrameHouseholdSingleLine)->Unit(benchmark::kMillisecond);

void BM_WholeFrameHouseholdPlan(benchmark::State& s) { whole_frame(s, household_example(), CentreTab::Plan); }
BENCHMARK(BM_WholeFrameHouseholdPlan)->Unit(benchmark::kMillisecond);

void BM_WholeFrameHouseholdFuseList(benchmark::State& s) {
    whole_frame(s, household_example(), CentreTab::FuseList);
}
BENCHMARK(BM_WholeFrameHouseholdFuseList)->Unit(benchmark::kMillisecond);

void BM_WholeFrame1000CircuitsSingleLine(benchmark::State& s) {
    whole_frame(s, bench::household_grown_to(1000), CentreTab::SingleLine);
}
BENCHMARK(BM_WholeFrame1000CircuitsSingleLine)->Unit(benchmark::kMillisecond);

void BM_WholeFrame1000CircuitsFuseList(benchmark::State& s) {
    whole_frame(s, bench::household_grown_to(1000), CentreTab::FuseList);
}
BENCHMARK(BM_WholeFrame1000CircuitsFuseList)->Unit(benchmark::kMillisecond);

void BM_WholeFrame1000CircuitsMaterial(benchmark::State& s) {
    whole_frame(s, bench::household_grown_to(1000), CentreTab::Material);
}
BENCHMARK(BM_WholeFrame1000CircuitsMaterial)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vd
