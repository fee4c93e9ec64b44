// The electrical figures of one circuit: estimated load, current, voltage
// drop, cable limits, and the counts the compliance rules use.
//
// Everything is computed on demand, every frame a figure is shown, in 32-bit
// floating point (the figures are shown to one or two decimals; the
// compliance limits are compared in the same precision, so a circuit never
// shows a figure that disagrees with its finding).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/project.h"

namespace vd {

struct KringCalc {
    float load_w = 0.0f;             // estimated load (W)
    float current_a = 0.0f;          // current (A)
    float load_pct = 0.0f;           // current as % of the rating; 0 without one
    float drop_pct = 0.0f;           // voltage drop (%) at current_a
    float drop_pct_at_rated = 0.0f;  // voltage drop (%) at the rated current
    float max_length_m = 0.0f;       // longest cable for 5 % at the rating; 0 without one
    std::uint32_t max_breaker_a = 0; // largest rating the section allows
    std::uint32_t sockets = 0;       // socket point records
    std::uint32_t light_points = 0;  // light points, by count
    bool breaker_fits = false;       // the rating stays within max_breaker_a
};

// The figures of a circuit on a net, with `extra_w` added to the load of its
// own points (for a circuit that feeds a sub-board: that board's load,
// already multiplied by the simultaneity factor). Never fails.
KringCalc kring_calc(const Kring& kring, NetKind net, float extra_w);

// The largest rating a section allows for a device of that kind: the
// breaker table for breakers and RCBOs, the fuse table otherwise; 6 A below
// 1.5 mm² and for a section that is not a number. A section within 0.01 of
// a row reaches it.
std::uint32_t max_breaker_for(ProtectionKind kind, float section);

// The estimated load (W) of points: points at their kind's standard power
// share in the diversity of lighting (x 0.7) and sockets (200 W each, times
// 0.9 / n + 0.1); any other power counts in full. With `include_inverters`
// false the inverter points are left out. An empty list gives 0.
float points_load_estimate(std::span<const Point> points, bool include_inverters);

// The point count of a circuit for the regulation's limits: every socket
// record, every fixed appliance (an appliance with a power, other than a
// Domotica module or a bell), and one per control that switches appliances
// none of which another control already took.
std::uint64_t kring_point_count(std::span<const Point> points);

// The distinct trimmed rooms of the points in order, joined with ", ".
std::string kring_rooms_text(std::span<const Point> points);

// A circuit with both sockets and lighting needs at least 2.5 mm² and at
// most 16 A: raises a thinner section (unless there is no cable) and lowers
// a larger rating (unless there is no device). Other circuits stay as they
// are.
void kring_fix_mixed(Kring& kring);

}  // namespace vd
