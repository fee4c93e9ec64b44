/*
 * Measures the plan's drawing and moves, turns or resizes it by rewriting the coordinates in the
 * project. The transforms take the bounds of the plan or of one floor, build a Mapping about their
 * centre and apply it with map_floor to a floor's own elements and with for_each_placed to the
 * points, which are stored outside the floors. The rescaling functions build on these transforms:
 * they resize the drawing by old / new and store the new denominator. Without bounds the
 * coordinates stay as they are.
 */
#include "plan/plan_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vd {
namespace {

constexpr std::array<std::uint32_t, 19> kStandardScales = {
    20, 25, 30, 40, 50, 60, 75, 100, 125, 150, 200, 250, 300, 400, 500, 750, 1000, 1500, 2000,
};

constexpr float kPi = 3.14159265358979f;

// Running bounds that skip values that are not numbers.
struct Bounds {
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = std::numeric_limits<float>::infinity();
    float x1 = -std::numeric_limits<float>::infinity();
    float y1 = -std::numeric_limits<float>::infinity();

    void add_x(float x) {
        if (std::isnan(x)) return;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
    }
    void add_y(float y) {
        if (std::isnan(y)) return;
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    void add(Vec2 p) {
        add_x(p.x);
        add_y(p.y);
    }
    void add_box(Vec2 c, float hx, float hy) {
        add({c.x - hx, c.y - hy});
        add({c.x + hx, c.y + hy});
    }
    std::optional<Rect4> result() const {
        // An untouched box fails here too, as minus infinity is not above plus infinity. One
        // horizontal wall alone gives none as well, since its y0 equals its y1.
        if (!(x1 > x0) || !(y1 > y0)) return std::nullopt;
        return Rect4{x0, y0, x1, y1};
    }
};

float radians(float degrees) { return degrees * kPi / 180.0f; }

Rect4 underlay_rect(const Floor& f) { return f.bg_rect ? *f.bg_rect : default_underlay_rect(f.bg_aspect); }

void add_floor(Bounds& b, const Floor& f) {
    for (const Room& r : f.rooms) {
        b.add({r.rect[0], r.rect[1]});
        b.add({r.rect[2], r.rect[3]});
    }
    for (const Wall& w : f.walls) {
        b.add(w.a);
        b.add(w.b);
    }
    for (const Opening& o : f.openings) {
        const float d = o.kind == OpeningKind::Trap ? o.width / 2.0f : (o.outer ? 15.0f : 11.4f);
        const float l = std::max(d, 14.0f);
        const float t = radians(o.angle);
        // The half extents of the turned box along the sheet's axes: an outer opening 90 long, not
        // a Trap, at 90 degrees reaches 15 in x and 45 in y.
        const float hx = std::fabs(o.len / 2.0f * std::cos(t)) + std::fabs(l * std::sin(t));
        const float hy = std::fabs(o.len / 2.0f * std::sin(t)) + std::fabs(l * std::cos(t));
        b.add_box(o.c, hx, hy);
    }
    for (const Mark& m : f.marks) b.add(m.pos);
    for (const PlanText& t : f.texts) b.add(t.pos);
    for (const PlanPicture& p : f.pictures) b.add_box(p.c, p.w / 2.0f, p.h / 2.0f);
    if (!f.background.empty()) {
        const Rect4 r = underlay_rect(f);
        const Vec2 c{(r[0] + r[2]) / 2.0f, (r[1] + r[3]) / 2.0f};
        float hw = (r[2] - r[0]) / 2.0f;
        float hh = (r[3] - r[1]) / 2.0f;
        // A half turn leaves the box the same, so the angle is folded into 0 to 180, and between
        // 45 and 135 the sides swap: -90 folds to 90 and swaps, 180 folds to 0 and does not.
        float turn = std::fmod(f.bg_angle, 180.0f);
        if (turn < 0.0f) turn += 180.0f;
        if (std::fabs(turn - 90.0f) < 45.0f) std::swap(hw, hh);
        b.add_box(c, hw, hh);
    }
}

// Every placed point, circuit points and loose points alike.
template <typename P, typename Fn>
void for_each_placed(P& project, Fn&& fn) {
    for (auto& g : project.rcds) {
        for (auto& k : g.kringen) {
            for (auto& p : k.points) {
                if (p.place) fn(*p.place);
            }
        }
    }
    for (auto& p : project.loose) {
        if (p.place) fn(*p.place);
    }
}

float normalised(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in a float, which would fall outside
    // the range.
    if (a >= 360.0f) a = 0.0f;
    return a;
}

// The mapping of one whole-drawing transform.
struct Mapping {
    Vec2 from;  // centre of the old bounds
    int q;      // quarter turns, 0 to 3
    float f;
    Vec2 to = kDrawingCentre;  // where `from` goes
    bool turns = true;         // a floor's own move leaves angles as they are

    Vec2 operator()(Vec2 p) const {
        // Resize about `from`, then turn, then move to `to`. With y downwards, q = 1 takes an
        // offset of (10, 0), right of the centre, to (0, 10), below it: clockwise on the sheet.
        const float dx = f * (p.x - from.x);
        const float dy = f * (p.y - from.y);
        Vec2 r{dx, dy};
        switch (q) {
            case 1: r = {-dy, dx}; break;
            case 2: r = {-dx, -dy}; break;
            case 3: r = {dy, -dx}; break;
            default: break;
        }
        return {to.x + r.x, to.y + r.y};
    }
    float turn(float angle) const {
        return turns ? normalised(angle + 90.0f * static_cast<float>(q)) : angle;
    }
};

void map_floor(Floor& f, const Mapping& m) {
    for (Room& r : f.rooms) {
        const Vec2 a = m({r.rect[0], r.rect[1]});
        const Vec2 b = m({r.rect[2], r.rect[3]});
        // A turn can bring the first corner right of or below the second, so they are sorted again
        // to keep x0 <= x1 and y0 <= y1.
        r.rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    for (Wall& w : f.walls) {
        w.a = m(w.a);
        w.b = m(w.b);
    }
    for (Opening& o : f.openings) {
        o.c = m(o.c);
        o.angle = m.turn(o.angle);
        o.len *= m.f;
        // Only a Trap takes its depth from the width; add_floor uses fixed sizes for the other
        // kinds.
        if (o.kind == OpeningKind::Trap) o.width *= m.f;
    }
    for (Mark& k : f.marks) {
        k.pos = m(k.pos);
        k.angle = m.turn(k.angle);
    }
    for (PlanText& t : f.texts) t.pos = m(t.pos);
    for (PlanPicture& p : f.pictures) {
        p.c = m(p.c);
        p.w *= m.f;
        p.h *= m.f;
        p.angle = m.turn(p.angle);
    }
    if (!f.background.empty()) {
        // A floor without a rectangle of its own gets the mapped default stored, since the default
        // itself would not move along. The sides are resized but not swapped on a turn, because
        // bg_angle carries the turn.
        const Rect4 r = underlay_rect(f);
        const Vec2 c = m({(r[0] + r[2]) / 2.0f, (r[1] + r[3]) / 2.0f});
        const float hw = (r[2] - r[0]) / 2.0f * m.f;
        const float hh = (r[3] - r[1]) / 2.0f * m.f;
        f.bg_rect = Rect4{c.x - hw, c.y - hh, c.x + hw, c.y + hh};
    }
    f.bg_angle = m.turn(f.bg_angle);
}

}  // namespace

std::span<const std::uint32_t> standard_scales() { return kStandardScales; }

Rect4 default_underlay_rect(float bg_aspect) {
    const float a = std::max(bg_aspect, 0.1f);
    // The limit is 2850 / 1720, the aspect of the drawing area. An aspect of 2 fills the width and
    // is 1425 high; an aspect of 1 fills the height and is 1720 wide.
    if (a >= 1.6569767f) return {60.0f, 60.0f, 2910.0f, 60.0f + 2850.0f / a};
    return {60.0f, 60.0f, 60.0f + 1720.0f * a, 1780.0f};
}

std::optional<Rect4> plan_bounds(const Project& project) {
    Bounds b;
    for (const Floor& f : project.plan.floors) add_floor(b, f);
    for_each_placed(project, [&b](const Place& pl) { b.add(pl.pos); });
    return b.result();
}

void transform_plan(Project& project, int quarter_turns, float factor) {
    // A factor that is no finite number would carry into every coordinate.
    if (!std::isfinite(factor)) return;
    const std::optional<Rect4> b = plan_bounds(project);
    if (!b) return;
    // One mapping from the joint bounds keeps the floors aligned with each other. The double
    // modulo brings negative turns into 0 to 3: -1 becomes 3.
    const Mapping m{{((*b)[0] + (*b)[2]) / 2.0f, ((*b)[1] + (*b)[3]) / 2.0f},
                    ((quarter_turns % 4) + 4) % 4, factor};
    for (Floor& f : project.plan.floors) map_floor(f, m);
    for_each_placed(project, [&m](Place& pl) {
        pl.pos = m(pl.pos);
        pl.angle = m.turn(pl.angle);
    });
}

std::uint32_t scale_step(std::uint32_t scale, bool down) {
    if (down) {
        if (scale > 2000) return 2000;
        // Ends as the last standard scale below the given one: 120 gives 100, while 20 finds none
        // and stays 20.
        std::uint32_t best = scale;
        for (const std::uint32_t s : kStandardScales) {
            if (s < scale) best = s;
        }
        return best;
    }
    for (const std::uint32_t s : kStandardScales) {
        if (s > scale) return s;
    }
    return scale;
}

void rescale_plan(Project& project, std::uint32_t new_scale) {
    const std::uint32_t a = std::max<std::uint32_t>(project.plan.scale, 1);
    const std::uint32_t n = std::max<std::uint32_t>(new_scale, 1);
    // Centres the drawing even when a equals n, which fit_plan_to_sheet relies on. Without bounds
    // nothing moves, yet the scales below still change.
    transform_plan(project, 0, static_cast<float>(a) / static_cast<float>(n));
    project.plan.scale = n;
    for (Floor& f : project.plan.floors) {
        if (!f.scale) continue;
        // This floor was resized by a / n with the rest, so its denominator goes by n / a: when
        // the plan goes from 1:100 to 1:50, a floor at 1:200 becomes 1:100. The clamp keeps the
        // value within what the cast can hold.
        const double converted = std::round(static_cast<double>(*f.scale) * n / a);
        const auto s = static_cast<std::uint32_t>(std::clamp(converted, 1.0, 4294967295.0));
        if (s == n) {
            f.scale.reset();
        } else {
            f.scale = s;
        }
    }
}

void plan_scale_snap(Project& project) {
    const std::uint32_t a = project.plan.scale;
    if (a > 2000) return;
    if (std::find(kStandardScales.begin(), kStandardScales.end(), a) != kStandardScales.end()) return;
    // The returns above ensure that a larger standard scale exists, so `it` can be dereferenced.
    // 120 goes to 125 and the drawing shrinks to 0.96 of its size.
    const auto it = std::lower_bound(kStandardScales.begin(), kStandardScales.end(), a);
    rescale_plan(project, *it);
}

std::optional<Rect4> floor_bounds(const Project& project, std::size_t floor) {
    if (floor >= project.plan.floors.size()) return std::nullopt;
    Bounds b;
    add_floor(b, project.plan.floors[floor]);
    for_each_placed(project, [&](const Place& pl) {
        if (pl.floor == floor) b.add(pl.pos);
    });
    return b.result();
}

void transform_floor(Project& project, std::size_t floor, float factor, Vec2 offset) {
    if (!std::isfinite(factor) || !std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    const std::optional<Rect4> b = floor_bounds(project, floor);
    // This also stops an index past the last floor, for which floor_bounds gives none, before it
    // is used below.
    if (!b) return;
    const Vec2 centre{((*b)[0] + (*b)[2]) / 2.0f, ((*b)[1] + (*b)[3]) / 2.0f};
    const Mapping m{centre, 0, factor, {centre.x + offset.x, centre.y + offset.y}, false};
    map_floor(project.plan.floors[floor], m);
    for_each_placed(project, [&](Place& pl) {
        if (pl.floor == floor) pl.pos = m(pl.pos);
    });
}

void rescale_floor(Project& project, std::size_t floor, std::uint32_t new_scale) {
    if (floor >= project.plan.floors.size()) return;
    Floor& f = project.plan.floors[floor];
    const std::uint32_t a = std::max<std::uint32_t>(f.scale.value_or(project.plan.scale), 1);
    const std::uint32_t n = std::max<std::uint32_t>(new_scale, 1);
    if (a == n) return;
    transform_floor(project, floor, static_cast<float>(a) / static_cast<float>(n), {});
    Floor& same = project.plan.floors[floor];
    if (n == project.plan.scale) {
        same.scale.reset();
    } else {
        same.scale = n;
    }
}

void fit_plan_to_sheet(Project& project) {
    const std::uint32_t a = std::max<std::uint32_t>(project.plan.scale, 1);
    std::uint32_t n = a;
    if (const std::optional<Rect4> b = plan_bounds(project)) {
        const double w = (*b)[2] - (*b)[0];
        const double h = (*b)[3] - (*b)[1];
        // 95 % of the drawing area, so the drawing never touches the frame.
        for (const std::uint32_t s : kStandardScales) {
            // The size at scale s is the present one times a / s. The scales ascend, so the first
            // that fits gives the largest drawing: 1000 by 500 at 1:100 would be 3333 wide at
            // 1:30, too wide, and is 2500 by 1250 at 1:40, which is taken.
            if (w * a / s <= 2707.5 && h * a / s <= 1634.0) {
                n = s;
                break;
            }
        }
    }
    rescale_plan(project, n);
}

void centre_floor(Project& project, std::size_t floor) {
    const std::optional<Rect4> b = floor_bounds(project, floor);
    if (!b) return;
    // Twice the drawing centre minus both edges, halved: edges at 100 and 500 have their middle at
    // 300 and move by 1185 to 1485.
    transform_floor(project, floor, 1.0f,
                    {(2970.0f - (*b)[0] - (*b)[2]) / 2.0f, (1840.0f - (*b)[1] - (*b)[3]) / 2.0f});
}

}  // namespace vd
