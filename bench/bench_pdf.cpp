// PDF export of the household example's fuse-list sheets, framed, labelled
// and watermarked, without and with pictures. With pictures, each sheet
// carries the installer logo (a built-in PNG) and a 2400 x 1600 photo that
// is decoded, shrunk to 1600 pixels and re-encoded once per document; that
// is the cost a user waits for when a plan has an underlay.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "draw/fuse_sheet.h"
#include "draw/images.h"
#include "draw/page_labels.h"
#include "draw/pdf_writer.h"
#include "draw/picture.h"
#include "draw/watermark.h"
#include "lang/language_files.h"
#include "model/examples.h"
#include "platform/file_io.h"

namespace vd {
namespace {

std::vector<Sheet> house_sheets(bool pictures) {
    set_language("nl");
    Project project = household_example();
    std::vector<Sheet> sheets = fuse_list_sheets(project);
    if (pictures) {
        static const std::string photo = [] {
            const auto path = std::filesystem::temp_directory_path() / "velduran-bench-photo.jpg";
            Picture pic{2400, 1600, std::vector<std::uint8_t>(std::size_t{2400} * 1600 * 4)};
            for (std::size_t i = 0; i < pic.rgba.size(); ++i)
                pic.rgba[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
            platform::write_file_atomic(path, *encode_jpeg_on_white(pic, 85));
            return path.string();
        }();
        for (Sheet& s : sheets) {
            s.shapes.emplace_back(ShapeImage{false, false, 600, 400, 0, 800, 1000, photo});
            s.shapes.emplace_back(ShapeImage{false, false, 100, 100, 0, 2700, 200,
                                             "velduran-logo:velduran-app-icoon-256.png"});
        }
    }
    write_page_labels(sheets);
    example_watermark(project, sheets);
    return sheets;
}

void BM_PdfExampleHouse(benchmark::State& state) {
    const std::vector<Sheet> sheets = house_sheets(state.range(0) != 0);
    const PdfMeta meta{"Voorbeeldwoning", "", "Installateur"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string pdf = pdf_write(sheets, meta);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["sheets"] = static_cast<double>(sheets.size());
}
BENCHMARK(BM_PdfExampleHouse)->Arg(0)->Arg(1)->ArgName("pictures")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vd
