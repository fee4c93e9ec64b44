// The widget kit's own costs: baking the fonts at start-up, and the one-row
// text measure that rows, tabs and status lines call for every text in
// every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "ui_harness/ui_harness.h"
#include "widgets/fonts.h"
#include "widgets/text_layout.h"

namespace vd {
namespace {

// The atlas of every family at every size, as the window builds it before
// its first frame (the texture upload excluded).
void BM_InstallFonts(benchmark::State& state) {
    test::UiHarness ui;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kit::install_fonts());
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
        state.counters["atlas_w"] = static_cast<double>(width);
        state.counters["atlas_h"] = static_cast<double>(height);
    }
}
BENCHMARK(BM_InstallFonts)->Unit(benchmark::kMillisecond);

// A text of `length` characters cut to a 300-wide row, inside a frame.
void layout_wrapped_of(benchmark::State& state, std::size_t length) {
    test::UiHarness ui;
    std::string text;
    const std::string word = "Verlichting keuken ";
    while (text.size() < length) text += word;
    text.resize(length);
    ImGui::SetCurrentContext(ui.context());
    ImGui::NewFrame();
    for (auto _ : state) {
        const kit::Galley g = kit::layout_wrapped(text, kit::regular(13.5f), 300.0f);
        benchmark::DoNotOptimize(g.size.x);
    }
    ImGui::EndFrame();
}

void BM_LayoutWrappedShortText(benchmark::State& s) { layout_wrapped_of(s, 60); }
BENCHMARK(BM_LayoutWrappedShortText)->Unit(benchmark::kMicrosecond);

void BM_LayoutWrapped16000Characters(benchmark::State& s) { layout_wrapped_of(s, 16000); }
BENCHMARK(BM_LayoutWrapped16000Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
