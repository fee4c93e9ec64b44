// Parsing of the symbol path language and the once-built table.
#include "symbols/symbol_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "model/text_util.h"

namespace vd {

namespace {

// Splits at every `sep`, calling `fn` with each piece (empty ones included).
template <typename Fn>
void split_each(std::string_view text, char sep, Fn&& fn) {
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is a piece too, so an empty text gives one empty
            // piece.
            fn(text.substr(start));
            return;
        }
        fn(text.substr(start, at - start));
        start = at + 1;
    }
}

// The whole token must be one finite number: "12x" fails because characters are left over, and
// "inf", which from_chars accepts, fails the finite test.
std::optional<float> read_number(std::string_view token) {
    if (token.empty()) return std::nullopt;
    // from_chars refuses a leading "+"; the data never writes one, but an
    // explicit sign is still a number.
    if (token.front() == '+') {
        token.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (token.empty() || token.front() == '+' || token.front() == '-') return std::nullopt;
    }
    float value = 0.0f;
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value, std::chars_format::general);
    if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "+"? digits, at most 255.
std::uint8_t read_fill_mark(std::string_view piece) {
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    // Unreadable marks count as 1. Three digits at most keep the sum below 1000, so it cannot
    // overflow before the 255 test: "256" gives 1.
    if (piece.empty() || piece.size() > 3) return 1;
    unsigned value = 0;
    for (const char c : piece) {
        if (c < '0' || c > '9') return 1;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value <= 255 ? static_cast<std::uint8_t>(value) : std::uint8_t{1};
}

// The mark is the second non-blank piece: "/3/ 5" splits into an empty piece, "3" and " 5", so the
// fill is 5. With fewer than two such pieces it stays 1.
std::uint8_t mark_part_fill(std::string_view mark) {
    int kept = 0;
    std::uint8_t fill = 1;
    split_each(mark, '/', [&](std::string_view piece) {
        piece = trim_ws(piece);
        if (piece.empty()) return;
        ++kept;
        if (kept == 2) fill = read_fill_mark(piece);
    });
    return fill;
}

void parse_element(std::string_view element, std::vector<SymbolPath>& out) {
    if (element.find('(') != std::string_view::npos) return;
    SymbolPath path;
    std::string_view body = element;
    const std::size_t z = element.find_first_of("Zz");
    if (z != std::string_view::npos) {
        body = element.substr(0, z);
        path.closed = true;
        path.fill = mark_part_fill(element.substr(z + 1));
    }
    // The pen starts at the origin for each element, so "m -44 0,l 13 0" runs from (-44, 0) to
    // (-31, 0). A line with no move before it stores only its end point, not the origin.
    Vec2 current{};
    split_each(body, ',', [&](std::string_view piece) {
        piece = trim_ws(piece);
        if (piece.empty()) return;
        const char command = piece.front();
        float numbers[2] = {0.0f, 0.0f};
        int count = 0;
        std::string_view rest = piece.substr(1);
        // Tokens are separated by blanks, tabs or line breaks: the texts are
        // our own rows, so the full Unicode set is not needed here.
        constexpr std::string_view kBlanks = " \t\r\n\v\f";
        while (count < 2) {
            const std::size_t begin = rest.find_first_not_of(kBlanks);
            if (begin == std::string_view::npos) break;
            rest.remove_prefix(begin);
            const std::size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
            // A token that is no number is passed over without using up a slot, and reading stops
            // after two numbers, so "L x 3 4 5" gives (3, 4).
            if (const std::optional<float> v = read_number(rest.substr(0, end))) numbers[count++] = *v;
            rest.remove_prefix(end);
        }
        // An incomplete piece is dropped without moving the pen, so later relative pieces go on
        // from the last good point.
        if (count < 2) return;
        const Vec2 value{numbers[0], numbers[1]};
        switch (command) {
            // A move discards the points gathered so far, so an element keeps only the polyline
            // after its last move.
            case 'M': current = value; path.points.assign(1, current); break;
            case 'm':
                current = Vec2{current.x + value.x, current.y + value.y};
                path.points.assign(1, current);
                break;
            case 'L': current = value; path.points.push_back(current); break;
            default:
                current = Vec2{current.x + value.x, current.y + value.y};
                path.points.push_back(current);
                break;
        }
    });
    if (path.points.size() >= 2) out.push_back(std::move(path));
}

struct Table {
    std::unordered_map<std::uint32_t, SymbolDef> entries;
    // The entries by id (ids are small): a lookup while drawing is one load.
    std::vector<const SymbolDef*> by_id;
};

// The extra symbol of an RCBO (a breaker with its residual-current loop),
// which no static row carries.
constexpr std::string_view kRcboLines =
    "m -44 0,l 13 0#m 11 -21,l -42 21#m 11 0,l 34 0#m 23 -20,l 11 -14,l 11 14,l -22 0#"
    "m 11 -21,l -3 -6,l -11 6,l 3 6,Z/3/ 3#m -16 -16,l 10 0,l 0 10,l -10 0,Z/1/ 1#";

Table build_table() {
    Table table;
    for (const SymbolRecord& row : symbol_rows()) {
        SymbolDef def = symbol_def_from_record(row);
        // Leaving out a row without primitives makes a lookup of its id return null instead of an
        // empty symbol.
        if (def.paths.empty() && def.circles.empty()) continue;
        table.entries.insert_or_assign(row.id, std::move(def));
    }
    SymbolDef rcbo;
    parse_symbol_lines(kRcboLines, rcbo.paths);
    rcbo.in = Vec2{-44.0f, 0.0f};
    rcbo.out = Vec2{45.0f, 0.0f};
    // These bounds follow from kRcboLines and must change with it: the top is -20 - 14 = -34, the
    // right edge 11 + 34 = 45.
    rcbo.bbox = Rect4{-44.0f, -34.0f, 45.0f, 0.0f};
    table.entries.insert_or_assign(900u, std::move(rcbo));
    std::uint32_t largest = 0;
    for (const auto& [id, def] : table.entries) largest = std::max(largest, id);
    table.by_id.assign(static_cast<std::size_t>(largest) + 1, nullptr);
    // The pointers aim at the map's own nodes, which keep their addresses when the table is moved.
    // Erasing an entry after this would leave its pointer dangling.
    for (const auto& [id, def] : table.entries) table.by_id[id] = &def;
    return table;
}

const Table& table() {
    static const Table built = build_table();  // C++ magic statics: built once, others wait
    return built;
}

}  // namespace

void parse_symbol_lines(std::string_view text, std::vector<SymbolPath>& out) {
    split_each(text, '#', [&](std::string_view element) {
        element = trim_ws(element);
        if (!element.empty()) parse_element(element, out);
    });
}

void parse_symbol_circles(std::string_view text, std::vector<SymbolCircle>& out) {
    split_each(text, '#', [&](std::string_view group) {
        float n[5] = {};
        int count = 0;
        split_each(group, ',', [&](std::string_view piece) {
            if (count >= 5) return;
            if (const std::optional<float> v = read_number(trim_ws(piece))) n[count++] = *v;
        });
        // Pieces that are not numbers are passed over, not read as 0, so a group needs five
        // readable numbers and a positive radius.
        if (count < 5 || !(n[2] > 0.0f)) return;
        SymbolCircle c;
        c.centre = Vec2{n[0], n[1]};
        c.r = n[2];
        const float a = n[3];
        const float b = n[4];
        if (a == 3.0f && b >= 1.0f && b <= 7.0f && std::floor(b) == b) {
            c.full = true;
            c.fill = static_cast<std::uint8_t>(b);
            c.start = a;
            c.end = b;
        } else {
            c.start = a;
            // An end below the start gets one turn added, so 270 to 90 becomes 270 to 450.
            c.end = b >= a ? b : b + 360.0f;
            // Whole turns off the start, the same amount off the end. A
            // loop of subtractions would never end for a start such as 1e30,
            // where taking 360 away no longer changes the float.
            if (c.start >= 360.0f) {
                // Both ends move by the same amount to keep the sweep: 400 to 450 becomes 40 to
                // 90. Negative starts are left as they are.
                const float turns = std::floor(c.start / 360.0f) * 360.0f;
                c.start -= turns;
                c.end -= turns;
                if (c.start >= 360.0f || c.start < 0.0f) {  // rounding at huge values
                    c.start = std::fmod(c.start, 360.0f);
                    if (c.start < 0.0f) c.start += 360.0f;
                }
            }
        }
        out.push_back(c);
    });
}

SymbolDef symbol_def_from_record(const SymbolRecord& row) {
    SymbolDef def;
    parse_symbol_lines(row.lines, def.paths);
    parse_symbol_lines(row.shapes, def.paths);
    parse_symbol_circles(row.circles, def.circles);
    parse_symbol_circles(row.arcs, def.circles);
    def.in = Vec2{row.in_x, row.in_y};
    def.out = Vec2{row.out_x, row.out_y};
    def.bbox = Rect4{row.x0, row.y0, row.x1, row.y1};
    return def;
}

const SymbolDef* symbol_table_get(std::uint32_t id) {
    const auto& by_id = table().by_id;
    return id < by_id.size() ? by_id[id] : nullptr;
}

std::size_t symbol_table_size() { return table().entries.size(); }

bool symbol_is_vertical(const SymbolDef& def) {
    // When both points coincide this is false, so the symbol is handled as horizontal.
    return std::fabs(def.out.x - def.in.x) < 0.5f && std::fabs(def.out.y - def.in.y) > 0.5f;
}

float symbol_side_extent(std::uint32_t id, float length) {
    const SymbolDef* def = symbol_table_get(id);
    if (def == nullptr) return length * 0.4f;
    const auto& b = def->bbox;
    if (symbol_is_vertical(*def)) {
        const float span = std::max(std::max(def->out.y, b[3]) - std::min(def->in.y, b[1]), 1.0f);
        // The smaller scale wins: a span of 80 on a length of 40 gives min(0.59, 0.5) = 0.5, so
        // the symbol just fits.
        const float scale = std::min(length / 68.0f, length / span);
        return std::max(std::fabs(b[0]), std::fabs(b[2])) * scale;
    }
    const float span = std::max(std::max(def->out.x, b[2]) - std::min(def->in.x, b[0]), 1.0f);
    float scale = length / 68.0f;
    // An overrun of up to 2% is let through. For id 900 on a length of 68 the span is 89, more
    // than 69.36, so the scale drops from 1 to 68 / 89 = 0.764 and the reach is 34 x 0.764, about
    // 26.
    if (scale * span > 1.02f * length) scale = length / span;
    return std::max(std::fabs(b[1]), std::fabs(b[3])) * scale;
}

}  // namespace vd
