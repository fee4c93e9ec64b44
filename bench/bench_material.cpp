// The material list and the complete document export.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "draw/pdf_writer.h"
#include "lang/language_files.h"
#include "material/material_rows.h"
#include "material/material_sheets.h"
#include "model/examples.h"
#include "plan/pdf_document.h"
#include "plan/plan_sheet.h"

namespace vd {
namespace {

// The café: every part of the document, from the project to the PDF bytes,
// as the export dialog writes it with all parts ticked.
void BM_CompleteDocumentCafe(benchmark::State& state) {
    set_language("nl");
    const Project cafe = cafe_example();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<Sheet> sheets = pdf_complete_document(cafe);
        const std::string pdf = pdf_write(sheets, pdf_document_meta(cafe));
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CompleteDocumentCafe)->Unit(benchmark::kMillisecond);

// The rows are rebuilt every frame while the material tab is open.
void BM_MaterialRowsCafe(benchmark::State& state) {
    set_language("nl");
    const Project cafe = cafe_example();
    for (auto _ : state) benchmark::DoNotOptimize(material_totals(cafe.prices, material_rows_build(cafe)));
}
BENCHMARK(BM_MaterialRowsCafe)->Unit(benchmark::kMicrosecond);

// The canvas rebuilds the plan sheet of the current floor every frame.
void BM_PlanSheetCafe(benchmark::State& state) {
    set_language("nl");
    const Project cafe = cafe_example();
    for (auto _ : state) benchmark::DoNotOptimize(plan_sheet(cafe, 0).shapes.size());
}
BENCHMARK(BM_PlanSheetCafe)->Unit(benchmark::kMicrosecond);

// The café's ground floor with forty walls of 4,000 m each running across
// the page (a drawing slip, or a scale typed wrong): the labels of its points
// must not look at the whole length of every wall.
void BM_PlanSheetCafeLongWalls(benchmark::State& state) {
    set_language("nl");
    Project cafe = cafe_example();
    Floor& floor = cafe.plan.floors.at(0);
    const float metre = 10000.0f / static_cast<float>(std::max<std::uint32_t>(floor.scale.value_or(cafe.plan.scale), 1));
    const float half = 2000.0f * metre;
    for (int i = 0; i < 40; ++i) {
        const float at = 100.0f + 50.0f * static_cast<float>(i);
        Wall wall;
        wall.id = cafe.next_id++;
        wall.a = i % 2 == 0 ? Vec2{1485.0f - half, at} : Vec2{at + 500.0f, 1050.0f - half};
        wall.b = i % 2 == 0 ? Vec2{1485.0f + half, at} : Vec2{at + 500.0f, 1050.0f + half};
        floor.walls.push_back(wall);
    }
    for (auto _ : state) benchmark::DoNotOptimize(plan_sheet(cafe, 0).shapes.size());
}
BENCHMARK(BM_PlanSheetCafeLongWalls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vd
