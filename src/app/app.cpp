/*
 * Builds the idle status line and the window title from translatable texts.
 */
#include "app/app.h"

#include "lang/tr.h"

namespace vd {

std::string_view ready_status() {
    return tr("app.klaar", "Klaar. Begin een nieuw project, open een bestaand bestand of bekijk het voorbeeld.");
}

std::string window_title(const App& app) {
    std::string name;
    // A path ending in a separator has no filename; the title then takes the project's name.
    if (app.file_path && app.file_path->has_filename()) {
        name = app.file_path->filename().string();
    } else {
        name = app.project.info.name;
    }
    return (app.changed ? "* " : "") + name + " - " + std::string(tr("account.velduran", "Velduran"));
}

}  // namespace vd
