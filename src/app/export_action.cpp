/*
 * The centre tab decides which sheet is built afresh from the project, and the drawing export
 * passes that sheet to its writer. The fuse list export works from the project itself, whichever
 * tab is open. Both take their status text from the writer's result.
 */
#include "app/export_action.h"

#include <algorithm>

#include "draw/export_files.h"
#include "draw/fuse_sheet.h"
#include "material/material_sheets.h"
#include "plan/plan_sheet.h"
#include "safety/arei.h"
#include "safety/arei_sheet.h"
#include "safety/evac_sheet.h"
#include "safety/risk_sheet.h"
#include "schema/multiwire.h"
#include "schema/schema_sheets.h"

namespace vd {
namespace {

// Page 4 of 2 sheets gives the sheet at index 1. The empty check has to come first, because size()
// - 1 would wrap around. The list is taken by value so that the chosen sheet can be moved out of
// it.
std::optional<Sheet> page_of(std::vector<Sheet> sheets, std::size_t page) {
    if (sheets.empty()) return std::nullopt;
    return std::move(sheets[std::min(page, sheets.size() - 1)]);
}

}  // namespace

std::optional<Sheet> current_export_sheet(const App& app) {
    const Project& p = app.project;
    switch (app.centre_tab) {
        case CentreTab::SingleLine:
            // Zeros go where the tab's own build passes the selected kind and id, so the user's
            // selection does not reach the exported sheet.
            return page_of(schema_sheets_build(p, 0, 0, arei_check(p)), app.diagram_sheet[0]);
        case CentreTab::MultiWire:
            return page_of(multiwire_sheets_build(p, 0, 0, arei_check(p)), app.diagram_sheet[1]);
        case CentreTab::FuseList: return fuse_list_first_sheet(p);
        case CentreTab::Material: return material_sheet_first(p);
        case CentreTab::Compliance: return arei_sheet_first(p, arei_check(p), p.checks_done);
        case CentreTab::Customer: return std::nullopt;
        case CentreTab::Risk: return risk_sheet_build(p);
        // The page comes from the project here, not from the app's diagram pages.
        case CentreTab::Evacuation: return page_of(evac_document_sheets(p), p.evac_index);
        case CentreTab::Listrik: return std::nullopt;
        case CentreTab::Plan:
        default:
            // A tab value outside the enum also ends up here. Without floors there is no index to
            // clamp to.
            if (p.plan.floors.empty()) return std::nullopt;
            return plan_sheet(p, std::min(app.current_floor, p.plan.floors.size() - 1));
    }
}

void export_action(App& app, FileDialog& dialog, ExportKind kind) {
    switch (kind) {
        case ExportKind::Csv: {
            const std::optional<std::string> path = save_file_picker(dialog, FileFilter{"CSV", {"csv"}}, "zekeringlijst.csv");
            // Cancelling leaves before the status is assigned, so the earlier text stays.
            if (!path) return;
            app.status = write_fuse_list_csv(app.project, *path).status;
            return;
        }
        case ExportKind::Svg: {
            std::optional<Sheet> sheet = current_export_sheet(app);
            if (!sheet) {
                // Refused before the dialog: there is nothing to draw.
                app.status = write_sheet_svg(app.project, std::nullopt, {}).status;
                return;
            }
            const std::optional<std::string> path = save_file_picker(dialog, FileFilter{"SVG", {"svg"}}, "blad.svg");
            if (!path) return;
            app.status = write_sheet_svg(app.project, std::move(sheet), *path).status;
            return;
        }
        case ExportKind::Pdf:
        case ExportKind::NoAction:
        default: return;
    }
}

}  // namespace vd
