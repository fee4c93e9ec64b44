/*
 * Keeps the working state of one layout and answers questions from it. Sheets are appended one at
 * a time, and clickable regions, highlight rectangles and drawing through sheet() go to the
 * newest, so new_sheet has to come before any of them. Highlights are gathered apart and slipped
 * under a sheet's shapes afterwards. The lookup tables for control groups and finding colours are
 * filled on first use and not refreshed, so links and findings must be complete by then.
 */
#include "schema/schema_context.h"

#include <algorithm>

namespace vd {

// The method is const yet fills two mutable caches; a link added after the first call is not seen.
std::vector<ControlGroup> SchemaContext::control_groups(std::span<const Point> points) const {
    if (!points_by_id) points_by_id.emplace(project);
    if (!link_index) link_index.emplace(links);
    return kring_control_groups(*points_by_id, *link_index, points);
}

namespace {

// Ids are ignored for these two targets: colour_of stores and looks them up under id 0.
bool kind_only(FindingTarget target) {
    return target == FindingTarget::Supply || target == FindingTarget::Installation;
}

// Weight is left out on purpose: the search key in colour_of carries weight 0 and must still match
// a mark of any weight.
bool mark_before(const SchemaContext::FindingMark& a, const SchemaContext::FindingMark& b) {
    if (a.target != b.target) return a.target < b.target;
    return a.id < b.id;
}

}  // namespace

ShapeColour SchemaContext::colour_of(FindingTarget target, std::uint64_t id) const {
    if (!finding_marks) {
        std::vector<FindingMark> marks;
        marks.reserve(findings.size());
        for (const AreiFinding& f : findings) {
            const int weight = f.severity == FindingSeverity::NietConform ? 2
                               : f.severity == FindingSeverity::Nakijken  ? 1
                                                                          : 0;
            marks.push_back(FindingMark{f.target, kind_only(f.target) ? 0 : f.target_id, weight});
        }
        // Per target the heaviest mark first, then only that one kept.
        std::sort(marks.begin(), marks.end(), [](const FindingMark& a, const FindingMark& b) {
            // Within one target the larger weight sorts first, because unique keeps the first of
            // each run. Weights 1 and 2 on the same board become 2, 1, and the 2 stays: red.
            return mark_before(a, b) || (!mark_before(b, a) && a.weight > b.weight);
        });
        marks.erase(std::unique(marks.begin(), marks.end(),
                                [](const FindingMark& a, const FindingMark& b) {
                                    return a.target == b.target && a.id == b.id;
                                }),
                    marks.end());
        finding_marks = std::move(marks);
    }
    const FindingMark key{target, kind_only(target) ? 0 : id, 0};
    // lower_bound may land on the mark of a later target, so the hit counts only if target and id
    // both match; otherwise the colour is ink.
    const auto it = std::lower_bound(finding_marks->begin(), finding_marks->end(), key, mark_before);
    if (it == finding_marks->end() || it->target != key.target || it->id != key.id) return ShapeColour::Ink;
    return it->weight == 2 ? ShapeColour::Red : it->weight == 1 ? ShapeColour::Orange : ShapeColour::Ink;
}

void SchemaContext::new_sheet() {
    // A new sheet of a diagram holds about as many shapes as the one before,
    // and the title block comes on top at the end: room for both, and for a
    // somewhat fuller sheet, so that no sheet's shapes are moved while it
    // grows.
    constexpr std::size_t kFirstSheet = 512;
    constexpr std::size_t kTitleBlock = 64;
    const std::size_t before = sheets.empty() ? kFirstSheet : sheets.back().shapes.size();
    sheets.emplace_back();
    // After a sheet of 800 shapes this reserves 800 + 200 + 64 = 1064; the first sheet gets 512 +
    // 128 + 64 = 704.
    sheets.back().shapes.reserve(before + before / 4 + kTitleBlock);
    // One list per sheet, added together, so that index i means the same sheet in both vectors.
    highlights.emplace_back();
}

void SchemaContext::region(std::uint64_t kind, std::uint64_t id, Rect4 rect, bool highlight) {
    SheetTarget target;
    // An installation element: variant 0 of a selection item, its kind and id.
    target.item = {0, static_cast<std::int64_t>(kind), static_cast<std::int64_t>(id)};
    target.rect = rect;
    sheet().targets.push_back(target);
    if (highlight) highlights.back().push_back(rect);
}

// Inserting at the front shifts the index of every shape already there, and a second call would
// add the rectangles again.
void SchemaContext::put_highlights_under(std::size_t i) {
    std::vector<Shape> under;
    under.reserve(highlights[i].size());
    for (const Rect4& r : highlights[i]) {
        ShapePoly poly;
        poly.closed = true;
        poly.width = 0.0f;
        poly.fill = ShapeColour::IceBlue;
        poly.stroke = ShapeColour::IceBlue;
        poly.points = {{r[0], r[1]}, {r[2], r[1]}, {r[2], r[3]}, {r[0], r[3]}};
        under.emplace_back(std::move(poly));
    }
    Sheet& sheet = sheets[i];
    sheet.shapes.insert(sheet.shapes.begin(), under.begin(), under.end());
}

// Scans the findings directly, without a context. Red returns at once, while orange keeps looking
// since a later finding may still be red. The severity rule also stands in colour_of; change both
// together.
ShapeColour finding_colour(std::span<const AreiFinding> findings, FindingTarget target, std::uint64_t id) {
    const bool kind_only = target == FindingTarget::Supply || target == FindingTarget::Installation;
    ShapeColour colour = ShapeColour::Ink;
    for (const AreiFinding& f : findings) {
        if (f.target != target || (!kind_only && f.target_id != id)) continue;
        if (f.severity == FindingSeverity::NietConform) return ShapeColour::Red;
        if (f.severity == FindingSeverity::Nakijken) colour = ShapeColour::Orange;
    }
    return colour;
}

void schema_text(Sheet& sheet, float x, float y, std::string text, float size, int anchor,
                 float angle, ShapeColour colour, bool bold) {
    const TextAlign align = anchor == 1 ? TextAlign::Center : anchor == 2 ? TextAlign::Right : TextAlign::Left;
    push_text(sheet, x, y, std::move(text), size, colour, align, bold, angle);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "2 Ω" is four bytes but three
// characters.
std::size_t text_chars(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace vd
