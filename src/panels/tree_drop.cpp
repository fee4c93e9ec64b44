/*
 * Carries out drag and drop in the installation tree: it decides whether a row takes the dragged
 * element and where, then moves the element in the project. drop_position turns the pointer's
 * height into Before, Into or After; tree_drop hands the drop to one handler per dragged kind. The
 * handlers look up the elements and refuse loops before they take the undo step, then erase,
 * insert and set the status text. Elements are named by id throughout, because erasing and
 * inserting shift positions and invalidate pointers into the lists.
 */
#include "panels/tree_drop.h"

#include <algorithm>

#include "app/tree_edit.h"
#include "app/undo.h"
#include "lang/tr.h"
#include "model/edits.h"
#include "model/lookup.h"

namespace vd {
namespace {

// Bounds the walk up the boards, so boards that feed each other in a circle cannot hang it.
constexpr int kChainSteps = 32;
// Bounds each walk along parent links, for the same reason: a circle of parents must end.
constexpr int kParentSteps = 34;

// Whether the group's parent chain reaches `ancestor` (the group itself not
// counted).
bool lies_behind(const std::vector<Rcd>& groups, const Rcd& group, std::uint64_t ancestor) {
    std::optional<std::uint64_t> parent = group.parent;
    for (int step = 0; parent && step < kParentSteps; ++step) {
        // The id is compared before the lookup, so a link to a group that is no longer in the list
        // still counts as reaching it.
        if (*parent == ancestor) return true;
        const Rcd* up = find_rcd(groups, *parent);
        if (!up) return false;
        parent = up->parent;
    }
    return false;
}

// Gives a position instead of a pointer, for use as an insertion point and for lookups after the
// list has changed. None when the id is absent.
std::optional<std::size_t> group_index(const std::vector<Rcd>& groups, std::uint64_t id) {
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].id == id) return i;
    return std::nullopt;
}

// Both callers come here before push_undo, so a refused drop leaves no undo step behind.
DropOutcome refuse(App& app, std::string message) {
    app.status = std::move(message);
    return DropOutcome::Refused;
}

// Moves a sub-board within the list of boards; only the order changes, not what feeds it.
DropOutcome drop_board(App& app, Selection dragged, Selection target, DropPosition position) {
    std::vector<SubBoard>& boards = app.project.boards;
    const auto it = std::find_if(boards.begin(), boards.end(), [&](const SubBoard& b) { return b.id == dragged.id; });
    if (it == boards.end()) return DropOutcome::Nothing;
    push_undo(app);
    // Copied out first, since erase destroys the element that `it` points to.
    const SubBoard moved = *it;
    boards.erase(it);
    // The target is sought in the list without the dragged board, so its index needs no
    // correction. With A B C and A dropped after C, the list is B C, C is at 1, `at` becomes 2 and
    // the result is B C A. A target that is not found leaves the board at the end.
    std::size_t at = boards.size();
    for (std::size_t i = 0; i < boards.size(); ++i) {
        if (boards[i].id != target.id) continue;
        at = std::min(i + (position == DropPosition::After ? 1 : 0), boards.size());
        break;
    }
    boards.insert(boards.begin() + static_cast<std::ptrdiff_t>(at), moved);
    repair_project_links(app.project);
    app.status = tr("app.volgorde_borden_aangepast", "Volgorde van de borden aangepast");
    return DropOutcome::Accepted;
}

// Moves a point to the circuit of the target row. On a circuit row it goes to the end and
// `position` is ignored; on a point row it goes beside that point. Source and destination may be
// the same circuit.
DropOutcome drop_point(App& app, Selection dragged, Selection target, DropPosition position) {
    Project& p = app.project;
    const std::optional<std::uint64_t> dest_id = kring_of_element(p.rcds, target.kind, target.id);
    if (!dest_id || !find_kring(p.rcds, *dest_id)) return DropOutcome::Nothing;
    // Both circuits are checked before push_undo, so a vanished element gives Nothing without an
    // undo step.
    const PointHome home = point_home(p.rcds, dragged.id);
    if (!home.kring) return DropOutcome::Nothing;
    push_undo(app);
    Kring* from = find_kring(p.rcds, home.kring->id);
    const auto pit = std::find_if(from->points.begin(), from->points.end(), [&](const Point& x) { return x.id == dragged.id; });
    const Point moved = *pit;
    from->points.erase(pit);
    Kring* dest = find_kring(p.rcds, *dest_id);
    // Read after the erase, so that a move within one circuit counts without the dragged point.
    // From p1 p2 p3, dropping p1 after p2 finds p2 at 0, inserts at 1 and gives p2 p1 p3.
    std::size_t at = dest->points.size();
    if (target.kind == SelectionKind::Point) {
        for (std::size_t i = 0; i < dest->points.size(); ++i) {
            if (dest->points[i].id != target.id) continue;
            at = std::min(i + (position == DropPosition::After ? 1 : 0), dest->points.size());
            break;
        }
    }
    dest->points.insert(dest->points.begin() + static_cast<std::ptrdiff_t>(at), moved);
    app.status = tr("app.punt_verplaatst", "Punt verplaatst");
    return DropOutcome::Accepted;
}

// Moves a circuit to another place or group. The target row is first reduced to a board, a
// destination group and, for a circuit or point row, the circuit to land beside; the move itself
// then no longer depends on the kind of row.
DropOutcome drop_kring(App& app, Selection dragged, Selection target, DropPosition position) {
    Project& p = app.project;
    const Kring* k = find_kring(p.rcds, dragged.id);
    if (!k) return DropOutcome::Nothing;
    const std::optional<std::uint64_t> feeds = k->feeds;

    std::uint64_t board = 0;
    std::optional<std::uint64_t> dest;  // none: the board's direct group
    std::optional<std::uint64_t> beside;
    switch (target.kind) {
        case SelectionKind::MainBoard: break;
        case SelectionKind::SubBoard: board = target.id; break;
        case SelectionKind::Rcd: {
            const Rcd* g = find_rcd(p.rcds, target.id);
            if (!g) return DropOutcome::Nothing;
            board = g->board;
            dest = g->id;
            break;
        }
        // A point row stands for its circuit, so the dragged circuit lands beside the circuit that
        // holds the point.
        case SelectionKind::Kring:
        case SelectionKind::Point: {
            beside = kring_of_element(p.rcds, target.kind, target.id);
            const std::optional<std::uint64_t> gid =
                beside ? rcd_of_element(p.rcds, SelectionKind::Kring, *beside) : std::nullopt;
            const Rcd* g = gid ? find_rcd(p.rcds, *gid) : nullptr;
            if (!g) return DropOutcome::Nothing;
            board = g->board;
            dest = g->id;
            break;
        }
        default: return DropOutcome::Nothing;
    }
    // Say the circuit feeds board 5 and a circuit on board 5 feeds board 7. A drop on board 7
    // walks 7, then 5, meets the fed board and is refused; otherwise the two boards would hang on
    // themselves.
    if (feeds && board_on_chain(p.rcds, board, *feeds))
        return refuse(app, std::string(tr("app.kring_kan_niet_in", "Een kring kan niet in het bord staan dat hij zelf voedt.")));

    push_undo(app);
    // Resolved after the undo step and before any index or pointer into the groups is taken, so
    // those stay valid even if this call changes the list.
    if (!dest) dest = direct_group_for_board(p, board);
    const std::optional<std::uint64_t> from_id = rcd_of_element(p.rcds, SelectionKind::Kring, dragged.id);
    const std::optional<std::size_t> fi = from_id ? group_index(p.rcds, *from_id) : std::nullopt;
    if (!fi) return DropOutcome::Nothing;
    Rcd* from = &p.rcds[*fi];
    const auto kit = std::find_if(from->kringen.begin(), from->kringen.end(), [&](const Kring& x) { return x.id == dragged.id; });
    // Remembered so that the circuit can go back to its old place if the destination group turns
    // out to be missing.
    const std::size_t old_at = static_cast<std::size_t>(kit - from->kringen.begin());
    const Kring moved = *kit;
    from->kringen.erase(kit);
    const std::optional<std::size_t> di = group_index(p.rcds, *dest);
    if (!di) {
        from->kringen.insert(from->kringen.begin() + static_cast<std::ptrdiff_t>(old_at), moved);
        return DropOutcome::Nothing;
    }
    std::vector<Kring>& into = p.rcds[*di].kringen;
    // A drop on a board or group row puts the circuit first in the group; only a circuit or point
    // row gives another place.
    std::size_t at = 0;
    if (beside) {
        for (std::size_t i = 0; i < into.size(); ++i) {
            if (into[i].id != *beside) continue;
            at = std::min(i + (position == DropPosition::After ? 1 : 0), into.size());
            break;
        }
    }
    into.insert(into.begin() + static_cast<std::ptrdiff_t>(at), moved);
    // The index still holds here: since it was found only circuit lists changed, not the list of
    // groups.
    app.status = tr_values("app.kring_verplaatst_naar", "Kring verplaatst naar {}", rcd_group_label(p, *di));
    return DropOutcome::Accepted;
}

// Moves a group with its circuits. Groups behind it keep their parent links and follow it to
// another board by having their board number changed. The dragged group's new parent depends on
// the row, the position and on whether the moved group is a head.
DropOutcome drop_group(App& app, Selection dragged, Selection target, DropPosition position) {
    Project& p = app.project;
    const Rcd* d = find_rcd(p.rcds, dragged.id);
    if (!d) return DropOutcome::Nothing;
    // A circuit or point row stands for its group. If that group is a head, the drop goes behind
    // it; otherwise the position above or below is kept.
    if (target.kind == SelectionKind::Kring || target.kind == SelectionKind::Point) {
        const std::optional<std::uint64_t> gid = rcd_of_element(p.rcds, target.kind, target.id);
        if (!gid) return DropOutcome::Nothing;
        target = Selection{SelectionKind::Rcd, *gid};
        if (const Rcd* t = find_rcd(p.rcds, *gid); t && rcd_has_head(*t)) position = DropPosition::Into;
    }
    // Tested after the step above, so that a drop on one of the group's own circuits also does
    // nothing.
    if (target.kind == SelectionKind::Rcd && target.id == d->id) return DropOutcome::Nothing;

    std::uint64_t board = 0;
    // A copy, because erasing the dragged group would invalidate a pointer to the target; its id,
    // parent and name are needed afterwards.
    std::optional<Rcd> t;
    if (target.kind == SelectionKind::Rcd) {
        const Rcd* tp = find_rcd(p.rcds, target.id);
        if (!tp) return DropOutcome::Nothing;
        // Hanging a group behind one of its own descendants would close the parent links into a
        // circle.
        if (lies_behind(p.rcds, *tp, d->id))
            return refuse(app, std::string(tr("app.differentieel_kan_niet_achter",
                                              "Een differentieel kan niet achter zichzelf of een differentieel "
                                              "erachter staan.")));
        t = *tp;
        board = tp->board;
        // Nothing can hang behind a group without a head, so the drop becomes a place next to it.
        if (position == DropPosition::Into && !rcd_has_head(*tp)) position = DropPosition::After;
    } else if (target.kind == SelectionKind::SubBoard) {
        board = target.id;
    } else if (target.kind != SelectionKind::MainBoard) {
        return DropOutcome::Nothing;
    }

    // Every group that moves to the target board brings the boards its
    // circuits feed: the dragged group and, when the board changes, all
    // groups behind it.
    std::vector<std::uint64_t> fed;
    for (const Rcd& g : p.rcds) {
        const bool moves = g.id == d->id || (d->board != board && lies_behind(p.rcds, g, d->id));
        if (!moves) continue;
        for (const Kring& k : g.kringen)
            if (k.feeds) fed.push_back(*k.feeds);
    }
    // If one of these boards lies on the way up from the target board, the move would make that
    // board feed itself.
    if (fed_board_on_chain(fed, p.rcds, board))
        return refuse(app, std::string(tr("app.differentieel_voedt_bord_zelf",
                                          "Die differentieel voedt dat bord zelf; hij kan er niet in staan.")));

    // All refusals lie above this line; from here on the project changes.
    push_undo(app);
    const auto dit = std::find_if(p.rcds.begin(), p.rcds.end(), [&](const Rcd& g) { return g.id == dragged.id; });
    Rcd moved = *dit;
    p.rcds.erase(dit);
    if (moved.board != board) {
        // Behind-ness is read through the parent links, which the board
        // does not change; but a link to the removed group ends the chain,
        // so it is tested before each lookup.
        for (Rcd& g : p.rcds) {
            std::optional<std::uint64_t> parent = g.parent;
            for (int step = 0; parent && step < kParentSteps; ++step) {
                if (*parent == moved.id) {
                    g.board = board;
                    break;
                }
                const Rcd* up = find_rcd(p.rcds, *parent);
                if (!up) break;
                parent = up->parent;
            }
        }
    }
    moved.board = board;

    std::string phrase;
    std::size_t at = p.rcds.size();
    if (t) {
        // Sought after the erase, which may have shifted the target down by one.
        const std::optional<std::size_t> ti = group_index(p.rcds, t->id);
        if (position == DropPosition::Into) {
            // Only a group with a head can hang behind the target. One without a head becomes its
            // neighbour and takes the target's own parent.
            moved.parent = rcd_has_head(moved) ? std::optional<std::uint64_t>(t->id) : t->parent;
            // Placing it after the whole subtree keeps the groups behind the target together. With
            // G1, G2 behind G1, and G3, the last index is 1, so the group lands at 2, before G3.
            if (const auto last = last_in_subtree(p.rcds, t->id)) at = *last + 1;
            if (rcd_has_head(moved)) phrase = behind_text(*t);
        } else {
            // Before and After make the group a sibling of the target, with the same parent.
            moved.parent = t->parent;
            if (ti) at = *ti + (position == DropPosition::After ? 1 : 0);
        }
    } else {
        // A drop on a board row hangs the group directly in that board, after the last group
        // already there, or at the end of the list if the board has none.
        moved.parent.reset();
        for (std::size_t i = p.rcds.size(); i-- > 0;) {
            if (p.rcds[i].board != board) continue;
            at = i + 1;
            break;
        }
    }
    at = std::min(at, p.rcds.size());
    // Taken before the std::move below, which may leave the group's name empty.
    const std::string name = moved.name;
    p.rcds.insert(p.rcds.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    repair_project_links(p);

    if (phrase.empty() && t) {
        // Looked up again after insertion and repair, so the status names the parent the group
        // really has then.
        const Rcd* now = find_rcd(p.rcds, dragged.id);
        if (const Rcd* parent = now && now->parent ? find_rcd(p.rcds, *now->parent) : nullptr)
            phrase = behind_text(*parent);
    }
    if (phrase.empty()) {
        phrase = board == 0 ? std::string(tr("app.rechtstreeks_in_hoofdbord", "rechtstreeks in het hoofdbord"))
                            : tr_values("app.rechtstreeks_in", "rechtstreeks in {}", board_name(p.boards, board));
    }
    app.status = tr_values("app.staat_nu", "{} staat nu {}", name, phrase);
    return DropOutcome::Accepted;
}

}  // namespace

bool board_on_chain(const std::vector<Rcd>& groups, std::uint64_t board, std::uint64_t other) {
    std::uint64_t cur = board;
    // Tests the board itself and up to 32 boards above it. With `other` 0 the answer is true when
    // the chain reaches the main board, because equality is tested before the stop at 0.
    for (int step = 0; step <= kChainSteps; ++step) {
        if (cur == other) return true;
        if (cur == 0) return false;
        const Rcd* feeding = nullptr;
        for (const Rcd& g : groups) {
            for (const Kring& k : g.kringen)
                if (k.feeds == cur) feeding = &g;
            if (feeding) break;
        }
        if (!feeding) return false;
        cur = feeding->board;
    }
    return false;
}

bool fed_board_on_chain(std::span<const std::uint64_t> boards, const std::vector<Rcd>& groups, std::uint64_t board) {
    return std::any_of(boards.begin(), boards.end(),
                       [&](std::uint64_t fed) { return board_on_chain(groups, board, fed); });
}

std::optional<std::size_t> last_in_subtree(const std::vector<Rcd>& groups, std::uint64_t group_id) {
    // The whole list is scanned because the groups of a subtree need not stand next to each other.
    for (std::size_t i = groups.size(); i-- > 0;) {
        if (groups[i].id == group_id || lies_behind(groups, groups[i], group_id)) return i;
    }
    return std::nullopt;
}

bool group_is_head(const App& app, SelectionKind tag, std::uint64_t id) {
    const std::optional<std::uint64_t> gid = rcd_of_element(app.project.rcds, tag, id);
    const Rcd* g = gid ? find_rcd(app.project.rcds, *gid) : nullptr;
    return g && rcd_has_head(*g);
}

std::string behind_text(const Rcd& group) { return tr_values("app.achter", "achter {}", group.name); }

// Looks only at kinds and ids; whether the elements still exist is for the handlers to find out.
// Groups and circuits may land on any row but the supply and themselves, points on circuits and
// points, sub-boards on sub-boards.
bool drop_target_valid(Selection dragged, Selection target) {
    if (target.kind == SelectionKind::Supply || target.kind == SelectionKind::None) return false;
    if (dragged.kind == target.kind && dragged.id == target.id) return false;
    switch (dragged.kind) {
        case SelectionKind::Rcd:
        case SelectionKind::Kring: return true;
        case SelectionKind::Point: return target.kind == SelectionKind::Kring || target.kind == SelectionKind::Point;
        case SelectionKind::SubBoard: return target.kind == SelectionKind::SubBoard;
        default: return false;
    }
}

std::optional<DropPosition> drop_position(const App& app, Selection dragged, Selection target, float relative_y) {
    if (!drop_target_valid(dragged, target)) return std::nullopt;
    // Exactly half way counts as Before.
    const DropPosition by_half = relative_y > 0.5f ? DropPosition::After : DropPosition::Before;
    const SelectionKind t = target.kind;
    switch (dragged.kind) {
        case SelectionKind::Rcd:
            if (t == SelectionKind::MainBoard || t == SelectionKind::SubBoard) return DropPosition::Into;
            // The middle band of a head means behind it: at 0.3 or 0.7 the drop goes Into, at 0.2
            // Before and at 0.8 After. A group without a head has no such band, so 0.3 is Before
            // and 0.7 is After.
            if (t == SelectionKind::Rcd)
                return group_is_head(app, t, target.id) && relative_y >= 0.28f && relative_y <= 0.72f
                           ? DropPosition::Into
                           : by_half;
            return group_is_head(app, t, target.id) ? DropPosition::Into : by_half;
        case SelectionKind::Kring:
            return t == SelectionKind::Kring || t == SelectionKind::Point ? by_half : DropPosition::Into;
        case SelectionKind::Point: return t == SelectionKind::Kring ? DropPosition::Into : by_half;
        default: return by_half;
    }
}

DropOutcome tree_drop(App& app, Selection dragged, Selection target, DropPosition position) {
    // Checked again here, so a caller that did not ask drop_position first gets the same rule.
    if (!drop_target_valid(dragged, target)) return DropOutcome::Nothing;
    DropOutcome outcome = DropOutcome::Nothing;
    switch (dragged.kind) {
        case SelectionKind::SubBoard: outcome = drop_board(app, dragged, target, position); break;
        case SelectionKind::Point: outcome = drop_point(app, dragged, target, position); break;
        case SelectionKind::Kring: outcome = drop_kring(app, dragged, target, position); break;
        case SelectionKind::Rcd: outcome = drop_group(app, dragged, target, position); break;
        default: break;
    }
    // The dragged element keeps its id through the move, so its old selection value still finds it
    // in the new place.
    if (outcome == DropOutcome::Accepted) app.selection = dragged;
    return outcome;
}

}  // namespace vd
