// Base64 decoding of the texts that the account service sends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// Decodes Base64 text. Lenient about layout (blanks, tabs and line ends are
// skipped), about padding (the first "=" ends the input, and a missing one is
// fine) and about the alphabet (standard and URL-safe, also mixed); strict
// about anything else: any other byte before the first "=" gives none.
// Leftover bits that do not make a whole byte are dropped.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace vd
