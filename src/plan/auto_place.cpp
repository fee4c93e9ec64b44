/*
 * Works in two passes over the circuits. The first counts the unplaced points that match each
 * room; the second gives each of them a cell in that room's grid, whose shape depends on the
 * count. Both passes skip the same points and match rooms through the same helper, so the second
 * finds a total for each point it places.
 */
#include "plan/auto_place.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "model/text_util.h"

namespace vd {
namespace {

// Kept clear between the room's edge and the outermost points.
constexpr float kInset = 70.0f;

struct RoomRef {
    std::size_t floor = 0;
    const Room* room = nullptr;
};

bool same_room_name(std::string_view a, std::string_view b) { return equals_ascii_ci(a, b); }

RoomRef find_room(const Plan& plan, std::string_view name) {
    for (std::size_t f = 0; f < plan.floors.size(); ++f) {
        for (const Room& r : plan.floors[f].rooms) {
            if (same_room_name(r.name, name)) return {f, &r};
        }
    }
    // A null room means no match; the floor index 0 then says nothing, so callers test the room
    // first.
    return {};
}

}  // namespace

std::size_t auto_place_points(Project& project) {
    if (project.plan.floors.empty()) return 0;
    const float size = project.plan.abs_sizes ? project.plan.sym_size : 1.0f;

    // First pass: how many points go into each room, so that the grid of a
    // room is known before its first point is placed.
    using Key = std::pair<std::size_t, const Room*>;
    std::map<Key, std::size_t> total;
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                if (p.place) continue;
                const RoomRef r = find_room(project.plan, trim_ws(p.room));
                if (r.room) ++total[{r.floor, r.room}];
            }
        }
    }
    if (total.empty()) return 0;

    std::map<Key, std::size_t> done;
    std::size_t placed = 0;
    for (Rcd& g : project.rcds) {
        for (Kring& k : g.kringen) {
            for (Point& p : k.points) {
                if (p.place) continue;
                const RoomRef r = find_room(project.plan, trim_ws(p.room));
                if (!r.room) continue;
                const Key key{r.floor, r.room};
                const std::size_t n = total[key];
                const std::size_t i = done[key]++;
                // The grid is as near square as the count allows: five points give 3 columns and 2
                // rows. This point was counted, so n is at least 1 and no division meets zero.
                const auto cols = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(n))));
                const std::size_t rows = (n + cols - 1) / cols;
                const Rect4& rect = r.room->rect;
                // The rectangle's corners may be stored in either order.
                const float x0 = std::min(rect[0], rect[2]), x1 = std::max(rect[0], rect[2]);
                const float y0 = std::min(rect[1], rect[3]), y1 = std::max(rect[1], rect[3]);
                // A room narrower than twice the inset gets its points on its
                // centre line rather than outside it.
                const float ix0 = x1 - x0 > 2 * kInset ? x0 + kInset : (x0 + x1) / 2.0f;
                const float ix1 = x1 - x0 > 2 * kInset ? x1 - kInset : (x0 + x1) / 2.0f;
                const float iy0 = y1 - y0 > 2 * kInset ? y0 + kInset : (y0 + y1) / 2.0f;
                const float iy1 = y1 - y0 > 2 * kInset ? y1 - kInset : (y0 + y1) / 2.0f;
                // Points sit at cell centres, filled row by row. With five points in a 500 by 400
                // room, i = 3 gives cx 1/6 and cy 3/4, so the point lands 130 and 265 from the
                // room's smallest x and y.
                const float cx = (static_cast<float>(i % cols) + 0.5f) / static_cast<float>(cols);
                const float cy = (static_cast<float>(i / cols) + 0.5f) / static_cast<float>(rows);
                Place pl;
                pl.floor = r.floor;
                pl.pos = {ix0 + (ix1 - ix0) * cx, iy0 + (iy1 - iy0) * cy};
                pl.angle = 0.0f;
                pl.size = size;
                p.place = pl;
                ++placed;
            }
        }
    }
    return placed;
}

}  // namespace vd
