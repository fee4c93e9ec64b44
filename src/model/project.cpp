/*
 * Reads one checklist tick, testing the bound before it indexes.
 */
#include "model/project.h"

namespace vd {

bool check_done(const Project& p, std::size_t i) { return i < p.checks_done.size() && p.checks_done[i]; }

}  // namespace vd
