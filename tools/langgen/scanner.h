// The part of the table generator that reads C++ source: a lexer that knows
// enough of the language (comments, string and character literals with
// their escapes and prefixes, raw strings, digit separators) to find the
// call sites of the translation forms and read their literal arguments.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vd::langgen {

// A key with its Dutch text, from tr / tr_default / tr_values / tr_text.
struct FoundText {
    std::string key;
    std::string dutch;
    std::size_t line = 0;
};

// A literal key used without a Dutch text (tr_args, tr_numbered,
// kit_translate): it must have one in the table.
struct FoundKeyUse {
    std::string key;
    std::size_t line = 0;
};

struct ScanFault {
    std::size_t line = 0;
    std::string message;
};

struct ScanResult {
    std::vector<FoundText> texts;
    std::vector<FoundKeyUse> key_uses;
    std::vector<ScanFault> faults;
};

// The marker by which a file that defines the forms opts out of the scan.
inline constexpr std::string_view kSkipFileMarker = "velduran-langgen: skip file";

ScanResult scan_source(std::string_view source);

}  // namespace vd::langgen
