// The rows of the installation tree: which elements are listed, in which
// order and indentation, and what each row shows. Pure: the tree panel draws
// these rows and the command-line check prints them.
//
// Letters come from the same running order as the diagrams and the fuse
// list, so a circuit carries one letter everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/selection.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

enum class RowColour : std::uint8_t { Danger, Warning, Neutral, Sensitive, Insensitive, Point };

// "danger", "warning", "neutral", "sensitive", "insensitive", "point".
std::string_view row_colour_name(RowColour colour);

struct TreeRow {
    // The element the row stands for; the main-RCD row stands for the main
    // board.
    SelectionKind tag = SelectionKind::None;
    std::uint64_t id = 0;
    int level = 0;
    float gap_before = 0.0f;  // extra space above the row
    std::string badge;
    RowColour colour = RowColour::Neutral;
    std::string title;
    std::string right;
    std::string_view hover;  // lives for the run; empty for no hover text
    bool selected = false;
};

// The worst finding (tips left out) per element, built once from a frame's
// findings so that each row's lookup is a binary search.
class FindingColours {
public:
    explicit FindingColours(std::span<const AreiFinding> findings);
    // Danger or warning, or none when the element has no such finding.
    std::optional<RowColour> colour(FindingTarget target, std::uint64_t id) const;

private:
    struct Entry {
        FindingTarget target;
        std::uint64_t id;
        FindingSeverity worst;
    };
    std::vector<Entry> entries_;  // sorted by (target, id), one per element
};

// The circuit whose points the tree lists: the selected circuit, or the
// circuit that holds the selected point.
std::optional<std::uint64_t> focus_kring(const Project& project, const Selection& selection);

std::vector<TreeRow> tree_rows(const Project& project, const Selection& selection,
                               const std::optional<std::vector<std::uint64_t>>& ticked,
                               std::span<const AreiFinding> findings);

}  // namespace vd
