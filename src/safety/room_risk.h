// The risk analysis of a non-household installation: per room the class of
// nine external influences, from which the minimum IP and IK grades and the
// protective measures follow; and the compliance rules over the risk
// analysis and the evacuation plans.
//
// The column names and class texts are Dutch texts: screens pass them
// through `tr_dutch_text`. The measure texts are keys of the
// "maatregel" namespace whose wording lives in the language tables.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "safety/arei.h"

namespace vd {

using RiskCodes = std::array<std::uint8_t, 9>;

struct InfluenceColumn {
    std::string_view code;  // "AA", "AD", ...
    std::string_view name;  // Dutch
    std::span<const std::string_view> classes;  // class n is entry n - 1
    std::uint8_t normal = 1;
};

// The nine columns in the order of `RoomRisk.codes`: AA, AD, AE, AF, AG, BA,
// BC, BD, BE.
std::span<const InfluenceColumn> influence_columns();

// The normal class of each column: AA4, every other column class 1.
inline constexpr RiskCodes normal_codes = {4, 1, 1, 1, 1, 1, 1, 1, 1};

// A new room with the given name, normal codes and no note.
RoomRisk room_risk_default(std::string name);

// "IP" and two digits: the first from AE, the second from AD ("IP53" for
// AE4 with AD3). Codes out of range are clamped to their column.
std::string room_min_ip(const RiskCodes& codes);
// "IK02", "IK07", "IK08" or "IK10", from AG.
std::string room_min_ik(const RiskCodes& codes);

// The translated measures a room asks for, in their fixed order; never
// empty ("maatregel.normaal" when nothing deviates).
std::vector<std::string> room_measures(const RoomRisk& room);
// The measure keys behind `room_measures`, in the same order.
std::vector<std::string_view> room_measure_keys(const RiskCodes& codes);

// Appends a room for every room name of the project that the risk list
// lacks (names compared ignoring ASCII case); existing rooms stay as they
// are.
void rooms_from_schema(Project& project);

// The findings of the risk analysis and the evacuation plans, all with the
// target General, in the order the rules run (not sorted).
std::vector<AreiFinding> room_risk_findings(const Project& project);

}  // namespace vd
