// The installation tree's panel alone, as the diagram tabs draw it in every
// frame: the add menu's row and the rows of the project of 1,000 circuits,
// of which only the visible part is painted. The findings are the frame's
// one compliance check, made before the loop; the goal is under 3 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/app.h"
#include "app/frame_layout.h"
#include "bench_projects.h"
#include "panels/installation_tree.h"
#include "safety/arei.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

void BM_TreePanel1000(benchmark::State& state) {
    test::UiHarness ui;
    App app;
    app.project = bench::household_grown_to(1000);
    app.frame_copy = app.project;
    app.centre_tab = CentreTab::SingleLine;
    app.selection = Selection{SelectionKind::Rcd, 12};
    const std::vector<AreiFinding> findings = arei_check(app.project);
    const auto draw = [&] {
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(16.0f, 16.0f));
        ImGui::BeginChild("tree_scroll", ImVec2(kLeftPanelWidth, ui.display_size().y), false,
                          ImGuiWindowFlags_AlwaysUseWindowPadding);
        ImGui::PopStyleVar();
        installation_tree(app, findings);
        ImGui::EndChild();
    };
    ui.frames(2, draw);  // the first frame's one-off work is not measured
    for (auto _ : state) {
        ui.frame(draw);
        benchmark::DoNotOptimize(app.project.rcds.data());
    }
}
BENCHMARK(BM_TreePanel1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
