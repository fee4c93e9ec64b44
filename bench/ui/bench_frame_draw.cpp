// One whole frame of the program as the window runs it, without a GPU: the
// App brought up to date, every panel and the centre tab laid out and
// painted into ImGui's draw lists, the dialogs and the end-of-frame
// comparison. Measured on the household example and on a project of 1,000
// circuits, on every tab, since each tab rebuilds its content from the
// project every frame.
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

void household(benchmark::State& s, CentreTab tab) { whole_frame(s, household_example(), tab); }
void circuits_1000(benchmark::State& s, CentreTab tab) { whole_frame(s, bench::household_grown_to(1000), tab); }

#define VD_FRAME_BENCH(project, tab) \
    BENCHMARK_CAPTURE(project, tab, CentreTab::tab)->Unit(benchmark::kMillisecond)

VD_FRAME_BENCH(household, Plan);
VD_FRAME_BENCH(household, SingleLine);
VD_FRAME_BENCH(household, MultiWire);
VD_FRAME_BENCH(household, FuseList);
VD_FRAME_BENCH(household, Material);
VD_FRAME_BENCH(household, Compliance);
VD_FRAME_BENCH(household, Customer);
VD_FRAME_BENCH(household, Risk);
VD_FRAME_BENCH(household, Evacuation);
VD_FRAME_BENCH(household, Listrik);

VD_FRAME_BENCH(circuits_1000, Plan);
VD_FRAME_BENCH(circuits_1000, SingleLine);
VD_FRAME_BENCH(circuits_1000, MultiWire);
VD_FRAME_BENCH(circuits_1000, FuseList);
VD_FRAME_BENCH(circuits_1000, Material);
VD_FRAME_BENCH(circuits_1000, Compliance);
VD_FRAME_BENCH(circuits_1000, Customer);
VD_FRAME_BENCH(circuits_1000, Risk);
VD_FRAME_BENCH(circuits_1000, Evacuation);
VD_FRAME_BENCH(circuits_1000, Listrik);

}  // namespace
}  // namespace vd
