// Evacuation plans: order, opening, creation and deletion, floor links,
// items, the drawing's zoom and shift, and the take-over of installation
// points.
#include "safety/evac.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "lang/tr.h"
#include "model/defaults.h"
#include "model/text_util.h"

namespace vd {

namespace {

// Closer than this in x and in y, a taken-over point is the same symbol as
// an item already on the plan.
constexpr float kSameSpot = 20.0f;

// evac_kind_label indexes this table by the numeric value of EvacKind, so the entries must stay in
// the order of those values, and a new kind needs its entry at the matching place.
constexpr std::array<TrText, 12> kKindLabels = {
    tr_text("safety.nooduitgang", "Nooduitgang"),
    tr_text("safety.vluchtrichting", "Vluchtrichting"),
    tr_text("kringen.noodverlichting", "Noodverlichting"),
    tr_text("safety.brandblusser", "Brandblusser"),
    tr_text("safety.brandhaspel", "Brandhaspel"),
    tr_text("safety.branddetector", "Branddetector"),
    tr_text("safety.brandmelder_drukknop", "Brandmelder (drukknop)"),
    tr_text("safety.sirene_alarm", "Sirene / alarm"),
    tr_text("safety.brandmeldcentrale", "Brandmeldcentrale"),
    tr_text("safety.verzamelplaats", "Verzamelplaats"),
    tr_text("safety.u_bent_hier", "U bent hier"),
    tr_text("safety.eerste_hulp_ehbo", "Eerste hulp (EHBO)"),
};

// Only title and floor are set here; the rest is as evac_default leaves it.
Evac new_plan_with(std::string title, std::optional<std::uint64_t> floor) {
    Evac e = evac_default();
    e.title = std::move(title);
    e.plan_floor = floor;
    return e;
}

std::string plain_title() { return std::string(tr("dialogs.evacuatieplan", "Evacuatieplan")); }

std::string title_for(const Project& project, std::optional<std::uint64_t> floor) {
    return floor ? evac_floor_title(project, *floor) : plain_title();
}

bool contains(std::string_view text, std::string_view word) {
    // Searching for an empty word succeeds at position 0 of any text. Without the first test an
    // empty translation would match every note.
    return !word.empty() && text.find(word) != std::string_view::npos;
}

}  // namespace

// The open plan lives in project.evac, outside evac_others, and evac_index says where it belongs
// among them. With others {A, C} and index 1 the result is A, open plan, C. The pointers refer
// into the project and become invalid when evac_others changes.
std::vector<const Evac*> evac_plans_ordered(const Project& project) {
    std::vector<const Evac*> plans;
    plans.reserve(project.evac_others.size() + 1);
    for (const Evac& e : project.evac_others) plans.push_back(&e);
    plans.insert(plans.begin() + static_cast<std::ptrdiff_t>(evac_open_position(project)), &project.evac);
    return plans;
}

std::size_t evac_open_position(const Project& project) {
    const std::uint64_t n = project.evac_others.size();
    // An index beyond the end is read as the last place, which keeps the insertions based on it
    // within range.
    return static_cast<std::size_t>(std::min(project.evac_index, n));
}

// Here p counts in the full order, open plan included, so n itself is the last valid position. The
// current position and anything beyond n change nothing.
void evac_select(Project& project, std::size_t p) {
    const std::size_t n = project.evac_others.size();
    const std::size_t q = evac_open_position(project);
    if (p == q || p > n) return;
    auto& others = project.evac_others;
    // The open plan must go back first, because p only fits the complete list. With others {A, C},
    // B open at 1 and p = 2, the list becomes {A, B, C}; C is then taken out and {A, B} remains
    // with index 2.
    others.insert(others.begin() + static_cast<std::ptrdiff_t>(q), std::move(project.evac));
    project.evac = std::move(others[p]);
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(p));
    project.evac_index = p;
}

std::string evac_kind_label(EvacKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // A value outside the table gives "?" instead of reading past its end.
    return i < kKindLabels.size() ? std::string(tr(kKindLabels[i])) : std::string("?");
}

// The number comes from the plan's own counter, which deletion does not lower, so the id of a
// removed item is not handed out again.
std::uint64_t add_evac_item(Evac& plan, EvacKind kind, Vec2 pos) {
    const std::uint64_t id = plan.next_id;
    plan.items.push_back({id, kind, pos, 0.0f, {}});
    ++plan.next_id;
    return id;
}

void evac_delete_item(Evac& plan, std::uint64_t id) {
    std::erase_if(plan.items, [id](const EvacItem& it) { return it.id == id; });
}

// The position is not limited to the drawing area, and an unknown id changes nothing.
void evac_move_item(Evac& plan, std::uint64_t id, Vec2 d) {
    for (EvacItem& it : plan.items) {
        if (it.id == id) {
            it.pos.x += d.x;
            it.pos.y += d.y;
        }
    }
}

float evac_zoom(const Evac& plan) {
    // Tested separately because std::clamp lets NaN through.
    if (std::isnan(plan.zoom)) return 1.0f;
    return std::clamp(plan.zoom, kEvacZoomMin, kEvacZoomMax);
}

// Scales the items around kEvacCentre by f and then moves them by d, keeping zoom and shift in
// step. Unusable input is refused before anything changes, so that a NaN cannot spread into the
// item positions.
void evac_view_transform(Evac& plan, float f, Vec2 d) {
    if (!std::isfinite(f) || !(f > 0.0f) || !std::isfinite(d.x) || !std::isfinite(d.y)) return;
    const float zoom = evac_zoom(plan);
    const float z = std::min(kEvacZoomMax, std::max(kEvacZoomMin, zoom * f));
    // This is the factor left after limiting the zoom. At the maximum zoom an f of 2 gives 1, so
    // only the move takes effect; using f itself would pull the items away from the drawing.
    const float g = z / std::max(zoom, 0.000001f);
    for (EvacItem& it : plan.items) {
        it.pos.x = (it.pos.x - kEvacCentre.x) * g + kEvacCentre.x + d.x;
        it.pos.y = (it.pos.y - kEvacCentre.y) * g + kEvacCentre.y + d.y;
    }
    plan.zoom = zoom * g;
    // The earlier shift is scaled along with the items, then d is added: a shift of 10 with factor
    // 2 and a move of 5 becomes 25. evac_plan_mapping relies on this to put the floor drawing
    // under the items.
    plan.shift.x = plan.shift.x * g + d.x;
    plan.shift.y = plan.shift.y * g + d.y;
}

// Brings the items back along with the view. The zoom is undone first because that also changes
// the shift: halving the zoom turns a shift of 40 into 20, and that remainder is what the second
// call removes.
void evac_view_fit(Evac& plan) {
    evac_view_transform(plan, 1.0f / evac_zoom(plan), {0.0f, 0.0f});
    evac_view_transform(plan, 1.0f, {-plan.shift.x, -plan.shift.y});
    // Set exactly, to clear what rounding left behind.
    plan.zoom = 1.0f;
    plan.shift = {0.0f, 0.0f};
}

std::string evac_floor_title(const Project& project, std::uint64_t floor) {
    const auto& floors = project.plan.floors;
    // A floor that does not exist gets the title without a floor name.
    if (floor >= floors.size()) return plain_title();
    return tr_values("safety.evacuatieplan", "Evacuatieplan {}", to_lower_full(floors[floor].name));
}

// Opens a new plan at the end of the order. A sole plan without floor, items or background is
// replaced instead, so that an unused plan is not left behind.
void evac_new_plan(Project& project, std::optional<std::uint64_t> floor) {
    std::string title = title_for(project, floor);
    const Evac& open = project.evac;
    const bool open_in_use = open.plan_floor || !open.items.empty() || !open.background.empty();
    if (!project.evac_others.empty() || open_in_use) {
        auto& others = project.evac_others;
        const std::size_t q = evac_open_position(project);
        // The open plan returns to its own position, not to the end, so the existing order is
        // kept.
        others.insert(others.begin() + static_cast<std::ptrdiff_t>(q), std::move(project.evac));
        project.evac = new_plan_with(std::move(title), floor);
        project.evac_index = others.size();
    } else {
        project.evac = new_plan_with(std::move(title), floor);
    }
    // Must come after the replacement, since the points are added to whatever plan is open.
    if (floor) evac_take_over_points(project, *floor);
}

void evac_delete_plan(Project& project) {
    auto& others = project.evac_others;
    const std::size_t n = others.size();
    // The last plan is replaced by an empty one, so that a plan remains open.
    if (n == 0) {
        project.evac = new_plan_with(plain_title(), std::nullopt);
        project.evac_index = 0;
        return;
    }
    const std::size_t q = evac_open_position(project);
    // Opens the plan before the deleted one, or the next when the first is deleted. With others
    // {A, C} and the open plan at 1, A opens at index 0 and C stays behind it.
    std::size_t j = q > 0 ? q - 1 : 0;
    j = std::min(j, n - 1);
    project.evac = std::move(others[j]);
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(j));
    project.evac_index = j;
}

// Linking a floor replaces the title, while unlinking keeps it. Choosing the same floor returns
// early, so an edited title survives. Items are neither moved nor taken over here.
void evac_set_floor(Project& project, std::optional<std::uint64_t> floor) {
    Evac& plan = project.evac;
    if (floor == plan.plan_floor) return;
    if (floor) {
        plan.plan_floor = floor;
        plan.title = evac_floor_title(project, *floor);
    } else {
        plan.plan_floor.reset();
    }
}

// Finds how to scale a floor's drawing into the plan area, from the box around its rooms, walls
// and visible background. A floor without content, or with no width or height, has no fit.
std::optional<EvacFit> evac_floor_fit(const std::vector<Floor>& floors, std::uint64_t floor) {
    if (floor >= floors.size()) return std::nullopt;
    const Floor& f = floors[floor];
    // Starts as an inverted, infinite box, so the first point sets all four bounds. If nothing is
    // added it stays inverted and is refused below.
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = x0;
    float x1 = -x0;
    float y1 = -x0;
    auto add = [&](float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    };
    for (const Room& r : f.rooms) {
        add(r.rect[0], r.rect[1]);
        add(r.rect[2], r.rect[3]);
    }
    for (const Wall& w : f.walls) {
        add(w.a.x, w.a.y);
        add(w.b.x, w.b.y);
    }
    if (!f.background.empty() && !f.bg_hidden) {
        Rect4 rect;
        if (f.bg_rect) {
            rect = *f.bg_rect;
        } else {
            const float r = std::max(f.bg_aspect, 0.1f);
            // Without a stored rectangle the background fills 2850 by 1720 from (60, 60), by width
            // or by height depending on its aspect. Aspect 2 gives 2850 by 1425, aspect 1 gives
            // 1720 by 1720.
            rect = r >= 1.6569767f ? Rect4{60.0f, 60.0f, 2910.0f, 2850.0f / r + 60.0f}
                                   : Rect4{60.0f, 60.0f, 1720.0f * r + 60.0f, 1780.0f};
        }
        // A half turn leaves the box unchanged, so angles are folded into 0 to 180; -90 and 270
        // both become 90.
        float a = std::fmod(f.bg_angle, 180.0f);
        if (a < 0.0f) a += 180.0f;
        // Between 45 and 135 degrees the box is treated as a quarter turn, swapping width and
        // height around its centre. Other angles count as upright.
        if (std::fabs(a - 90.0f) < 45.0f) {
            const float cx = (rect[0] + rect[2]) / 2.0f;
            const float cy = (rect[1] + rect[3]) / 2.0f;
            const float hw = (rect[2] - rect[0]) / 2.0f;
            const float hh = (rect[3] - rect[1]) / 2.0f;
            rect = {cx - hh, cy - hw, cx + hh, cy + hw};
        }
        add(rect[0], rect[1]);
        add(rect[2], rect[3]);
    }
    // Also refuses a box that is not a number anywhere.
    if (!(x0 < x1) || !(y0 < y1)) return std::nullopt;
    const float w = x1 - x0;
    const float h = y1 - y0;
    EvacFit fit;
    fit.origin = {x0, y0};
    // The smaller ratio makes both sides fit. The side that sets it fills the area, and the offset
    // centres the other.
    fit.scale = std::min(kEvacAreaW / w, kEvacAreaH / h);
    fit.offset = {(kEvacAreaW - w * fit.scale) / 2.0f + kEvacAreaX0, (kEvacAreaH - h * fit.scale) / 2.0f + kEvacAreaY0};
    return fit;
}

// Applies the plan's zoom around kEvacCentre and its shift to the fit, the same way
// evac_view_transform moves the items, so both stay aligned.
EvacMapping evac_plan_mapping(const Evac& plan, const EvacFit& fit) {
    const float zoom = evac_zoom(plan);
    EvacMapping m;
    m.origin = fit.origin;
    m.scale = fit.scale * zoom;
    m.offset = {(fit.offset.x - kEvacCentre.x) * zoom + kEvacCentre.x + plan.shift.x,
                (fit.offset.y - kEvacCentre.y) * zoom + kEvacCentre.y + plan.shift.y};
    return m;
}

std::optional<EvacMapping> evac_mapping_for(const Project& project, const Evac& plan) {
    if (!plan.plan_floor) return std::nullopt;
    const auto fit = evac_floor_fit(project.plan.floors, *plan.plan_floor);
    if (!fit) return std::nullopt;
    return evac_plan_mapping(plan, *fit);
}

// Decides by symbol first, then by the point's kind and only then by words in its note, so a note
// cannot overrule a recognised symbol.
std::optional<EvacKind> point_evac_kind_of(const Point& point) {
    switch (point.sym) {
        case 3: return EvacKind::Sirene;
        case 14:
        case 15:
        case 208:
        case 209: return EvacKind::Noodverlichting;
        case 25: return EvacKind::Brandcentrale;
        case 45: return EvacKind::Branddetector;
        default: break;
    }
    if (point.kind == PointKind::Noodverlichting || point.kind == PointKind::LichtpuntNood) {
        return EvacKind::Noodverlichting;
    }
    if (point.note.empty()) return std::nullopt;
    const std::string note = to_lower_full(point.note);
    // Comes before the fire words, so a note that mentions both "inbraak" and "rookmelder" gives
    // no item.
    if (contains(note, "inbraak")) return std::nullopt;
    if (contains(note, "brandcentrale") || contains(note, "brandmeldcentrale") || contains(note, "brandalarmcentrale") ||
        contains(note, tr("safety.brandalarm_centrale", "brandalarm centrale"))) {
        return EvacKind::Brandcentrale;
    }
    // Must precede the detector words: "handbrandmelder" contains "brandmelder" and would
    // otherwise become a detector.
    for (const std::string_view w : {"handbrandmelder", "handmelder", "drukknopmelder"}) {
        if (contains(note, w)) return EvacKind::Handmelder;
    }
    for (const std::string_view w :
         {"rookmelder", "rookdetector", "branddetector", "branddetectie", "rookdetectie", "hittedetector", "brandmelder"}) {
        if (contains(note, w)) return EvacKind::Branddetector;
    }
    for (const std::string_view w : {"noodverlichting", "noodlicht", "noodlamp"}) {
        if (contains(note, w)) return EvacKind::Noodverlichting;
    }
    return std::nullopt;
}

// Only a point placed on the given floor qualifies; its floor position is converted to plan
// coordinates.
std::optional<EvacCandidate> point_evac_kind(const Point& point, std::uint64_t floor, const EvacMapping& mapping) {
    if (!point.place || point.place->floor != floor) return std::nullopt;
    const auto kind = point_evac_kind_of(point);
    if (!kind) return std::nullopt;
    return EvacCandidate{*kind, mapping.apply(point.place->pos)};
}

// Adds the recognised points of one floor to the open plan and returns how many were new. A floor
// without a fit adds nothing.
std::size_t evac_take_over_points(Project& project, std::uint64_t floor) {
    const auto fit = evac_floor_fit(project.plan.floors, floor);
    if (!fit) return 0;
    Evac& plan = project.evac;
    const EvacMapping mapping = evac_plan_mapping(plan, *fit);
    std::size_t added = 0;
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                const auto c = point_evac_kind(p, floor, mapping);
                if (!c) continue;
                // Items added earlier in this loop are compared too, so close points of one kind
                // give a single symbol and a repeated run adds no copies of unmoved items. A gap
                // of 15 by 19 is the same spot, 20 in either direction is not, and another kind
                // does not block.
                const bool near = std::any_of(plan.items.begin(), plan.items.end(), [&](const EvacItem& it) {
                    return it.kind == c->kind && std::fabs(it.pos.x - c->pos.x) < kSameSpot &&
                           std::fabs(it.pos.y - c->pos.y) < kSameSpot;
                });
                if (near) continue;
                add_evac_item(plan, c->kind, c->pos);
                ++added;
            }
        }
    }
    return added;
}

}  // namespace vd
