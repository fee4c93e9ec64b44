// The AREI remarks sheets of the electrical file: every finding with its
// severity (or a line saying there are none), then the on-site checklist
// with a box per item, ticked as the installer ticked it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "draw/sheet.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

// The twelve on-site checks, as Dutch texts; shown through tr_dutch_text.
std::span<const std::string_view> onsite_checks();

// A new remarks sheet with its title block and heading; the first content
// line lies at y 210.
Sheet arei_sheet_title(const Project& project, std::size_t index);

// All remarks sheets (at least one). `checks` may be shorter than the
// checklist (missing items are unticked) or longer (the rest is ignored).
std::vector<Sheet> arei_sheets_build(const Project& project, std::span<const AreiFinding> findings,
                                     const std::vector<bool>& checks);
Sheet arei_sheet_first(const Project& project, std::span<const AreiFinding> findings,
                       const std::vector<bool>& checks);

}  // namespace vd
