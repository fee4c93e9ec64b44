// Starting values of the records the program creates from nothing: a new
// project, a new circuit, the default plan and evacuation plan.
//
// Texts the user sees (the customer name of a new project, the main board,
// the first floor, the evacuation plan's title) are translated when the
// record is made, so a project created while French is current carries the
// French texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/project.h"

namespace vd {

// A new project: no groups, circuits or points; a single-phase 40 A supply;
// one floor; an evacuation plan without items; next_id 1.
Project new_project();

// A new circuit named `name`, taking the project's next_id (which advances
// at once, so an id is never handed out twice even when the caller drops
// the circuit). Its cable and breaking capacity follow the project's
// household flag. The circuit is not inserted anywhere.
Kring new_kring(Project& project, std::string_view name);

// The plan of a new project, also used for a file without one: scale 1:50,
// one floor.
Plan plan_default();

// The evacuation plan of a new project, also used for a file without one.
Evac evac_default();

// The cable kind of a feed cable whose kind is missing from a file: "XVB".
std::string cable_kind_default();

// Today's date in UTC as DD-MM-YYYY.
std::string today_text();

// The date of a count of 100-nanosecond ticks since 1601-01-01 UTC, as
// DD-MM-YYYY; a count before 1970-01-01 gives 01-01-1970.
std::string date_text_from_ticks(std::uint64_t ticks_since_1601);

}  // namespace vd
