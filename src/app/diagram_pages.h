// Which sheet of a diagram is shown: the page the user chose, moved once to
// the first sheet that draws a newly selected element, and never past the
// last sheet.
#pragma once

#include <cstddef>
#include <vector>

#include "app/selection.h"
#include "draw/sheet.h"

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

}  // namespace vd
