// The remarks sheets: findings, then the on-site checklist, broken over as
// many sheets as they need.
#include "safety/arei_sheet.h"

#include "draw/text_wrap.h"
#include "draw/title_block.h"
#include "lang/lookup.h"
#include "lang/tr.h"
#include "model/labels.h"

namespace vd {

namespace {

// Positions grow downward, so a larger y is lower on the sheet. A block may end exactly at
// kBottom; kPitch is the distance between wrapped lines of one block.
constexpr float kFirstY = 210.0f;
constexpr float kBottom = 1760.0f;
constexpr float kPitch = 32.0f;
// The checklist heading and its first item need this much room; less, and
// the heading moves to the next sheet rather than stand alone at the bottom.
constexpr float kChecklistStart = 176.0f;

// The checks are known by their Dutch text (the sheet and the compliance
// tab translate it); the keys give them their place in the tables.
constexpr TrText kCheckItems[] = {
    tr_text("safety.hoofdequipotentiaalverbindingen_aanwezig",
            "Hoofdequipotentiaalverbindingen aanwezig (water, gas, verwarming, metalen structuren)"),
    tr_text("safety.bijkomende_equipotentiaalverbinding", "Bijkomende equipotentiaalverbinding in badkamer/douche"),
    tr_text("safety.aardingsonderbreker_aanwezig_bereikbaar",
            "Aardingsonderbreker aanwezig, bereikbaar en gemarkeerd"),
    tr_text("safety.volumes_in_badkamer_gerespecteerd", "Volumes in de badkamer gerespecteerd (IP-graad toestellen)"),
    tr_text("safety.contactdozen_met_beschermingscontact", "Contactdozen met beschermingscontact en kinderveiligheid"),
    tr_text("safety.kabels_met_juiste_brandklasse", "Kabels met juiste brandklasse (Cca) en mechanische bescherming"),
    tr_text("safety.differentieelschakelaars_getest_testknop", "Differentieelschakelaars getest met de testknop"),
    tr_text("safety.kringen_schakelaars_duidelijk_gemarkeerd",
            "Kringen en schakelaars duidelijk gemarkeerd in het verdeelbord"),
    tr_text("safety.eendraadschema_situatieschema_aanwezig",
            "Eendraadschema en situatieschema aanwezig bij het verdeelbord"),
    tr_text("safety.isolatieweerstand_gemeten_per_kring", "Isolatieweerstand gemeten per kring"),
    tr_text("safety.doorlopendheid_beschermingsgeleiders", "Doorlopendheid beschermingsgeleiders gemeten"),
    tr_text("safety.geen_beschadigde_loshangende_onderdelen", "Geen beschadigde of loshangende onderdelen"),
};
// An item added to or removed from the table needs the same change in kCheckItemCount, or the
// build stops here.
static_assert(std::size(kCheckItems) == kCheckItemCount);

// Built at compile time in the order of kCheckItems. The position in this array is also the index
// into the caller's list of ticks, so reordering the items would move existing ticks to other
// checks.
constexpr std::array<std::string_view, kCheckItemCount> kChecks = [] {
    std::array<std::string_view, kCheckItemCount> dutch{};
    for (std::size_t i = 0; i < dutch.size(); ++i) dutch[i] = kCheckItems[i].dutch();
    return dutch;
}();

// Height from the first line of a block to the first line of the next. One line takes 42, three
// take 2 * 32 + 42 = 106. Zero lines is handled with one, which also keeps the unsigned
// subtraction from wrapping.
float block_height(std::size_t lines) {
    return lines <= 1 ? 42.0f : static_cast<float>(lines - 1) * kPitch + 42.0f;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new severity; until it is given a case it is drawn in slate, like a tip.
ShapeColour severity_colour(FindingSeverity s) {
    switch (s) {
        case FindingSeverity::NietConform: return ShapeColour::Red;
        case FindingSeverity::Nakijken: return ShapeColour::Orange;
        case FindingSeverity::Tip: break;
    }
    return ShapeColour::Slate;
}

bool any_circuit(const Project& project) {
    for (const Rcd& g : project.rcds) {
        if (!g.kringen.empty()) return true;
    }
    return false;
}

// The sheets under construction and the current line.
struct Pages {
    const Project& project;
    std::vector<Sheet> sheets;
    float y = kFirstY;

    // Needs at least one sheet, so next() must have run first. The reference is valid only until
    // the next call of next(), because growing the vector can move the sheets.
    Sheet& current() { return sheets.back(); }
    void next() {
        // The size before the push is the zero-based index of the new sheet: 0 gives the first
        // heading, 1 the first continuation.
        sheets.push_back(arei_sheet_title(project, sheets.size()));
        y = kFirstY;
    }
    // Call this before drawing a block, with its full height: the block then moves to a new sheet
    // as a whole instead of being split. At y 1700 a block of 42 stays, since it ends at 1742,
    // while one of 74 moves.
    void room_for(float h) {
        if (y + h > kBottom) next();
    }
};

}  // namespace

// The span points into a constant array with static lifetime, so callers may keep it.
std::span<const std::string_view> onsite_checks() { return kChecks; }

Sheet arei_sheet_title(const Project& project, std::size_t index) {
    Sheet sheet;
    sheet_title_block(sheet, project, tr("schema.arei_controle", "AREI-CONTROLE"), tr("schema.blad_4", "Blad 4"));
    // The index counts from 0 but the reader counts from 1, so index 1 is shown as continuation 2.
    std::string heading = index == 0
                              ? std::string(tr("schema.controle_volgens_arei_boek", "Controle volgens AREI Boek 1 (indicatief)"))
                              : tr_values("schema.controle_volgens_arei_boek_2", "Controle volgens AREI Boek 1 (vervolg {})",
                                          index + 1);
    push_text(sheet, 100.0f, 130.0f, std::move(heading), 40.0f, ShapeColour::Ink, TextAlign::Left, true);
    return sheet;
}

std::vector<Sheet> arei_sheets_build(const Project& project, std::span<const AreiFinding> findings,
                                     const std::vector<bool>& checks) {
    Pages pages{project, {}, kFirstY};
    // Opens the first sheet before anything is drawn. This makes current() valid and ensures that
    // the result is never empty, which arei_sheet_first relies on.
    pages.next();

    if (!findings.empty()) {
        for (const AreiFinding& f : findings) {
            // Wrapping comes first because the number of lines decides the height, and the height
            // decides which sheet the severity label goes on.
            const std::vector<std::string> lines = wrap_text_lines(f.message, 210, 6);
            const float h = block_height(lines.size());
            pages.room_for(h);
            push_text(pages.current(), 100.0f, pages.y, severity_label(f.severity), 24.0f, severity_colour(f.severity),
                      TextAlign::Left, true);
            for (std::size_t j = 0; j < lines.size(); ++j) {
                push_text(pages.current(), 360.0f, pages.y + kPitch * static_cast<float>(j), lines[j], 24.0f,
                          ShapeColour::Ink);
            }
            pages.y += h;
        }
    } else {
        // No findings can mean that the checks found nothing or that there was no circuit to
        // check; the two get different texts, and only the first is green.
        if (any_circuit(project)) {
            push_text(pages.current(), 100.0f, kFirstY,
                      std::string(tr("schema.geen_opmerkingen_gevonden_in",
                                     "Geen opmerkingen gevonden in de berekende controles.")),
                      26.0f, ShapeColour::Green);
        } else {
            push_text(pages.current(), 100.0f, kFirstY,
                      std::string(tr("schema.nog_geen_kringen_nog", "Nog geen kringen: er is nog niets te controleren.")),
                      26.0f, ShapeColour::Slate);
        }
        pages.y = 260.0f;
    }

    // The gap is added before the room check, so it disappears when the checklist starts on a new
    // sheet, where y is reset.
    pages.y += 30.0f;
    pages.room_for(kChecklistStart);
    push_text(pages.current(), 100.0f, pages.y, std::string(tr("panels.na_zien_ter_plaatse", "Na te zien ter plaatse")),
              30.0f, ShapeColour::Ink, TextAlign::Left, true);
    pages.y += 50.0f;

    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        const std::vector<std::string> lines = wrap_text_lines(tr_dutch_text(kChecks[i]), 227, 3);
        const float h = block_height(lines.size());
        pages.room_for(h);
        // Taken after room_for, which may have added a sheet; an earlier reference could point to
        // the previous sheet or to moved storage.
        Sheet& s = pages.current();
        const float y = pages.y;
        ShapePoly box;
        box.closed = true;
        box.width = 2.0f;
        box.fill = ShapeColour::White;
        box.stroke = ShapeColour::Ink;
        // A square of 28 by 28 centred on y, level with the first line of the item's text.
        box.points = {{100.0f, y - 14.0f}, {128.0f, y - 14.0f}, {128.0f, y + 14.0f}, {100.0f, y + 14.0f}};
        s.shapes.emplace_back(std::move(box));
        // The size is tested first, so a short list is not read past its end.
        if (i < checks.size() && checks[i]) {
            // The tick goes down to its lowest point at y + 10 and then up to the right, staying
            // inside the box.
            push_line(s, 104.0f, y, 113.0f, y + 10.0f, 3.0f, ShapeColour::Green);
            push_line(s, 113.0f, y + 10.0f, 126.0f, y - 12.0f, 3.0f, ShapeColour::Green);
        }
        for (std::size_t j = 0; j < lines.size(); ++j) {
            push_text(s, 150.0f, y + kPitch * static_cast<float>(j), lines[j], 24.0f, ShapeColour::Ink);
        }
        pages.y += h;
    }
    // The move is needed because a member of a local object is not moved implicitly on return;
    // without it all sheets would be copied.
    return std::move(pages.sheets);
}

Sheet arei_sheet_first(const Project& project, std::span<const AreiFinding> findings, const std::vector<bool>& checks) {
    // Builds all the sheets and keeps the first, so it costs as much as the full list.
    return std::move(arei_sheets_build(project, findings, checks).front());
}

}  // namespace vd
