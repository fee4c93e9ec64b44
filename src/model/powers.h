// A plausible power for points that carry none.
#pragma once

#include <cstddef>
#include <vector>

#include "model/project.h"

namespace vd {

// Gives every circuit point without a power (0, negative, or not a finite
// number) a power from its kind and, for general appliances and solar
// equipment, from keywords in its note. Control points keep 0. Returns the
// number of points changed; a second call returns 0. Loose points are not
// visited.
std::size_t fill_missing_powers(std::vector<Rcd>& groups);

}  // namespace vd
