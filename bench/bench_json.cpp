// JSON layer benchmarks on a generated document shaped like a large project
// (about 1 MB pretty): nested records, arrays of points with coordinates,
// single-precision numbers, texts with the odd escape and accent.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "json/reader.h"
#include "json/value.h"
#include "json/writer.h"

namespace {

using vd::json::Writer;

// Writes the project-like document through the writer's typed calls, as the
// project writer does (f32 numbers in the file's form).
void write_project(Writer& w) {
    // The fixed seed restarts on every call, so each run and each iteration writes the same text.
    // That keeps timings comparable and lets one measured size stand for them all.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The unsigned arithmetic wraps modulo 2^32 by design. The lowest bit of such a generator
        // merely alternates, so the low 8 bits are dropped; otherwise the `next() & 1` below would
        // follow a fixed pattern.
        return seed >> 8;
    };
    w.begin_object();
    w.key("info");
    w.begin_object();
    w.key("name");
    w.string("Familie Janssens-Van Damme");
    w.key("street");
    w.string("Kerkstraat 12");
    w.key("notes");
    w.string("Keuring na renovatie.\nTweede verdieping: \"zolder\" nog niet afgewerkt.");
    w.end_object();
    w.key("rcds");
    w.begin_array();
    for (int g = 0; g < 30; ++g) {
        w.begin_object();
        w.key("id");
        // Group ids step by 1000 and circuit ids by 40 within them: circuit 3 of group 2 gets
        // 2120, while circuit 0 repeats its group's id. Only the JSON layer sees this document, so
        // ids need not be unique.
        w.unsigned_integer(static_cast<std::uint64_t>(g) * 1000);
        w.key("name");
        w.string("Differentieel " + std::to_string(g + 1));
        w.key("ma");
        w.unsigned_integer(g == 0 ? 300 : 30);
        w.key("kringen");
        w.begin_array();
        for (int k = 0; k < 12; ++k) {
            w.begin_object();
            w.key("id");
            w.unsigned_integer(static_cast<std::uint64_t>(g) * 1000 + static_cast<std::uint64_t>(k) * 40);
            w.key("name");
            // The escaped bytes are the UTF-8 form of an en dash, which puts a multi-byte
            // character in every circuit name.
            w.string("Kring " + std::to_string(k) + " \xE2\x80\x93 keuken");
            w.key("phase");
            w.string("P1");
            w.key("cable");
            w.begin_object();
            w.key("section");
            w.f32(2.5f);
            w.key("length_m");
            // Gives 0 to 39.99 in steps of 0.01: a draw of 1234 becomes 12.34.
            w.f32(static_cast<float>(next() % 4000) / 100.0f);
            w.key("laying");
            w.null();
            w.end_object();
            w.key("points");
            w.begin_array();
            // 30 groups of 12 circuits with 7 points make 2,520 points, the bulk of the text. Each
            // point draws six numbers in a fixed order, so adding or moving a draw changes the
            // values after it.
            for (int p = 0; p < 7; ++p) {
                w.begin_object();
                w.key("id");
                w.unsigned_integer(next() % 100000);
                w.key("kind");
                w.string("Contactdoos");
                w.key("room");
                w.string("Woonkamer");
                w.key("power_w");
                w.f32(static_cast<float>(next() % 36000) / 10.0f);
                w.key("earthed");
                w.boolean((next() & 1) != 0);
                w.key("place");
                w.begin_object();
                w.key("pos");
                w.begin_array();
                // Dividing by 7 and 3 mostly gives fractions that do not end, so these numbers
                // need many digits, unlike the short 2.5 above.
                w.f32(static_cast<float>(next() % 100000) / 7.0f);
                w.f32(static_cast<float>(next() % 100000) / 3.0f);
                w.end_array();
                w.key("angle");
                w.f32(static_cast<float>(next() % 360));
                w.end_object();
                w.end_object();
            }
            w.end_array();
            w.end_object();
        }
        w.end_array();
        w.end_object();
    }
    w.end_array();
    w.key("next_id");
    w.unsigned_integer(24000);
    w.end_object();
}

// Built on the first call and kept until the program ends, so the reference stays valid. Callers
// fetch it before their timed loop to keep the building out of the measurement.
const std::string& project_text() {
    static const std::string text = [] {
        std::string out;
        out.reserve(128);
        Writer w(out);
        write_project(w);
        return out;
    }();
    return text;
}

void BM_JsonWritePretty(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        // Starting this small leaves the string's repeated growth inside the measured time.
        out.reserve(128);
        Writer w(out);
        write_project(w);
        // Read while the writer still exists, so the text must be complete in `out` once the last
        // `end_object` returns.
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["doc_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonWritePretty);

void BM_JsonParseValue(benchmark::State& state) {
    const std::string& text = project_text();
    for (auto _ : state) {
        // A fresh value per iteration means that building and freeing the tree are both timed.
        vd::json::Value v;
        vd::json::Error e;
        const bool ok = vd::json::parse(text, v, e);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(v.members.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonParseValue);

void BM_JsonSkipDocument(benchmark::State& state) {
    const std::string& text = project_text();
    for (auto _ : state) {
        // Reading uses up the reader's input, so each pass needs a new one. No `Value` is filled
        // here, so the gap with the parse benchmark shows what the tree costs.
        vd::json::TextReader r(text);
        const bool ok = r.skip_value() && r.finish();
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonSkipDocument);

void BM_JsonWriteCompactValue(benchmark::State& state) {
    vd::json::Value v;
    vd::json::Error e;
    // Parsed once ahead of the loop, so only the writing is timed.
    vd::json::parse(project_text(), v, e);
    for (auto _ : state) {
        std::string out = vd::json::compact_text(v);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts the bytes of the pretty source text, not of the compact output, so it can be
    // set beside the other rates.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * project_text().size()));
}
BENCHMARK(BM_JsonWriteCompactValue);

}  // namespace
