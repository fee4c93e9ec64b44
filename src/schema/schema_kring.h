// One circuit of the single-line diagram: a vertical line rising from its
// group's bus with its protection device, cable, fed board and points, and
// the layout that decides how many point columns it needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "schema/schema_context.h"

namespace vd {

struct KringColumns {
    std::uint64_t columns = 1;
    std::uint64_t rows = 0;
    float step = 90.0f;           // at most 90
    float column_width = 240.0f;  // at least 240

    float width() const { return static_cast<float>(columns) * column_width; }
};

// The columns of circuit `kring` standing on the circuit level y.
KringColumns schema_kring_layout(const SchemaContext& ctx, const Kring& kring, float y);
// The same over the circuit's control groups (`kring_control_groups`) when
// the caller has them already: the diagram is rebuilt every frame, and the
// groups are its most costly part.
KringColumns schema_kring_layout(const Kring& kring, float y, const std::vector<ControlGroup>& items);

// Draws the circuit at x on level y with its letter (may be empty).
void schema_draw_kring(SchemaContext& ctx, const Kring& kring, const std::string& letter, float x, float y,
                       const KringColumns& layout);
void schema_draw_kring(SchemaContext& ctx, const Kring& kring, const std::string& letter, float x, float y,
                       const KringColumns& layout, const std::vector<ControlGroup>& items);

// A white box with the text, its right edge at x, centred on y; nothing for
// an empty text.
void schema_number_box(Sheet& sheet, float right_x, float centre_y, std::string_view text);

// The point's own number (trimmed) or else its position in the circuit.
std::string point_number_label(std::string_view number, std::uint64_t position);

// Estimated width of a room note beside a point (0 for a blank room).
float note_label_width(std::string_view room);

}  // namespace vd
