// The strip of document tabs under the top bar: one tab per document the
// project has, marked done when the project holds what it needs, the
// compliance tab with the count of open findings; and the Listrik tab while
// a Listrik file is open. A click makes that document the centre tab.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "app/app.h"
#include "safety/arei.h"

namespace vd {

// The open Listrik document as the bar shows it: its path and whether it
// has unsaved changes.
struct ListrikTabState {
    std::filesystem::path path;
    bool changed = false;
};

// Draws the bar into the current window for one frame; writes only
// `App::centre_tab`.
void document_tab_bar(App& app, const std::vector<AreiFinding>& findings,
                      const std::optional<ListrikTabState>& listrik = std::nullopt);
// The same, running the compliance check itself.
void document_tab_bar(App& app, const std::optional<ListrikTabState>& listrik = std::nullopt);

}  // namespace vd
