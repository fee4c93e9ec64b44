/*
 * Turns the project into rows, draws them in a child window and then acts on what the mouse did to
 * them. The draw loop only records: the clicked row, the row where a drag began and the rectangles
 * of the visible rows. Once the child is closed, the drag kept in `app.tree_drag` is tested
 * against those rectangles, with feedback while a button is down and the drop on release; a click
 * is applied last. Holding these changes back until after the loop means that all rows of a frame
 * show the same state.
 */
#include "panels/installation_tree.h"

#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

#include "lang/tr.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/text_util.h"
#include "panels/add_menu.h"
#include "panels/multi_selection.h"
#include "panels/tree_drop.h"
#include "panels/tree_rows.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/response.h"

namespace vd {

namespace {

// A row that can take a drop, with its rectangle in screen coordinates. The list is rebuilt each
// frame, so it follows scrolling and changes of the project.
struct TreeTarget {
    Selection element;
    ImVec2 min;
    ImVec2 max;
};

ImU32 badge_colour(RowColour colour) {
    switch (colour) {
        case RowColour::Danger: return kit::pick(kit::pair(0xD92D20, 0xEF4444));
        case RowColour::Warning: return kit::pick(kit::pair(0xF2A20C, 0xF2A20C));
        case RowColour::Neutral: return kit::pick(kit::pair(0x0F1B33, 0x0A1224));
        case RowColour::Sensitive: return kit::pick(kit::pair(0x0E7C86, 0x0E7C86));
        case RowColour::Insensitive: return kit::pick(kit::pair(0x2A3D6B, 0x2A3A5E));
        case RowColour::Point: return kit::pick(kit::pair(0xC2CBD9, 0x3D4E6B));
    }
    // Gives a value that no case names the Neutral colours.
    return kit::pick(kit::pair(0x0F1B33, 0x0A1224));
}

// Rows of other kinds can still report the start of a drag; installation_tree checks here before
// it stores one.
bool draggable(SelectionKind kind) {
    return kind == SelectionKind::Rcd || kind == SelectionKind::Kring || kind == SelectionKind::Point ||
           kind == SelectionKind::SubBoard;
}

// What the floating label beside the pointer says about the dragged element.
std::string drag_label(const App& app, Selection dragged) {
    const Project& p = app.project;
    switch (dragged.kind) {
        case SelectionKind::Rcd: {
            // Looked up by id in each frame of the drag, so an element that is gone by then shows
            // "?" instead of being read.
            const Rcd* group = find_rcd(p.rcds, dragged.id);
            return group ? group->name : std::string("?");
        }
        case SelectionKind::Kring: {
            const Kring* k = find_kring(p.rcds, dragged.id);
            const std::string letter = kring_letter(p.rcds, dragged.id);
            // A name of blanks only counts as no name: letter B with the name "  " gives "Kring
            // B", as does a circuit that isn't found.
            if (k && !trim_ws(k->name).empty()) return tr_values("panels.kring_2", "Kring {}  {}", letter, k->name);
            return tr_values("panels.kring", "Kring {}", letter);
        }
        case SelectionKind::Point: return std::string(tr("panels.punt", "Punt"));
        case SelectionKind::SubBoard:
            for (const SubBoard& board : p.boards) {
                if (board.id == dragged.id) return board.name;
            }
            return "?";
        default: return {};
    }
}

// The row under the pointer, where the drop would land relative to it, and its rectangle for the
// feedback.
struct HitResult {
    Selection target;
    DropPosition position = DropPosition::Into;
    ImVec2 min;
    ImVec2 max;
};

std::optional<HitResult> hit_test(const App& app, Selection dragged, const std::vector<TreeTarget>& targets,
                                  ImVec2 visible_min, ImVec2 visible_max, ImVec2 pointer) {
    // The pointer must be inside the child window, so that a part of a row scrolled past its edge
    // takes no drop.
    if (pointer.x < visible_min.x || pointer.x > visible_max.x || pointer.y < visible_min.y ||
        pointer.y > visible_max.y) {
        return std::nullopt;
    }
    for (const TreeTarget& t : targets) {
        if (pointer.x < t.min.x || pointer.x > t.max.x || pointer.y < t.min.y || pointer.y > t.max.y) continue;
        // At least 1, so that the division below never has a zero divisor. The result is the
        // pointer's relative height in the row: in a row from y 100 to 132, a pointer at 108 gives
        // 0.25.
        const float height = std::max(t.max.y - t.min.y, 1.0f);
        const std::optional<DropPosition> position =
            drop_position(app, dragged, t.element, (pointer.y - t.min.y) / height);
        // The first row under the pointer decides: when it refuses the dragged element, the search
        // ends without a hit.
        if (!position) return std::nullopt;
        return HitResult{t.element, *position, t.min, t.max};
    }
    return std::nullopt;
}

void drag_feedback(const App& app, Selection dragged, const std::optional<HitResult>& hit, ImVec2 pointer) {
    const ImU32 accent = kit::pick(kit::colors::kAccent);
    // The foreground list draws over all windows and isn't clipped to the tree, so the label can
    // follow the pointer outside it.
    ImDrawList* painter = ImGui::GetForegroundDrawList();
    if (hit) {
        if (hit->position == DropPosition::Into) {
            painter->AddRect(ImVec2(hit->min.x + 1.0f, hit->min.y + 1.0f), ImVec2(hit->max.x - 1.0f, hit->max.y - 1.0f),
                             accent, 6.0f, 0, 2.0f);
        } else {
            // Before and after are shown as a line on the row's top or bottom edge, while a drop
            // into the row outlines it.
            const float y = hit->position == DropPosition::Before ? hit->min.y : hit->max.y;
            painter->AddLine(ImVec2(hit->min.x + 8.0f, y), ImVec2(hit->max.x - 4.0f, y), accent, 2.5f);
        }
    }
    const std::string text = drag_label(app, dragged);
    ImFont* font = kit::medium_font(13.0f);
    // No width limit and no wrapping, so the label stays on one line; the box below adds 7 at each
    // side and 4 above and below.
    const ImVec2 size = font->CalcTextSizeA(13.0f, FLT_MAX, 0.0f, text.c_str(), text.c_str() + text.size());
    const ImVec2 box(pointer.x + 14.0f, pointer.y + 6.0f);
    painter->AddRectFilled(box, ImVec2(box.x + size.x + 14.0f, box.y + size.y + 8.0f), accent, 8.0f);
    painter->AddText(font, 13.0f, ImVec2(box.x + 7.0f, box.y + 4.0f), IM_COL32_WHITE, text.c_str(),
                     text.c_str() + text.size());
}

void apply_click(App& app, Selection clicked) {
    const bool ctrl = ImGui::GetIO().KeyCtrl;
    // An existing list counts even when it is empty, so a plain click on a circuit then still
    // ticks it. A click on another kind of row closes the list, with or without Ctrl.
    if (clicked.kind == SelectionKind::Kring && (ctrl || app.ticked_ids.has_value())) {
        toggle_kring_multi_selection(app, clicked.id);
        return;
    }
    app.ticked_ids.reset();
    // The supply row selects the supply, the main-RCD row the main board.
    app.selection = clicked;
}

}  // namespace

void installation_tree(App& app, std::span<const AreiFinding> findings) {
    add_menu_row(app);
    ImGui::Dummy(ImVec2(0.0f, 6.0f));

    // Built after the add menu has run, so the rows show the project as the menu left it.
    const std::vector<TreeRow> rows = tree_rows(app.project, app.selection, app.ticked_ids, findings);
    std::vector<TreeTarget> targets;
    targets.reserve(rows.size());
    std::optional<Selection> clicked;
    std::optional<Selection> drag_start;

    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // ImGui reads a child height of zero or less as relative to the space left, so a full panel
    // passes 1 instead.
    ImGui::BeginChild("tree_rows", ImVec2(avail.x, std::max(avail.y, 1.0f)), false);
    // Read between BeginChild and EndChild, where the current window is the child and not the
    // caller's.
    const ImVec2 visible_min = ImGui::GetWindowPos();
    const ImVec2 visible_max(visible_min.x + ImGui::GetWindowSize().x, visible_min.y + ImGui::GetWindowSize().y);
    for (const TreeRow& row : rows) {
        if (row.gap_before > 0.0f) ImGui::Dummy(ImVec2(0.0f, row.gap_before));
        kit::TreeRowSpec spec;
        spec.badge = row.badge;
        spec.title = row.title;
        spec.detail = row.right;
        // A negative level would become a huge depth in the unsigned cast.
        spec.depth = static_cast<unsigned>(std::max(row.level, 0));
        spec.badge_color = badge_colour(row.colour);
        spec.selected = row.selected;
        const kit::Response r = kit::tree_row(spec);
        // A row out of view gets no hover text, click or drop target. A drag that began on it goes
        // on, since `app.tree_drag` holds the element itself.
        if (!r.visible) continue;
        if (!row.hover.empty()) kit::hover_text(r, row.hover);
        const Selection element{row.tag, row.id};
        if (r.clicked) clicked = element;
        // The supply row can be clicked, but is neither dragged nor a drop target; the click is
        // therefore recorded before this line.
        if (row.tag == SelectionKind::Supply) continue;
        if (r.drag_started) drag_start = element;
        targets.push_back(TreeTarget{element, r.min, r.max});
    }
    ImGui::EndChild();

    if (drag_start && draggable(drag_start->kind)) {
        app.tree_drag = *drag_start;
        app.ticked_ids.reset();
    }
    if (app.tree_drag) {
        // A copy, because the drag is cleared before tree_drop uses it.
        const Selection dragged = *app.tree_drag;
        const ImGuiIO& io = ImGui::GetIO();
        const bool any_down = ImGui::IsAnyMouseDown();
        // Without a valid pointer position there is nothing to hit: the drag waits while a button
        // is down and is dropped without effect once none is.
        if (!ImGui::IsMousePosValid()) {
            if (!any_down) app.tree_drag.reset();
        } else {
            const std::optional<HitResult> hit =
                hit_test(app, dragged, targets, visible_min, visible_max, io.MousePos);
            if (any_down) {
                drag_feedback(app, dragged, hit, io.MousePos);
                ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
                ask_repaint_at(app, ImGui::GetTime());
            } else {
                // Releasing the button ends the drag even when no row accepts it; the project is
                // then left alone.
                app.tree_drag.reset();
                if (hit) tree_drop(app, dragged, hit->target, hit->position);
            }
        }
    }
    if (clicked) apply_click(app, *clicked);
}

}  // namespace vd
