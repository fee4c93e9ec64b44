// The right-hand panel alone, as the plan and the diagram tabs draw it in
// every frame: the editor of the selected group of the project of 1,000
// circuits and the findings box under it. The findings are the frame's
// compliance check, made once before the loop as the frame makes them once
// for all its screens; what is measured is the panel's own work.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/app.h"
#include "app/frame_layout.h"
#include "bench_projects.h"
#include "plan_ui/plan_side_panel.h"
#include "safety/arei.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

void BM_SidePanelGroup1000(benchmark::State& state) {
    test::UiHarness ui;
    App app;
    app.project = bench::household_grown_to(1000);
    app.frame_copy = app.project;
    app.centre_tab = CentreTab::SingleLine;
    // The household example's group with the most circuits, grown further.
    app.selection = Selection{SelectionKind::Rcd, 12};
    const std::vector<AreiFinding> findings = arei_check(app.project);
    const auto draw = [&] {
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(16.0f, 16.0f));
        ImGui::BeginChild("props_scroll", ImVec2(kRightPanelWidth, ui.display_size().y), false,
                          ImGuiWindowFlags_AlwaysUseWindowPadding);
        ImGui::PopStyleVar();
        plan_side_panel(app, findings);
        ImGui::EndChild();
    };
    ui.frames(2, draw);  // the first frame's one-off work is not measured
    for (auto _ : state) {
        ui.frame(draw);
        benchmark::DoNotOptimize(app.project.rcds.data());
    }
}
BENCHMARK(BM_SidePanelGroup1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
