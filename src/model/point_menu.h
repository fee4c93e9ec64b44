// The order in which every list of point kinds offers them: sockets first,
// then the lights with each LED variant right after its classic one and the
// emergency lights last among them, then switches, appliances and the rest.
#pragma once

#include <array>

#include "model/enums.h"

namespace vd {

inline constexpr std::array<PointKind, kPointKindCount> point_menu_order = [] {
    std::array<PointKind, kPointKindCount> order{};
    constexpr std::array<std::uint8_t, 17> head = {0, 1, 14, 15, 16, 2, 6, 3, 7, 4, 8, 9, 10, 11, 12, 5, 13};
    std::size_t at = 0;
    for (const std::uint8_t code : head) order[at++] = static_cast<PointKind>(code);
    for (std::uint8_t code = 17; code < kPointKindCount; ++code) order[at++] = static_cast<PointKind>(code);
    return order;
}();

// A household installation has no emergency lighting to offer.
constexpr bool point_kind_offered(PointKind kind, bool household) {
    return !household || (kind != PointKind::Noodverlichting && kind != PointKind::LichtpuntNood);
}

}  // namespace vd
