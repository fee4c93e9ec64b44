// The material list and the complete document export.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace vd
