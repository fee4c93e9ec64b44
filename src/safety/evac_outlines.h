// The outline tables of the evacuation signs' silhouettes. Each polygon is
// drawn as one closed filled shape, in table order: white, or in the sign's
// background colour when it is a hole (which is how the figure's head or the
// label on an extinguisher show through).
#pragma once

#include <cstdint>
#include <span>

namespace vd {

struct OutlinePoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct OutlinePolygon {
    std::uint8_t hole = 0;  // 1 = drawn in the background colour
    std::span<const OutlinePoint> points;  // units of the sign size, y downward
};

// Door frame with running figure, the arrow (the only polygon wholly right
// of the centre) and the head as a hole.
std::span<const OutlinePolygon> exit_outline();
std::span<const OutlinePolygon> extinguisher_outline();
std::span<const OutlinePolygon> hose_reel_outline();
std::span<const OutlinePolygon> call_point_outline();
std::span<const OutlinePolygon> assembly_point_outline();

}  // namespace vd
