// What the user has selected: one element of the installation tree, and the
// entries of a selection on the situation plan.
#pragma once

#include <cstdint>
#include <variant>

#include "model/lookup.h"

namespace vd {

// The kind is the model's `SelectionKind` (model/lookup.h): None, MainBoard
// (the main board together with the supply; no id), Rcd, Kring, Point and
// SubBoard.

struct Selection {
    SelectionKind kind = SelectionKind::None;
    std::uint64_t id = 0;

    friend bool operator==(const Selection&, const Selection&) = default;
};

// One entry of a plan selection: an installation element, a plan element by
// kind and id, or a plan element by one reference.
struct PlanElementRef {
    std::uint8_t kind = 0;
    std::uint64_t id = 0;
    friend bool operator==(const PlanElementRef&, const PlanElementRef&) = default;
};
struct PlanRef {
    std::uint64_t id = 0;
    friend bool operator==(const PlanRef&, const PlanRef&) = default;
};
using SelectionItem = std::variant<Selection, PlanElementRef, PlanRef>;

}  // namespace vd
