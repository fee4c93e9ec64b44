// The frame and title block of every sheet but the cover: a rectangle 40
// units inside the page edges and, in the bottom-right corner, a block of
// 1700 x 260 with the product logo, the sheet's title and label, the
// customer, the installer with its logo, the inspection body, the document
// date and the supply. Sheet builders call sheet_title_block first on a new
// sheet and keep their content above y = page bottom - 300.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

// The user's own installer details (kept by the application, copied into
// each project's installer texts).
struct Installer {
    std::string company;
    std::string name;
    std::string street;
    std::string city;
    std::string phone;
    std::string email;
    std::string vat;
    std::string logo;  // path of the logo picture, or a "velduran-logo:" reference

    friend bool operator==(const Installer&, const Installer&) = default;
};

// The first `limit` characters (code points) of the text; a longer text is
// cut to limit - 1 characters followed by "…".
std::string truncate_text(std::string_view text, std::size_t limit);

std::string installer_name_line(const Installer& installer);
std::string installer_address_line(const Installer& installer);
std::string installer_contact_line(const Installer& installer);

// Overwrites the project's installer texts and logo with the installer's.
void refresh_installer_lines(Info& info, const Installer& installer);

// Appends the frame and the title block and sets the sheet's label_index.
void sheet_title_block(Sheet& sheet, const Project& project, std::string_view title,
                       std::string_view label);

// The bottom of the area a sheet builder may fill (T of the block).
inline float title_block_top(const Sheet& sheet) { return sheet.page[3] - 300.0f; }

}  // namespace vd
