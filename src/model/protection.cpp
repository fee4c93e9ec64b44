/*
 * Answers questions about protection and load by following two kinds of link: from a group to its
 * parent, and between a board and the circuit whose `feeds` names it. The protection questions
 * climb towards the supply and stop at board 0, while the load is summed downwards into the
 * sub-boards. Links are plain ids that may name nothing or form a loop, so each walk has a limit
 * on its steps. Loads are computed afresh from the tree, except that `FeedLoads` keeps those it
 * has already worked out.
 */
#include "model/protection.h"

#include <algorithm>

#include "kringen/conductors.h"
#include "kringen/kring_calc.h"
#include "model/lookup.h"

namespace vd {
namespace {

// 0 means that there is no residual-current device, so it must not pass as a very sensitive one.
bool counts_30ma(std::uint32_t ma) { return ma >= 1 && ma <= 30; }

// Calls fn on the group and its ancestors, at most `limit` groups in all,
// until fn returns true; returns whether it did. A parent that names no
// group ends the walk.
template <typename Fn>
bool walk_up(const std::vector<Rcd>& groups, const Rcd* start, std::size_t limit, Fn&& fn) {
    const Rcd* g = start;
    // Only the count ends a loop of parents. Groups in such a loop are visited more than once, so
    // fn must tolerate repeats.
    for (std::size_t n = 0; g != nullptr && n < limit; ++n) {
        if (fn(*g)) return true;
        if (!g->parent) return false;
        g = find_rcd(groups, *g->parent);
    }
    return false;
}

struct LoadWalk {
    const Project& project;
    // Boards stay in this list for the whole walk, not just along the current branch: a feed loop
    // ends, and a board fed by two circuits adds its load once.
    std::vector<std::uint64_t> visited;

    bool seen(std::uint64_t board) const {
        return std::find(visited.begin(), visited.end(), board) != visited.end();
    }

    // The sum carries no simultaneity factor; the callers that need it apply it once to the total.
    // A board with 2000 W of its own feeding a sub-board of 3000 W gives 5000 W here, and 2500 W
    // extra at a factor of 0.5.
    float load(std::uint64_t board, std::uint32_t depth) {
        if (depth > kMaxBoardLoadDepth) return 0.0f;
        visited.push_back(board);
        float sum = 0.0f;
        for (const Rcd& g : project.rcds) {
            if (g.board != board) continue;
            for (const Kring& k : g.kringen) {
                sum += kring_calc(k, project.supply.net, 0.0f).load_w;
                if (k.feeds && *k.feeds != board && !seen(*k.feeds)) sum += load(*k.feeds, depth + 1);
            }
        }
        return sum;
    }
};

}  // namespace

// The first feeding circuit in list order wins. Group and circuit are set together or not at all,
// so callers need to test only one of them.
BoardFeed board_feed(const std::vector<Rcd>& groups, std::uint64_t board) {
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            if (k.feeds && *k.feeds == board) return {&g, &k};
        }
    }
    return {};
}

float board_load(const Project& project, std::uint64_t board, std::uint32_t depth) {
    LoadWalk walk{project, {}};
    return walk.load(board, depth);
}

float kring_feed_extra_w(const Project& project, const Kring& kring) {
    if (!kring.feeds) return 0.0f;
    return board_load(project, *kring.feeds) * project.supply.simultaneity;
}

float FeedLoads::extra_w(const Kring& kring) const {
    if (!kring.feeds) return 0.0f;
    const std::uint64_t board = *kring.feeds;
    for (const auto& [id, load] : boards_) {
        if (id == board) return load * project_.supply.simultaneity;
    }
    const float load = board_load(project_, board);
    // The load is stored before the factor is applied. Later calls for this board reuse it without
    // looking at the tree again.
    boards_.emplace_back(board, load);
    return load * project_.supply.simultaneity;
}

bool kring_has_30ma(const std::vector<Rcd>& groups, std::uint64_t group_id, std::uint64_t board,
                    std::uint32_t prot_ma, ProtectionKind prot_kind) {
    if (prot_kind == ProtectionKind::Rcbo && counts_30ma(prot_ma)) return true;
    auto has = [](const Rcd& g) { return counts_30ma(g.ma); };
    // An unknown group id gives the walk no start and it fails at once; the climb through the
    // feeding boards below still runs, as it starts from `board`.
    if (walk_up(groups, find_rcd(groups, group_id), kMaxChainGroups, has)) return true;
    std::uint64_t b = board;
    for (std::size_t n = 0; b != 0 && n < kMaxFeedBoards; ++n) {
        const BoardFeed feed = board_feed(groups, b);
        if (!feed.group) return false;
        if (walk_up(groups, feed.group, kMaxChainGroups, has)) return true;
        for (const Kring& k : feed.group->kringen) {
            if (k.feeds && *k.feeds == b && k.prot.kind == ProtectionKind::Rcbo && counts_30ma(k.prot.ma)) {
                return true;
            }
        }
        b = feed.group->board;
    }
    return false;
}

// The nearest device wins whatever its sensitivity: the circuit's own RCBO, then the group chain,
// then the main RCD or whatever protects the circuit that feeds the board.
ProtectingRcd protecting_rcd(const Project& project, const Rcd& group, const Kring& kring,
                             std::uint32_t depth) {
    if (kring.prot.kind == ProtectionKind::Rcbo && kring.prot.ma != 0) {
        return {kring.prot.ma, kring.prot.rtype, true};
    }
    const auto& groups = project.rcds;
    ProtectingRcd found;
    const bool hit = walk_up(groups, &group, kMaxChainGroups, [&](const Rcd& p) {
        if (p.ma == 0) return false;
        // The id is compared as well as the address, so a caller may pass a copy of the group.
        const bool own = &p == &group || p.id == group.id;
        const bool nested_below = std::any_of(groups.begin(), groups.end(), [&](const Rcd& q) {
            return q.parent && *q.parent == group.id;
        });
        // Dedicated means that nothing else hangs on the device: it heads the circuit's own group,
        // that group holds one circuit, and no other group names it as parent.
        found = {p.ma, p.rtype, own && group.kringen.size() == 1 && !nested_below};
        return true;
    });
    if (hit) return found;
    if (group.board == 0) return {project.supply.main_rcd_ma, project.supply.main_rcd_type, false};
    const BoardFeed feed = board_feed(groups, group.board);
    if (!feed.group || depth > kMaxRcdRecursion) return {0, RcdType::A, false};
    ProtectingRcd up = protecting_rcd(project, *feed.group, *feed.kring, depth + 1);
    // Even an RCBO that serves only the feeding circuit is shared by everything on the board
    // behind it.
    up.dedicated = false;
    return up;
}

std::optional<std::uint32_t> board_feed_breaker(const Project& project, std::uint64_t board) {
    const auto& groups = project.rcds;
    std::uint64_t b = board;
    // Runs one round more than the feeds it may follow, so that the last climb can still be
    // recognised as having reached the main board.
    for (std::size_t n = 0; n <= kMaxFeedBoards; ++n) {
        if (b == 0) return std::min(project.supply.amps, project.supply.main_prot.amps);
        if (n == kMaxFeedBoards) break;
        const BoardFeed feed = board_feed(groups, b);
        if (!feed.group) return std::nullopt;
        // The breaker nearest the board decides: the feeding circuit's own, else the first REM
        // breaker up its group chain. With neither, the search moves on to the board that holds
        // the feeding group.
        if (feed.kring->prot.kind != ProtectionKind::Geen) return feed.kring->prot.amps;
        std::optional<std::uint32_t> amps;
        walk_up(groups, feed.group, kMaxChainGroups, [&](const Rcd& g) {
            if (g.breaker) amps = g.amps;
            return g.breaker;
        });
        if (amps) return amps;
        b = feed.group->board;
    }
    return std::nullopt;
}

std::uint8_t default_head_poles(NetKind net, bool breaker) {
    if (breaker) return static_cast<std::uint8_t>(net_conductor_count(net));
    return net == NetKind::N2x230 ? 2 : 4;
}

namespace {
bool in_choices(NetKind net, bool breaker, std::uint8_t poles) {
    const auto choices = rcd_pole_choices(net, breaker);
    return std::find(choices.begin(), choices.end(), poles) != choices.end();
}
}  // namespace

bool rcd_reduced_poles(NetKind net, const Rcd& group) {
    if (!rcd_has_head(group) || group.poles == 0) return false;
    // A head that is only a meter never counts as reduced, whatever its poles say.
    if (group.meter && group.ma == 0 && !group.breaker) return false;
    if (group.poles >= default_head_poles(net, group.breaker)) return false;
    return in_choices(net, group.breaker, group.poles);
}

bool rcd_poles_allowed(const Project& project, std::uint64_t group_id, bool breaker,
                       std::uint8_t poles) {
    const NetKind net = project.supply.net;
    if (poles == default_head_poles(net, breaker)) return true;
    if (!in_choices(net, breaker, poles)) return false;
    const PhaseList phases = rcd_group_phases(project.rcds, group_id);
    // Fewer poles than the default can serve one single phase at most. Circuits on two different
    // phases or on `Drie` rule them out, while a group without circuits may still take them.
    if (phases.size() > 1) return false;
    if (phases.size() == 1) return phases[0] != Phase::Drie;
    return true;
}

PhaseList rcd_group_phases(const std::vector<Rcd>& groups, std::uint64_t group_id) {
    PhaseList list;
    for (const Rcd& q : groups) {
        // The walk starts at q itself, so the group's own circuits count along with those of every
        // group below it.
        const bool below = walk_up(groups, &q, kMaxChainGroups,
                                   [&](const Rcd& g) { return g.id == group_id; });
        if (!below) continue;
        for (const Kring& k : q.kringen) {
            // Each phase enters once, in order of first appearance, which also keeps the count
            // within the number of distinct phases.
            if (std::find(list.begin(), list.end(), k.phase) == list.end()) list.phase[list.count++] = k.phase;
        }
    }
    return list;
}

std::optional<Phase> rcd_group_phase(const Project& project, const Rcd& group) {
    const Rcd* top = nullptr;
    walk_up(project.rcds, &group, kMaxChainGroups, [&](const Rcd& g) {
        if (rcd_reduced_poles(project.supply.net, g)) top = &g;
        // Returning false keeps the walk going to the top, so the uppermost reduced group is the
        // one that remains.
        return false;
    });
    if (!top) return std::nullopt;
    for (const Phase ph : rcd_group_phases(project.rcds, top->id)) {
        if (ph != Phase::Drie) return ph;
    }
    // Reached when the circuits below are all on `Drie` or there are none.
    return Phase::P1;
}

}  // namespace vd
