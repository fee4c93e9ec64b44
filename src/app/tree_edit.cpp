/*
 * Edits the installation tree around the current selection: it adds, moves, duplicates and deletes
 * groups, circuits, points and sub-boards, and finds the sheet rectangles of selected items.
 * Elements are looked up by id with linear searches that return positions; an id survives an
 * insert or erase, a position or reference may not. An edit calls push_undo before its first
 * change to the project, and an add leaves the new element selected. The adds build on one another
 * through that selection: the breaker and meter variants reshape the group add_rcd has just
 * selected, and add_point may first let add_kring make a circuit.
 */
#include "app/tree_edit.h"

#include <algorithm>
#include <optional>

#include "app/undo.h"
#include "lang/tr.h"
#include "model/defaults.h"
#include "model/edits.h"
#include "model/kind_power.h"
#include "model/lookup.h"

namespace vd {

namespace {

using Diff = std::ptrdiff_t;

// The position holds until a group is inserted, erased or swapped; look it up again by id after
// that.
std::optional<std::size_t> group_index(const Project& p, std::uint64_t id) {
    for (std::size_t i = 0; i < p.rcds.size(); ++i) {
        if (p.rcds[i].id == id) return i;
    }
    return std::nullopt;
}

struct KringAt {
    std::size_t group = 0;
    std::size_t kring = 0;
};

std::optional<KringAt> kring_at(const Project& p, std::uint64_t id) {
    for (std::size_t g = 0; g < p.rcds.size(); ++g) {
        for (std::size_t k = 0; k < p.rcds[g].kringen.size(); ++k) {
            if (p.rcds[g].kringen[k].id == id) return KringAt{g, k};
        }
    }
    return std::nullopt;
}

// The index counts within the circuit's points when `kring` is set, and within the project's loose
// points otherwise, so both fields are needed to reach the point.
struct PointAt {
    std::optional<KringAt> kring;  // none: a loose point
    std::size_t index = 0;
};

// Searches the points of the circuits first and the loose ones last.
std::optional<PointAt> point_at(const Project& p, std::uint64_t id) {
    for (std::size_t g = 0; g < p.rcds.size(); ++g) {
        for (std::size_t k = 0; k < p.rcds[g].kringen.size(); ++k) {
            const auto& points = p.rcds[g].kringen[k].points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (points[i].id == id) return PointAt{KringAt{g, k}, i};
            }
        }
    }
    for (std::size_t i = 0; i < p.loose.size(); ++i) {
        if (p.loose[i].id == id) return PointAt{std::nullopt, i};
    }
    return std::nullopt;
}

std::optional<std::size_t> subboard_index(const Project& p, std::uint64_t id) {
    for (std::size_t i = 0; i < p.boards.size(); ++i) {
        if (p.boards[i].id == id) return i;
    }
    return std::nullopt;
}

// Does no bounds check: `at` must come from a lookup made after the last change to the groups or
// circuits.
Kring& kring_ref(Project& p, KringAt at) { return p.rcds[at.group].kringen[at.kring]; }

// Hands out the counter's value and moves it on: with next_id at 12 the caller gets 12 and 13 is
// left for the next element. Groups, boards, points and copies made here all draw from this one
// counter.
std::uint64_t take_id(Project& p) { return p.next_id++; }

// Uses up an id but does not put the group in the project; the caller inserts it. An `ma` of 0
// makes a group without a residual current rating, which, with no breaker or meter set, counts as
// a direct group.
Rcd new_group(Project& p, std::string name, std::uint32_t ma, std::uint64_t board) {
    Rcd g;
    g.id = take_id(p);
    g.name = std::move(name);
    g.ma = ma;
    g.rtype = RcdType::A;
    g.amps = 40;
    g.board = board;
    return g;
}

// Counts groups of all sorts on all boards: with two groups present the next one is named number
// 3. The name must be made before the new group is inserted.
std::string numbered_group_name(const Project& p) {
    return tr_values("model.differentieel", "Differentieel {}", static_cast<std::uint64_t>(p.rcds.size() + 1));
}

bool selection_is_group(const App& app) { return app.selection.kind == SelectionKind::Rcd; }

}  // namespace

// Finds or makes the board's plain group: no mA rating, no breaker, no meter. It takes no undo
// snapshot, so callers do that first. A new group is appended to `rcds`, which can invalidate
// references into that vector; callers therefore keep the returned id and look the position up
// again.
std::uint64_t direct_group_for_board(Project& project, std::uint64_t board) {
    for (const Rcd& g : project.rcds) {
        if (g.board == board && g.ma == 0 && !g.breaker && !g.meter) return g.id;
    }
    std::string name = board == 0 ? std::string(tr("app.hoofddifferentieel", "Hoofddifferentieel"))
                                  : std::string(tr("app.rechtstreeks", "Rechtstreeks"));
    Rcd g = new_group(project, std::move(name), 0, board);
    // Read before the move below, and returned after the repair as an id rather than a position.
    const std::uint64_t id = g.id;
    project.rcds.push_back(std::move(g));
    repair_project_links(project);
    return id;
}

// With a sub-board selected the group goes on that board, at the end of the list. With an element
// inside a group selected it goes right after that group and shares its board and parent: a
// circuit in group 1 of 4 gives position 2. In other cases it goes at the end on board 0, the main
// board.
void add_rcd(App& app) {
    push_undo(app);
    Project& p = app.project;
    Rcd g = new_group(p, numbered_group_name(p), 30, 0);
    const std::uint64_t id = g.id;
    std::size_t at = p.rcds.size();
    if (app.selection.kind == SelectionKind::SubBoard) {
        g.board = app.selection.id;
    } else if (const auto of = rcd_of_element(p.rcds, app.selection.kind, app.selection.id)) {
        if (const auto gi = group_index(p, *of)) {
            g.board = p.rcds[*gi].board;
            g.parent = p.rcds[*gi].parent;
            at = *gi + 1;
        }
    }
    p.rcds.insert(p.rcds.begin() + static_cast<Diff>(at), std::move(g));
    app.selection = Selection{SelectionKind::Rcd, id};
    repair_project_links(p);
}

// The snapshot taken in add_rcd also covers the changes made here, so one undo removes the whole
// breaker.
void add_rem_breaker(App& app) {
    add_rcd(app);
    if (!selection_is_group(app)) return;
    Project& p = app.project;
    const auto gi = group_index(p, app.selection.id);
    if (!gi) return;
    // Counted before the new group gets its breaker flag, so it does not count itself: the first
    // one has no number, and with one present the next is "REM automaat 2".
    const auto n = static_cast<std::size_t>(
        std::count_if(p.rcds.begin(), p.rcds.end(), [](const Rcd& g) { return g.breaker; }));
    Rcd& g = p.rcds[*gi];
    g.breaker = true;
    // Replaces the 30 mA from add_rcd: rcd_group_label and direct_group_for_board tell the sorts
    // of group apart by `breaker`, `meter` and `ma` together.
    g.ma = 0;
    g.amps = 40;
    g.name = n == 0 ? std::string(tr("app.rem_automaat", "REM automaat"))
                    : tr_values("app.rem_automaat_2", "REM automaat {}", static_cast<std::uint64_t>(n + 1));
}

void add_kwh_meter(App& app) {
    add_rcd(app);
    Project& p = app.project;
    if (selection_is_group(app)) {
        if (const auto gi = group_index(p, app.selection.id)) {
            // Counts pure meters only, and before the new group becomes one; a breaker or a group
            // with an mA rating that also has a meter does not raise the number.
            const auto n = static_cast<std::size_t>(std::count_if(
                p.rcds.begin(), p.rcds.end(), [](const Rcd& g) { return g.meter && !g.breaker && g.ma == 0; }));
            Rcd& g = p.rcds[*gi];
            g.meter = true;
            g.breaker = false;
            g.ma = 0;
            g.name = n == 0 ? std::string(tr("app.kwh_teller", "kWh-teller"))
                            : tr_values("app.kwh_teller_2", "kWh-teller {}", static_cast<std::uint64_t>(n + 1));
        }
    }
    app.status = tr("app.kwh_teller_toegevoegd_sleep",
                    "kWh-teller toegevoegd: sleep kringen of differentiëlen in de lijst links erop om ze erachter "
                    "te zetten.");
}

// Starts one above the number of boards and counts up past names in use: with "Onderbord 1" and
// "Onderbord 3" present it tries 3, finds it taken and returns "Onderbord 4".
std::string new_sub_board_name(const Project& project) {
    for (std::uint64_t n = project.boards.size() + 1;; ++n) {
        std::string name = tr_values("model.onderbord", "Onderbord {}", n);
        const bool taken = std::any_of(project.boards.begin(), project.boards.end(),
                                       [&](const SubBoard& b) { return b.name == name; });
        if (!taken) return name;
    }
}

// Makes three things together: the board, a circuit that feeds it, and a direct group on it to
// hold its own circuits. The feeding circuit lands in the group that holds the selection, or else
// in the direct group of the parent board, which is the selected sub-board or the main board (0).
void add_sub_board(App& app) {
    push_undo(app);
    Project& p = app.project;
    const Selection sel = app.selection;
    const std::optional<std::uint64_t> holder = rcd_of_element(p.rcds, sel.kind, sel.id);
    std::uint64_t parent = 0;
    if (sel.kind == SelectionKind::SubBoard && subboard_index(p, sel.id)) {
        parent = sel.id;
    } else if (holder) {
        if (const auto gi = group_index(p, *holder)) parent = p.rcds[*gi].board;
    }
    SubBoard board;
    board.name = new_sub_board_name(p);
    board.id = take_id(p);
    const std::uint64_t id = board.id;
    // Copied because the board is moved into the project next, while the status text still needs
    // its name.
    const std::string name = board.name;
    p.boards.push_back(std::move(board));

    std::optional<std::size_t> feeder_group;
    if (holder) feeder_group = group_index(p, *holder);
    // Looked up by id after the call, since that call may append a group.
    if (!feeder_group) feeder_group = group_index(p, direct_group_for_board(p, parent));

    Kring kring = new_kring(p, "");
    kring.feeds = id;
    kring.prot.amps = 32;
    kring.cable.kind = "XVB";
    // A code compared as written, never a translation: the project must read
    // the same whatever the screen language was.
    kring.cable.fire = "Cca";
    kring.cable.section = 6.0f;
    // On an N2x230 supply the circuit keeps the phase new_kring gave it.
    if (p.supply.net != NetKind::N2x230) kring.phase = Phase::Drie;
    if (feeder_group) p.rcds[*feeder_group].kringen.push_back(std::move(kring));

    // Comes after the board and its feeding circuit are in place, so the link repair inside works
    // on a project that holds both. add_kring with this board selected then looks for this same
    // group.
    direct_group_for_board(p, id);
    repair_project_links(p);
    app.selection = Selection{SelectionKind::SubBoard, id};
    app.status = tr_values("app.toegevoegd_met_eigen_kring",
                           "{} toegevoegd, met een eigen kring (automaat 32 A) die het voedt.", name);
}

// Picks the group from the selection: the direct group of a selected board, or the group holding
// the selected element. The circuit goes at the end of that group, or right after the selected
// circuit or the circuit of the selected point.
void add_kring(App& app) {
    push_undo(app);
    Project& p = app.project;
    // An empty project gets a main group first, so the search for a target below has something to
    // find.
    if (p.rcds.empty()) {
        p.rcds.push_back(new_group(p, std::string(tr("app.hoofddifferentieel", "Hoofddifferentieel")), 0, 0));
    }
    std::optional<std::uint64_t> target;
    const Selection sel = app.selection;
    if (sel.kind == SelectionKind::MainBoard) {
        target = direct_group_for_board(p, 0);
    } else if (sel.kind == SelectionKind::SubBoard) {
        target = direct_group_for_board(p, sel.id);
    } else if (const auto of = rcd_of_element(p.rcds, sel.kind, sel.id)) {
        target = *of;
    } else {
        // Searched from the back: with nothing useful selected the circuit joins the last group on
        // the main board, not one on a sub-board.
        for (auto it = p.rcds.rbegin(); it != p.rcds.rend(); ++it) {
            if (it->board == 0) {
                target = it->id;
                break;
            }
        }
    }
    if (!target) return;
    const auto gi = group_index(p, *target);
    if (!gi) return;
    std::size_t at = p.rcds[*gi].kringen.size();
    std::optional<std::uint64_t> after_kring;
    if (sel.kind == SelectionKind::Kring) after_kring = sel.id;
    if (sel.kind == SelectionKind::Point) after_kring = kring_of_element(p.rcds, sel.kind, sel.id);
    if (after_kring) {
        const auto& ks = p.rcds[*gi].kringen;
        for (std::size_t k = 0; k < ks.size(); ++k) {
            // With the second circuit selected, k is 1 and the new one goes in at 2, just behind
            // it.
            if (ks[k].id == *after_kring) at = k + 1;
        }
    }
    Kring kring = new_kring(p, "");
    const std::uint64_t id = kring.id;
    auto& ks = p.rcds[*gi].kringen;
    ks.insert(ks.begin() + static_cast<Diff>(std::min(at, ks.size())), std::move(kring));
    app.selection = Selection{SelectionKind::Kring, id};
}

// Adds after the selected point, or at the end of the selected circuit. Any other selection, a
// loose point included, gets a new circuit for the point.
void add_point(App& app, PointKind kind) {
    Project& p = app.project;
    std::optional<KringAt> target;
    std::size_t at = 0;
    std::string room;
    bool found = false;
    if (app.selection.kind == SelectionKind::Point) {
        if (const auto pa = point_at(p, app.selection.id); pa && pa->kring) {
            target = pa->kring;
            at = pa->index + 1;
            // The new point takes over the room of the point it follows, here and for a selected
            // circuit below; in an empty or new circuit the room stays blank.
            room = kring_ref(p, *pa->kring).points[pa->index].room;
            found = true;
        }
    } else if (app.selection.kind == SelectionKind::Kring) {
        if (const auto ka = kring_at(p, app.selection.id)) {
            target = ka;
            const auto& pts = kring_ref(p, *ka).points;
            at = pts.size();
            if (!pts.empty()) room = pts.back().room;
            found = true;
        }
    }
    // Exactly one snapshot is taken per call: here, or inside add_kring. A second one would split
    // the circuit and its point over two undo steps.
    if (found) {
        push_undo(app);
    } else {
        add_kring(app);
        // add_kring returns nothing; the circuit it made is known only through the selection it
        // leaves behind.
        if (app.selection.kind != SelectionKind::Kring) return;
        target = kring_at(p, app.selection.id);
        if (!target) return;
        at = 0;
    }
    Point point;
    point.id = take_id(p);
    point.kind = kind;
    point.count = 1;
    point.room = std::move(room);
    point.power_w = point_kind_default_power(kind);
    point.earthed = true;
    point.child_safe = true;
    const std::uint64_t id = point.id;
    auto& pts = kring_ref(p, *target).points;
    pts.insert(pts.begin() + static_cast<Diff>(std::min(at, pts.size())), std::move(point));
    app.selection = Selection{SelectionKind::Point, id};
}

// Swaps the element with a neighbour and keeps it selected, since the selection holds an id. The
// snapshot is taken only once a move is known to be possible, so pressing on at the end of a list
// adds no empty undo steps.
void move_selection(App& app, bool up) {
    Project& p = app.project;
    const Selection sel = app.selection;
    switch (sel.kind) {
    case SelectionKind::Rcd: {
        const auto gi = group_index(p, sel.id);
        if (!gi) return;
        const Rcd& g = p.rcds[*gi];
        std::optional<std::size_t> sibling;
        if (up) {
            // The groups of all boards share one list, so the nearest group with the same board
            // and parent is sought and the ones between stay put: for A, B, C with only B on
            // another board, moving C up gives C, B, A.
            for (std::size_t i = *gi; i-- > 0;) {
                if (p.rcds[i].board == g.board && p.rcds[i].parent == g.parent) {
                    sibling = i;
                    break;
                }
            }
        } else {
            for (std::size_t i = *gi + 1; i < p.rcds.size(); ++i) {
                if (p.rcds[i].board == g.board && p.rcds[i].parent == g.parent) {
                    sibling = i;
                    break;
                }
            }
        }
        if (!sibling) return;
        push_undo(app);
        std::swap(p.rcds[*gi], p.rcds[*sibling]);
        repair_project_links(p);
        return;
    }
    case SelectionKind::Kring: {
        const auto ka = kring_at(p, sel.id);
        if (!ka) return;
        auto& ks = p.rcds[ka->group].kringen;
        if (up && ka->kring > 0) {
            push_undo(app);
            std::swap(ks[ka->kring], ks[ka->kring - 1]);
        } else if (!up && ka->kring + 1 < ks.size()) {
            push_undo(app);
            // Past the edge of its group a circuit goes on into the adjacent group of the list:
            // the first circuit of group 2 moved up becomes the last of group 1, and the last one
            // moved down becomes the first of the next group.
            std::swap(ks[ka->kring], ks[ka->kring + 1]);
        } else if (up && ka->group > 0) {
            push_undo(app);
            // Taken out before the erase, which destroys the element at that position.
            Kring k = std::move(ks[ka->kring]);
            ks.erase(ks.begin() + static_cast<Diff>(ka->kring));
            p.rcds[ka->group - 1].kringen.push_back(std::move(k));
            app.status = tr_values("app.kring_verplaatst_naar", "Kring verplaatst naar {}",
                                   rcd_group_label(p, ka->group - 1));
        } else if (!up && ka->group + 1 < p.rcds.size()) {
            push_undo(app);
            Kring k = std::move(ks[ka->kring]);
            ks.erase(ks.begin() + static_cast<Diff>(ka->kring));
            auto& next = p.rcds[ka->group + 1].kringen;
            next.insert(next.begin(), std::move(k));
            app.status = tr_values("app.kring_verplaatst_naar", "Kring verplaatst naar {}",
                                   rcd_group_label(p, ka->group + 1));
        }
        return;
    }
    case SelectionKind::Point: {
        const auto pa = point_at(p, sel.id);
        // Loose points have no order to change here, and a point never leaves its circuit this
        // way.
        if (!pa || !pa->kring) return;
        auto& pts = kring_ref(p, *pa->kring).points;
        if (up && pa->index > 0) {
            push_undo(app);
            std::swap(pts[pa->index], pts[pa->index - 1]);
        } else if (!up && pa->index + 1 < pts.size()) {
            push_undo(app);
            std::swap(pts[pa->index], pts[pa->index + 1]);
        }
        return;
    }
    case SelectionKind::SubBoard: {
        const auto bi = subboard_index(p, sel.id);
        if (!bi) return;
        if (up && *bi > 0) {
            push_undo(app);
            std::swap(p.boards[*bi], p.boards[*bi - 1]);
        } else if (!up && *bi + 1 < p.boards.size()) {
            push_undo(app);
            std::swap(p.boards[*bi], p.boards[*bi + 1]);
        } else {
            return;
        }
        repair_project_links(p);
        return;
    }
    default:
        return;
    }
}

// Each case looks the element up before the snapshot, so an id that is no longer there changes
// neither the project, the selection nor the status. Circuits go together with their group, and
// points with their circuit, because they are stored inside them.
void delete_selection(App& app) {
    Project& p = app.project;
    const Selection sel = app.selection;
    switch (sel.kind) {
    case SelectionKind::Rcd: {
        const auto gi = group_index(p, sel.id);
        if (!gi) return;
        push_undo(app);
        const std::optional<std::uint64_t> parent = p.rcds[*gi].parent;
        // Groups under the deleted one move up a level: with 7 under 4 and 4 under 2, deleting 4
        // puts 7 under 2. A deleted top group leaves them without a parent.
        for (Rcd& g : p.rcds) {
            if (g.parent == sel.id) g.parent = parent;
        }
        p.rcds.erase(p.rcds.begin() + static_cast<Diff>(*gi));
        break;
    }
    case SelectionKind::Kring: {
        const auto ka = kring_at(p, sel.id);
        if (!ka) return;
        push_undo(app);
        auto& ks = p.rcds[ka->group].kringen;
        ks.erase(ks.begin() + static_cast<Diff>(ka->kring));
        break;
    }
    case SelectionKind::Point: {
        const auto pa = point_at(p, sel.id);
        if (!pa) return;
        push_undo(app);
        auto& pts = pa->kring ? kring_ref(p, *pa->kring).points : p.loose;
        pts.erase(pts.begin() + static_cast<Diff>(pa->index));
        break;
    }
    case SelectionKind::SubBoard: {
        const auto bi = subboard_index(p, sel.id);
        if (!bi) return;
        push_undo(app);
        // The board the sub-board hangs on: that of a circuit feeding it.
        const auto feeding_board = [&]() -> std::uint64_t {
            // The first feeding circuit in list order decides; a board that nothing feeds falls
            // back to 0, the main board.
            for (const Rcd& g : p.rcds) {
                for (const Kring& k : g.kringen) {
                    if (k.feeds == sel.id) return g.board;
                }
            }
            return 0;
        };
        // Must be worked out before the loop below, which clears the very `feeds` links it
        // searches.
        std::uint64_t upstream = feeding_board();
        // A board fed from one of its own groups would otherwise pass its groups on to itself, the
        // board about to be erased.
        if (upstream == sel.id) upstream = 0;
        // Nothing on the board is lost: its groups move to the upstream board with their circuits,
        // and the circuits that fed it stay without a target.
        for (Rcd& g : p.rcds) {
            if (g.board == sel.id) g.board = upstream;
            for (Kring& k : g.kringen) {
                if (k.feeds == sel.id) k.feeds.reset();
            }
        }
        p.boards.erase(p.boards.begin() + static_cast<Diff>(*bi));
        repair_project_links(p);
        break;
    }
    default:
        return;
    }
    // Reached only after a real deletion; the selected id no longer exists, so the selection goes
    // back to none.
    app.selection = Selection{};
    app.status = tr("app.verwijderd", "Verwijderd");
}

// Works for circuits and points; other kinds are left alone. The copy goes directly behind its
// source and becomes the selection.
void duplicate_selection(App& app) {
    Project& p = app.project;
    const Selection sel = app.selection;
    if (sel.kind == SelectionKind::Kring) {
        const auto ka = kring_at(p, sel.id);
        if (!ka) return;
        push_undo(app);
        Kring copy = kring_ref(p, *ka);
        copy.id = take_id(p);
        // Every copied point needs its own id too: point_at returns the first match, so a shared
        // id would make edits of the copy hit the original.
        for (Point& pt : copy.points) pt.id = take_id(p);
        const std::uint64_t id = copy.id;
        auto& ks = p.rcds[ka->group].kringen;
        ks.insert(ks.begin() + static_cast<Diff>(ka->kring + 1), std::move(copy));
        app.selection = Selection{SelectionKind::Kring, id};
    } else if (sel.kind == SelectionKind::Point) {
        const auto pa = point_at(p, sel.id);
        if (!pa) return;
        push_undo(app);
        auto& pts = pa->kring ? kring_ref(p, *pa->kring).points : p.loose;
        // A full copy, not a reference, as the insert below may move the vector's elements. A copy
        // of a loose point stays loose.
        Point copy = pts[pa->index];
        copy.id = take_id(p);
        const std::uint64_t id = copy.id;
        pts.insert(pts.begin() + static_cast<Diff>(pa->index + 1), std::move(copy));
        app.selection = Selection{SelectionKind::Point, id};
    }
}

// The order of the tests matters: a breaker is named by its amps whatever else is set, and a meter
// is named as such only without an mA rating. A 30 mA group reads "<name> (30 mA)"; a plain one is
// described by its board instead of its own name. An index past the end gives "?".
std::string rcd_group_label(const Project& project, std::size_t index) {
    if (index >= project.rcds.size()) return "?";
    const Rcd& g = project.rcds[index];
    if (g.breaker) return tr_values("app.automaat_a", "{} (automaat {} A)", g.name, static_cast<std::uint64_t>(g.amps));
    if (g.meter && g.ma == 0) return tr_values("app.kwh_teller_3", "{} (kWh-teller)", g.name);
    if (g.ma > 0) return tr_values("app.ma", "{} ({} mA)", g.name, static_cast<std::uint64_t>(g.ma));
    if (g.board == 0) return std::string(tr("app.hoofddifferentieel_2", "de hoofddifferentieel"));
    return tr_values("app.rechtstreeks_2", "{} (rechtstreeks)", board_name(project.boards, g.board));
}

std::vector<std::array<float, 4>> selected_rects(std::span<const SheetItem> items,
                                                 std::span<const SelectionItem> selected) {
    auto matches = [](const SelectionItem& a, const SelectionItem& b) {
        // Items of different alternatives never match, even with equal ids; this also makes the
        // std::get below valid.
        if (a.index() != b.index()) return false;
        if (const auto* sa = std::get_if<Selection>(&a)) {
            const auto& sb = std::get<Selection>(b);
            if (sa->kind != sb.kind) return false;
            const auto k = static_cast<int>(sa->kind);
            return k < 3 || k > 6 || sa->id == sb.id;
        }
        return a == b;
    };
    std::vector<std::array<float, 4>> out;
    // Rectangles come out in the order of the sheet's items, and the break gives an item one
    // rectangle at most, even when it is selected twice.
    for (const SheetItem& item : items) {
        for (const SelectionItem& s : selected) {
            if (matches(item.item, s)) {
                out.push_back(item.rect);
                break;
            }
        }
    }
    return out;
}

}  // namespace vd
