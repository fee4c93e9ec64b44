// One side panel alone, as the diagram tabs draw it in every frame, over the
// project of 1,000 circuits with a group selected. The findings are the
// frame's one compliance check, made before the loop as the frame makes them
// once for all its screens; what is measured is the panel's own work.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "app/app.h"
#include "bench_projects.h"
#include "safety/arei.h"
#include "ui_harness/ui_harness.h"

namespace vd::bench {

// `panel(app, findings)` draws the panel inside a child window `id` of the
// panel's `width`.
template <typename Panel>
void run_side_panel(benchmark::State& state, const char* id, float width, Panel panel) {
    test::UiHarness ui;
    App app;
    app.project = household_grown_to(1000);
    app.frame_copy = app.project;
    app.centre_tab = CentreTab::SingleLine;
    // The household example's group with the most circuits, grown further.
    app.selection = Selection{SelectionKind::Rcd, 12};
    const std::vector<AreiFinding> findings = arei_check(app.project);
    const auto draw = [&] {
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(16.0f, 16.0f));
        ImGui::BeginChild(id, ImVec2(width, ui.display_size().y), false, ImGuiWindowFlags_AlwaysUseWindowPadding);
        ImGui::PopStyleVar();
        panel(app, findings);
        ImGui::EndChild();
    };
    ui.frames(2, draw);  // the first frame's one-off work is not measured
    for (auto _ : state) {
        ui.frame(draw);
        benchmark::DoNotOptimize(app.project.rcds.data());
    }
}

}  // namespace vd::bench
