/*
 * Turns sheets into the bytes of one PDF document. The distinct pictures are collected and encoded
 * first, because their number fixes the object numbers that pages and trailer refer to. A Writer
 * for each sheet then appends drawing operators to that sheet's content stream, with Page turning
 * sheet coordinates into points. The finished objects are pushed in exactly the order the
 * numbering assumes, and are written out last, when their byte offsets are noted for the
 * cross-reference table.
 */
#include "draw/pdf_writer.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <optional>
#include <vector>

#include "draw/images.h"
#include "draw/logo_svg.h"
#include "draw/picture.h"
#include "utf8/utf8.h"
#include "model/text_util.h"

namespace vd {

namespace {

constexpr double k = kPdfPointsPerUnit;
constexpr std::uint32_t kMaxEmbeddedSide = 1600;
constexpr int kJpegQuality = 90;

// --- numbers ----------------------------------------------------------------

void put_fixed(std::string& out, double v, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    // A tiny negative value prints as "-0.00", which readers accept but
    // which makes outputs differ for no reason.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos)
        text.remove_prefix(1);
    out.append(text);
}

// A number together with its count of decimals, so that emit can take it among plain text parts.
struct Fx {
    double v;
    int d;
};

void put(std::string& out, const char* s) { out.append(s); }
void put(std::string& out, const std::string& s) { out.append(s); }
void put(std::string& out, Fx f) { put_fixed(out, f.v, f.d); }
void put(std::string& out, std::size_t n) { out.append(std::to_string(n)); }

// The fold runs from left to right and picks a put overload by type. A bare double would convert
// to std::size_t and lose its fraction, so real numbers have to be wrapped in f2, f3 or Fx.
template <typename... T>
void emit(std::string& out, const T&... parts) {
    (put(out, parts), ...);
}

Fx f2(double v) { return {v, 2}; }
Fx f3(double v) { return {v, 3}; }

// --- geometry ------------------------------------------------------------------

struct PagePoint {
    double x, y;
};

struct Page {
    Rect4 r;
    // Sheet y runs downwards from the top, PDF y upwards from the bottom, hence the subtraction
    // from the lower edge r[3]. On a page {0, 0, 2970, 2100} the point (254, 254) becomes (72.00,
    // 523.28).
    PagePoint at(double x, double y) const { return {(x - r[0]) * k, (r[3] - y) * k}; }
};

bool finite(float v) { return std::isfinite(v); }

// Whether every coordinate and size that positions the shape is finite.
bool shape_finite(const Shape& shape) {
    // A NaN or infinity would be printed as "nan" or "inf", which is no PDF number and would upset
    // the operators of the page. The last branch takes the image shape.
    return std::visit(
        [](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, ShapeLine>)
                return finite(s.x1) && finite(s.y1) && finite(s.x2) && finite(s.y2) && finite(s.width);
            else if constexpr (std::is_same_v<T, ShapePoly>) {
                for (const Vec2& p : s.points)
                    if (!finite(p.x) || !finite(p.y)) return false;
                return finite(s.width);
            } else if constexpr (std::is_same_v<T, ShapeCircle>)
                return finite(s.cx) && finite(s.cy) && finite(s.r) && finite(s.width);
            else if constexpr (std::is_same_v<T, ShapeText>)
                return finite(s.x) && finite(s.y) && finite(s.size) && finite(s.angle);
            else
                return finite(s.cx) && finite(s.cy) && finite(s.w) && finite(s.h) && finite(s.angle);
        },
        shape);
}

// PDF draws a stroke of width 0 as the thinnest line the device can make, so 0 does not mean
// invisible. That is why poly and circle test the width again before they stroke a filled shape.
double clamp_width(float w) { return w > 0.0f ? w : 0.0; }

// Writes just the three operands, scaled from 0..255 to 0..1. The caller adds RG for stroking or
// rg for filling and text.
void put_colour(std::string& out, ShapeColour c) {
    const auto rgb = colour_rgb(c);
    emit(out, f3(rgb[0] / 255.0), " ", f3(rgb[1] / 255.0), " ", f3(rgb[2] / 255.0));
}
// Without a fill, white stands in so that the rg which follows still has its three operands. It
// does not show, since poly and circle then choose an operator that strokes without filling.
void put_fill(std::string& out, const std::optional<ShapeColour>& fill) {
    if (fill) put_colour(out, *fill);
    else out.append("1.000 1.000 1.000");
}

// --- text ----------------------------------------------------------------------

enum class Font : std::uint8_t { Base, Symbol, Dingbats, None };

struct Mapped {
    Font font;
    std::uint8_t code;
};

// Gives the font and the byte that draw a code point. Base codes are those of WinAnsiEncoding, the
// others those built into the Symbol and ZapfDingbats fonts, so a new case needs the code of its
// own font. Font::None means the character is left out of the output.
Mapped map_char(std::uint32_t c) {
    switch (c) {
        case 0x0394: return {Font::Symbol, 'D'};
        case 0x03A3: return {Font::Symbol, 'S'};
        case 0x03A6: return {Font::Symbol, 'F'};
        case 0x03A9: return {Font::Symbol, 'W'};
        case 0x03C0: return {Font::Symbol, 'p'};
        case 0x03C6: return {Font::Symbol, 'f'};
        case 0x2212: return {Font::Symbol, '-'};
        case 0x2190: return {Font::Symbol, 172};
        case 0x2192: return {Font::Symbol, 174};
        case 0x2194: return {Font::Symbol, 171};
        case 0x21D0: return {Font::Symbol, 220};
        case 0x21D2: return {Font::Symbol, 222};
        case 0x221E: return {Font::Symbol, 165};
        case 0x2248: return {Font::Symbol, 187};
        case 0x2260: return {Font::Symbol, 185};
        case 0x2264: return {Font::Symbol, 163};
        case 0x2265: return {Font::Symbol, 179};
        case 0x2713: return {Font::Dingbats, '3'};
        case 0x2714: return {Font::Dingbats, '4'};
        case 0x2717: return {Font::Dingbats, '7'};
        case 0x2718: return {Font::Dingbats, '8'};
        // Line breaks and tabs become spaces, which keeps the words around them apart; one Text
        // shape is drawn as a single line.
        case '\t':
        case '\n':
        case '\r': return {Font::Base, ' '};
        case 0x0152: return {Font::Base, 140};
        case 0x0153: return {Font::Base, 156};
        case 0x0160: return {Font::Base, 138};
        case 0x0161: return {Font::Base, 154};
        case 0x0178: return {Font::Base, 159};
        case 0x017D: return {Font::Base, 142};
        case 0x017E: return {Font::Base, 158};
        case 0x0192: return {Font::Base, 131};
        case 0x02DC: return {Font::Base, 152};
        case 0x2013: return {Font::Base, 150};
        case 0x2014: return {Font::Base, 151};
        case 0x2018: return {Font::Base, 145};
        case 0x2019: return {Font::Base, 146};
        case 0x201A: return {Font::Base, 130};
        case 0x201C: return {Font::Base, 147};
        case 0x201D: return {Font::Base, 148};
        case 0x201E: return {Font::Base, 132};
        case 0x2020: return {Font::Base, 134};
        case 0x2021: return {Font::Base, 135};
        case 0x2022: return {Font::Base, 149};
        case 0x2026: return {Font::Base, 133};
        case 0x2030: return {Font::Base, 137};
        case 0x2039: return {Font::Base, 139};
        case 0x203A: return {Font::Base, 155};
        case 0x20AC: return {Font::Base, 128};
        case 0x2122: return {Font::Base, 153};
        // Greek mu is drawn as a plain u in the base font. The micro sign U+00B5 is another code
        // point and passes unchanged through the Latin-1 range below.
        case 0x03BC: return {Font::Base, 'u'};
        case 0x2002:
        case 0x2003:
        case 0x2009:
        case 0x202F: return {Font::Base, ' '};
        case 0x2011:
        case 0x2012: return {Font::Base, '-'};
        default: break;
    }
    // In these two ranges the WinAnsi code equals the code point. The gap from 0x7F to 0x9F holds
    // control characters, whose byte values WinAnsi largely gives to the signs listed above.
    if (c >= 0x20 && c <= 0x7E) return {Font::Base, static_cast<std::uint8_t>(c)};
    if (c >= 0xA0 && c <= 0xFF) return {Font::Base, static_cast<std::uint8_t>(c)};
    return {Font::None, 0};
}

void put_code(std::string& out, std::uint8_t code) {
    // Brackets delimit a PDF string and the backslash starts an escape, so all three need a
    // backslash of their own.
    if (code == '(' || code == ')' || code == '\\') {
        out += '\\';
        out += static_cast<char>(code);
    } else if (code >= 128) {
        // Three octal digits are written each time, so that a digit following in the text is not
        // read as part of the escape. The euro sign, code 128, becomes \200.
        out += '\\';
        out += static_cast<char>('0' + (code >> 6));
        out += static_cast<char>('0' + ((code >> 3) & 7));
        out += static_cast<char>('0' + (code & 7));
    } else {
        out += static_cast<char>(code);
    }
}

}  // namespace

// Gathers neighbouring characters of one font into a run and starts a new run at each change of
// font. At size 12 "5 ≤ x" gives "/F1 12.00 Tf (5 ) Tj /F3 12.00 Tf (\243) Tj /F1 12.00 Tf ( x) Tj
// ". Tj moves the text position on, so the runs join up without positions of their own.
std::string pdf_text_runs(std::string_view text, bool bold, double s) {
    std::string out;
    std::string run;
    Font run_font = Font::None;
    auto flush = [&] {
        // None stands for "no character accepted yet", so text that is empty or wholly unmappable
        // gives an empty result.
        if (run_font == Font::None) return;
        const char* name = run_font == Font::Symbol ? "F3"
                           : run_font == Font::Dingbats ? "F4"
                           : bold ? "F2"
                                  : "F1";
        emit(out, "/", name, " ", f2(s), " Tf (", run, ") Tj ");
        run.clear();
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const Mapped m = map_char(next_code_point(text, pos));
        // Skipping before the font comparison keeps an unmappable character from splitting the run
        // around it.
        if (m.font == Font::None) continue;
        if (m.font != run_font) {
            flush();
            run_font = m.font;
        }
        put_code(run, m.code);
    }
    flush();
    return out;
}

namespace {

// --- pictures --------------------------------------------------------------------

struct PreparedImage {
    // The key by which Writer::picture finds the entry belonging to a shape.
    std::string source;
    // Empty when the picture could not be read or encoded. The entry stays in the list all the
    // same, since its index is part of the numbering.
    std::optional<std::string> jpeg;
    std::uint32_t width = 0, height = 0;
};

PreparedImage prepare_image(const std::string& source) {
    PreparedImage img{source, std::nullopt, 0, 0};
    auto pic = read_picture(source);
    if (!pic) return img;
    // The longer side is held to 1600 pixels, so 4000 x 3000 is embedded as 1600 x 1200. The
    // stored width and height are those of the reduced picture, because the image dictionary must
    // agree with the JPEG data.
    Picture small = shrink_picture(*pic, kMaxEmbeddedSide);
    img.jpeg = encode_jpeg_on_white(small, kJpegQuality);
    img.width = small.width;
    img.height = small.height;
    return img;
}

// --- content stream ------------------------------------------------------------------

struct Writer {
    // Refers to the content string of the sheet being drawn, which must outlive the Writer.
    std::string& out;
    Page page;
    // An entry's index here is the number in its /Im name, so the order must match the one
    // pdf_write uses for the resources.
    const std::vector<PreparedImage>& images;

    void line(const ShapeLine& s) {
        const PagePoint a = page.at(s.x1, s.y1), b = page.at(s.x2, s.y2);
        // Solid lines get projecting square caps, which run half a width past each end and so fill
        // the corner where two lines meet. Dashed lines get round caps.
        emit(out, s.dashed ? "1 J " : "2 J ");
        put_colour(out, s.colour);
        // The dash pattern belongs to the graphics state and would carry over to the next shape,
        // so it is set back to solid after the stroke.
        emit(out, " RG ", f2(clamp_width(s.width) * k), " w ", s.dashed ? "[3 2] 0 d" : "[] 0 d",
             " ", f2(a.x), " ", f2(a.y), " m ", f2(b.x), " ", f2(b.y), " l S [] 0 d\n");
    }

    void poly(const ShapePoly& s) {
        // Without points there would be a painting operator with no path before it.
        if (s.points.empty()) return;
        const double w = clamp_width(s.width);
        // Sets the cap again because a solid line drawn earlier leaves square caps behind.
        emit(out, "1 J ");
        put_colour(out, s.stroke);
        emit(out, " RG ");
        put_fill(out, s.fill);
        emit(out, " rg ", f2(w * k), " w ");
        bool first = true;
        for (const Vec2& p : s.points) {
            const PagePoint q = page.at(p.x, p.y);
            emit(out, f2(q.x), " ", f2(q.y), first ? " m " : " l ");
            first = false;
        }
        if (s.closed) out += "h ";
        // An open outline is stroked even when it has a fill colour. A closed, filled one gets B
        // (fill and stroke) with a positive width and f (fill alone) at width 0, where B would
        // still add a hairline.
        const char* op = !s.fill ? "S" : !s.closed ? "S" : w > 0 ? "B" : "f";
        emit(out, op, "\n");
    }

    void circle(const ShapeCircle& s) {
        const double w = clamp_width(s.width);
        put_colour(out, s.stroke);
        emit(out, " RG ");
        put_fill(out, s.fill);
        emit(out, " rg ", f2(w * k), " w ");
        const PagePoint c = page.at(s.cx, s.cy);
        const double r = std::fabs(s.r) * k;
        // Four cubic curves approximate the circle, with handles of 0.5523 times the radius: a
        // radius of 10 pt gives handles of 5.523 pt. The path starts at the rightmost point and
        // runs counter-clockwise on the page.
        const double d = 0.5523 * r;
        const double X = c.x, Y = c.y;
        emit(out, f2(X + r), " ", f2(Y), " m ");
        const double arcs[4][6] = {{X + r, Y + d, X + d, Y + r, X, Y + r},
                                   {X - d, Y + r, X - r, Y + d, X - r, Y},
                                   {X - r, Y - d, X - d, Y - r, X, Y - r},
                                   {X + d, Y - r, X + r, Y - d, X + r, Y}};
        for (const auto& a : arcs) {
            for (double v : a) emit(out, f2(v), " ");
            out += "c ";
        }
        out += "h ";
        emit(out, !s.fill ? "S" : w > 0 ? "B" : "f", "\n");
    }

    void text(const ShapeText& s) {
        // The font size is 80 percent of the shape's size after conversion to points: 50 units
        // become about 11.34 pt.
        const double size = s.size * k * 0.8;
        // The width of the text is estimated, not measured, at half the font size for each code
        // point. Ten characters at 12 pt count as 60 pt, so Center moves the start back by 30 pt
        // and Right by 60 pt.
        const double n = static_cast<double>(code_point_count(s.text));
        double dx = 0.0;
        if (s.align == TextAlign::Center) dx = -n * size * 0.25;
        else if (s.align == TextAlign::Right) dx = -n * size * 0.5;
        // Moves the baseline below the anchor: by 0.8 of the size when the anchor is the top of
        // the text, otherwise by 0.35, which puts the middle of the letters roughly on it.
        const double dy = (s.align == TextAlign::TopLeft ? -0.8 : -0.35) * size;
        // The sign turns over because the y axis does: a positive angle is clockwise on the page,
        // while PDF counts counter-clockwise.
        const double theta = -static_cast<double>(s.angle) * M_PI / 180.0;
        const double ct = std::cos(theta), st = std::sin(theta);
        const PagePoint a = page.at(s.x, s.y);
        // The offset is turned by the same angle as the letters, so the text rotates about its
        // anchor and not about its first character.
        const double tx = a.x + dx * ct - dy * st;
        const double ty = a.y + dx * st + dy * ct;
        const bool watermark = s.colour.tag == ColourTag::Watermark;
        // The q and Q pair confines the transparency of /GSw to this one text; without it the rest
        // of the page would turn translucent as well.
        emit(out, watermark ? "q /GSw gs " : "", "BT ");
        put_colour(out, s.colour);
        emit(out, " rg ", Fx{ct, 4}, " ", Fx{st, 4}, " ", Fx{-st, 4}, " ", Fx{ct, 4}, " ", f2(tx),
             " ", f2(ty), " Tm ", pdf_text_runs(s.text, s.bold, size), "ET",
             watermark ? " Q" : "", "\n");
    }

    void logo(const ShapeImage& s) {
        const LogoShapes& logo = svg_logo_shapes();
        if (!(logo.view_w > 0) || !(logo.view_h > 0)) return;
        // The smaller ratio fits the whole logo into the box without distortion. With a view box
        // of 331 x 72, a box of 662 x 200 gives min(2, 2.78) = 2, and the spare height is shared
        // above and below.
        const double m = std::min(s.w / logo.view_w, s.h / logo.view_h);
        const PagePoint t = page.at(s.cx - logo.view_w * m / 2, s.cy - logo.view_h * m / 2);
        // The matrix puts the origin at the logo's upper left corner and flips y, so everything up
        // to Q is written in plain logo units. Stroke widths are scaled along with it.
        emit(out, "q ", Fx{m * k, 5}, " 0 0 ", Fx{-(m * k), 5}, " ", f3(t.x), " ", f3(t.y),
             " cm 0 0 0 rg 0 0 0 RG 1 J 1 j [] 0 d\n");
        // Builds the path without painting it; the caller adds S or f according to the kind of
        // item.
        auto path = [&](const std::vector<PathOp>& ops) {
            for (const PathOp& op : ops) {
                if (const auto* mv = std::get_if<PathMoveTo>(&op))
                    emit(out, f3(mv->p.x), " ", f3(mv->p.y), " m ");
                else if (const auto* ln = std::get_if<PathLineTo>(&op))
                    emit(out, f3(ln->p.x), " ", f3(ln->p.y), " l ");
                else if (const auto* cu = std::get_if<PathCubicTo>(&op))
                    emit(out, f3(cu->c1.x), " ", f3(cu->c1.y), " ", f3(cu->c2.x), " ", f3(cu->c2.y),
                         " ", f3(cu->p.x), " ", f3(cu->p.y), " c ");
                else
                    out += "h ";
            }
        };
        for (const LogoItem& item : logo.items) {
            if (const auto* st = std::get_if<LogoStroke>(&item)) {
                emit(out, f3(st->width), " w ");
                path(st->ops);
                out += "S\n";
            } else if (const auto* fi = std::get_if<LogoFill>(&item)) {
                path(fi->ops);
                out += "f\n";
            } else if (const auto* ci = std::get_if<LogoCircle>(&item)) {
                // The same four-curve circle as in circle(), but in logo units and with three
                // decimals, since the matrix may enlarge it.
                const double X = ci->cx, Y = ci->cy, r = ci->r, d = 0.5523 * r;
                emit(out, f3(X + r), " ", f3(Y), " m ");
                const double arcs[4][6] = {{X + r, Y + d, X + d, Y + r, X, Y + r},
                                           {X - d, Y + r, X - r, Y + d, X - r, Y},
                                           {X - r, Y - d, X - d, Y - r, X, Y - r},
                                           {X + d, Y - r, X + r, Y - d, X + r, Y}};
                for (const auto& a : arcs) {
                    for (double v : a) emit(out, f3(v), " ");
                    out += "c ";
                }
                out += "h f\n";
            }
        }
        // Restores the coordinates and line settings from before the logo; later shapes would
        // otherwise be drawn in logo units.
        out += "Q\n";
    }

    void picture(const ShapeImage& s) {
        // The index found here also names the resource. When nothing matches, j ends at
        // images.size() and the grey frame is drawn.
        std::size_t j = 0;
        while (j < images.size() && images[j].source != s.source) ++j;
        const double th = static_cast<double>(s.angle) * M_PI / 180.0;
        const double c = std::cos(th), sn = std::sin(th);
        // Turns an offset from the picture's centre while still in sheet coordinates, then
        // converts it to page points, so the flip of y is dealt with once.
        auto turned = [&](double x, double y) {
            return page.at(s.cx + x * c - y * sn, s.cy + x * sn + y * c);
        };
        if (j < images.size() && images[j].jpeg) {
            // PDF paints an image into the unit square with its origin at the lower left. Here p0,
            // p1 and p2 are where the image's lower left, lower right and upper left corners go.
            // Unflipped, p0 is offset (-w/2, +h/2), as sheet y runs downwards; flip_x starts from
            // the right edge instead and flip_y from the top.
            const double sx = s.flip_x ? 0.5 : -0.5;
            const double sy = s.flip_y ? -0.5 : 0.5;
            const PagePoint p0 = turned(sx * s.w, sy * s.h);
            const PagePoint p1 = turned(-sx * s.w, sy * s.h);
            const PagePoint p2 = turned(sx * s.w, -sy * s.h);
            // The differences p1 - p0 and p2 - p0 are the turned sides of the unit square and p0
            // is its origin, so one matrix carries size, rotation and flips together.
            emit(out, "q ", f3(p1.x - p0.x), " ", f3(p1.y - p0.y), " ", f3(p2.x - p0.x), " ",
                 f3(p2.y - p0.y), " ", f3(p0.x), " ", f3(p0.y), " cm /Im", j, " Do Q\n");
            return;
        }
        const double corners[4][2] = {{-s.w / 2.0, -s.h / 2.0}, {s.w / 2.0, -s.h / 2.0},
                                      {s.w / 2.0, s.h / 2.0}, {-s.w / 2.0, s.h / 2.0}};
        // The frame follows the size and angle of the picture it replaces. Flips are ignored, as
        // they do not change a rectangle's outline.
        out += "0.8 0.8 0.8 RG 0.5 w ";
        for (int i = 0; i < 4; ++i) {
            const PagePoint p = turned(corners[i][0], corners[i][1]);
            emit(out, f2(p.x), " ", f2(p.y), i == 0 ? " m " : " l ");
        }
        out += "h S\n";
    }

    void shape(const Shape& sh) {
        // Checked before anything is appended, so a rejected shape leaves no half-written
        // operators behind.
        if (!shape_finite(sh)) return;
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, ShapeLine>) line(s);
                else if constexpr (std::is_same_v<T, ShapePoly>) poly(s);
                else if constexpr (std::is_same_v<T, ShapeCircle>) circle(s);
                else if constexpr (std::is_same_v<T, ShapeText>) text(s);
                else if (s.source == kLightLogoRef) logo(s);
                else picture(s);
            },
            sh);
    }
};

// "<FEFF...>": the text as UTF-16BE in hexadecimal.
std::string hex_text(std::string_view text) {
    std::string out = "<FEFF";
    auto unit = [&](std::uint32_t u) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        for (int sh = 12; sh >= 0; sh -= 4) out += kHex[(u >> sh) & 0xF];
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const std::uint32_t cp = next_code_point(text, pos);
        // UTF-16 needs a surrogate pair beyond 0xFFFF. For U+1F600 the remainder is 0xF600, which
        // gives D83D and DE00.
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    out += ">";
    return out;
}

std::string pdf_date(std::time_t now) {
    // The time is broken down in UTC, which is what the closing Z states. Time 0 gives
    // D:19700101000000Z.
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "D:%04d%02d%02d%02d%02d%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

}  // namespace

std::string pdf_write(std::span<const Sheet> sheets, const PdfMeta& meta) {
    return pdf_write(sheets, meta, std::time(nullptr));
}

std::string pdf_write(std::span<const Sheet> sheets, const PdfMeta& meta, std::time_t now) {
    // Each distinct picture is decoded and encoded once per document.
    std::vector<PreparedImage> images;
    // Pictures are numbered in order of first appearance. The logo is left out because it is drawn
    // as paths and needs no image object.
    for (const Sheet& sheet : sheets)
        for (const Shape& shape : sheet.shapes)
            if (const auto* im = std::get_if<ShapeImage>(&shape); im && im->source != kLightLogoRef) {
                bool seen = false;
                for (const PreparedImage& p : images) seen = seen || p.source == im->source;
                if (!seen) images.push_back(PreparedImage{im->source, std::nullopt, 0, 0});
            }
    for (PreparedImage& p : images) p = prepare_image(p.source);

    const std::size_t S = sheets.size(), I = images.size();
    // Objects 1 to 4 are the catalogue, the page tree and the two Helvetica fonts. Then come a
    // page and its content for each sheet, the images, Symbol, ZapfDingbats and the information
    // dictionary. With 3 sheets and 2 pictures the pages are 5, 7 and 9, the images 11 and 12, and
    // the last three 13, 14 and 15. Any object added below must be reflected here.
    const std::size_t symbol_obj = 5 + 2 * S + I, dingbats_obj = symbol_obj + 1,
                      info_obj = symbol_obj + 2;
    // One resource list serves all pages, whether or not a page shows each picture. Pictures
    // without JPEG data are not listed.
    std::string xobjects;
    for (std::size_t j = 0; j < I; ++j)
        if (images[j].jpeg) emit(xobjects, "/Im", j, " ", 5 + 2 * S + j, " 0 R ");

    std::vector<std::string> objects;
    objects.reserve(info_obj);
    objects.emplace_back("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (std::size_t i = 0; i < S; ++i) emit(kids, i ? " " : "", 5 + 2 * i, " 0 R");
    objects.push_back("");
    emit(objects.back(), "<< /Type /Pages /Kids [", kids, "] /Count ", S, " >>");
    objects.emplace_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.emplace_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < S; ++i) {
        const Sheet& sheet = sheets[i];
        const Rect4& r = sheet.page;
        std::string dict;
        // The media box starts at 0 0 whatever the sheet's own origin is, because Page::at has
        // already subtracted it.
        emit(dict, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ", f2((r[2] - r[0]) * k), " ",
             f2((r[3] - r[1]) * k), "] /Resources << /Font << /F1 3 0 R /F2 4 0 R /F3 ", symbol_obj,
             " 0 R /F4 ", dingbats_obj, " 0 R >> /XObject << ", xobjects,
             " >> /ExtGState << /GSw << /ca 0.28 /CA 0.28 >> >> >> /Contents ", 6 + 2 * i,
             " 0 R >>");
        objects.push_back(std::move(dict));
        // Each page starts with round caps and joins, as graphics state does not carry over from
        // one page to the next.
        std::string content = "1 J 1 j\n";
        Writer w{content, Page{r}, images};
        for (const Shape& shape : sheet.shapes) w.shape(shape);
        std::string stream;
        // The content ends in a newline that is counted in its length, so endstream can follow
        // directly.
        emit(stream, "<< /Length ", content.size(), " >>\nstream\n", content, "endstream");
        objects.push_back(std::move(stream));
    }
    for (const PreparedImage& img : images) {
        if (!img.jpeg) {
            // A null object fills the place of an unreadable picture; leaving it out would shift
            // the number of every object after it.
            objects.emplace_back("null");
            continue;
        }
        std::string body;
        // The JPEG bytes go in as they are, since DCTDecode is JPEG. The newline before endstream
        // is not part of the length.
        emit(body, "<< /Type /XObject /Subtype /Image /Width ", std::size_t{img.width}, " /Height ",
             std::size_t{img.height},
             " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length ",
             img.jpeg->size(), " >>\nstream\n", *img.jpeg, "\nendstream");
        objects.push_back(std::move(body));
    }
    // No encoding is given for these two fonts, so their built-in ones apply, which are those
    // map_char uses.
    objects.emplace_back("<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");
    objects.emplace_back("<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>");
    std::string info;
    emit(info, "<< /Title ", hex_text(meta.title), " ");
    if (const auto subject = trim_ws(meta.subject); !subject.empty())
        emit(info, "/Subject ", hex_text(subject), " ");
    if (const auto author = trim_ws(meta.author); !author.empty())
        emit(info, "/Author ", hex_text(author), " ");
    const std::string date = pdf_date(now);
    emit(info, "/Creator (Velduran) /Producer (Velduran 0.3.17) /CreationDate (", date,
         ") /ModDate (", date, ") >>");
    objects.push_back(std::move(info));

    // The comment of four bytes above 127 tells transfer programs that the file is binary.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    offsets.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, as the table must point at the first digit of "n 0
        // obj".
        offsets.push_back(file.size());
        emit(file, i + 1, " 0 obj\n", objects[i], "\nendobj\n");
    }
    const std::size_t xref = file.size();
    // The extra entry is object 0, the head of the free list, which each table must begin with.
    emit(file, "xref\n0 ", objects.size() + 1, "\n0000000000 65535 f \n");
    for (std::size_t off : offsets) {
        char buf[32];
        // Every entry has to be exactly 20 bytes long, including the space before the newline,
        // because readers find entries by multiplication.
        std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", off);
        file += buf;
    }
    emit(file, "trailer\n<< /Size ", objects.size() + 1, " /Root 1 0 R /Info ", info_obj,
         " 0 R >>\nstartxref\n", xref, "\n%%EOF\n");
    return file;
}

}  // namespace vd
