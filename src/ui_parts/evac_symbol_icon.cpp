#include "ui_parts/evac_symbol_icon.h"

#include "draw/sheet.h"
#include "safety/evac_symbols.h"
#include "ui_parts/paint_shapes.h"

namespace vd {

namespace {

// The scratch sheet a sign is built on: 100 x 80 units, the sign centred at
// (50, 40) at size 56, so it keeps a margin inside the plate.
constexpr float kIconSheetWidth = 100.0f;
constexpr float kIconSheetMidY = 40.0f;
constexpr float kIconSignSize = 56.0f;
constexpr float kPlateGrow = 2.0f;
constexpr float kPlateRounding = 4.0f;

}  // namespace

void evac_symbol_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, EvacKind kind) {
    const ImVec2 plate_min(min.x - kPlateGrow, min.y - kPlateGrow);
    const ImVec2 plate_max(max.x + kPlateGrow, max.y + kPlateGrow);
    painter->AddRectFilled(plate_min, plate_max, IM_COL32(255, 255, 255, 255), kPlateRounding);

    Sheet sheet;
    sheet.page = {0.0f, 0.0f, kIconSheetWidth, 2.0f * kIconSheetMidY};
    evac_symbol_shapes(sheet, kind, Vec2{kIconSheetWidth / 2.0f, kIconSheetMidY}, 0.0f, kIconSignSize);
    ShapeView view;
    view.scale = (max.x - min.x) / kIconSheetWidth;
    view.origin = ImVec2(min.x, (min.y + max.y) / 2.0f - kIconSheetMidY * view.scale);
    paint_shapes(sheet.shapes, painter, view, PictureTextures{}, plate_min, plate_max);
}

}  // namespace vd
