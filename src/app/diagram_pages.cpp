/*
 * The sheets are built with the page as it stood, the selection is compared with the one followed
 * before, and the page moves when the two differ. The caller keeps `seen` and `page` between
 * calls, so a page turned to later stays put while the selection is the same.
 */
#include "app/diagram_pages.h"

#include <algorithm>

#include "schema/schema_sheets.h"

namespace vd {
namespace {

bool has_id(SelectionKind kind) { return static_cast<unsigned>(kind) >= 3 && static_cast<unsigned>(kind) <= 6; }

bool same_selection(const Selection& a, const Selection& b) {
    return a.kind == b.kind && (!has_id(a.kind) || a.id == b.id);
}

}  // namespace

bool target_is_element(const SheetTarget& target, const Selection& selection) {
    // Only hit areas with 0 as their first integer can match; the second holds the kind, the third
    // the id.
    if (target.item[0] != 0 || target.item[1] != static_cast<std::int64_t>(selection.kind)) return false;
    return !has_id(selection.kind) || target.item[2] == static_cast<std::int64_t>(selection.id);
}

void follow_selection(const Selection& selection, Selection& seen, std::size_t& page,
                      const std::vector<Sheet>& sheets) {
    if (!same_selection(selection, seen)) {
        // Taken even when no sheet matches, so that the search is not repeated on the next call.
        seen = selection;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const auto& targets = sheets[i].targets;
            if (std::any_of(targets.begin(), targets.end(),
                            [&](const SheetTarget& t) { return target_is_element(t, selection); })) {
                page = i;
                break;
            }
        }
    }
    // The number of sheets can drop while the selection stays: page 5 of 3 sheets becomes 2. For
    // an empty list, size() - 1 would wrap around.
    if (!sheets.empty()) page = std::min(page, sheets.size() - 1);
}

std::vector<Sheet> shown_schema_sheets(const Project& project, const Selection& selection, Selection& seen,
                                       std::size_t& page, std::span<const AreiFinding> findings) {
    const auto kind = static_cast<std::uint64_t>(selection.kind);
    const std::size_t drawn = page;
    std::vector<Sheet> sheets = schema_sheets_build(project, kind, selection.id, findings, drawn);
    follow_selection(selection, seen, page, sheets);
    if (page != drawn) sheets = schema_sheets_build(project, kind, selection.id, findings, page);
    return sheets;
}

}  // namespace vd
