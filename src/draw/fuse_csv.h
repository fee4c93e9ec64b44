// The fuse list as a semicolon-separated text ("zekeringlijst.csv"): one
// line per circuit, in letter order, with CR LF line ends, as spreadsheets
// in Belgian locales open it.
//
// Every field goes through csv_field: a field holding the separator, a
// quote or a line break is quoted as RFC 4180 says, and a text that a
// spreadsheet would run as a formula is neutralised, since names and rooms
// come from project files made by anyone.
#pragma once

#include <string>
#include <string_view>

#include "model/project.h"

namespace vd {

// One field as written: a leading "=", "+", "-" or "@" (unless the field is
// a plain number) gets an apostrophe before it; a field with ";", '"', CR
// or LF is put in double quotes with its quotes doubled.
std::string csv_field(std::string_view text);

// The whole text: the header line, one line per circuit, and for an
// unchanged example the watermark line before and after.
std::string fuse_list_csv(const Project& project);

}  // namespace vd
