// Sheets and their shapes: the one vector form of every printable page.
//
// Sheet builders (plan, title block, fuse list, diagrams, ...) only append
// shapes; the outputs (PDF writer, SVG export, screen painter, bounds) only
// read them. Units are tenths of a millimetre, x to the right and y
// downwards; angles are degrees, so a positive angle turns clockwise on the
// printed page. The page size always comes from `Sheet::page`, never from a
// constant, because a few views use a portrait page.
//
// Colours are a closed palette plus one free RGB value, so every output maps
// the same tag to the same colour and the watermark can be recognised by tag.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/project.h"  // Vec2, Rect4

namespace vd {

enum class ColourTag : std::uint8_t {
    Ink,        // #141821
    Slate,      // #6E7480
    Mist,       // #CDD2DC
    Blue,       // #1D5CC4
    Red,        // #C81E28
    Orange,     // #D67800
    White,      // #FFFFFF
    Graphite,   // #46484E
    IceBlue,    // #D6E8FF
    Brown,      // #824B1E
    Black,      // #141414
    Grey,       // #787878
    Azure,      // #195FD2
    Green,      // #28963C
    Rgb,        // the payload bytes
    Watermark,  // #D72323; texts in this colour are drawn translucent
};

// A tag and three payload bytes that only `Rgb` uses. Named palette colours
// are written `ShapeColour::Ink` and so on.
struct ShapeColour {
    ColourTag tag = ColourTag::Ink;
    std::array<std::uint8_t, 3> rgb{};

    static constexpr ShapeColour from_rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return ShapeColour{ColourTag::Rgb, {r, g, b}};
    }

    static const ShapeColour Ink, Slate, Mist, Blue, Red, Orange, White, Graphite, IceBlue,
        Brown, Black, Grey, Azure, Green, Watermark;

    friend bool operator==(const ShapeColour&, const ShapeColour&) = default;
};

inline constexpr ShapeColour ShapeColour::Ink{ColourTag::Ink, {}};
inline constexpr ShapeColour ShapeColour::Slate{ColourTag::Slate, {}};
inline constexpr ShapeColour ShapeColour::Mist{ColourTag::Mist, {}};
inline constexpr ShapeColour ShapeColour::Blue{ColourTag::Blue, {}};
inline constexpr ShapeColour ShapeColour::Red{ColourTag::Red, {}};
inline constexpr ShapeColour ShapeColour::Orange{ColourTag::Orange, {}};
inline constexpr ShapeColour ShapeColour::White{ColourTag::White, {}};
inline constexpr ShapeColour ShapeColour::Graphite{ColourTag::Graphite, {}};
inline constexpr ShapeColour ShapeColour::IceBlue{ColourTag::IceBlue, {}};
inline constexpr ShapeColour ShapeColour::Brown{ColourTag::Brown, {}};
inline constexpr ShapeColour ShapeColour::Black{ColourTag::Black, {}};
inline constexpr ShapeColour ShapeColour::Grey{ColourTag::Grey, {}};
inline constexpr ShapeColour ShapeColour::Azure{ColourTag::Azure, {}};
inline constexpr ShapeColour ShapeColour::Green{ColourTag::Green, {}};
inline constexpr ShapeColour ShapeColour::Watermark{ColourTag::Watermark, {}};

// Red, green and blue of a colour.
std::array<std::uint8_t, 3> colour_rgb(ShapeColour c);

// How the anchor of a text sits on it. `Left` and `Right` are centred
// vertically on the anchor; `TopLeft` has the top of the text at the anchor.
enum class TextAlign : std::uint8_t { Left, Center, Right, TopLeft };

enum class ShapeKind : std::uint8_t { Line, Poly, Circle, Text, Image };

struct ShapeLine {
    bool dashed = false;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    float width = 1.0f;
    ShapeColour colour;

    friend bool operator==(const ShapeLine&, const ShapeLine&) = default;
};

// A polyline, or with `closed` a polygon; only a closed polygon is filled by
// the PDF writer.
struct ShapePoly {
    bool closed = false;
    float width = 1.0f;
    std::optional<ShapeColour> fill;
    ShapeColour stroke;
    std::vector<Vec2> points;

    friend bool operator==(const ShapePoly&, const ShapePoly&) = default;
};

struct ShapeCircle {
    float cx = 0.0f, cy = 0.0f, r = 0.0f;
    float width = 1.0f;
    std::optional<ShapeColour> fill;
    ShapeColour stroke;

    friend bool operator==(const ShapeCircle&, const ShapeCircle&) = default;
};

// `size` is the nominal height; the PDF and SVG outputs use a font size of
// 0.8 x size. The text turns by `angle` about its anchor (x, y).
struct ShapeText {
    TextAlign align = TextAlign::Left;
    bool bold = false;
    float size = 24.0f;
    float angle = 0.0f;
    ShapeColour colour;
    float x = 0.0f, y = 0.0f;
    std::string text;

    friend bool operator==(const ShapeText&, const ShapeText&) = default;
};

// A picture in the box w x h around (cx, cy), turned by `angle` about the
// centre. `source` is a file path or "velduran-logo:" and the name of a
// built-in image.
struct ShapeImage {
    bool flip_x = false;
    bool flip_y = false;
    float w = 0.0f, h = 0.0f;
    float angle = 0.0f;
    float cx = 0.0f, cy = 0.0f;
    std::string source;

    friend bool operator==(const ShapeImage&, const ShapeImage&) = default;
};

// The variant index is the `ShapeKind` tag.
using Shape = std::variant<ShapeLine, ShapePoly, ShapeCircle, ShapeText, ShapeImage>;

inline ShapeKind shape_kind(const Shape& s) { return static_cast<ShapeKind>(s.index()); }

// A hit area of a sheet shown on screen: the selection item it stands for
// (variant tag and two values, as the screen that reads it defines them)
// and its rectangle. No output reads these.
struct SheetTarget {
    std::array<std::int64_t, 3> item{};
    Rect4 rect{};

    friend bool operator==(const SheetTarget&, const SheetTarget&) = default;
};

inline constexpr Rect4 kA4Landscape{0.0f, 0.0f, 2970.0f, 2100.0f};

// One output page under construction.
struct Sheet {
    // Index of the Text shape showing the sheet label, set by the title
    // block; the PDF export rewrites that text with the page label.
    std::optional<std::size_t> label_index;
    std::vector<Shape> shapes;  // drawing order: later shapes cover earlier
    std::vector<SheetTarget> targets;
    std::optional<std::string> caption;  // appended to the page label
    Rect4 page = kA4Landscape;

    friend bool operator==(const Sheet&, const Sheet&) = default;
};

// ---------------------------------------------------------------------------
// Primitives shared by the builders
// ---------------------------------------------------------------------------

// An open polyline approximating the arc from start_deg to end_deg (either
// direction): one point per 10 degrees or part of it, at least 5 and at most
// 73 points; the last point lies exactly at end_deg.
void push_arc(Sheet& sheet, Vec2 centre, float radius, float start_deg, float end_deg,
              float width, ShapeColour colour);

// A closed polygon with the corners (x0,y0), (x1,y0), (x1,y1), (x0,y1) in
// that order, whatever their relative positions.
void push_rect(Sheet& sheet, float x0, float y0, float x1, float y1, float width,
               ShapeColour stroke, std::optional<ShapeColour> fill);

void push_line(Sheet& sheet, float x1, float y1, float x2, float y2, float width,
               ShapeColour colour, bool dashed = false);

void push_text(Sheet& sheet, float x, float y, std::string text, float size,
               ShapeColour colour, TextAlign align = TextAlign::Left, bool bold = false,
               float angle = 0.0f);

// The bounding rectangle of all shapes, or the page when nothing can be
// measured. A text counts only by its anchor and an image by its unrotated
// box; a coordinate that is not a number is left out (x and y separately).
Rect4 shapes_bounds(const Sheet& sheet);

}  // namespace vd
