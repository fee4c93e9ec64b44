// What the phase-balance card shows, computed from the project, and the
// App's action behind its button.
#pragma once

#include <cstdint>
#include <string>

#include "app/app.h"
#include "kringen/phases.h"
#include "model/project.h"

namespace vd {

enum class LoadTone : std::uint8_t { Success, Warning, Danger };

// Danger above 1.0, warning above 0.8 up to 1.0, success otherwise.
LoadTone load_tone(float ratio);

struct PhaseBalanceFigures {
    PhaseLoads loads;
    float largest_a = 0.0f;    // at least 0; entries that are no number skipped
    float estimated_a = 0.0f;  // largest × simultaneity
    float ratio = 0.0f;        // estimated / meter breaker (1 in place of 0 A)
    LoadTone tone = LoadTone::Success;
    float installed_w = 0.0f;  // every circuit's estimated load, no fed boards added
    std::uint64_t circuits = 0;
    std::uint32_t breaker_groups = 0;
    std::uint32_t meter_groups = 0;
};
PhaseBalanceFigures phase_balance_figures(const Project& project);

// The RCDs of the "Achter" row: groups with mA, plus the main RCD; written
// "1 differentieel" or "{n} differentiëlen".
std::uint32_t rcd_count(const Project& project);
std::string rcd_count_text(std::uint32_t n);

// "Fasen gelijk verdelen": an undo step, the single-phase circuits spread
// over the phases, and the status line. Nothing on N2x230.
void balance_phases(App& app);

}  // namespace vd
