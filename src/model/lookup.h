// Lookups by identifier over the project tree.
//
// All are linear scans in the one search order of the model: the groups in
// list order, within a group its circuits, within a circuit its points; the
// first match wins. Loose points are searched only where a function says so,
// and then after all circuits. These keep no index: the tree changes every
// edit, and a single lookup is cheaper as a scan than an index kept right.
// None of these allocates except `board_name` and `room_names`, whose
// results are texts. A pass that looks up many points (a few thousand in a
// large project) builds a `PointIndex` once instead and asks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"

namespace vd {

// The kinds of element the application's selection can name.
enum class SelectionKind : std::uint8_t {
    None = 0,
    Supply = 1,
    MainBoard = 2,
    Rcd = 3,
    Kring = 4,
    Point = 5,
    SubBoard = 6,
};

// The circuit with that id, or null.
const Kring* find_kring(const std::vector<Rcd>& groups, std::uint64_t id);
Kring* find_kring(std::vector<Rcd>& groups, std::uint64_t id);

// The group with that id (first in list order), or null.
const Rcd* find_rcd(const std::vector<Rcd>& groups, std::uint64_t id);

// The point with that id among the points of all circuits, else among the
// loose points; null when absent.
const Point* find_point(const Project& project, std::uint64_t id);
Point* find_point_mut(Project& project, std::uint64_t id);

// The group and circuit that hold a circuit point; null when the point is in
// no circuit.
struct PointHome {
    const Rcd* group = nullptr;
    const Kring* kring = nullptr;
};
PointHome point_home(const std::vector<Rcd>& groups, std::uint64_t point_id);

// Where ids sit in a list, for a pass that looks many of them up: the first
// position of each id (with `last`, the last). Ids normally count up from 1,
// so the table is usually direct, one slot per id; ids spread wider than a
// few times the list's length are sorted instead and binary-searched.
// Lookups allocate nothing.
class IdPositions {
public:
    IdPositions() = default;
    explicit IdPositions(std::span<const std::uint64_t> ids, bool last = false);

    // The position of the id, or `npos` when the list does not hold it.
    std::size_t find(std::uint64_t id) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::vector<std::uint32_t> direct_;                             // id -> position + 1, 0 for none
    std::vector<std::pair<std::uint64_t, std::size_t>> sorted_;    // (id, position), when not direct
    bool last_ = false;
};

// Every point of the project by id, for passes that look up many points:
// built once from the tree, then every lookup goes through `IdPositions`
// and allocates nothing. It answers as `find_point` and
// `point_home` would: for an id used twice the first point in search order
// counts, and a circuit point comes before a loose one. Holds pointers into
// the project, valid until it changes.
class PointIndex {
public:
    explicit PointIndex(const Project& project);

    // As `find_point`.
    const Point* point(std::uint64_t id) const;
    // As `point_home`: empty for a loose or missing point.
    PointHome home(std::uint64_t id) const;
    // Where the point `point` finds sits among the entries (below `size()`),
    // or `size()` for a missing id: a pass keeps a value per point in a
    // plain vector of that size.
    std::size_t place(std::uint64_t id) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id = 0;
        const Point* point = nullptr;
        PointHome home;
    };
    const Entry* first(std::uint64_t id) const;
    std::vector<Entry> entries_;  // in search order
    IdPositions positions_;
};

// The group holding the selected element: for a group the id itself (not
// checked), for a circuit or a point the id of the group that holds it;
// none for any other kind or when nothing holds it.
std::optional<std::uint64_t> rcd_of_element(const std::vector<Rcd>& groups, SelectionKind kind,
                                            std::uint64_t id);

// The circuit holding the selected element: for a circuit the id itself (not
// checked), for a point the circuit that holds it; none otherwise.
std::optional<std::uint64_t> kring_of_element(const std::vector<Rcd>& groups, SelectionKind kind,
                                              std::uint64_t id);

// The name of the sub-board with that id; "?" when none has it. The main
// board (0) is not looked up here: its name is Supply.board_name.
std::string board_name(const std::vector<SubBoard>& boards, std::uint64_t id);

// The name of any board: Supply.board_name for 0, else as `board_name`.
std::string any_board_name(const Project& project, std::uint64_t id);

// The distinct trimmed room names of the circuit points and of the plan's
// rooms, sorted byte-wise; no empty entries.
std::vector<std::string> room_names(const Project& project);

}  // namespace vd
