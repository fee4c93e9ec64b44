// The sheet that the gallery and the sheet comparison paint: every shape
// kind, both line styles, every text alignment, a turned text and the
// translucent watermark.
#pragma once

#include "draw/sheet.h"

namespace vd {

inline Sheet sample_sheet() {
    Sheet sheet;
    push_rect(sheet, 50, 50, 2920, 2050, 5.0f, ShapeColour::Ink, std::nullopt);
    push_rect(sheet, 300, 300, 1300, 1100, 8.0f, ShapeColour::Graphite, ShapeColour::IceBlue);
    sheet.shapes.push_back(ShapePoly{true, 4.0f, ShapeColour::Mist, ShapeColour::Slate,
                                     {{1500, 300}, {2500, 300}, {2500, 700}, {1900, 700}, {1900, 1100}, {1500, 1100}}});
    push_line(sheet, 300, 1300, 2500, 1300, 6.0f, ShapeColour::Red, true);
    push_arc(sheet, Vec2{800, 1600}, 250, 0, 270, 6.0f, ShapeColour::Blue);
    sheet.shapes.push_back(ShapeCircle{2000, 1600, 200, 6.0f, ShapeColour::Orange, ShapeColour::Ink});
    push_text(sheet, 300, 200, "Verdieping 0 - gelijkvloers", 70, ShapeColour::Ink, TextAlign::Left, true);
    push_text(sheet, 800, 700, "Keuken", 60, ShapeColour::Blue, TextAlign::Center);
    push_text(sheet, 2900, 2000, "Schaal 1:50", 50, ShapeColour::Slate, TextAlign::Right);
    push_text(sheet, 300, 1400, "Hangend van boven", 50, ShapeColour::Ink, TextAlign::TopLeft);
    push_text(sheet, 2700, 900, "Gedraaid", 50, ShapeColour::Green, TextAlign::Left, false, 90.0f);
    push_text(sheet, 1485, 1050, "VOORBEELD", 300, ShapeColour::Watermark, TextAlign::Center, true, -20.0f);
    return sheet;
}

}  // namespace vd
