/*
 * Appends two texts to each sheet when is_unchanged_example accepts the project; a second call on
 * the same sheets would append them again.
 */
#include "draw/watermark.h"

#include <algorithm>

#include "lang/tr.h"
#include "model/examples.h"

namespace vd {

std::string example_watermark_line() {
    return std::string(
        tr("voorbeeld.watermerk_regel", "VOORBEELD \u2013 geen geldig elektrisch dossier"));
}

void example_watermark(const Project& project, std::span<Sheet> sheets) {
    if (sheets.empty() || !is_unchanged_example(project)) return;
    for (Sheet& sheet : sheets) {
        const Rect4& p = sheet.page;
        const float cx = (p[0] + p[2]) / 2, cy = (p[1] + p[3]) / 2;
        const float m = std::min(p[2] - p[0], p[3] - p[1]);
        push_text(sheet, cx, cy, std::string(tr("voorbeeld.watermerk", "VOORBEELD")), 0.22f * m,
                  ShapeColour::Watermark, TextAlign::Center, true, -30.0f);
        push_text(sheet, cx, p[1] + 0.034f * m, example_watermark_line(), 0.016f * m,
                  ShapeColour::Red, TextAlign::Center, true, 0.0f);
    }
}

}  // namespace vd
