// Structural edits of the project tree, and the link repair that puts ids,
// parents and the order of the groups right after any edit or import.
//
// The callers push the undo copy first; these operations do not. None fails:
// an id that names nothing changes nothing for that id, which shows in the
// returned counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace vd {

// The circuit class of a point kind: lighting and controls, sockets, or a
// dedicated appliance; some kinds have none.
enum class KringClass : std::uint8_t { Lighting, Sockets, Dedicated };
std::optional<KringClass> kring_class(PointKind kind);

// Which circuit a newly placed point of a kind belongs on.
struct KringChoice {
    enum class Kind : std::uint8_t { Keep, NewKring, Existing };
    Kind kind = Kind::Keep;
    std::uint64_t kring_id = 0;  // for Existing

    friend bool operator==(const KringChoice&, const KringChoice&) = default;
};

// A socket circuit takes new socket points while it holds fewer than this.
inline constexpr std::size_t kMaxSocketsPerKring = 8;

// Keep the selected circuit, make a new one, or use the most recently
// extended circuit of the kind's class. Changes nothing.
KringChoice circuit_class_for_kind(const std::vector<Rcd>& groups, std::optional<std::uint64_t> kring_id,
                                   PointKind kind);

// Creates a circuit for points of the kind, named after it, behind the
// group its kind goes behind, and returns its id. Creates a first group,
// named `group_name`, when the project has none.
std::uint64_t ensure_kring_for_kind(Project& project, PointKind kind, std::string_view group_name);

// Removes the point from its circuit (first in search order), else from the
// loose points, and returns it; none when absent.
std::optional<Point> take_point(Project& project, std::uint64_t point_id);

// Moves the points with those ids (in that order, those already there
// excepted) to the end of the target circuit, then applies the mixed-circuit
// rule to it. Returns the number moved; 0 when no circuit has the target id.
std::size_t move_points_to_kring(Project& project, std::span<const std::uint64_t> point_ids,
                                 std::uint64_t target_kring);

// Links every free push button (no drives, no module) to the module and to
// the lamps of its room (on its floor when it is placed). Returns the number
// of push buttons linked.
std::size_t domotica_links(Project& project, std::uint64_t module_id);

// Links every free switch of the circuit to the lamps of its room, or a
// two-pole switch to the appliances of its room when there are any. Returns
// the number of switches linked.
std::size_t link_kring_switches(std::vector<Rcd>& groups, std::uint64_t kring_id);

// Multiplies every symbol size of the plan by the factor, within 0.1 to 7.5
// (the plan's size of new symbols within 0.4 to 2.5); first makes relative
// sizes absolute. A factor that is not a finite positive number changes
// nothing.
void scale_symbol_sizes(Project& project, float factor);

// Puts the links right: the main breaker's rating, group boards and circuit
// feeds that name no sub-board, the order of the groups by board, parents
// that are no head on the same board or form a cycle, and every group after
// its parent.
void repair_project_links(Project& project);

// A step of the repair: appends the group at `position` and, below depth 32,
// the unvisited groups whose parent it is, depth first.
void order_groups_tree(const std::vector<Rcd>& groups, std::vector<bool>& visited,
                       std::vector<std::size_t>& order, std::size_t position, std::uint32_t depth);

}  // namespace vd
