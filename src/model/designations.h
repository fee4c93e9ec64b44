// Point designations (A1, A2, ...) and the control links between switches,
// Domotica modules and the points they drive.
//
// Points that one control switches together sit on one branch of the
// single-line diagram and share one number; a control point is numbered with
// the points it drives. Everything is rebuilt from the tree whenever shown.
// The results hold pointers into the project they were computed from, valid
// until it changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/letters.h"
#include "model/lookup.h"
#include "model/project.h"

namespace vd {

// A control point acting on a driven point, directly (classic wiring) or
// through a Domotica module (`module` only meaningful with `via_module`).
struct ControlLink {
    bool via_module = false;
    std::uint64_t module = 0;
    std::uint64_t from = 0;
    std::uint64_t to = 0;

    friend bool operator==(const ControlLink&, const ControlLink&) = default;
};

// A control of a point: the control point's id and the module it acts
// through. Ordered by control id, then module (none first).
using PointControl = std::pair<std::uint64_t, std::optional<std::uint64_t>>;

// One numbered entry of a circuit: a single point, or a group of the control
// points and the points they drive together.
struct ControlGroup {
    bool single = true;
    const Point* point = nullptr;  // the point of a single entry
    std::optional<std::uint64_t> module;
    std::vector<const Point*> controls;
    std::vector<const Point*> driven;  // in circuit order
};

// Point id to designation.
using PointCodes = std::unordered_map<std::uint64_t, std::string>;

// A point with its designation.
struct PointCodeEntry {
    std::string code;
    const Point* point = nullptr;
};

// A point offered in a choice list: its id and `point_label`.
struct PointChoice {
    std::uint64_t id = 0;
    std::string label;

    friend bool operator==(const PointChoice&, const PointChoice&) = default;
};

// The links of every control point of every circuit (search order), each
// control in the order of its `drives`. A classic control drives only points
// of its own circuit; through a Domotica module a link crosses circuits. A
// `domo` that names no Domotica module makes the control drive nothing.
std::vector<ControlLink> control_links(const std::vector<Rcd>& groups);

// The sorted distinct controls of a point.
std::vector<PointControl> point_controls(std::span<const ControlLink> links, std::uint64_t point_id);

// The control links sorted for lookups, built once per pass from the
// links of `control_links`: which points control, the sorted distinct
// controls of every driven point (as `point_controls`), and the points each
// module steers. Lookups go through `IdPositions` or a binary search and
// allocate nothing.
class ControlLinkIndex {
public:
    explicit ControlLinkIndex(std::span<const ControlLink> links);

    // Whether a link goes from this point.
    bool is_control(std::uint64_t point_id) const;
    // The same controls as `point_controls` gives, in its order.
    std::span<const PointControl> controls_of(std::uint64_t point_id) const;
    // Whether a link through this module drives one of the points.
    bool steers_any(std::uint64_t module_id, std::span<const Point> points) const;

private:
    std::vector<std::uint64_t> from_;                                  // sorted, distinct
    IdPositions from_positions_;                                       // of from_
    std::vector<std::uint64_t> to_;                                    // sorted, beside controls_
    IdPositions to_positions_;                                         // first of each id in to_
    std::vector<PointControl> controls_;                               // per driven point, sorted, distinct
    std::vector<std::pair<std::uint64_t, std::uint64_t>> module_to_;  // (module, driven), sorted
};

// The numbered entries of one circuit, in its point order.
std::vector<ControlGroup> kring_control_groups(const Project& project, std::span<const Point> points,
                                               std::span<const ControlLink> links);
// The same through indexes built once for many circuits (from the same
// project and its `control_links`).
std::vector<ControlGroup> kring_control_groups(const PointIndex& points_by_id, const ControlLinkIndex& links,
                                               std::span<const Point> points);

// The designation of every point that has one.
PointCodes point_codes(const Project& project);

// The same designations for a pass that asks for many points: built once
// from the tree beside a `PointIndex`, then a lookup allocates nothing.
// Holds pointers into the project, valid until it changes.
class PointDesignations {
public:
    explicit PointDesignations(const Project& project);
    // `rows` are the project's `kring_letter_rows`.
    PointDesignations(const Project& project, std::span<const KringLetterRow> rows);

    // As `point_codes` holds it; empty for a point without designation.
    std::string_view code(std::uint64_t point_id) const;
    // As `PointLabels::label`, without building the designation list: the
    // first entry of a point in that list is its first place in the tree.
    std::string label(std::uint64_t point_id) const;

private:
    PointIndex index_;
    std::vector<std::string> codes_;  // beside the index's places; a designation is never empty
    // Each circuit's letter in the running order, sorted by circuit address.
    std::vector<std::pair<const Kring*, std::string>> letters_;
};

// Every circuit point with its designation, in the order of the circuit
// letter rows (a circuit with two rows is listed twice). Loose points are
// not listed.
std::vector<PointCodeEntry> point_code_list(const Project& project);

// "A3 Lichtpunt (Keuken)": designation, kind label and trimmed room; without
// a room "A3 Lichtpunt". A point not listed (deleted, or loose) reads
// "(verwijderd punt)".
std::string point_label(const Project& project, std::uint64_t point_id);
// A point without a designation (a loose one) by its kind label and trimmed
// room: "Lichtpunt (Keuken)", without a room "Lichtpunt".
std::string loose_point_label(const Point& point);
// The same label from a list already built, for callers that label many
// points in one pass.
std::string point_label(std::span<const PointCodeEntry> list, std::uint64_t point_id);

// The designation list with its entries sorted by point id, for passes that
// label many points: the same labels as `point_label` on the list (the
// first entry of a point counts), each found by a binary search.
class PointLabels {
public:
    explicit PointLabels(const Project& project);
    explicit PointLabels(std::vector<PointCodeEntry> list);

    std::string label(std::uint64_t point_id) const;
    const std::vector<PointCodeEntry>& list() const { return list_; }

private:
    std::vector<PointCodeEntry> list_;
    std::vector<std::pair<std::uint64_t, std::size_t>> by_id_;  // (point id, list position), sorted
};

// The text of one control link: control and driven point with the arrow,
// and "(via <module>)" or "(klassiek)".
std::string control_link_label(const Project& project, const ControlLink& link);

// The labels of the links that pass the test, in link order.
std::vector<std::string> control_link_texts(const Project& project, std::span<const ControlLink> links,
                                            const std::function<bool(const ControlLink&)>& test);

// The link tests of the point panel.
bool links_via_module(std::uint64_t module_id, const ControlLink& link);
bool links_driving_point(std::uint64_t point_id, const ControlLink& link);

// The choices of every listed point whose kind passes the test.
std::vector<PointChoice> point_choices(const Project& project, bool (*kind_test)(PointKind));

// The choices whose point lies in the circuit; with no circuit given, the
// choices whose point lies in no circuit.
std::vector<PointChoice> choices_in_kring(std::span<const PointChoice> choices, const Project& project,
                                          std::optional<std::uint64_t> kring_id);

// Ordering test for a stable sort: true when point a lies in the room and b
// does not. Always false for an empty room.
bool room_first(std::string_view room, const Project& project, std::uint64_t a, std::uint64_t b);

}  // namespace vd
