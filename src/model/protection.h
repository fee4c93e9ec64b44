// What protects a circuit and what a board carries: walks over the group
// chain (`Rcd.parent`) and the board chain (a board, the circuit that feeds
// it, that circuit's group and board, ...).
//
// Links come from files and imports and may be broken or cyclic, so every
// walk has a fixed bound: 34 groups up a parent chain (the group itself
// counted), 16 boards down a feed chain, 17 levels of board nesting for
// loads, 16 levels of recursion for the protecting RCD. A walk that reaches
// its bound ends with the fallback its function names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "model/project.h"

namespace vd {

inline constexpr std::size_t kMaxChainGroups = 34;
inline constexpr std::size_t kMaxFeedBoards = 16;
inline constexpr std::uint32_t kMaxBoardLoadDepth = 16;
inline constexpr std::uint32_t kMaxRcdRecursion = 15;

// The RCD that protects a circuit: its sensitivity (0 = none found), its
// type, and whether it protects this circuit alone.
struct ProtectingRcd {
    std::uint32_t ma = 0;
    RcdType rtype = RcdType::A;
    bool dedicated = false;

    friend bool operator==(const ProtectingRcd&, const ProtectingRcd&) = default;
};

// Up to four distinct phases in order of first occurrence.
struct PhaseList {
    std::array<Phase, 4> phase{};
    std::uint8_t count = 0;

    const Phase* begin() const { return phase.data(); }
    const Phase* end() const { return phase.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    Phase operator[](std::size_t i) const { return phase[i]; }
};

// The circuit that feeds a board (the first whose `feeds` names it) and the
// group that holds it; both null when none does.
struct BoardFeed {
    const Rcd* group = nullptr;
    const Kring* kring = nullptr;
};
BoardFeed board_feed(const std::vector<Rcd>& groups, std::uint64_t board);

// Total load (W) of a board: the load of each of its circuits plus, for a
// circuit that feeds another board, that board's load. No simultaneity
// factor is applied. Each board is counted at most once per call, so a feed
// loop or two circuits feeding one board neither repeat the work nor count a
// load twice. Callers pass depth 0; beyond depth 16 a board counts 0.
float board_load(const Project& project, std::uint64_t board, std::uint32_t depth = 0);

// The extra load a circuit carries for the sub-board it feeds: that board's
// load times the supply's simultaneity factor; 0 for an ordinary circuit.
// This is the `extra_w` the circuit panels, the compliance check and the
// labels pass to `kring_calc` for the circuit.
float kring_feed_extra_w(const Project& project, const Kring& kring);

// `kring_feed_extra_w` for a pass over many circuits: each fed board's load
// is worked out the first time a circuit feeding it asks, and kept for the
// rest of the pass (the project must not change meanwhile).
class FeedLoads {
public:
    explicit FeedLoads(const Project& project) : project_(project) {}

    float extra_w(const Kring& kring) const;

private:
    const Project& project_;
    mutable std::vector<std::pair<std::uint64_t, float>> boards_;  // (board, load), in asking order
};

// Whether a residual-current device of 1 to 30 mA protects the circuit: its
// own RCBO, a group up its chain, or a group (or feeding RCBO) in front of
// the circuits that feed its board. The main RCD is not considered.
bool kring_has_30ma(const std::vector<Rcd>& groups, std::uint64_t group_id, std::uint64_t board,
                    std::uint32_t prot_ma, ProtectionKind prot_kind);

// The RCD protecting a circuit in a group; callers pass depth 0.
ProtectingRcd protecting_rcd(const Project& project, const Rcd& group, const Kring& kring,
                             std::uint32_t depth = 0);

// The rating (A) of the device that feeds a board: for the main board the
// smaller of the connection and the main breaker; for a sub-board the
// feeding circuit's device, or the first REM breaker up its group chain, or
// the same for the board in front of it. None when a board has no feeding
// circuit or 16 boards gave no answer.
std::optional<std::uint32_t> board_feed_breaker(const Project& project, std::uint64_t board);

// The default pole count of a group head on a net: a REM breaker 2, 3, 4 on
// N2x230, N3x230, N3x400; any other head 2 on N2x230, 4 otherwise.
std::uint8_t default_head_poles(NetKind net, bool breaker);

// Whether the head has a valid own pole count below the net's default, and
// so serves a single phase. Never on N2x230.
bool rcd_reduced_poles(NetKind net, const Rcd& group);

// Whether a pole count may be chosen for the head of a group.
bool rcd_poles_allowed(const Project& project, std::uint64_t group_id, bool breaker,
                       std::uint8_t poles);

// The distinct phases of the circuits of a group and of all groups below it.
PhaseList rcd_group_phases(const std::vector<Rcd>& groups, std::uint64_t group_id);

// The phase served by the topmost reduced-pole head of the group's chain:
// the first phase below it that is not Drie, else P1. None when no head of
// the chain has reduced poles.
std::optional<Phase> rcd_group_phase(const Project& project, const Rcd& group);

}  // namespace vd
