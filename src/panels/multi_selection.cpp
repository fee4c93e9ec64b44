/*
 * Turns clicks on circuits and sheets into changes of `App::selection` and `App::ticked_ids`. A
 * sheet click is first decoded by diagram_element; a circuit may then go to
 * toggle_kring_multi_selection, and other elements replace the selection.
 */
#include "panels/multi_selection.h"

#include <algorithm>

#include "model/lookup.h"
#include "panels/tree_rows.h"

namespace vd {

std::size_t toggle_kring_multi_selection(App& app, std::uint64_t kring_id) {
    if (!app.ticked_ids) {
        app.ticked_ids.emplace();
        // The focus is added before the toggle, so Ctrl+clicking the circuit in focus itself takes
        // it out again and leaves an empty list.
        const std::optional<std::uint64_t> focus = focus_kring(app.project, app.selection);
        if (focus && find_kring(app.project.rcds, *focus)) app.ticked_ids->push_back(*focus);
    }
    std::vector<std::uint64_t>& ids = *app.ticked_ids;
    const auto it = std::find(ids.begin(), ids.end(), kring_id);
    if (it == ids.end()) {
        ids.push_back(kring_id);
    } else {
        ids.erase(it);
    }
    return ids.size();
}

std::optional<Selection> diagram_element(const CanvasTarget& target) {
    // Variant 0 of a selection item: an installation element by kind and id.
    if (target[0] != 0) return std::nullopt;
    const std::int64_t kind = target[1];
    // Checked before the casts: they would accept a kind outside the enum and turn a negative id
    // into a huge one.
    if (kind < static_cast<std::int64_t>(SelectionKind::Supply) ||
        kind > static_cast<std::int64_t>(SelectionKind::SubBoard) || target[2] < 0)
        return std::nullopt;
    return Selection{static_cast<SelectionKind>(kind), static_cast<std::uint64_t>(target[2])};
}

void select_from_sheet(App& app, const CanvasResult& result, bool ctrl_held) {
    if (const std::optional<Selection> hit = diagram_element(result.clicked)) {
        if (hit->kind == SelectionKind::Kring && (ctrl_held || app.ticked_ids))
            toggle_kring_multi_selection(app, hit->id);
        else
            app.selection = *hit;
    } else if (result.clicked_empty) {
        app.selection = Selection{};
    }
    // Applied after the left click, so the right click decides when both come in one frame.
    if (const std::optional<Selection> hit = diagram_element(result.context)) app.selection = *hit;
}

}  // namespace vd
