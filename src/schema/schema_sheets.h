// The single-line diagram ("eendraadschema") of a whole project, laid out
// from the model over as many A4-landscape sheets as it needs: per board its
// head, a main bus at y = 1520, the group heads rising from it, and every
// circuit as a vertical column. A board that does not fit continues on the
// next sheet with continuation marks.
//
// The diagram tab rebuilds it every frame with the selection and the
// findings (highlights, colours, clickable regions); the PDF export passes
// neither, so nothing in the output depends on screen state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "draw/sheet.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

std::vector<Sheet> schema_sheets_build(const Project& project, std::uint64_t selection_kind,
                                       std::uint64_t selection_id, std::span<const AreiFinding> findings);

// The same sheets for a screen that shows one of them: sheet `drawn` is
// exactly as above; every other sheet keeps its targets (to find the sheet
// of a selection) but has no shapes, so that the diagram's hundred other
// sheets are not drawn every frame only to be thrown away.
std::vector<Sheet> schema_sheets_build(const Project& project, std::uint64_t selection_kind,
                                       std::uint64_t selection_id, std::span<const AreiFinding> findings,
                                       std::size_t drawn);

}  // namespace vd
