// Fuzz target for the symbol path language: any text, read as line text and
// as circle text and drawn on a wire and centred, must neither crash nor
// yield a path with fewer than two points or a circle without a radius.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "symbols/symbol_draw.h"
#include "symbols/symbol_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vd::SymbolDef def;
    vd::parse_symbol_lines(text, def.paths);
    vd::parse_symbol_circles(text, def.circles);
    for (const vd::SymbolPath& p : def.paths)
        if (p.points.size() < 2) std::abort();
    for (const vd::SymbolCircle& c : def.circles)
        if (!(c.r > 0.0f)) std::abort();  // an arc may run backwards ("2270,90"): drawing takes both ways
    def.bbox = vd::Rect4{-20, -20, 20, 20};
    def.in = {-20, 0};
    def.out = {20, 0};
    vd::Sheet sheet;
    vd::symbol_emit(sheet, def, {100, 100}, 1.5f, 30, true, false, vd::ShapeColour::Ink, 2);
    vd::symbol_draw_on_wire(sheet, 1, {0, 0}, {68, 0}, true, vd::ShapeColour::Ink, 2.5f);
    return 0;
}
