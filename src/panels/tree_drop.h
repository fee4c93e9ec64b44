// Rearranging the installation by dragging tree rows: which rows take which
// dragged element, and the drop itself. Pure over the App, so tests and the
// command-line check drive it without a window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"

namespace vd {

enum class DropPosition : std::uint8_t { Before = 0, Into = 1, After = 2 };

enum class DropOutcome : std::uint8_t {
    Accepted,  // the project changed after one undo step; the dragged element is selected
    Refused,   // the status says why; nothing else changed
    Nothing,   // an element that no longer exists, or a drop on itself
};

// True when board `other` is `board` or lies on the supply chain above it:
// the circuit feeding the board, that circuit's board, and so on (at most
// 32 steps, ending at the main board or an unfed board).
bool board_on_chain(const std::vector<Rcd>& groups, std::uint64_t board, std::uint64_t other);
// True when any of `boards` lies on the chain from `board` upwards.
bool fed_board_on_chain(std::span<const std::uint64_t> boards, const std::vector<Rcd>& groups, std::uint64_t board);
// The position of the last group that is `group_id` or lies behind it,
// scanning from the end of the list.
std::optional<std::size_t> last_in_subtree(const std::vector<Rcd>& groups, std::uint64_t group_id);
// Whether the group holding the element (the group itself, a circuit's or a
// point's group) is a group head; false for an element without group.
bool group_is_head(const App& app, SelectionKind tag, std::uint64_t id);
// "achter {}" with the group's name.
std::string behind_text(const Rcd& group);

// Whether a row can take the dragged element at all.
bool drop_target_valid(Selection dragged, Selection target);
// Where the element lands on a valid row, from the pointer's height in the
// row: (y - top) / max(height, 1). None for a row that is not valid.
std::optional<DropPosition> drop_position(const App& app, Selection dragged, Selection target, float relative_y);

// Carries out the drop of `dragged` on the row `target`. Rows that always
// take the element into themselves ignore `position`.
DropOutcome tree_drop(App& app, Selection dragged, Selection target, DropPosition position);

}  // namespace vd
