// The pictogram of an external-influence column on screen, as the
// risk-analysis tab shows it beside the column codes.
#pragma once

#include <cstddef>

#include "widgets/response.h"

namespace vd {

// A 34 x 34 point icon with the pictogram of `column` (0 AA ... 8 BE; any
// larger index is BE) in the theme's accent blue, on no background. The
// response senses hover only: the callers attach the column's hover text.
kit::Response influence_pictogram_icon(std::size_t column);

}  // namespace vd
