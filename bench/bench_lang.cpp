// Translation lookups: a text drawn every frame must cost one read lock and
// one hash lookup, with no allocation. The "allocs" counter shows the heap
// allocations per lookup (operator new is counted below for this program).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "lang/language_files.h"
#include "lang/templates.h"
#include "lang/tr.h"

namespace {

std::atomic<std::uint64_t> g_allocations{0};

}  // namespace

// Counting replacement of the global allocation functions for the whole
// benchmark program (one relaxed increment per allocation); the array and
// nothrow forms fall through to these. The compiler cannot see that new and
// delete are replaced as a pair, hence the pragma.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace vd {
namespace {

// Allocations per iteration, measured around the timed loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state)
        : state_(state), start_(g_allocations.load(std::memory_order_relaxed)) {}
    ~AllocationCounter() {
        const auto used = g_allocations.load(std::memory_order_relaxed) - start_;
        state_.counters["allocs"] =
            benchmark::Counter(static_cast<double>(used), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    std::uint64_t start_;
};

const LanguageTable& french() {
    static const LanguageTable* table = load_language("fr");
    if (table == nullptr) std::abort();
    return *table;
}

void BM_TrFrenchHit(benchmark::State& state) {
    ScopedLanguageOverride fr(&french());
    // A key of the built-in French table: a hit in the current table.
    (void)tr("account.sluiten", "Sluiten");
    AllocationCounter count(state);
    for (auto _ : state) benchmark::DoNotOptimize(tr("account.sluiten", "Sluiten"));
}
BENCHMARK(BM_TrFrenchHit);

// The same through the global slot: the read lock of the current language.
void BM_TrFrenchHitGlobal(benchmark::State& state) {
    if (!set_language("fr")) std::abort();
    AllocationCounter count(state);
    for (auto _ : state) benchmark::DoNotOptimize(tr("account.sluiten", "Sluiten"));
    set_language("nl");
}
BENCHMARK(BM_TrFrenchHitGlobal);
BENCHMARK(BM_TrFrenchHitGlobal)->Threads(4);

void BM_TrFrenchMissing(benchmark::State& state) {
    ScopedLanguageOverride fr(&french());
    (void)tr("panels.bench_ontbreekt", "Ontbreekt");  // logged once, here
    AllocationCounter count(state);
    for (auto _ : state) benchmark::DoNotOptimize(tr("panels.bench_ontbreekt", "Ontbreekt"));
}
BENCHMARK(BM_TrFrenchMissing);

void BM_TrDutch(benchmark::State& state) {
    if (!set_language("nl")) std::abort();
    AllocationCounter count(state);
    for (auto _ : state) benchmark::DoNotOptimize(tr("account.sluiten", "Sluiten"));
}
BENCHMARK(BM_TrDutch);

void BM_TrArgsFill(benchmark::State& state) {
    const LanguageTable dutch{"nl", "Nederlands", {{"kringen.bench", "Kring {letter} in {bord}: {n} punten"}}};
    const LanguageTable fr{"fr", "Français", {{"kringen.bench", "{n} points au circuit {letter} de {bord}"}}};
    for (auto _ : state)
        benchmark::DoNotOptimize(tr_args_in(dutch, &fr, "kringen.bench", "B\x1fHoofdbord\x1f" "12"));
}
BENCHMARK(BM_TrArgsFill);

void BM_TrValuesDutch(benchmark::State& state) {
    ScopedLanguageOverride dutch(nullptr);
    const std::string board = "Hoofdbord";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tr_values("kringen.bench_waarden", "Kring {letter} in {bord}: {n} punten", "B", board, 12));
}
BENCHMARK(BM_TrValuesDutch);

void BM_TrNumbered(benchmark::State& state) {
    const LanguageTable dutch{"nl", "Nederlands",
                              {{"arei.bench", "Kring {0}: {1} A op {2} mm² (artikel {0})"}}};
    const std::string_view values[] = {"B", "20", "1,5"};
    for (auto _ : state)
        benchmark::DoNotOptimize(tr_numbered_in(dutch, nullptr, "arei.bench", values));
}
BENCHMARK(BM_TrNumbered);

}  // namespace
}  // namespace vd
