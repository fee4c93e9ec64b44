// Keeping non-finite numbers out of the project.
//
// A float that is not a finite number (NaN, or an infinity from a number too
// large for single precision) poisons every figure computed from it: loads,
// currents, bounds, the layout of every sheet. The model never produces one;
// a project that comes from outside (a file, an import, the account) is
// cleared with `clear_non_finite` when it is taken over.
#pragma once

#include <cstddef>

#include "model/project.h"

namespace vd {

// Replaces every non-finite float of the tree by the value a new record
// starts with: 0.5 for the simultaneity factor, 1.414 for underlay aspects,
// 1 for symbol sizes and zoom, 0 for everything else. Returns the number of
// values replaced.
std::size_t clear_non_finite(Project& project);

}  // namespace vd
