// Text search over a symbol list: every candidate is normalised and matched
// on every frame while the search field is shown.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "zoek/zoek.h"

namespace {

// About 300 symbol-like names, some with accents, as a list would show them.
std::vector<std::string> symbol_names() {
    const char* const stems[] = {
        "Stopcontact", "Dubbel stopcontact met randaarde", "Lichtpunt", "Wandlamp",
        "Schakelaar enkelpolig", "Wisselschakelaar", "Drukknop", "Bewegingsmelder",
        "Noodverlichting", "Kookplaat", "Oven", "Wasmachine", "Droogkast", "Vaatwasser",
        "Koelkast", "Diepvriezer", "Boiler", "Elektrische verwarming", "Warmtepomp",
        "Laadpaal", "Omvormer", "Thuisbatterij", "Ventilator", "Rolluik", "Deurbel",
        "Domoticamodule", "Verdeelbord", "KWh-teller", "Aftakdoos", "Prise de courant",
        "Éclairage de secours", "Interrupteur va-et-vient", "Détecteur de mouvement",
        "Cuisinière électrique", "Réfrigérateur", "Chauffe-eau", "Sèche-linge",
        "Lave-vaisselle", "Pompe à chaleur", "Borne de recharge",
    };
    std::vector<std::string> names;
    // The 40 stems go round until there are 300 names: seven full rounds give 280 and the eighth
    // stops after 20, at "Laadpaal (8)". The round number keeps the names distinct.
    for (int round = 0; names.size() < 300; ++round) {
        for (const char* stem : stems) {
            names.push_back(std::string(stem) + " (" + std::to_string(round + 1) + ")");
            // Leaves only the inner loop; the outer condition then ends the rounds. Without it the
            // eighth round would run on to 320 names.
            if (names.size() == 300) break;
        }
    }
    return names;
}

void run(benchmark::State& state, const char* typed) {
    const std::vector<std::string> names = symbol_names();
    // Built once outside the timed loop, so the iterations measure the matching and not the
    // preparation of the query.
    const vd::SearchQuery query = vd::build_search_query(typed);
    for (auto _ : state) {
        int hits = 0;
        for (const std::string& name : names) hits += vd::search_query_matches(query, name) ? 1 : 0;
        // Makes the count a used result, so that the compiler cannot drop the matching as dead
        // work.
        benchmark::DoNotOptimize(hits);
    }
    // One item is one name, 300 for each iteration, so the reported rate is names per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

void BM_SearchSymbols_Plain(benchmark::State& state) { run(state, "koel"); }
void BM_SearchSymbols_Synonyms(benchmark::State& state) { run(state, "lamp"); }
void BM_SearchSymbols_Accented(benchmark::State& state) { run(state, "Éclairage"); }

// Normalises the same names without a query, so this cost can be set beside that of a whole
// search.
void BM_SearchNormalize(benchmark::State& state) {
    const std::vector<std::string> names = symbol_names();
    for (auto _ : state) {
        for (const std::string& name : names) benchmark::DoNotOptimize(vd::search_normalize(name));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}

}  // namespace

BENCHMARK(BM_SearchSymbols_Plain);
BENCHMARK(BM_SearchSymbols_Synonyms);
BENCHMARK(BM_SearchSymbols_Accented);
BENCHMARK(BM_SearchNormalize);
