// Identifier counters.
//
// `Project.next_id` hands out the ids of groups, circuits, points and
// sub-boards; `Plan.next_id` those of the plan elements; each `Evac.next_id`
// those of its items. A counter must stay above every id in use, or a new
// record would share an id with an old one and every lookup by id would find
// the wrong record. A project from a file, an import or the account brings
// its own counters, which may lag behind its ids (hand-edited files, older
// versions, foreign importers); `raise_next_ids` puts them right when such a
// project is taken over. Ids are never renumbered.
#pragma once

#include <cstdint>

#include "model/project.h"

namespace vd {

// Takes the counter's value as a new id and advances the counter. A counter
// of 0 (never valid: ids are never 0) hands out 1.
std::uint64_t take_id(std::uint64_t& counter);

// The largest id of the groups, circuits, points (in circuits and loose) and
// sub-boards; 0 when there are none.
std::uint64_t largest_project_id(const Project& project);
// The largest id of the plan elements of every floor; 0 when there are none.
std::uint64_t largest_plan_id(const Plan& plan);
// The largest item id of one evacuation plan; 0 when it has none.
std::uint64_t largest_evac_id(const Evac& evac);

// Raises `Project.next_id`, `Plan.next_id` and the `next_id` of every
// evacuation plan to at least the largest id in its scope + 1 (and at least
// 1). A counter already above stays as it is. Returns whether a counter
// changed. When an id is the largest 64-bit value the counter stays at that
// value: no id above it exists.
bool raise_next_ids(Project& project);

}  // namespace vd
