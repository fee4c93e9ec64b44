// The export commands of the menus, the fuse list's button and the account's
// follow-up actions: the fuse list as a CSV file and the sheet the user is
// looking at as an SVG drawing. Results and failures go to the status line.
#pragma once

#include <cstdint>
#include <optional>

#include "app/app.h"
#include "draw/sheet.h"
#include "vfs/picker_queue.h"

namespace vd {

enum class ExportKind : std::uint8_t {
    Pdf = 0,  // the document's parts for the PDF dialog
    Csv = 1,  // the fuse list as "zekeringlijst.csv"
    Svg = 2,  // the current sheet as "blad.svg"
    NoAction = 3,
};

// The sheet the current centre tab shows, as the SVG export writes it:
// the plan's current floor, the diagram page shown (clamped), the first
// fuse-list, material or remarks sheet, the risk analysis, the evacuation
// plan being edited; none for the customer tab and the Listrik view.
std::optional<Sheet> current_export_sheet(const App& app);

// Asks for a file with the save dialog (cancelling stops silently) and
// writes it whole. The PDF kind needs the document dialog and does nothing
// here; NoAction does nothing.
void export_action(App& app, FileDialog& dialog, ExportKind kind);

}  // namespace vd
