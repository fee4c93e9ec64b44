// The findings that the right-hand panel lists under the selected element,
// and what a click on one of them selects. The findings are the frame's one
// compliance check, handed in: nothing here runs the check again.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/selection.h"
#include "model/enums.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

// The findings that concern the selection, in their order: those whose
// target is of the selection's kind (for a group, circuit, point or
// sub-board only with its id; the supply's and the whole installation's
// always); for a circuit also those of its points, a point counting as the
// circuit's when the first circuit holding its id in search order is it.
// Nothing is selected: none. The pointers point into `findings`.
std::vector<const AreiFinding*> selection_findings(const Project& project, std::span<const AreiFinding> findings,
                                                   const Selection& selection);

// What a click on the finding selects: its target's element. None for a
// finding that concerns no element (the general ones).
std::optional<Selection> finding_selection(const AreiFinding& finding);

// The most serious severity among the findings (the smallest value); a tip
// for none.
FindingSeverity worst_severity(std::span<const AreiFinding* const> findings);

}  // namespace vd
