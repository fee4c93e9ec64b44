// The project file: reading and writing a large project file (about 5 MB of
// pretty text), and the autosave of a 1,000-circuit project, which runs on
// the UI thread when the window closes.
#include <benchmark/benchmark.h>

#include <string>

#include "json/value.h"
#include "model/autosave.h"
#include "model/defaults.h"
#include "model/project_file.h"

namespace vd {
namespace {

// `circuits` circuits of 8 points each, every point placed, with plan
// elements beside them, so that every kind of record is on the path.
Project large_project(std::size_t circuits) {
    Project p = new_project();
    std::uint64_t id = 1;
    Rcd group;
    group.id = id++;
    group.name = "Differentieel";
    group.ma = 30;
    for (std::size_t c = 0; c < circuits; ++c) {
        Kring k;
        k.id = id++;
        k.name = "Kring " + std::to_string(c);
        k.prot = {ProtectionKind::Automaat, Curve::B, 16, 3.0f, 30, RcdType::A};
        k.cable = {"XVB", 2.5f, 17.3f, "Eca", Laying::InBuisInWand};
        for (int i = 0; i < 8; ++i) {
            Point pt;
            pt.id = id++;
            pt.kind = i % 2 ? PointKind::Lichtpunt : PointKind::Contactdoos;
            pt.room = "Woonkamer";
            pt.power_w = 0.1f * static_cast<float>(i);
            pt.place = Place{0, {123.4f + static_cast<float>(i), 567.8f}, 90.0f, 1.2f};
            k.points.push_back(pt);
        }
        group.kringen.push_back(std::move(k));
        if (group.kringen.size() == 20) {
            p.rcds.push_back(std::move(group));
            group = Rcd{};
            group.id = id++;
            group.name = "Groep";
        }
    }
    p.rcds.push_back(std::move(group));
    p.next_id = id;
    Floor& f = p.plan.floors.at(0);
    for (std::size_t i = 0; i < circuits; ++i) {
        const auto x = static_cast<float>(i);
        f.walls.push_back({p.plan.next_id++, {x, 0.5f}, {x + 100.0f, 0.5f}});
        f.rooms.push_back({p.plan.next_id++, "Kamer", {x, 0.0f, x + 300.0f, 400.0f}});
    }
    return p;
}

// About 5 MB of pretty text.
const Project& five_mb_project() {
    static const Project p = large_project(950);
    return p;
}

void BM_WriteProjectFile(benchmark::State& state) {
    const Project& p = five_mb_project();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = project_json_text(p);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);

void BM_ReadProjectFile(benchmark::State& state) {
    const std::string text = project_json_text(five_mb_project());
    for (auto _ : state) {
        ProjectRead read = project_from_json(text);
        benchmark::DoNotOptimize(read.project);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond);

const Project& thousand_circuits() {
    static const Project p = large_project(1000);
    return p;
}

// What the exit pays: the compact text (the file write itself is the disk's).
void BM_AutosaveText1000Circuits(benchmark::State& state) {
    const Project& p = thousand_circuits();
    for (auto _ : state) {
        const std::string text = project_autosave_text(p);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_AutosaveText1000Circuits)->Unit(benchmark::kMillisecond);

// The start-up side: parse the autosave into a tree and read the project.
void BM_RestoreAutosave1000Circuits(benchmark::State& state) {
    const std::string text = project_autosave_text(thousand_circuits());
    for (auto _ : state) {
        ProjectRead read = project_from_autosave_text(text);
        benchmark::DoNotOptimize(read.project);
    }
}
BENCHMARK(BM_RestoreAutosave1000Circuits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vd
