// The last rule group, once after the group loop: every sub-board fed by
// exactly one circuit without a loop and holding circuits; the spread of the
// load over the phases; the largest conductor load against the connection.
#include <algorithm>
#include <cmath>
#include <limits>

#include "kringen/conductors.h"
#include "kringen/phases.h"
#include "lang/number_text.h"
#include "model/protection.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

// Upper bound on the boards followed in feed_chain_loops, so that a closed chain cannot keep the
// walk going.
constexpr std::size_t kLoopSteps = 32;

// A plain scan, as a circuit does not carry its group here. If two circuits share an id, the group
// of the first one is returned.
const Rcd* group_of_kring(const std::vector<Rcd>& groups, std::uint64_t kring_id) {
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            if (k.id == kring_id) return &g;
        }
    }
    return nullptr;
}

// Steps from a board to the board that holds its feeding circuit. If board 2 is fed from board 3
// and board 3 from board 2, x becomes 3, then 2, and the loop is found. Reaching 0, the main
// board, or a board without a feed ends the walk with no loop.
bool feed_chain_loops(const std::vector<Rcd>& groups, std::uint64_t board) {
    std::uint64_t x = board;
    for (std::size_t step = 0; step < kLoopSteps; ++step) {
        const BoardFeed feed = board_feed(groups, x);
        if (feed.kring == nullptr) return false;
        const Rcd* g = group_of_kring(groups, feed.kring->id);
        if (g == nullptr) return false;
        x = g->board;
        if (x == board) return true;
        if (x == 0) return false;
    }
    // A chain such as 2, 3, 4, 3, 4 circles without coming back to its start, so the comparison
    // with board never hits. Running out of steps reports it as a loop too.
    return true;
}

void sub_board_rules(const Project& project, FindingSink& sink) {
    const auto& groups = project.rcds;
    for (const SubBoard& b : project.boards) {
        std::uint64_t n = 0;
        bool has_circuits = false;
        for (const Rcd& g : groups) {
            // Kept apart from the feed count, so a board that is neither fed nor in use gets both
            // findings.
            if (g.board == b.id && !g.kringen.empty()) has_circuits = true;
            for (const Kring& k : g.kringen) {
                if (k.feeds && *k.feeds == b.id) ++n;
            }
        }
        const FindingTarget T = FindingTarget::Board;
        if (n == 0) {
            sink.add(T, b.id, kNakijken, "arei.bord_niet_gevoed", {b.name});
        } else if (n == 1) {
            // The loop check is left to boards with a single feed, since the walk follows just one
            // feeding circuit per board.
            if (feed_chain_loops(groups, b.id)) sink.add(T, b.id, kNietConform, "arei.bord_lus", {b.name});
        } else {
            sink.add(T, b.id, kNietConform, "arei.bord_meer_voedingen", {b.name, count_text(n)});
        }
        if (!has_circuits) sink.add(T, b.id, kTip, "arei.bord_leeg", {b.name});
    }
}

}  // namespace

void board_and_phase_rules(const Project& project, FindingSink& sink) {
    sub_board_rules(project, sink);

    const Supply& s = project.supply;
    const PhaseLoads loads = phase_loads(project);
    // This net skips the comparison between phases but still takes part in the check against the
    // connection below.
    if (s.net != NetKind::N2x230) {
        const std::size_t n = std::min<std::size_t>(3, loads.size());
        float max = 0.0f;
        // Starts at infinity so that the first real load replaces it. If no load is a number, max
        // stays 0 and the test below fails before min matters.
        float min = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < n; ++i) {
            if (std::isnan(loads[i])) continue;
            max = std::max(max, loads[i]);
            min = std::min(min, loads[i]);
        }
        // Loads of 20, 15 and 12 A differ by 8 A, more than 35% of 20 (7 A), and are reported; 20,
        // 15 and 14 A are not. With a highest load of 5 A or less the spread is ignored.
        if (max > 5.0f && max - min > 0.35f * max) {
            const auto names = net_conductor_labels(s.net);
            std::string text;
            for (std::size_t i = 0; i < n; ++i) {
                if (i > 0) text += ", ";
                text += i < names.size() ? names[i] : std::string_view("?");
                text += ' ';
                text += format_decimal(loads[i], 1);
                text += " A";
            }
            sink.add(FindingTarget::Installation, 0, kNakijken, "arei.fasen_ongelijk", {std::move(text)});
        }
    }

    // Takes all entries of loads, not just the first three. A NaN fails the comparison and so
    // drops out.
    float m = 0.0f;
    for (const float a : loads) {
        if (a > m) m = a;
    }
    // With a highest load of 60 A and a simultaneity of 0.5 this gives 30 A, which a 30 A
    // connection still carries without a finding.
    const float load = m * s.simultaneity;
    if (load > static_cast<float>(s.amps)) {
        sink.add(FindingTarget::Supply, 0, kNakijken, "arei.belasting_aansluiting",
                 {format_decimal(load, 1), count_text(s.amps)});
    }
}

}  // namespace vd::arei
