// The rules of one group head, run before the rules of its circuits: pole
// count, a REM breaker's rating against what feeds it, and an RCD's rating,
// sensitivity and type against the devices above it.
#include <algorithm>
#include <optional>

#include "model/lookup.h"
#include "model/protection.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

// The breaker in front of a REM-breaker head.
std::optional<std::uint32_t> upstream_breaker(const Project& project, const PassValues& values, const Rcd& g) {
    // The search starts at the parent because g is itself a breaker head; starting at g would
    // compare it with its own rating.
    if (const Rcd* b = first_breaker_from(project.rcds, parent_of(project.rcds, g))) return b->amps;
    // On a sub-board the board's feed breaker is the answer even when it is empty; main_limit is
    // then not tried, and the caller skips its comparison.
    if (g.board != 0) return board_feed_breaker(project, g.board);
    return values.main_limit;
}

}  // namespace

void group_head_rules(const Project& project, const PassValues& values, const Rcd& g, FindingSink& sink) {
    const auto& groups = project.rcds;
    const Supply& s = project.supply;
    const FindingTarget T = FindingTarget::Group;

    // 1
    if (rcd_reduced_poles(values.net, g) && !rcd_poles_allowed(project, g.id, g.breaker, g.poles)) {
        sink.add(T, g.id, kNietConform, "arei.kop_polen",
                 {g.name, count_text(g.poles), count_text(default_head_poles(values.net, g.breaker))});
    }

    // 2: REM-breaker heads.
    if (g.breaker) {
        // A rating of 0 gets this finding alone, so it is not compared with the breaker upstream.
        if (g.amps == 0) {
            sink.add(T, g.id, kNietConform, "arei.groep_kaliber", {g.name});
        } else if (const auto up = upstream_breaker(project, values, g); up && g.amps >= *up) {
            // Equal ratings count too: a 40 A head behind a 40 A breaker is reported, a 32 A head
            // is not.
            sink.add(T, g.id, kNakijken, "arei.groep_selectiviteit", {g.name, count_text(g.amps), count_text(*up)});
        }
        // Only the direct parent is judged here, and only if it is a residual-current device: a 63
        // A breaker under a 40 A one is reported.
        const Rcd* parent = parent_of(groups, g);
        if (parent != nullptr && parent->ma != 0 && parent->amps < g.amps) {
            sink.add(T, g.id, kNakijken, "arei.groep_overbelasting",
                     {g.name, count_text(g.amps), parent->name, count_text(parent->amps)});
        }
    }

    // 3: residual-current devices that protect circuits.
    if (g.ma == 0 || g.kringen.empty()) return;

    // The limit is the least current that can be expected through the device. Circuits of 20, 20
    // and 16 A sum to 56; with 40 A for both main protection and supply the limit is 40, so a 25 A
    // device is reported and a 40 A one passes.
    std::uint32_t sum = 0;
    for (const Kring& k : g.kringen) sum += k.prot.amps;
    std::uint32_t limit = std::min({sum, s.main_prot.amps, s.amps});
    // Unlike upstream_breaker, this starts at g itself, so a breaker in the head also lowers the
    // limit.
    if (const Rcd* b = first_breaker_from(groups, &g)) {
        limit = std::min(limit, b->amps);
    } else if (g.board != 0) {
        if (const auto feed = board_feed_breaker(project, g.board)) limit = std::min(limit, *feed);
    }
    if (g.amps < limit) {
        sink.add(T, g.id, kNietConform, "arei.diff_nominaal",
                 {g.name, count_text(g.amps), count_text(limit), count_text(sum), count_text(s.amps)});
    }

    const Rcd* parent = parent_of(groups, g);
    // Groups without a residual current are stepped over, so the comparison is with the nearest
    // such device, not just the parent. A null parent gives null.
    const Rcd* up = walk_chain(groups, parent, [](const Rcd& x) { return x.ma != 0; });
    if (up == nullptr) {
        if (s.main_rcd_ma != 0 && g.ma > s.main_rcd_ma && g.board == 0) {
            sink.add(T, g.id, kNakijken, "arei.diff_minder_gevoelig", {g.name, count_text(g.ma)});
        }
    } else if (g.ma < up->ma) {
        // The tip lands on the upper device, so it can receive one for each group below it.
        if (up->rtype != RcdType::S) sink.add(T, up->id, kTip, "arei.diff_type_s", {up->name, g.name});
    } else {
        sink.add(T, g.id, kNakijken, "arei.diff_niet_gevoeliger",
                 {g.name, count_text(g.ma), up->name, count_text(up->ma)});
    }
    // A breaker found from the parent upward silences this rule, since it limits the current as
    // well.
    if (up != nullptr && g.amps > up->amps && first_breaker_from(groups, parent) == nullptr) {
        sink.add(T, g.id, kNakijken, "arei.diff_groter", {g.name, count_text(g.amps), up->name, count_text(up->amps)});
    }
    if (g.rtype == RcdType::Ac) sink.add(T, g.id, by_year(2023), "arei.diff_ac", {g.name}, "5.3.5.3");
}

}  // namespace vd::arei
