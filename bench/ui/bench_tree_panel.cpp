// The installation tree's panel alone: the add menu's row and the rows of
// the project, of which only the visible part is painted. The goal is under
// 3 ms.
#include "app/frame_layout.h"
#include "panels/installation_tree.h"
#include "side_panel_bench.h"

namespace vd {
namespace {

void BM_TreePanel1000(benchmark::State& state) {
    bench::run_side_panel(state, "tree_scroll", kLeftPanelWidth, &installation_tree);
}
BENCHMARK(BM_TreePanel1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
