// The project tree: one electrical installation and its plan, as plain value
// records.
//
// Every record owns its texts and lists and refers to other records only by
// identifier or by list position, never by pointer, so that copying a
// `Project` copies the whole tree: the undo stack keeps such whole copies,
// one per edit. The fields stand in the order the project file writes them;
// keep that order when adding a field. Nothing derived (letters,
// designations, loads, findings) lives here: those are computed from the
// tree whenever they are shown.
//
// Identifiers: `Project.next_id` numbers groups, circuits, points and
// sub-boards; `Plan.next_id` the plan elements; each `Evac.next_id` the items
// of that evacuation plan. Board 0 is the main board, which has no record of
// its own. Floors carry no id: `Place.floor` and `Evac.plan_floor` are
// positions in `Plan.floors`.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/enums.h"

namespace vd {

// A point on the plan or on a sheet (plan units, tenths of a millimetre).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// A rectangle as (x0, y0, x1, y1).
using Rect4 = std::array<float, 4>;

// The user's own price of a material-list row: (when placed, when not placed).
struct PricePair {
    float placed = 0.0f;
    float not_placed = 0.0f;

    friend bool operator==(const PricePair&, const PricePair&) = default;
};

// ---------------------------------------------------------------------------
// Installation records
// ---------------------------------------------------------------------------

struct Info {
    std::string name;
    std::string street;
    std::string city;
    std::string phone;
    std::string email;
    std::string installer;
    std::string installer_address;
    std::string installer_contact;
    // A file path or "velduran-logo:" and the name of a built-in image.
    std::string installer_logo;
    std::string inspection_body;
    std::string inspection_address;
    std::string inspection_contact;
    std::string inspector;
    std::string inspection_date;
    std::string date;  // DD-MM-YYYY
    std::string notes;
    std::uint32_t build_year = 0;
    bool household = true;
    std::string building_kind;

    friend bool operator==(const Info&, const Info&) = default;
};

struct Protection {
    ProtectionKind kind = ProtectionKind::Automaat;
    Curve curve = Curve::C;
    std::uint32_t amps = 0;
    float ka = 0.0f;
    std::uint32_t ma = 0;       // only meaningful for an RCBO
    RcdType rtype = RcdType::A; // only meaningful for an RCBO

    friend bool operator==(const Protection&, const Protection&) = default;
};

struct Supply {
    NetKind net = NetKind::N2x230;
    std::uint32_t amps = 0;
    std::string ean;
    Protection main_prot;  // its amps equal `amps` after every link repair
    std::uint32_t main_rcd_ma = 0;
    RcdType main_rcd_type = RcdType::A;
    std::uint32_t main_rcd_amps = 0;
    float earth_ohm = 0.0f;
    float insulation_mohm = 0.0f;
    std::string board_name;  // the main board's name
    float simultaneity = 0.0f;
    float feed_section = 0.0f;
    std::string feed_kind;
    std::string feed_fire;
    std::optional<Laying> feed_laying;
    float feed_length_m = 0.0f;

    friend bool operator==(const Supply&, const Supply&) = default;
};

struct Cable {
    std::string kind;  // "XVB", "VOB", ...; "geen" means no cable
    float section = 0.0f;
    float length_m = 0.0f;
    std::string fire;  // "Aca" ... "Fca", or empty
    std::optional<Laying> laying;

    friend bool operator==(const Cable&, const Cable&) = default;
};

// Where a point lies on the situation plan.
struct Place {
    std::uint64_t floor = 0;  // position in Plan.floors
    Vec2 pos;
    float angle = 0.0f;
    // A factor on Plan.sym_size while Plan.abs_sizes is false, the size
    // itself once it is true.
    float size = 1.0f;

    friend bool operator==(const Place&, const Place&) = default;
};

struct Point {
    std::uint64_t id = 0;
    PointKind kind = PointKind::Contactdoos;
    std::uint32_t count = 1;  // 0 counts as 1 wherever units are counted
    std::string room;
    float power_w = 0.0f;
    std::string note;
    bool earthed = false;
    bool child_safe = false;
    std::optional<Place> place;
    std::string number;  // own designation; empty = automatic
    std::uint32_t sym = 0;
    std::optional<std::uint64_t> domo;  // the Domotica module a control acts through
    std::vector<std::uint64_t> drives;  // the points a control switches
    bool dc6 = false;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Kring {
    std::uint64_t id = 0;
    std::string name;
    Protection prot;
    Phase phase = Phase::P1;
    Cable cable;
    std::vector<Point> points;
    std::optional<std::uint64_t> feeds;  // the sub-board this circuit feeds
    std::string letter;                  // own letter; empty = automatic
    bool unfed = false;

    friend bool operator==(const Kring&, const Kring&) = default;
};

// One group of a board with its head device: an RCD (`ma` not 0), a REM
// breaker (`breaker`), a kWh meter (`meter`), or nothing (a plain group).
struct Rcd {
    std::uint64_t id = 0;
    std::string name;
    std::uint32_t ma = 0;
    RcdType rtype = RcdType::A;
    std::uint32_t amps = 0;
    std::vector<Kring> kringen;
    std::uint64_t board = 0;               // 0 = main board, else a SubBoard id
    std::optional<std::uint64_t> parent;   // the group directly upstream
    bool breaker = false;
    bool meter = false;
    std::string letter;
    std::uint8_t poles = 0;  // 0 = the default for the net

    friend bool operator==(const Rcd&, const Rcd&) = default;
};

// The head is an RCD, a REM breaker or a kWh meter: only such a group can be
// another group's parent.
inline bool rcd_has_head(const Rcd& g) { return g.ma != 0 || g.breaker || g.meter; }

struct SubBoard {
    std::uint64_t id = 0;
    std::string name;
    std::string room;

    friend bool operator==(const SubBoard&, const SubBoard&) = default;
};

// Risk analysis of one room: the class chosen per external-influence column
// AA, AD, AE, AF, AG, BA, BC, BD, BE.
struct RoomRisk {
    std::string room;
    std::array<std::uint8_t, 9> codes{};
    std::string note;

    friend bool operator==(const RoomRisk&, const RoomRisk&) = default;
};

// The customer name, street and city of a built-in example when it was opened.
struct ExampleMark {
    std::string name;
    std::string street;
    std::string city;

    friend bool operator==(const ExampleMark&, const ExampleMark&) = default;
};

// ---------------------------------------------------------------------------
// Plan records
// ---------------------------------------------------------------------------

struct Room {
    std::uint64_t id = 0;
    std::string name;
    Rect4 rect{};

    friend bool operator==(const Room&, const Room&) = default;
};

struct Wall {
    std::uint64_t id = 0;
    Vec2 a;
    Vec2 b;

    friend bool operator==(const Wall&, const Wall&) = default;
};

struct Opening {
    std::uint64_t id = 0;
    OpeningKind kind = OpeningKind::Raam;
    Vec2 c;
    float angle = 0.0f;
    float len = 0.0f;
    float width = 0.0f;
    std::uint8_t flip = 0;
    bool outer = false;

    friend bool operator==(const Opening&, const Opening&) = default;
};

struct Mark {
    std::uint64_t id = 0;
    MarkKind kind;
    Vec2 pos;
    float angle = 0.0f;
    std::string label;
    float size = 1.0f;

    friend bool operator==(const Mark&, const Mark&) = default;
};

struct PlanText {
    std::uint64_t id = 0;
    Vec2 pos;
    std::string text;
    float size = 0.0f;
    float angle = 0.0f;
    bool bold = false;

    friend bool operator==(const PlanText&, const PlanText&) = default;
};

struct PlanPicture {
    std::uint64_t id = 0;
    std::string path;
    Vec2 c;
    float w = 0.0f;
    float h = 0.0f;
    float angle = 0.0f;
    bool flip_h = false;
    bool flip_v = false;

    friend bool operator==(const PlanPicture&, const PlanPicture&) = default;
};

struct Floor {
    std::string name;
    std::vector<Room> rooms;
    std::vector<Wall> walls;
    std::vector<Opening> openings;
    std::vector<Mark> marks;
    std::vector<PlanText> texts;
    std::string background;  // path of the underlay image; empty = none
    float bg_aspect = 1.414f;
    std::optional<Rect4> bg_rect;
    bool bg_hidden = false;
    float bg_angle = 0.0f;
    bool rooms_clear = false;
    std::vector<PlanPicture> pictures;
    std::optional<std::uint32_t> scale;  // own drawing scale; none = the plan's

    friend bool operator==(const Floor&, const Floor&) = default;
};

struct Plan {
    std::vector<Floor> floors;
    std::uint32_t scale = 50;  // denominator of 1:n
    std::uint64_t next_id = 1;
    bool show_wires = false;
    bool colored = false;
    bool show_legend = false;
    float sym_size = 1.0f;
    bool abs_sizes = true;

    friend bool operator==(const Plan&, const Plan&) = default;
};

// ---------------------------------------------------------------------------
// Evacuation records
// ---------------------------------------------------------------------------

struct EvacItem {
    std::uint64_t id = 0;
    EvacKind kind = EvacKind::Nooduitgang;
    Vec2 pos;
    float angle = 0.0f;
    std::string note;

    friend bool operator==(const EvacItem&, const EvacItem&) = default;
};

struct Evac {
    std::string title;
    std::string background;
    float bg_aspect = 1.414f;
    std::vector<EvacItem> items;
    std::uint64_t next_id = 1;
    std::optional<std::uint64_t> plan_floor;  // position in Plan.floors
    float zoom = 1.0f;
    Vec2 shift;

    friend bool operator==(const Evac&, const Evac&) = default;
};

// ---------------------------------------------------------------------------
// The root
// ---------------------------------------------------------------------------

// The number of items of the on-site checklist that `checks_done` marks.
inline constexpr std::size_t kCheckItemCount = 12;

struct Project {
    Info info;
    Supply supply;
    std::vector<Rcd> rcds;  // all groups of all boards, in board order
    std::uint64_t next_id = 1;
    std::vector<bool> checks_done;  // may be shorter than the checklist
    std::vector<RoomRisk> risks;
    Evac evac;  // the evacuation plan open for editing
    std::vector<Evac> evac_others;
    std::uint64_t evac_index = 0;  // position of `evac` among all plans
    Plan plan;
    // Keyed by material-row description, compared byte by byte.
    std::map<std::string, PricePair, std::less<>> prices;
    std::vector<SubBoard> boards;
    std::string project_id;
    std::optional<std::string> source_project_id;
    std::optional<ExampleMark> example;
    std::vector<Point> loose;  // points that belong to no circuit

    friend bool operator==(const Project&, const Project&) = default;
};

// Whether item i of the on-site checklist is ticked; a missing entry is not.
bool check_done(const Project& p, std::size_t i);

}  // namespace vd
