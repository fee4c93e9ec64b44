// The right-hand panel alone: the editor of the selected group and the
// findings box under it. The goal is under 0.5 ms.
#include "app/frame_layout.h"
#include "plan_ui/plan_side_panel.h"
#include "side_panel_bench.h"

namespace vd {
namespace {

void BM_SidePanelGroup1000(benchmark::State& state) {
    bench::run_side_panel(state, "props_scroll", kRightPanelWidth, &plan_side_panel);
}
BENCHMARK(BM_SidePanelGroup1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
