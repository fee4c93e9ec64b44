// Laying out the diagrams of a large project: the diagram tabs rebuild them
// on every frame they are shown, so this is a per-frame cost.
#include <benchmark/benchmark.h>

#include "model/project.h"
#include "schema/multiwire.h"
#include "schema/schema_sheets.h"
#include "symbols/symbol_table.h"

namespace {

// 1,000 circuits in 100 groups over the main board and four sub-boards,
// five points each.
vd::Project thousand_circuits() {
    vd::Project p;
    p.supply.board_name = "Hoofdbord";
    p.supply.main_rcd_ma = 300;
    for (std::uint64_t b = 1; b <= 4; ++b) p.boards.push_back(vd::SubBoard{1000000 + b, "Bord", "Kelder"});
    for (int gi = 0; gi < 100; ++gi) {
        vd::Rcd g;
        g.id = p.next_id++;
        g.ma = 30;
        g.amps = 40;
        g.board = gi < 20 ? 0 : 1000000 + static_cast<std::uint64_t>(gi % 4) + 1;
        for (int ki = 0; ki < 10; ++ki) {
            vd::Kring k;
            k.id = p.next_id++;
            k.name = "Stopcontacten leefruimte";
            k.prot.amps = 16;
            k.cable.kind = "XVB";
            k.cable.length_m = 15;
            for (int pi = 0; pi < 5; ++pi) {
                vd::Point pt;
                pt.id = p.next_id++;
                pt.kind = pi % 2 == 0 ? vd::PointKind::Contactdoos : vd::PointKind::LichtpuntLed;
                pt.room = "Woonkamer";
                k.points.push_back(pt);
            }
            g.kringen.push_back(std::move(k));
        }
        p.rcds.push_back(std::move(g));
    }
    return p;
}

void BM_SchemaSheets1000(benchmark::State& state) {
    const vd::Project project = thousand_circuits();
    vd::symbol_table_get(1);  // the table is built once per run, not per frame
    for (auto _ : state) {
        auto sheets = vd::schema_sheets_build(project, 4, 5, {});
        benchmark::DoNotOptimize(sheets.data());
    }
}
BENCHMARK(BM_SchemaSheets1000)->Unit(benchmark::kMillisecond);

void BM_MultiwireSheets1000(benchmark::State& state) {
    const vd::Project project = thousand_circuits();
    vd::symbol_table_get(1);
    for (auto _ : state) {
        auto sheets = vd::multiwire_sheets_build(project, 4, 5, {});
        benchmark::DoNotOptimize(sheets.data());
    }
}
BENCHMARK(BM_MultiwireSheets1000)->Unit(benchmark::kMillisecond);

}  // namespace
