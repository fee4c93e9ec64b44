// The built-in Dutch table: every key of the program with its Dutch text,
// generated at build time from the call sites and src/lang/nl_extra.json.
#pragma once

#include "lang/language_table.h"

namespace vd {

// Code "nl". Unpacked and parsed the first time anything needs it (one
// thread builds, others wait) and kept for the run. A table that does not
// parse is a broken build: the program stops with a message beginning
// "lang/nl.json".
const LanguageTable& builtin_table();

}  // namespace vd
