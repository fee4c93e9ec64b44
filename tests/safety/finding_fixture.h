// One compliance finding as the check would give it, for tests of the
// places that show findings.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "safety/arei.h"

namespace vd::testing {

inline AreiFinding make_finding(FindingTarget target, std::uint64_t id, FindingSeverity severity,
                                std::string message = {}) {
    AreiFinding f;
    f.target = target;
    f.target_id = id;
    f.severity = severity;
    f.message = std::move(message);
    return f;
}

}  // namespace vd::testing
