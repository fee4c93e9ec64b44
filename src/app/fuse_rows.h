// The fuse list as the centre tab shows it: one row per REM-breaker group
// head and per circuit, in letter order, grouped by board, every cell
// already written out as text; the heading of each board; the circuit
// count. Rebuilt from the project in every frame the tab is shown and
// dropped at its end.
//
// The tab reports a clicked row and a pressed CSV button; the frame hands
// them to `apply_fuse_list_outputs` after the tab was drawn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/selection.h"
#include "draw/fuse_sheet.h"
#include "model/project.h"
#include "model/protection.h"

namespace vd {

// A colour in both themes, each as 0xRRGGBBAA; the UI picks one by the
// theme flag.
struct RgbaPair {
    std::uint32_t light = 0;
    std::uint32_t dark = 0;

    friend bool operator==(const RgbaPair&, const RgbaPair&) = default;
};

// Row text by the sensitivity of the circuit's group. The dark values are
// read on the dark card (#172033): the navy shades of the light theme would
// vanish there, so the dark theme takes the main text colour and a light
// navy instead.
namespace fuse_colours {
inline constexpr RgbaPair kNormal{0x0F1B33FF, 0xE6EBF5FF};   // no RCD of its own
inline constexpr RgbaPair kPersonal{0x0E7C86FF, 0x0E7C86FF};  // 1 to 30 mA
inline constexpr RgbaPair kGeneral{0x2A3D6BFF, 0x9DB0DDFF};   // 31 mA and more
}  // namespace fuse_colours

// One line of the table. Circuit rows have kind Kring, group head rows kind
// Rcd; the id is the circuit's or the group's.
struct FuseRow {
    SelectionKind kind = SelectionKind::Kring;
    std::uint64_t id = 0;
    std::string letter;
    std::string description;
    std::string rooms;
    std::string protection;
    std::string rcd;
    std::string cable;
    std::string phase;
    std::string power;
    std::string current;
    std::string voltage_drop;
    RgbaPair colour = fuse_colours::kNormal;
    bool over_limit = false;  // the voltage drop is above the circuit's limit
};

// Consecutive rows of one board. A board that comes again after another
// board gets a group of its own.
struct FuseGroup {
    std::uint64_t board = 0;
    std::vector<FuseRow> rows;
};

// The heading of a group's card: the board's name and, for a sub-board fed
// by a circuit, "gevoed door" with that circuit (else empty).
struct FuseBoardHeading {
    std::string title;
    std::string fed_by;
};

// Everything the fuse-list tab shows; `headings` runs parallel to `groups`.
struct FuseList {
    std::vector<FuseGroup> groups;
    std::vector<FuseBoardHeading> headings;
    std::string count_text;
};

FuseList fuse_list_build(const Project& project);

// The parts of a row, also used on their own. `loads` keeps the fed boards'
// loads over a whole list; without it each is worked out on its own.
FuseRow fuse_kring_row(const Project& project, const Rcd& group, const Kring& kring,
                       std::string_view letter, const FeedLoads* loads = nullptr);
FuseRow fuse_head_row(const Project& project, const Rcd& group, std::string_view letter);
FuseBoardHeading fuse_board_heading(const Project& project, std::uint64_t board);

// The phase texts are the fuse-list sheet's (`fuse_phase_text`, draw/fuse_sheet.h).

// The highest voltage drop (%) a circuit may have: 3 for a circuit of lights
// and controls only (at least one point), else 5.
float fuse_drop_limit(std::span<const Point> points);

// The row colour by the sensitivity of the circuit's group.
RgbaPair fuse_row_colour(std::uint32_t ma);

// ---------------------------------------------------------------------------
// The tab's columns
// ---------------------------------------------------------------------------

inline constexpr std::size_t kFuseColumns = 10;

// The widths the columns are given: a width of 0 or less shares what the
// others leave of `available`, in equal parts of at least 60.
std::array<float, kFuseColumns> fuse_share_widths(const std::array<float, kFuseColumns>& widths,
                                                  float available);

// The width of the last column from its heading's measured width.
inline float fuse_drop_column_width(float heading_width) {
    return heading_width + 16.0f > 104.0f ? heading_width + 16.0f : 104.0f;
}

// ---------------------------------------------------------------------------
// What the tab reports
// ---------------------------------------------------------------------------

struct FuseListOutputs {
    std::optional<Selection> clicked;  // the row clicked in this frame
    bool csv = false;                  // "CSV bewaren" was pressed
};

// A clicked row becomes the selection and the single-line diagram is shown.
// Returns whether the CSV export was asked for; the caller runs it.
bool apply_fuse_list_outputs(App& app, const FuseListOutputs& outputs);

}  // namespace vd
