// The risk-analysis sheet: one row per room with the class of every
// external influence, the minimum IP and IK grades and the measures.
#pragma once

#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

// One A4 landscape sheet; rooms that do not fit are left out.
Sheet risk_sheet_build(const Project& project);

}  // namespace vd
