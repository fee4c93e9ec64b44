// The material list on A4-landscape sheets: quantity, description and the
// placed and not-placed amounts of every row under category headings, over
// as many sheets as needed, closed by the totals and the price note.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "draw/sheet.h"
#include "material/material_rows.h"
#include "model/project.h"

namespace vd {

inline constexpr float kMaterialRowsTop = 280.0f;
inline constexpr float kMaterialRowsBottom = 1760.0f;

// A column heading: its x and its text.
using MaterialColumnHeading = std::pair<float, std::string>;

// A new framed sheet with the heading of page `index` ("Materiaallijst", then
// "Materiaallijst (vervolg 2)", ...), up to four column headings and the rule
// under them; the first row goes at the returned y.
Sheet material_sheet_page(const Project& project, std::span<const MaterialColumnHeading> headings,
                          std::size_t index, float& first_row_y);

// "13 m" for 12.6 metres; "3" for three pieces.
std::string material_quantity_text(const MaterialRow& row);

// All material sheets, at least one.
std::vector<Sheet> material_sheets_build(const Project& project);
Sheet material_sheet_first(const Project& project);

}  // namespace vd
