// What the status bar says besides the status text: the compliance summary
// as badges that lead to the compliance tab, and the kind of installation.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/project.h"
#include "safety/arei.h"

namespace vd {

// Tones of the badges, as the widget kit numbers them.
enum class BadgeTone : unsigned char { Neutral = 0, Success = 2, Warning = 3, Danger = 4 };

struct StatusBadge {
    char32_t icon = 0;
    BadgeTone tone = BadgeTone::Neutral;
    std::string text;

    friend bool operator==(const StatusBadge&, const StatusBadge&) = default;
};

// The badges from the counts of not-conform and to-check findings; a
// project without circuits has nothing to check, whatever the check said.
std::vector<StatusBadge> compliance_badges(std::size_t faults, std::size_t doubts, std::size_t circuits);

// The project's badges from the findings of its compliance check.
std::vector<StatusBadge> compliance_badges(const Project& project, std::span<const AreiFinding> findings);
// The same, running the check.
std::vector<StatusBadge> compliance_badges(const Project& project);

// "<net>  ·  bouwjaar <year>  ·  (niet-)huishoudelijk".
std::string project_description(const Project& project);

}  // namespace vd
