// The evacuation sign on screen: a white plate, then the sign inside it.
#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "model/enums.h"
#include "ui_parts/evac_symbol_icon.h"

namespace vd {
namespace {

TEST(EvacSymbolIcon, EveryKindPaintsItsSignOnAWhitePlateInsideTheGrownRectangle) {
    test::UiHarness ui;
    const std::size_t kinds = evac_kind_variant_names().size();
    for (std::size_t k = 0; k < kinds; ++k) {
        const auto kind = static_cast<EvacKind>(k);
        int painted = 0;
        bool white_first = false;
        bool inside = true;
        ui.frame([&] {
            ImDrawList* painter = ImGui::GetWindowDrawList();
            const int before = painter->VtxBuffer.Size;
            evac_symbol_icon(painter, ImVec2(100, 100), ImVec2(140, 132), kind);
            painted = painter->VtxBuffer.Size - before;
            white_first = painted > 0 && painter->VtxBuffer[before].col == IM_COL32(255, 255, 255, 255);
            for (int i = before; i < painter->VtxBuffer.Size; ++i) {
                const ImVec2 p = painter->VtxBuffer[i].pos;
                // Anti-aliased edges reach about a point beyond the plate.
                if (p.x < 96.0f || p.x > 144.0f || p.y < 96.0f || p.y > 136.0f) inside = false;
            }
        });
        // More than the plate's own vertices: the sign was painted too.
        EXPECT_GT(painted, 40) << k;
        EXPECT_TRUE(white_first) << k;
        EXPECT_TRUE(inside) << k;
    }
}

}  // namespace
}  // namespace vd
