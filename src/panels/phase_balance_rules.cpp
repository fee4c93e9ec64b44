/*
 * Computes the card's figures from the project without keeping anything between calls, and carries
 * out the spreading of circuits as a step that can be undone.
 */
#include "panels/phase_balance_rules.h"

#include <cmath>

#include "app/undo.h"
#include "kringen/kring_calc.h"
#include "lang/tr.h"

namespace vd {

// Both limits are exclusive: 32 A on a 40 A breaker gives 0.8 and is still a success, and 40 A
// gives 1.0 and a warning.
LoadTone load_tone(float ratio) {
    if (ratio > 1.0f) return LoadTone::Danger;
    if (ratio > 0.8f) return LoadTone::Warning;
    return LoadTone::Success;
}

PhaseBalanceFigures phase_balance_figures(const Project& project) {
    PhaseBalanceFigures f;
    f.loads = phase_loads(project);
    for (float a : f.loads) {
        // An infinite load would otherwise become the largest and make the estimate and ratio
        // infinite too.
        if (std::isfinite(a) && a > f.largest_a) f.largest_a = a;
    }
    f.estimated_a = f.largest_a * project.supply.simultaneity;
    const float breaker = project.supply.amps == 0 ? 1.0f : static_cast<float>(project.supply.amps);
    // A largest current of 50 A at simultaneity 0.6 is estimated at 30 A; on a 40 A breaker the
    // ratio is 0.75.
    f.ratio = f.estimated_a / breaker;
    f.tone = load_tone(f.ratio);
    for (const Rcd& g : project.rcds) {
        if (g.breaker) ++f.breaker_groups;
        if (g.meter) ++f.meter_groups;
        f.circuits += g.kringen.size();
        for (const Kring& k : g.kringen) f.installed_w += kring_calc(k, project.supply.net, 0.0f).load_w;
    }
    return f;
}

std::uint32_t rcd_count(const Project& project) {
    std::uint32_t n = project.supply.main_rcd_ma > 0 ? 1 : 0;
    for (const Rcd& g : project.rcds) {
        if (g.ma > 0) ++n;
    }
    return n;
}

std::string rcd_count_text(std::uint32_t n) {
    // Only 1 takes the singular; 0 is written with the plural.
    if (n == 1) return "1 " + std::string(tr("dialogs.differentieel", "differentieel"));
    return std::to_string(n) + " " + std::string(tr("dialogs.differentielen", "differentiëlen"));
}

void balance_phases(App& app) {
    if (app.project.supply.net == NetKind::N2x230) return;
    // Comes before distribute_phases, so that the undo step holds the phases as they were.
    push_undo(app);
    const PhaseDistribution result = distribute_phases(app.project);
    if (result.done) app.status = phase_balance_status(app.project, result);
}

}  // namespace vd
