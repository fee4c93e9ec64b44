/*
 * Prepares dialog settings, shows them through whichever FileDialog the caller passes, and holds
 * chosen paths until they are collected. For opening, picker_purpose() can supply a tag's title
 * and filters, open_file_picker() appends the chosen path to the queue, and take_picked_file()
 * later removes it under the same tag. Saving bypasses the queue and returns the path directly.
 * Since the queue is per thread, a file must be taken on the thread that picked it.
 */
#include "vfs/picker_queue.h"

#include <algorithm>

#include "lang/lookup.h"
#include "lang/tr.h"

namespace vd {
namespace {

// The filter name of picture pickers is handed over in Dutch and translated
// by build_file_dialog, like every filter name.
constexpr TrText kPictureFilter = tr_text("app.afbeelding", "Afbeelding");

}  // namespace

PickerQueue& picker_queue() {
    thread_local PickerQueue queue;
    return queue;
}

// Leaves mode and file_name at their defaults (Open and empty); the open and save functions below
// set what they need afterwards.
FileDialogSpec build_file_dialog(std::string_view title, const std::vector<FileFilter>& filters) {
    FileDialogSpec spec;
    if (!title.empty()) spec.title = std::string(title);
    for (const FileFilter& filter : filters) {
        spec.filters.push_back({std::string(tr_dutch_text(filter.name)), filter.extensions});
    }
    return spec;
}

void open_file_picker(FileDialog& dialog, std::string_view tag, std::string_view title,
                      const std::vector<FileFilter>& filters) {
    FileDialogSpec spec = build_file_dialog(title, filters);
    spec.mode = FileDialogMode::Open;
    if (std::optional<std::string> path = dialog.show(spec)) {
        // Appended without a look at what is queued, so two picks under one tag both wait their
        // turn.
        picker_queue().push_back({std::string(tag), std::move(*path)});
    }
}

// Searches from the front, where the older picks are, and leaves other tags in place: with open:a,
// plan_bg:b, open:c queued, taking "open" gives a, then c, then none.
std::optional<std::string> take_picked_file(std::string_view tag) {
    PickerQueue& queue = picker_queue();
    const auto found = std::find_if(queue.begin(), queue.end(), [&](const PickedFile& f) { return f.tag == tag; });
    if (found == queue.end()) return std::nullopt;
    // The path has to be moved out first, because erase() destroys the entry.
    std::string path = std::move(found->path);
    queue.erase(found);
    return path;
}

std::optional<std::string> save_file_picker(FileDialog& dialog, const FileFilter& filter,
                                            std::string_view default_name) {
    // The empty title leaves spec.title empty, so the dialog shows its default one.
    FileDialogSpec spec = build_file_dialog({}, {filter});
    spec.mode = FileDialogMode::Save;
    spec.file_name = std::string(default_name);
    return dialog.show(spec);
}

std::optional<PickerPurpose> picker_purpose(std::string_view tag) {
    const std::vector<std::string> images = {"png", "jpg", "jpeg", "bmp"};
    const std::vector<std::string> scans = {"pdf", "png", "jpg", "jpeg", "bmp", "tif", "tiff"};
    // A lambda, so the name is looked up only for the purposes that offer this filter. The "*"
    // extension becomes the bare glob "*" in extension_glob(), which also matches names without a
    // full stop.
    const auto all_files = [] { return FileFilter{std::string(tr("app.alle_bestanden", "Alle bestanden")), {"*"}}; };
    if (tag == "open") {
        return PickerPurpose{std::string(tr("app.bestaand_project_openen", "Bestaand project openen")),
                             {{std::string(tr("app.velduran_project", "Velduran-project")), {"velduran", "quorintabe"}}}};
    }
    if (tag == "import") {
        return PickerPurpose{
            std::string(tr("app.importeren_vanuit_bestand", "Importeren vanuit bestand")),
            {{std::string(tr("app.plannen_projecten", "Plannen en projecten")),
              {"lsti", "lstij", "lstj", "lstjo", "eds", "trik", "velduran", "quorintabe", "pdf", "png", "jpg", "jpeg",
               "bmp", "tif", "tiff"}},
             all_files()}};
    }
    if (tag == "scan") {
        return PickerPurpose{
            std::string(tr("scan_ui.importeren_bestaande_schema_s", "Importeren van bestaande schema's (BETA)")),
            {{std::string(tr("scan_ui.scan_foto_pdf", "Scan, foto of PDF")), scans}, all_files()}};
    }
    if (tag == "trik") {
        return PickerPurpose{std::string(tr("trik.importeren", "Trikker importeren")),
                             {{std::string(tr("trik.trikker_bestand", "Trikker-bestand")), {"trik"}}}};
    }
    if (tag == "plan_bg" || tag == "evac_bg") {
        return PickerPurpose{std::string(tr("plan_ui.achtergrond", "Achtergrond")), {{std::string(kPictureFilter.dutch()), images}}};
    }
    if (tag == "logo_project" || tag == "logo_installer") {
        return PickerPurpose{std::string(tr("panels.logo", "Logo")), {{std::string(kPictureFilter.dutch()), images}}};
    }
    return std::nullopt;
}

// The settings are recorded before the answers are checked, so a call with no answer left still
// shows up in `shown`. A scripted empty answer and an exhausted list both look like a cancelled
// dialog to the caller.
std::optional<std::string> ScriptedFileDialog::show(const FileDialogSpec& spec) {
    shown.push_back(spec);
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace vd
