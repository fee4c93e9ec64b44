/*
 * Walks a Project in place and overwrites the NaN or infinite floats it visits with a finite
 * fallback, returning how many it replaced. The entry function drives the walk and hands nested
 * parts to a single Clearer, whose methods break them down until the call operator tests, writes
 * and counts one float. Sharing that one object is what makes the count cover the whole walk.
 */
#include "model/finite.h"

#include <cmath>

namespace vd {
namespace {

struct Clearer {
    std::size_t replaced = 0;

    // Finite values pass through untouched, however large or negative. The fallback must itself be
    // finite, or a second pass would count the same field again.
    void operator()(float& v, float neutral) {
        if (std::isfinite(v)) return;
        v = neutral;
        ++replaced;
    }
    void zero(float& v) { (*this)(v, 0.0f); }
    // Coordinates are judged separately: (NaN, 3) becomes (0, 3) and adds one to the count.
    void pos(Vec2& p) {
        zero(p.x);
        zero(p.y);
    }
    void rect(Rect4& r) {
        for (float& v : r) zero(v);
    }
    void place(Place& pl) {
        pos(pl.pos);
        zero(pl.angle);
        (*this)(pl.size, 1.0f);
    }
    void point(Point& p) {
        zero(p.power_w);
        // A point without a place stays without one; no default is created.
        if (p.place) place(*p.place);
    }
    void protection(Protection& p) { zero(p.ka); }
    void evac(Evac& e) {
        (*this)(e.bg_aspect, 1.414f);
        (*this)(e.zoom, 1.0f);
        pos(e.shift);
        for (EvacItem& it : e.items) {
            pos(it.pos);
            zero(it.angle);
        }
    }
    void floor(Floor& f) {
        for (Room& r : f.rooms) rect(r.rect);
        for (Wall& w : f.walls) {
            pos(w.a);
            pos(w.b);
        }
        for (Opening& o : f.openings) {
            pos(o.c);
            zero(o.angle);
            zero(o.len);
            zero(o.width);
        }
        for (Mark& m : f.marks) {
            pos(m.pos);
            zero(m.angle);
            (*this)(m.size, 1.0f);
        }
        for (PlanText& t : f.texts) {
            pos(t.pos);
            zero(t.size);
            zero(t.angle);
        }
        (*this)(f.bg_aspect, 1.414f);
        if (f.bg_rect) rect(*f.bg_rect);
        zero(f.bg_angle);
        for (PlanPicture& p : f.pictures) {
            pos(p.c);
            zero(p.w);
            zero(p.h);
            zero(p.angle);
        }
    }
};

}  // namespace

std::size_t clear_non_finite(Project& project) {
    Clearer c;
    Supply& s = project.supply;
    c.protection(s.main_prot);
    c.zero(s.earth_ohm);
    c.zero(s.insulation_mohm);
    // Falls back to 0.5 instead of 0; a finite value is not range-checked here.
    c(s.simultaneity, 0.5f);
    c.zero(s.feed_section);
    c.zero(s.feed_length_m);
    for (Rcd& g : project.rcds) {
        for (Kring& k : g.kringen) {
            c.protection(k.prot);
            c.zero(k.cable.section);
            c.zero(k.cable.length_m);
            for (Point& p : k.points) c.point(p);
        }
    }
    for (Point& p : project.loose) c.point(p);
    c.evac(project.evac);
    for (Evac& e : project.evac_others) c.evac(e);
    for (Floor& f : project.plan.floors) c.floor(f);
    c(project.plan.sym_size, 1.0f);
    // Binding by reference makes the writes reach the stored prices; with a copy the count would
    // rise while the project stayed unchanged.
    for (auto& [key, price] : project.prices) {
        c.zero(price.placed);
        c.zero(price.not_placed);
    }
    return c.replaced;
}

}  // namespace vd
