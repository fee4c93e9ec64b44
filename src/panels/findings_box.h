// The compliance findings beside the editors of the right-hand panel: one
// finding's line (`finding_badge`), the summary of a list of them with the
// way to the compliance tab (`arei_side_summary`), and the tinted box that
// holds the summary under the selected element (`findings_box`).
#pragma once

#include <optional>
#include <span>

#include "app/selection.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

// The icon of the severity's tone with the severity as hover text, then the
// message, wrapped. The message of a finding about an element reacts to
// clicks (hover text "Toon in het schema"); true when it was clicked.
bool finding_badge(const AreiFinding& finding);

// The count line, one line per finding, the help link under the finding of
// points in no circuit while there are such points, and "Naar de
// AREI-controle". A click on a line writes its finding's element into
// `selected` (a later click in the frame wins); the button sets `open_tab`.
void arei_side_summary(std::span<const AreiFinding* const> findings, std::optional<Selection>& selected,
                       const Project& project, bool& open_tab);

// What the box asks for after it was drawn.
struct FindingsBoxResult {
    std::optional<Selection> select;
    bool open_compliance = false;
};

// The findings that concern the selection (`selection_findings`) in a box
// tinted by the worst of them; nothing at all when none concerns it.
// `findings` is the frame's compliance check.
FindingsBoxResult findings_box(const Project& project, std::span<const AreiFinding> findings,
                               const Selection& selection);

}  // namespace vd
