/*
 * Reserves a square that senses hovering and paints the column's pictogram sheet into it, scaled
 * from the sheet's 100 units to the square's width (34 points give 0.34).
 */
#include "ui_parts/influence_pictogram_icon.h"

#include <string>

#include "draw/sheet.h"
#include "safety/pictograms.h"
#include "ui_parts/paint_shapes.h"
#include "widgets/palette.h"

namespace vd {

namespace {

constexpr float kIconSize = 34.0f;
constexpr float kIconSheetSize = 100.0f;  // influence_icon_sheet's page
// Lets strokes on the page's edge reach slightly past the icon instead of being cut off.
constexpr float kClipGrow = 2.0f;

}  // namespace

kit::Response influence_pictogram_icon(std::size_t column) {
    const kit::Response r =
        kit::allocate(ImVec2(kIconSize, kIconSize), kit::Sense::Hover, "##influence_" + std::to_string(column));
    // The caller gets its response either way; only building and painting the sheet is skipped.
    if (!r.visible) return r;
    const Sheet sheet = influence_icon_sheet(column, kit::dark_mode());
    ShapeView view;
    view.origin = r.min;
    view.scale = (r.max.x - r.min.x) / kIconSheetSize;
    paint_shapes(sheet.shapes, ImGui::GetWindowDrawList(), view, PictureTextures{},
                 ImVec2(r.min.x - kClipGrow, r.min.y - kClipGrow), ImVec2(r.max.x + kClipGrow, r.max.y + kClipGrow));
    return r;
}

}  // namespace vd
