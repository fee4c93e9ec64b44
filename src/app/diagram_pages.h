// Which sheet of a diagram is shown: the page the user chose, moved once to
// the first sheet that draws a newly selected element, and never past the
// last sheet.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "app/selection.h"
#include "draw/sheet.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

// Whether the hit area stands for that installation element: the same kind
// and, for groups, circuits, points and sub-boards, the same id.
bool target_is_element(const SheetTarget& target, const Selection& selection);

// When `selection` differs from `seen` (another kind, or for kinds 3 to 6
// another id), `seen` takes it and `page` moves to the first sheet holding a
// matching hit area (it stays when none does). Then `page` is clamped to the
// last sheet.
void follow_selection(const Selection& selection, Selection& seen, std::size_t& page,
                      const std::vector<Sheet>& sheets);

// The single-line diagram as its tab shows it: `follow_selection` over all
// sheets, of which only the one on `page` is drawn; when the selection moves
// the page, the new page is the one drawn.
std::vector<Sheet> shown_schema_sheets(const Project& project, const Selection& selection, Selection& seen,
                                       std::size_t& page, std::span<const AreiFinding> findings);

}  // namespace vd
