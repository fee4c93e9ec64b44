/*
 * Draws one editor chosen by the kind of the selection, then the findings box, and writes what was
 * clicked in that box back into the App. The editors work directly on `app.project`, so the box,
 * drawn after them, already sees an edit made in the same frame. A selection or tab chosen in the
 * box comes too late for the editor above it, which follows in the next frame.
 */
#include "plan_ui/plan_side_panel.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "lang/tr.h"
#include "model/lookup.h"
#include "panels/findings_box.h"
#include "panels/phase_balance.h"
#include "panels/phase_balance_rules.h"
#include "panels/rcd_editor.h"
#include "panels/supply_card.h"

#include "widgets/labels.h"

namespace vd {
namespace {

constexpr float kItemSpacing = 10.0f;

// The place of an editor that a later version brings: its name and a line,
// wrapped to the panel.
void later_editor(std::string_view title) {
    kit::muted_label(title);
    kit::small_label(tr("app.komt_in_volgende_versie", "Dit onderdeel komt in een volgende versie."));
}

void installation_hint(App& app) {
    kit::heading_label(tr("cover.installatie", "Installatie"));
    kit::small_label(tr("panels.klik_kring_in_schema",
                        "Klik op een kring in het schema of in de lijst links om ze aan te passen."));
    // The balancing runs only in a frame where the panel returns true, after the panel has been
    // drawn.
    if (phase_balance_panel(app)) balance_phases(app);
}

// The editor of the selected element. An id that no record has shows no
// editor: only the findings box follows.
void installation_view(App& app) {
    const Project& p = app.project;
    const std::uint64_t id = app.selection.id;
    switch (app.selection.kind) {
        // Supply and main board both edit the project's one supply record, so neither case looks
        // at `id`.
        case SelectionKind::Supply:
            supply_heading();
            supply_card(app.project.supply, false);
            break;
        case SelectionKind::MainBoard:
            main_board_heading();
            board_card(app.project.supply, false);
            break;
        case SelectionKind::Rcd:
            rcd_editor(app, id);
            break;
        case SelectionKind::Kring:
            if (find_kring(p.rcds, id) != nullptr) later_editor(tr("codes.kring", "Kring"));
            break;
        case SelectionKind::Point:
            if (find_point(p, id) != nullptr) later_editor(tr("panels.punt", "Punt"));
            break;
        // The braces confine `found`: C++ forbids jumping to a later case label past an
        // initialised variable in the same scope.
        case SelectionKind::SubBoard: {
            const bool found = std::any_of(p.boards.begin(), p.boards.end(), [&](const SubBoard& b) { return b.id == id; });
            if (found) later_editor(tr("panels.onderbord", "Onderbord"));
            break;
        }
        case SelectionKind::None:
        default:
            installation_hint(app);
            break;
    }
}

}  // namespace

void plan_side_panel(App& app, std::span<const AreiFinding> findings) {
    // Replaces only the vertical spacing and keeps the style's horizontal one. Every way out must
    // pop it again, the early return included, because ImGui's style stack has to balance.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, kItemSpacing));
    if (app.ticked_ids) {
        later_editor(tr("kringen.meerdere_kringen", "Meerdere kringen"));
        ImGui::PopStyleVar();
        return;
    }
    installation_view(app);
    // Reads the selection after the editor has run, so a change the editor made to it already
    // counts here.
    const FindingsBoxResult box = findings_box(app.project, findings, app.selection);
    if (box.select) app.selection = *box.select;
    if (box.open_compliance) app.centre_tab = CentreTab::Compliance;
    ImGui::PopStyleVar();
}

}  // namespace vd
