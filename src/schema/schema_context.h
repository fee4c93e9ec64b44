// What the single-line diagram's builders share while one diagram is laid
// out: the project, the selection, the findings, the sheets made so far and
// the highlight rectangles of each sheet. Internal to the schema module.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/sheet.h"
#include "model/designations.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

// Selection kinds as the diagram tab passes them (those of `Selection`).
enum SchemaSelect : std::uint64_t {
    kSelectNone = 0,
    kSelectSupply = 1,
    kSelectMainBoard = 2,
    kSelectGroup = 3,
    kSelectKring = 4,
    kSelectPoint = 5,
    kSelectBoard = 6,
};

struct SchemaContext {
    const Project& project;
    std::uint64_t selection_kind = 0;
    std::uint64_t selection_id = 0;
    std::span<const AreiFinding> findings;
    std::vector<ControlLink> links;  // the control links of the whole project, built once
    std::vector<Sheet> sheets;
    std::vector<std::vector<Rect4>> highlights;  // per sheet
    // The one sheet whose shapes are drawn, when only one is shown; the
    // others get their clickable regions but no shapes.
    std::optional<std::size_t> drawn_sheet = std::nullopt;
    // The points by id and `links` sorted for lookups, built the first time
    // a circuit's control groups are asked for and kept for the whole layout.
    mutable std::optional<PointIndex> points_by_id = std::nullopt;
    mutable std::optional<ControlLinkIndex> link_index = std::nullopt;
    // The findings' colours by target, sorted, built the first time one is asked for.
    struct FindingMark {
        FindingTarget target = FindingTarget::General;
        std::uint64_t id = 0;
        int weight = 0;  // 2 not conform, 1 to check, 0 otherwise
    };
    mutable std::optional<std::vector<FindingMark>> finding_marks = std::nullopt;

    // The numbered entries of one circuit (`kring_control_groups`).
    std::vector<ControlGroup> control_groups(std::span<const Point> points) const;
    // `finding_colour` over this layout's findings.
    ShapeColour colour_of(FindingTarget target, std::uint64_t id) const;

    Sheet& sheet() { return sheets.back(); }
    // Whether the sheet being laid out gets its shapes.
    bool drawing() const { return !drawn_sheet || sheets.size() == *drawn_sheet + 1; }
    void new_sheet();
    bool selected(std::uint64_t kind, std::uint64_t id) const {
        return selection_kind == kind && (kind <= kSelectMainBoard || selection_id == id);
    }
    // A clickable region; with `highlight` also a highlight rectangle.
    void region(std::uint64_t kind, std::uint64_t id, Rect4 rect, bool highlight);
    // Puts sheet i's highlight rectangles underneath everything drawn on it.
    void put_highlights_under(std::size_t i);
};

// Red for a not-conform finding on the target, else orange for one to check,
// else ink. Supply and installation findings match on their kind alone.
ShapeColour finding_colour(std::span<const AreiFinding> findings, FindingTarget target, std::uint64_t id);

// One text shape; anchor 0 left, 1 centre, 2 right (vertically centred).
void schema_text(Sheet& sheet, float x, float y, std::string text, float size, int anchor,
                 float angle, ShapeColour colour, bool bold);

// Characters (code points) of a text, for the estimated widths.
std::size_t text_chars(std::string_view text);

}  // namespace vd
