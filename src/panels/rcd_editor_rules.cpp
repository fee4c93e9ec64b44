/*
 * Decides what the group editor offers and what a pick does to the group, without drawing. The
 * kind is not stored but derived from `breaker`, `meter` and `ma`, and apply_rcd_kind sets these
 * fields so that rcd_kind gives the chosen kind back. Pole counts depend on the net and on the
 * chain of parents: a reduced head makes the groups behind it 2P. Letters come from a walk over
 * the project's letter rows.
 */
#include "panels/rcd_editor_rules.h"

#include <array>

#include "kringen/conductors.h"
#include "lang/templates.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "panels/property_rules.h"

namespace vd {

namespace {

// Chain walks stop here, so a loop of parent links (which the frame's repair
// removes) cannot hang a frame.
constexpr int kChainSteps = 34;

constexpr std::array<std::uint32_t, 6> kRcdMa = {0, 10, 30, 100, 300, 500};
constexpr std::array<std::uint32_t, 6> kRcdAmps = {25, 40, 63, 80, 100, 125};
constexpr std::array<std::uint32_t, 9> kRemAmps = {16, 20, 25, 32, 40, 50, 63, 80, 100};
// The order must equal the numbers of RcdKind: rcd_kind_name uses the kind as an index and
// rcd_kind_from_name turns the index back into a kind.
constexpr std::array<std::string_view, 3> kKindNames = {"Differentieel", "RemAutomaat", "KwhTeller"};

// Whether the group or, with `include_self` false, only the groups above it
// have reduced poles.
bool chain_reduced(const Project& project, const Rcd& group, bool include_self) {
    // Walks from the group up through its parents and stops at the first one that is reduced. A
    // parent id that names no group ends the walk with false, as if the chain stopped there.
    const NetKind net = project.supply.net;
    if (include_self && rcd_reduced_poles(net, group)) return true;
    const Rcd* at = &group;
    for (int step = 0; step < kChainSteps && at->parent; ++step) {
        at = find_rcd(project.rcds, *at->parent);
        if (at == nullptr) return false;
        if (rcd_reduced_poles(net, *at)) return true;
    }
    return false;
}

// Whether following `parent` from `head` reaches the group.
bool stands_below(const Project& project, const Rcd& head, std::uint64_t group_id) {
    // Compares the parent id before looking it up. With C behind B and B behind A, asking for A
    // from C first sees B, moves there and then finds A. The head itself is not compared, so the
    // caller has to exclude it.
    const Rcd* at = &head;
    for (int step = 0; step < kChainSteps && at->parent; ++step) {
        if (*at->parent == group_id) return true;
        at = find_rcd(project.rcds, *at->parent);
        if (at == nullptr) return false;
    }
    return false;
}

// The position of the group's head row among all letter rows; none without
// a head row.
std::optional<std::uint64_t> head_row_position(const Project& project, const Rcd& group,
                                               std::string* letter) {
    // Circuit rows count as well as head rows; a null `k` marks a head row. A head that comes
    // after two other rows has position 2, which letters_of_position turns into "C".
    std::optional<std::uint64_t> found;
    std::uint64_t position = 0;
    for_each_letter_row(project.rcds, [&](std::string_view l, const Rcd& g, const Kring* k) {
        if (k == nullptr && g.id == group.id) {
            found = position;
            if (letter != nullptr) *letter = std::string(l);
            return false;
        }
        ++position;
        return true;
    });
    return found;
}

}  // namespace

// The order of the tests matters: a breaker wins over a meter, and a meter with a sensitivity
// counts as an RCD. What is left, a plain group included, is Differentieel.
RcdKind rcd_kind(const Rcd& group) {
    if (group.breaker) return RcdKind::RemAutomaat;
    if (group.meter && group.ma == 0) return RcdKind::KwhTeller;
    return RcdKind::Differentieel;
}

// Leaves `poles` as it is, although the full count may change with the kind; rcd_pole_warning then
// judges the stored count anew.
void apply_rcd_kind(Rcd& group, RcdKind kind) {
    switch (kind) {
    case RcdKind::KwhTeller:
        group.breaker = false;
        group.meter = true;
        group.ma = 0;
        break;
    case RcdKind::RemAutomaat:
        group.breaker = true;
        group.meter = false;
        group.ma = 0;
        // Brings the larger RCD ratings down to one that both lists offer: 80, 100 and 125 become
        // 40, while 25, 40 and 63 stay.
        if (group.amps > 63) group.amps = 40;
        break;
    case RcdKind::Differentieel:
        group.breaker = false;
        group.meter = false;
        // A breaker or kWh meter set by this function has ma 0 and so starts as 30 mA, 40 A. A
        // group that already has a sensitivity, such as a meter with 300 mA, keeps both values.
        if (group.ma == 0) {
            group.ma = 30;
            group.amps = 40;
        }
        break;
    }
}

std::string_view rcd_kind_name(RcdKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<RcdKind> rcd_kind_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) return static_cast<RcdKind>(i);
    }
    return std::nullopt;
}

// The spans point at constants that live as long as the program, so callers may keep them.
std::span<const std::uint32_t> rcd_ma_values() { return kRcdMa; }
std::span<const std::uint32_t> rcd_amps_values() { return kRcdAmps; }
std::span<const std::uint32_t> rem_amps_values() { return kRemAmps; }

bool rcd_shows_rcd_rows(const Rcd& group) { return rcd_kind(group) == RcdKind::Differentieel; }
bool rcd_shows_rcd_poles(const Rcd& group) { return rcd_shows_rcd_rows(group) && group.ma > 0; }
bool rcd_shows_board_row(const Project& project) { return !project.boards.empty(); }
bool rcd_shows_parent_row(const Rcd& group) { return rcd_has_head(group); }

// Breakers and kWh meters get their count from the number of the NetKind value plus 2, so
// reordering that enum changes the result. An RCD has 2 or 4 poles, never 3.
std::uint8_t rcd_full_poles(NetKind net, const Rcd& group) {
    if (group.breaker) return static_cast<std::uint8_t>(static_cast<int>(net) + 2);
    if (rcd_kind(group) == RcdKind::KwhTeller) return static_cast<std::uint8_t>(static_cast<int>(net) + 2);
    return net == NetKind::N2x230 ? 2 : 4;
}

std::uint8_t rcd_effective_poles(const Project& project, const Rcd& group) {
    if (chain_reduced(project, group, true)) return 2;
    return rcd_full_poles(project.supply.net, group);
}

// Behind a reduced head 2P is the only choice. The group's own reduction is left out of that test,
// or a group set to 2P could not be set back.
std::vector<std::uint8_t> rcd_editor_pole_choices(const Project& project, const Rcd& group) {
    if (group.parent && chain_reduced(project, group, false)) return {2};
    const auto choices = rcd_pole_choices(project.supply.net, group.breaker);
    return {choices.begin(), choices.end()};
}

void apply_rcd_poles(const Project& project, Rcd& group, std::uint8_t n) {
    // With a full count of 4, choosing 2 stores 2 and choosing 4 stores 0. A stored 0 follows the
    // net when that changes later.
    group.poles = n < rcd_full_poles(project.supply.net, group) ? n : 0;
}

std::optional<std::string> rcd_pole_warning(const Project& project, const Rcd& group) {
    if (group.poles == 0 || rcd_poles_allowed(project, group.id, group.breaker, group.poles)) return std::nullopt;
    return tr_numbered("arei.kop_polen", group.name, static_cast<unsigned>(group.poles),
                       static_cast<unsigned>(rcd_full_poles(project.supply.net, group)));
}

std::vector<BoardChoice> rcd_board_choices(const Project& project) {
    std::vector<BoardChoice> out;
    out.reserve(project.boards.size() + 1);
    // Id 0 stands for the main board, the same value that rcd_parent_choices tests in group.board.
    out.push_back({0, project.supply.board_name});
    for (const SubBoard& b : project.boards) out.push_back({b.id, b.name});
    return out;
}

std::vector<ParentChoice> rcd_parent_choices(const Project& project, const Rcd& group) {
    std::vector<ParentChoice> out;
    out.push_back({std::nullopt,
                   std::string(group.board == 0
                                   ? tr("panels.hoofddifferentieel_rechtstreeks", "hoofddifferentieel (rechtstreeks)")
                                   : tr("panels.voeding_bord_rechtstreeks", "voeding van het bord (rechtstreeks)"))});
    for (const Rcd& head : project.rcds) {
        if (!rcd_has_head(head) || head.board != group.board || head.id == group.id) continue;
        // Putting the group behind a head that already stands below it would close a loop of
        // parents.
        if (stands_below(project, head, group.id)) continue;
        out.push_back({head.id, head.name + " (" + board_supply_short_label(head) + ")"});
    }
    return out;
}

std::string rcd_displayed_letter(const Project& project, const Rcd& group) {
    if (!group.breaker) return {};
    std::string letter;
    if (!head_row_position(project, group, &letter)) return {};
    return normalise_letter(letter);
}

// Builds the letters from the last to the first. The minus 1 is needed because no letter stands
// for zero: 27 gives B, then 27 / 26 - 1 = 0 gives A, so "AB"; 701 gives "ZZ" and 702 "AAA".
std::string letters_of_position(std::uint64_t position) {
    std::string out;
    for (;;) {
        out.insert(out.begin(), static_cast<char>('A' + position % 26));
        if (position < 26) break;
        position = position / 26 - 1;
    }
    return out;
}

// Ignores the letter stored in the group and counts its place alone, unlike rcd_displayed_letter,
// which takes the letter the row walk reports.
std::string auto_group_letter(const Project& project, const Rcd& group) {
    if (!group.breaker) return {};
    const auto position = head_row_position(project, group, nullptr);
    return position ? letters_of_position(*position) : std::string();
}

RcdSummary rcd_summary(const Rcd& group) {
    RcdSummary s;
    s.circuits = group.kringen.size();
    // Counts the group's own circuits only, not those of groups behind it. Circuits of 16, 20 and
    // 20 A give 56.
    for (const Kring& k : group.kringen) s.amps += k.prot.amps;
    return s;
}

}  // namespace vd
