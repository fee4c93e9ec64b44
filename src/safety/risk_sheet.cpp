// The risk-analysis sheet. There is only ever one: the rows stop where the
// page does, so the sheet can stand in any document position.
#include "safety/risk_sheet.h"

#include <string>

#include "draw/title_block.h"
#include "lang/tr.h"
#include "model/text_util.h"
#include "safety/pictograms.h"
#include "safety/room_risk.h"

namespace vd {

namespace {

// The nine influence columns run from x 470 to 470 + 8 * 95 = 1230, which leaves room before the
// IP column at 1340; a much wider step would push the last one into it.
constexpr float kColumnX = 470.0f;
constexpr float kColumnStep = 95.0f;
constexpr float kBottom = 1760.0f;

float column_x(std::size_t i) { return kColumnX + kColumnStep * static_cast<float>(i); }

// The first n characters, with "…" when the text is longer.
std::string cut_with_ellipsis(std::string_view text, std::size_t n) {
    // first_chars yields a prefix, so equal sizes mean that nothing was cut. A text of exactly n
    // characters stays whole; a longer one becomes n characters plus the ellipsis.
    const std::string_view head = first_chars(text, n);
    if (head.size() == text.size()) return std::string(text);
    return std::string(head) + "\u2026";
}

}  // namespace

Sheet risk_sheet_build(const Project& project) {
    Sheet sheet;
    sheet_title_block(sheet, project, tr("safety.risicoanalyse", "RISICOANALYSE"), tr("material.blad_5", "Blad 5"));
    push_text(sheet, 100.0f, 130.0f,
              std::string(tr("safety.risicoanalyse_uitwendige_invloeden", "Risicoanalyse uitwendige invloeden (AREI Boek 1)")),
              40.0f, ShapeColour::Ink, TextAlign::Left, true);

    const auto columns = influence_columns();
    push_text(sheet, 100.0f, 220.0f, std::string(tr("panels.lokaal", "Lokaal")), 22.0f, ShapeColour::Ink, TextAlign::Left,
              true);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        push_text(sheet, column_x(i), 220.0f, std::string(columns[i].code), 22.0f, ShapeColour::Ink, TextAlign::Left, true);
        influence_pictogram(sheet, i, {column_x(i) + 14.0f, 176.0f}, 40.0f, ShapeColour::Ink);
    }
    push_text(sheet, 1340.0f, 220.0f, "IP", 22.0f, ShapeColour::Ink, TextAlign::Left, true);
    push_text(sheet, 1460.0f, 220.0f, "IK", 22.0f, ShapeColour::Ink, TextAlign::Left, true);
    push_text(sheet, 1570.0f, 220.0f, std::string(tr("safety.maatregelen", "Maatregelen")), 22.0f, ShapeColour::Ink,
              TextAlign::Left, true);
    push_line(sheet, 90.0f, 244.0f, 2880.0f, 244.0f, 2.0f, ShapeColour::Ink);

    // Without rooms the sheet still carries its title block, column heads and rule, with a note in
    // place of the rows.
    if (project.risks.empty()) {
        push_text(sheet, 100.0f, 280.0f,
                  std::string(tr("safety.nog_geen_lokalen_geanalyseerd", "Nog geen lokalen geanalyseerd.")), 24.0f,
                  ShapeColour::Slate);
        return sheet;
    }

    float y = 280.0f;
    for (const RoomRisk& r : project.risks) {
        push_text(sheet, 100.0f, y, std::string(first_chars(r.room, 24)), 22.0f, ShapeColour::Ink);
        // One index serves the columns, the room's codes and normal_codes, so the three must keep
        // the same order. The stored code is printed as it is, while the IP and IK grades work on
        // clamped codes.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const bool normal = r.codes[i] == normal_codes[i];
            push_text(sheet, column_x(i), y, std::string(columns[i].code) + std::to_string(r.codes[i]), 22.0f,
                      normal ? ShapeColour::Ink : ShapeColour::Red);
        }
        push_text(sheet, 1340.0f, y, room_min_ip(r.codes), 22.0f, ShapeColour::Ink);
        push_text(sheet, 1460.0f, y, room_min_ik(r.codes), 22.0f, ShapeColour::Ink);
        // The measures stack downwards from the row's own line and their number sets the height of
        // the row; room_measures gives at least one, so t moves on in every row.
        float t = y;
        for (const std::string& m : room_measures(r)) {
            push_text(sheet, 1570.0f, t, cut_with_ellipsis(m, 70), 19.0f, ShapeColour::Ink);
            t += 30.0f;
            // The page is full: this row ends without its separator and no
            // further row follows.
            if (t > kBottom) return sheet;
        }
        // Example: a row at 280 with two measures has them at 280 and 310 and leaves t at 340, so
        // the separator is at 332 and the next row at 366.
        push_line(sheet, 90.0f, t - 8.0f, 2880.0f, t - 8.0f, 0.8f, ShapeColour::Mist);
        y = t + 26.0f;
    }
    return sheet;
}

}  // namespace vd
