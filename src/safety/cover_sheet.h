// The cover page of an exported document ("installatiefiche"): cards with
// customer, installer, inspection, supply, installation figures and
// measurements with the state of the compliance check, the table of
// contents and a box for the installer's signature. It has neither frame
// nor title block.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/sheet.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

// One part of the exported document.
struct ContentsEntry {
    std::string name;
    std::uint64_t first_page = 1;
    std::uint64_t page_count = 1;

    friend bool operator==(const ContentsEntry&, const ContentsEntry&) = default;
};

using CardField = std::pair<std::string, std::string>;  // label, value

// The cover; the preview passes no parts. The compliance state counts the
// findings of `arei_check` on the project; a caller that has them already
// passes them in, so that a frame checks the project only once.
Sheet cover_sheet(const Project& project, const std::vector<ContentsEntry>& parts);
Sheet cover_sheet(const Project& project, const std::vector<ContentsEntry>& parts,
                  std::span<const AreiFinding> findings);

void cover_card(Sheet& sheet, float x0, float y0, float x1, float y1, std::string_view title,
                const std::vector<CardField>& fields);
void card_outline(Sheet& sheet, float x0, float y0, float x1, float y1, ShapeColour fill);

// The text, or when it has more characters than the limit its first
// limit - 3 characters (none below 3) and "...".
std::string truncate_dots(std::string_view text, std::size_t limit);

}  // namespace vd
