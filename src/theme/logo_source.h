// Where the program's logos come from: the pictures built into the program,
// decoded to RGBA.
#pragma once

#include <optional>
#include <string_view>

#include "theme/resample.h"

namespace vd {

// The built-in picture of that name ("velduran-logo:" prefix allowed),
// decoded; none when there is no such picture or it cannot be decoded.
std::optional<RgbaImage> load_embedded_picture(std::string_view name);

}  // namespace vd
