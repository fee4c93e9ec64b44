// The vector form of the light product logo, read from its built-in SVG
// text, so that the PDF and SVG outputs can draw it sharp at any size.
//
// The reader knows just the SVG its own artwork uses (path, circle, the
// path commands M L H V C Z) and never fails: what it cannot read is left
// out and the rest is kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/project.h"  // Vec2

namespace vd {

struct PathMoveTo {
    Vec2 p;
    friend bool operator==(const PathMoveTo&, const PathMoveTo&) = default;
};
struct PathLineTo {
    Vec2 p;
    friend bool operator==(const PathLineTo&, const PathLineTo&) = default;
};
struct PathCubicTo {
    Vec2 c1, c2, p;
    friend bool operator==(const PathCubicTo&, const PathCubicTo&) = default;
};
struct PathClose {
    friend bool operator==(const PathClose&, const PathClose&) = default;
};
using PathOp = std::variant<PathMoveTo, PathLineTo, PathCubicTo, PathClose>;

struct LogoStroke {
    std::vector<PathOp> ops;
    float width = 1.0f;
};
struct LogoFill {
    std::vector<PathOp> ops;
};
struct LogoCircle {
    float cx = 0.0f, cy = 0.0f, r = 0.0f;
};
using LogoItem = std::variant<LogoStroke, LogoFill, LogoCircle>;

// In logo units: the view box's coordinates, y downwards.
struct LogoShapes {
    float view_w = 331.0f;
    float view_h = 72.0f;
    std::vector<LogoItem> items;
};

// The value of attribute `name` in the text of one element. The match needs
// a blank before the name, so "r" does not match inside "stroke-width".
std::optional<std::string> svg_attr(std::string_view element, std::string_view name);

// The operations of a path's `d` value.
std::vector<PathOp> svg_path_ops(std::string_view d);

LogoShapes parse_svg_logo(std::string_view svg);

// The shapes of the built-in logo text, parsed once.
const LogoShapes& svg_logo_shapes();

}  // namespace vd
