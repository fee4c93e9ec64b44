/*
 * Writes a sheet as one self-contained SVG string. The root element maps sheet units to
 * millimetres, a white page rectangle follows, and then each shape is appended in drawing order.
 * Shapes with a non-finite value in their geometry are left out, while the rest of the sheet is
 * still written. The element writer copies attribute values and text verbatim, so free text has to
 * pass through the XML escaping first; numbers and colours come from formatters that produce no
 * markup characters.
 */
#include "draw/svg_export.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "draw/images.h"
#include "draw/logo_svg.h"
#include "utf8/utf8.h"
#include "utf8/utf8.h"

namespace vd {

namespace {

// The character ranges of XML 1.0. Other control characters, surrogates, U+FFFE and U+FFFF are
// illegal there even as character references, so they can only be dropped, not escaped.
bool xml_char_allowed(std::uint32_t c) {
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// One decimal; "-0.0" is written "0.0".
std::string n1(double v) {
    // Large enough for any finite float: the biggest has 39 digits before the point. The sign fix
    // below matters for small negatives, as -0.04 rounds to "-0.0".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s == "-0.0") s = "0.0";
    return s;
}

std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The shortest decimal form that reads back as the same float (297, 2970).
std::string shortest(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, static_cast<std::size_t>(r.ptr - buf));
}

bool finite(float v) { return std::isfinite(v); }

// Negative widths become 0, which the polygon and circle branches then treat as having no outline.
double width_of(float w) { return w > 0.0f ? w : 0.0; }

const char* base64_alphabet() {
    return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Each 3 bytes form a 24-bit number that is cut into four 6-bit indexes. A remainder of one or two
// bytes is padded with '=', so the length is always a multiple of 4 and the reserve is exact: 4
// bytes give 8 characters. Empty input gives an empty string.
std::string base64(std::span<const std::uint8_t> bytes) {
    const char* a = base64_alphabet();
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) |
                                bytes[i + 2];
        out += a[(v >> 18) & 63], out += a[(v >> 12) & 63], out += a[(v >> 6) & 63], out += a[v & 63];
    }
    if (i + 1 == bytes.size()) {
        const std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        // One byte fills only two indexes, the second padded with zero bits: 0x4D gives 19 and 16,
        // written "TQ==".
        out += a[(v >> 18) & 63], out += a[(v >> 12) & 63], out += "==";
    } else if (i + 2 == bytes.size()) {
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += a[(v >> 18) & 63], out += a[(v >> 12) & 63], out += a[(v >> 6) & 63], out += '=';
    }
    return out;
}

// A null name marks an attribute to be skipped. The value must already be fit for a double-quoted
// attribute.
struct Attr {
    const char* name;
    std::string value;
};

// Without `text` the element closes itself; a non-null but empty string still produces an opening
// and a closing tag.
void element(std::string& out, const char* name, std::initializer_list<Attr> attrs,
             const std::string* text = nullptr) {
    out += '<';
    out += name;
    for (const Attr& a : attrs) {
        if (!a.name) continue;  // an attribute that does not apply
        out += ' ';
        out += a.name;
        out += "=\"";
        out += a.value;
        out += '"';
    }
    if (text) {
        out += '>';
        out += *text;
        out += "</";
        out += name;
        out += ">\n";
    } else {
        out += "/>\n";
    }
}

// Lets an optional attribute sit inside a braced list. The value is built by the caller even when
// it ends up unused.
Attr maybe(bool present, const char* name, std::string value) {
    return present ? Attr{name, std::move(value)} : Attr{nullptr, {}};
}

void write_shape(std::string& out, const Shape& shape) {
    if (const auto* l = std::get_if<ShapeLine>(&shape)) {
        if (!finite(l->x1) || !finite(l->y1) || !finite(l->x2) || !finite(l->y2) || !finite(l->width))
            return;
        element(out, "line",
                {{"x1", n1(l->x1)},
                 {"y1", n1(l->y1)},
                 {"x2", n1(l->x2)},
                 {"y2", n1(l->y2)},
                 {"stroke", style_colour(l->colour)},
                 {"stroke-width", n1(width_of(l->width))},
                 {"stroke-linecap", l->dashed ? "round" : "square"},
                 maybe(l->dashed, "stroke-dasharray", "12 8")});
    } else if (const auto* p = std::get_if<ShapePoly>(&shape)) {
        if (!finite(p->width)) return;
        std::string points;
        for (const Vec2& v : p->points) {
            // One bad point drops the whole outline, since leaving out just that point would join
            // its neighbours with a line that was never drawn.
            if (!finite(v.x) || !finite(v.y)) return;
            if (!points.empty()) points += ' ';
            points += n1(v.x) + "," + n1(v.y);
        }
        const double w = width_of(p->width);
        element(out, p->closed ? "polygon" : "polyline",
                {{"points", points},
                 {"fill", p->fill ? style_colour(*p->fill) : "none"},
                 {"stroke", w > 0 ? style_colour(p->stroke) : "none"},
                 {"stroke-width", n1(w)},
                 {"stroke-linejoin", "round"}});
    } else if (const auto* c = std::get_if<ShapeCircle>(&shape)) {
        if (!finite(c->cx) || !finite(c->cy) || !finite(c->r) || !finite(c->width)) return;
        const double w = width_of(c->width);
        element(out, "circle",
                {{"cx", n1(c->cx)},
                 {"cy", n1(c->cy)},
                 {"r", n1(std::fabs(c->r))},
                 {"fill", c->fill ? style_colour(*c->fill) : "none"},
                 {"stroke", w > 0 ? style_colour(c->stroke) : "none"},
                 {"stroke-width", n1(w)}});
    } else if (const auto* t = std::get_if<ShapeText>(&shape)) {
        if (!finite(t->x) || !finite(t->y) || !finite(t->size) || !finite(t->angle)) return;
        const char* anchor = t->align == TextAlign::Center  ? "middle"
                             : t->align == TextAlign::Right ? "end"
                                                            : "start";
        const std::string content = xml_escape(t->text);
        element(out, "text",
                {{"x", n1(t->x)},
                 {"y", n1(t->y)},
                 {"font-size", n1(0.8 * t->size)},
                 {"fill", style_colour(t->colour)},
                 maybe(t->colour.tag == ColourTag::Watermark, "fill-opacity", "0.28"),
                 {"text-anchor", anchor},
                 {"dominant-baseline", t->align == TextAlign::TopLeft ? "hanging" : "central"},
                 maybe(t->bold, "font-weight", "bold"),
                 maybe(std::fabs(t->angle) > 0.01f, "transform",
                       "rotate(" + n1(t->angle) + " " + n1(t->x) + " " + n1(t->y) + ")")},
                &content);
    } else if (const auto* im = std::get_if<ShapeImage>(&shape)) {
        if (!finite(im->cx) || !finite(im->cy) || !finite(im->w) || !finite(im->h) ||
            !finite(im->angle))
            return;
        // This logo is placed as vector markup inside a group instead of as an image link.
        if (im->source == kLightLogoRef) {
            const LogoShapes& logo = svg_logo_shapes();
            // Written as a negated comparison so that NaN is rejected along with zero and negative
            // sizes before the divisions.
            if (!(logo.view_w > 0) || !(logo.view_h > 0)) return;
            // The smaller ratio fits the logo inside the box without distortion, and the offsets
            // centre it. A 200 x 100 view in a 400 x 100 box gets min(2, 1) = 1 and starts 100
            // left of cx.
            const double m = std::min(im->w / logo.view_w, im->h / logo.view_h);
            const double tx = im->cx - logo.view_w * m / 2, ty = im->cy - logo.view_h * m / 2;
            const std::string_view svg = svg_logo_text();
            std::string inner;
            // The first '>' is taken as the end of the root tag, so the logo text has to begin
            // with that tag. Closing root tags are removed too, as a leftover one would end the
            // exported document early.
            if (const auto gt = svg.find('>'); gt != std::string_view::npos) {
                inner = std::string(svg.substr(gt + 1));
                for (std::size_t at; (at = inner.find("</svg>")) != std::string::npos;)
                    inner.erase(at, 6);
            }
            out += "<g transform=\"translate(" + fixed(tx, 2) + " " + fixed(ty, 2) + ") scale(" +
                   fixed(m, 5) + ")\">" + inner + "</g>\n";
            return;
        }
        std::string href;
        const auto embedded = embedded_image(im->source);
        // Both conditions are needed: a prefixed name without embedded bytes falls through and is
        // written as an ordinary, escaped reference. Base64 output contains nothing that needs
        // escaping.
        if (im->source.starts_with(kLogoPrefix) && !embedded.empty())
            href = "data:image/png;base64," + base64(embedded);
        else
            href = xml_escape(im->source);
        element(out, "image",
                {{"href", href},
                 {"x", n1(im->cx - im->w / 2)},
                 {"y", n1(im->cy - im->h / 2)},
                 {"width", n1(im->w)},
                 {"height", n1(im->h)},
                 {"transform", "rotate(" + n1(im->angle) + " " + n1(im->cx) + " " + n1(im->cy) + ")"}});
    }
}

}  // namespace

// Makes text fit for both element content and double-quoted attributes, which is why the double
// quote is replaced as well. Characters that cannot be represented are dropped silently, so the
// result may be shorter than the input.
std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const std::uint32_t c = next_code_point(text, pos);
        // A malformed byte decodes as U+FFFD but must not be copied as is.
        const bool malformed = c == 0xFFFD && !is_valid_utf8(text.substr(start, pos - start));
        if (malformed || !xml_char_allowed(c)) continue;
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out.append(text.substr(start, pos - start)); break;
        }
    }
    return out;
}

std::string style_colour(ShapeColour colour) {
    const auto rgb = colour_rgb(colour);
    // Exactly '#', six hex digits and the terminator; ink becomes "#141821".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return buf;
}

std::string sheet_svg(const Sheet& sheet) {
    const Rect4& p = sheet.page;
    const float w = p[2] - p[0], h = p[3] - p[1];
    std::string out;
    // The size is in millimetres and the viewBox in tenths: a landscape A4 page is 297mm by 210mm
    // over 2970 by 2100 units, so shape coordinates need no conversion.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + shortest(w / 10) + "mm\" height=\"" +
           shortest(h / 10) + "mm\" viewBox=\"" + shortest(p[0]) + " " + shortest(p[1]) + " " +
           shortest(w) + " " + shortest(h) + "\" font-family=\"Segoe UI, Arial, sans-serif\">\n";
    // Comes before the shapes because later elements cover earlier ones; it starts at the page
    // origin, which need not be zero.
    element(out, "rect",
            {{"x", shortest(p[0])},
             {"y", shortest(p[1])},
             {"width", shortest(w)},
             {"height", shortest(h)},
             {"fill", "white"}});
    for (const Shape& shape : sheet.shapes) write_shape(out, shape);
    out += "</svg>\n";
    return out;
}

}  // namespace vd
