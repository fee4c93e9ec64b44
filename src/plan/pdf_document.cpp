/*
 * Turns a list of parts into one run of sheets. The list function offers the parts that suit the
 * project, each with a label and a default tick; the document function builds the ticked ones,
 * records where each starts, and puts the cover in front once those page numbers are known.
 * Watermark and page labels come last, over the assembled sheets. The complete document takes the
 * same path with its own ticks, and the metadata is derived separately from the project's details.
 */
#include "plan/pdf_document.h"

#include "draw/fuse_sheet.h"
#include "draw/page_labels.h"
#include "draw/watermark.h"
#include "lang/tr.h"
#include "material/material_sheets.h"
#include "plan/plan_sheet.h"
#include "safety/arei.h"
#include "safety/arei_sheet.h"
#include "safety/cover_sheet.h"
#include "safety/evac_sheet.h"
#include "safety/risk_sheet.h"
#include "schema/multiwire.h"
#include "schema/schema_sheets.h"

namespace vd {

bool floor_is_empty(const Project& project, std::size_t floor) {
    // An index past the last floor counts as empty, which also covers a negative part floor once
    // it is cast to an unsigned type.
    if (floor >= project.plan.floors.size()) return true;
    const Floor& f = project.plan.floors[floor];
    if (!f.rooms.empty() || !f.walls.empty()) return false;
    for (const Rcd& g : project.rcds)
        for (const Kring& k : g.kringen)
            for (const Point& p : k.points)
                if (p.place && p.place->floor == floor) return false;
    return true;
}

// Document order is the order of the add calls, not of the kind numbers: risk analysis (7) and
// evacuation (8) come before the fuse list (4).
std::vector<PdfPart> pdf_parts_list(const Project& project) {
    std::vector<PdfPart> parts;
    auto add = [&](std::int64_t kind, std::string label, bool checked, std::int64_t floor = 0) {
        parts.push_back(PdfPart{kind, floor, std::move(label), checked});
    };
    add(0, std::string(tr("dialogs.installatiefiche_voorblad_met_alle", "Installatiefiche (voorblad met alle gegevens)")),
        true);
    for (std::size_t f = 0; f < project.plan.floors.size(); ++f) {
        const bool empty = floor_is_empty(project, f);
        add(1,
            tr_values("dialogs.situatieschema", "Situatieschema - {}{}", project.plan.floors[f].name,
                      empty ? tr("dialogs.leeg", " (leeg)") : std::string_view()),
            !empty, static_cast<std::int64_t>(f));
    }
    // The diagrams are built here only to count their sheets for the label, so no findings are
    // passed. A count of 0 or 1 gives the plain label without a number.
    const std::size_t schema = schema_sheets_build(project, 0, 0, {}).size();
    add(2, schema < 2 ? std::string(tr("dialogs.eendraadschema", "Eendraadschema"))
                      : tr_values("dialogs.eendraadschema_bladen", "Eendraadschema ({} bladen)",
                                  static_cast<std::uint64_t>(schema)),
        true);
    // A 2x230 supply gets no multi-wire part at all, rather than an unticked one.
    if (project.supply.net != NetKind::N2x230) {
        const std::size_t wires = multiwire_sheets_build(project, 0, 0, {}).size();
        add(3, wires < 2 ? std::string(tr("dialogs.meerdraadschema", "Meerdraadschema"))
                         : tr_values("dialogs.meerdraadschema_bladen", "Meerdraadschema ({} bladen)",
                                     static_cast<std::uint64_t>(wires)),
            true);
    }
    if (!project.info.household) {
        add(7, std::string(tr("dialogs.risicoanalyse", "Risicoanalyse")), false);
        // One sheet is counted besides the others, so two entries in evac_others give a label with
        // 3 sheets.
        add(8, project.evac_others.empty()
                   ? std::string(tr("dialogs.evacuatieplan", "Evacuatieplan"))
                   : tr_values("dialogs.evacuatieplannen_bladen", "Evacuatieplannen ({} bladen)",
                               static_cast<std::uint64_t>(1 + project.evac_others.size())),
            false);
    }
    add(4, std::string(tr("dialogs.zekeringlijst", "Zekeringlijst")), false);
    add(5, std::string(tr("dialogs.materiaallijst_met_prijzen", "Materiaallijst (met prijzen)")), false);
    add(6, std::string(tr("cover.arei_controle", "AREI-controle")), false);
    return parts;
}

namespace {

// An empty result means the part adds neither pages nor a contents line. That is the outcome for
// an unknown kind, and for a floor index the project does not have, as when a part list outlives a
// removed floor.
std::vector<Sheet> part_sheets(const Project& project, const PdfPart& part, std::span<const AreiFinding> findings) {
    switch (part.kind) {
    case 1:
        if (part.floor < 0) return {};
        if (static_cast<std::size_t>(part.floor) >= project.plan.floors.size()) return {};
        return {plan_sheet(project, static_cast<std::size_t>(part.floor))};
    case 2: return schema_sheets_build(project, 0, 0, findings);
    case 3: return multiwire_sheets_build(project, 0, 0, findings);
    case 4: return fuse_list_sheets(project);
    case 5: return material_sheets_build(project);
    case 6: return arei_sheets_build(project, findings, project.checks_done);
    case 7: return {risk_sheet_build(project)};
    case 8: return evac_document_sheets(project);
    default: return {};  // the cover is made last
    }
}

}  // namespace

std::vector<Sheet> pdf_document_sheets(const Project& project, std::span<const PdfPart> parts) {
    // Checked once, so that the diagrams, the compliance sheets and the cover all show the same
    // findings.
    const std::vector<AreiFinding> findings = arei_check(project);
    bool with_cover = false;
    std::vector<Sheet> body;
    std::vector<ContentsEntry> contents;
    for (const PdfPart& part : parts) {
        if (!part.checked) continue;
        if (part.kind == 0) {
            // Only noted here: the cover needs the finished contents, and it goes first wherever
            // it stands in the list. Several ticked cover parts still give one cover.
            with_cover = true;
            continue;
        }
        std::vector<Sheet> sheets = part_sheets(project, part, findings);
        if (sheets.empty()) continue;
        // Must run before the sheets join the body, whose size is then the number of pages ahead
        // of this part. Parts of 1, 2 and 1 sheets start at pages 1, 2 and 4.
        contents.push_back(ContentsEntry{part.label, body.size() + 1, sheets.size()});
        for (Sheet& s : sheets) body.push_back(std::move(s));
    }
    std::vector<Sheet> out;
    if (with_cover) {
        // The cover takes one page, so starts of 1, 2 and 4 become 2, 3 and 5. A cover of more
        // sheets would need a larger shift.
        for (ContentsEntry& entry : contents) ++entry.first_page;
        out.push_back(cover_sheet(project, contents, findings));
    }
    for (Sheet& s : body) out.push_back(std::move(s));
    // Both steps need the full list with the cover in place, since each page label also carries
    // the total number of sheets.
    example_watermark(project, out);
    write_page_labels(out);
    return out;
}

std::vector<Sheet> pdf_complete_document(const Project& project) {
    std::vector<PdfPart> parts = pdf_parts_list(project);
    // Overrides the default ticks, so parts the dialog leaves unticked, such as the fuse list, are
    // included. The floor index is looked at for floor parts only.
    for (PdfPart& part : parts) part.checked = part.kind != 1 || !floor_is_empty(project, static_cast<std::size_t>(part.floor));
    return pdf_document_sheets(project, parts);
}

PdfMeta pdf_document_meta(const Project& project) {
    const Info& info = project.info;
    PdfMeta meta;
    meta.title = info.name.empty() ? std::string(tr("dialogs.elektrisch_dossier", "Elektrisch dossier"))
                                   : tr_values("dialogs.elektrisch_dossier_2", "Elektrisch dossier - {}", info.name);
    const std::string_view kind = info.household
                                      ? tr("dialogs.huishoudelijke_installatie", "huishoudelijke installatie")
                                      : tr("dialogs.niet_huishoudelijke_installatie", "niet-huishoudelijke installatie");
    std::string address = info.street;
    // The comma appears only between two filled fields, so a lone street or city stands by itself.
    // With both empty, the subject uses the wording without an address.
    if (!info.street.empty() && !info.city.empty()) address += ", ";
    address += info.city;
    meta.subject = address.empty()
                       ? tr_values("dialogs.elektrisch_dossier_volgens_arei", "Elektrisch dossier van een {} volgens het AREI", kind)
                       : tr_values("dialogs.elektrisch_dossier_volgens_arei_2",
                                   "Elektrisch dossier van een {} volgens het AREI, {}", kind, address);
    meta.author = info.installer;
    return meta;
}

}  // namespace vd
