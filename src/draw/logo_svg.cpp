/*
 * Reads the small part of SVG that a logo needs and turns it into fills, strokes and circles.
 * parse_svg_logo scans the text for elements, svg_attr takes attribute values out of them, and
 * svg_path_ops turns path data into drawing operations by way of tokenise and read_number.
 * Unreadable input raises no error: a number falls back to a default and a path keeps the
 * operations read so far. svg_logo_shapes holds the parsed result for the built-in logo.
 */
#include "draw/logo_svg.h"

#include <charconv>
#include <cstring>

#include "draw/images.h"

namespace vd {

// The space before the name keeps a search for d from matching the end of id="...". The value must
// stand in double quotes and is returned as written, with entities left undecoded.
std::optional<std::string> svg_attr(std::string_view element, std::string_view name) {
    std::string pattern = " ";
    pattern.append(name).append("=\"");
    const auto at = element.find(pattern);
    if (at == std::string_view::npos) return std::nullopt;
    const auto start = at + pattern.size();
    const auto end = element.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(element.substr(start, end - start));
}

namespace {

// The whole text has to be a number: "12" is read, "12px" gives none. from_chars ignores the
// locale, so the decimal sign is always a point.
std::optional<float> read_number(std::string_view text) {
    float v = 0.0f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars reads no leading '+', which the tokeniser never keeps.
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return v;
}

// strchr also finds the terminating zero of its string, so a zero character has to be excluded
// first.
bool is_command(char c) { return c != '\0' && std::strchr("MLHVCZmlhvcz", c) != nullptr; }

// A token is a command letter or the text of a number.
struct Token {
    // Zero marks a number token, whose text is then in number.
    char command = 0;
    std::string number;
};

// Splits path data where SVG lets separators be left out, at a minus sign or a second decimal
// point. "M10-5.5.5" gives the command M and the numbers 10, -5.5 and .5.
std::vector<Token> tokenise(std::string_view d) {
    std::vector<Token> out;
    std::string cur;
    auto end_number = [&] {
        if (!cur.empty()) out.push_back({0, std::move(cur)});
        // A moved-from string has an unspecified value, so it is cleared before the next number is
        // collected.
        cur.clear();
    };
    auto has = [&](char c) { return cur.find(c) != std::string::npos; };
    for (char ch : d) {
        if (is_command(ch)) {
            end_number();
            out.push_back({ch, {}});
        } else if (ch == '-') {
            // A minus right after an e belongs to the exponent, so "1e-3" stays one number.
            if (!cur.empty() && (cur.back() == 'e' || cur.back() == 'E')) {
                cur += ch;
            } else {
                end_number();
                cur += '-';  // end_number left it empty
            }
        } else if (ch == '.') {
            if (has('.') && !has('e') && !has('E')) end_number();
            cur += ch;
        } else if ((ch >= '0' && ch <= '9') || ch == 'e' || ch == 'E') {
            cur += ch;
        } else {
            end_number();
        }
    }
    end_number();
    return out;
}

}  // namespace

// Keeps the current point, the start of the subpath and the last command, which stays in force for
// the numbers that follow it. "m10 10 5 0" gives a move to (10,10) and then a line to (15,10).
std::vector<PathOp> svg_path_ops(std::string_view d) {
    const std::vector<Token> toks = tokenise(d);
    std::vector<PathOp> ops;
    Vec2 cur{0, 0}, start{0, 0};
    char cmd = 'M';
    std::size_t i = 0;
    // The number at token i, or none when it is a letter, missing or
    // unreadable (which ends the path).
    auto num = [&](std::size_t at) -> std::optional<float> {
        if (at >= toks.size() || toks[at].command) return std::nullopt;
        return read_number(toks[at].number);
    };
    while (i < toks.size()) {
        if (toks[i].command) {
            cmd = toks[i].command;
            if (cmd == 'Z' || cmd == 'z') {
                ops.emplace_back(PathClose{});
                // Closing returns the pen to the start of the subpath, so a relative command that
                // follows counts from there.
                cur = start;
            }
            ++i;
            continue;
        }
        const bool rel = cmd >= 'a' && cmd <= 'z';
        // Lower-case commands count from the current point, upper-case ones from the origin.
        const Vec2 base = rel ? cur : Vec2{0, 0};
        switch (cmd) {
            case 'M':
            case 'm':
            case 'L':
            case 'l': {
                const auto x = num(i), y = num(i + 1);
                // An incomplete pair ends the path, and the operations before it are kept.
                if (!x || !y) return ops;
                cur = {base.x + *x, base.y + *y};
                if (cmd == 'M' || cmd == 'm') {
                    ops.emplace_back(PathMoveTo{cur});
                    start = cur;
                    // Further pairs after a move are lines, absolute or relative like the move
                    // itself.
                    cmd = cmd == 'M' ? 'L' : 'l';
                } else {
                    ops.emplace_back(PathLineTo{cur});
                }
                i += 2;
                break;
            }
            case 'H':
            case 'h': {
                const auto x = num(i);
                if (!x) return ops;
                // Only x changes, so base is not used and y keeps its value.
                cur.x = (rel ? cur.x : 0.0f) + *x;
                ops.emplace_back(PathLineTo{cur});
                ++i;
                break;
            }
            case 'V':
            case 'v': {
                const auto y = num(i);
                if (!y) return ops;
                cur.y = (rel ? cur.y : 0.0f) + *y;
                ops.emplace_back(PathLineTo{cur});
                ++i;
                break;
            }
            case 'C':
            case 'c': {
                // The six numbers are collected first, so a curve cut short adds nothing. All
                // three points count from the point before the curve, which is why cur moves only
                // afterwards.
                float v[6];
                for (std::size_t k = 0; k < 6; ++k) {
                    const auto n = num(i + k);
                    if (!n) return ops;
                    v[k] = *n;
                }
                const PathCubicTo c{{base.x + v[0], base.y + v[1]},
                                    {base.x + v[2], base.y + v[3]},
                                    {base.x + v[4], base.y + v[5]}};
                ops.emplace_back(c);
                cur = c.p;
                i += 6;
                break;
            }
            default:  // numbers after a close are skipped one by one
                ++i;
                break;
        }
    }
    return ops;
}

// A plain text scan and not an XML parser. Shapes are added in the order of the text, so the
// drawing order of the SVG is kept.
LogoShapes parse_svg_logo(std::string_view svg) {
    LogoShapes shapes;
    if (const auto at = svg.find("viewBox=\""); at != std::string_view::npos) {
        // 9 is the length of the searched text, so start is the first character of the value.
        const auto start = at + 9;
        const auto end = svg.find('"', start);
        if (end != std::string_view::npos) {
            std::vector<float> nums;
            std::string_view box = svg.substr(start, end - start);
            std::size_t pos = 0;
            while (pos < box.size()) {
                while (pos < box.size() && (box[pos] == ' ' || box[pos] == '\t' ||
                                            box[pos] == '\n' || box[pos] == '\r'))
                    ++pos;
                std::size_t stop = pos;
                while (stop < box.size() && box[stop] != ' ' && box[stop] != '\t' &&
                       box[stop] != '\n' && box[stop] != '\r')
                    ++stop;
                if (stop > pos)
                    if (const auto n = read_number(box.substr(pos, stop - pos))) nums.push_back(*n);
                pos = stop;
            }
            // The box holds left, top, width and height: "0 0 1600 349" sets 1600 by 349. With
            // another count of readable numbers the initial size of LogoShapes stays.
            if (nums.size() == 4) {
                shapes.view_w = nums[2];
                shapes.view_h = nums[3];
            }
        }
    }
    std::size_t pos = 0;
    while ((pos = svg.find('<', pos)) != std::string_view::npos) {
        ++pos;
        const auto next = svg.find('<', pos);
        // An element runs up to the next "<" or to the end of the text. A closing tag starts with
        // "/" here and so matches neither branch below.
        const std::string_view el = svg.substr(pos, next == std::string_view::npos ? next : next - pos);
        auto number_attr = [&](std::string_view name, float fallback) {
            const auto v = svg_attr(el, name);
            if (!v) return fallback;
            return read_number(*v).value_or(fallback);
        };
        if (el.starts_with("path")) {
            auto ops = svg_path_ops(svg_attr(el, "d").value_or(""));
            // A path with fill "none" becomes a stroke, with width 1 if none is readable; other
            // paths, also those without a fill attribute, become filled shapes.
            if (svg_attr(el, "fill") == "none")
                shapes.items.emplace_back(LogoStroke{std::move(ops), number_attr("stroke-width", 1.0f)});
            else
                shapes.items.emplace_back(LogoFill{std::move(ops)});
        } else if (el.starts_with("circle")) {
            shapes.items.emplace_back(
                LogoCircle{number_attr("cx", 0.0f), number_attr("cy", 0.0f), number_attr("r", 0.0f)});
        }
    }
    return shapes;
}

// The reference stays valid until the program ends, so callers need no copy.
const LogoShapes& svg_logo_shapes() {
    // Parsed once on first use; the text is constant data of the program.
    static const LogoShapes shapes = parse_svg_logo(svg_logo_text());
    return shapes;
}

}  // namespace vd
