/*
 * Computes the electrical figures of a circuit from its points, cable and protection. `kring_calc`
 * combines the load from `points_load_estimate` with the rating limit from `max_breaker_for`; the
 * point count and the room text are worked out separately from the points alone. Nothing is kept
 * between calls, and `kring_fix_mixed` is the one function that changes the circuit it is given.
 * Comparisons are written so that a section or length that is not a number falls back to a usable
 * value.
 */
#include "kringen/kring_calc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "model/kind_power.h"
#include "model/text_util.h"

namespace vd {
namespace {

constexpr float kSqrt3 = 1.7320508f;
constexpr float kResistivity = 0.0225f;  // copper, ohm mm² / m
constexpr float kDropLimit = 0.05f;
constexpr float kMinSection = 0.5f;
constexpr float kSectionTolerance = 0.01f;
constexpr float kReferenceTolerance = 0.5f;
constexpr float kLightingFactor = 0.7f;
constexpr float kSocketShare = 200.0f;
constexpr std::uint32_t kRatingBelowTable = 6;

struct RatingRow {
    float section;
    std::uint32_t breaker;
    std::uint32_t fuse;
};
// Rows must stay in rising order of section, because `max_breaker_for` keeps the last one that
// matches.
constexpr std::array<RatingRow, 8> kRatings = {{
    {1.5f, 16, 10},
    {2.5f, 20, 16},
    {4.0f, 25, 20},
    {6.0f, 40, 32},
    {10.0f, 63, 50},
    {16.0f, 80, 63},
    {25.0f, 100, 80},
    {35.0f, 125, 100},
}};

// A stored count of 0 is read as one unit.
std::uint32_t units(const Point& p) { return p.count == 0 ? 1 : p.count; }

// A power that is not a finite number is read as the kind's standard power:
// the rule that decides "at reference" treats it so, and using the stored
// value would carry it into the load and every figure after it.
float usable_power(const Point& p, float reference) {
    return std::isfinite(p.power_w) ? p.power_w : reference;
}

bool at_reference(float power, float reference) {
    // Written so that a difference that is not a number counts as at the
    // reference power.
    return !(std::fabs(power - reference) > kReferenceTolerance);
}


bool is_fixed_appliance(const Point& p) {
    // The power test also rejects a power that is not a number.
    return is_appliance_kind(p.kind) && p.kind != PointKind::Domotica && p.kind != PointKind::Bel &&
           p.power_w > 0.0f;
}

}  // namespace

std::uint32_t max_breaker_for(ProtectionKind kind, float section) {
    const bool breaker_table = kind == ProtectionKind::Automaat || kind == ProtectionKind::Rcbo;
    std::uint32_t best = kRatingBelowTable;
    // A section between two rows gets the lower one: 3 mm² gives 20 A for a breaker and 16 A for a
    // fuse.
    for (const RatingRow& row : kRatings) {
        // A section that is not a number matches no row.
        if (row.section <= section + kSectionTolerance) best = breaker_table ? row.breaker : row.fuse;
    }
    return best;
}

float points_load_estimate(std::span<const Point> points, bool include_inverters) {
    float unshared = 0.0f;
    float lighting = 0.0f;
    float sockets = 0.0f;
    std::uint32_t n = 0;
    for (const Point& p : points) {
        if (!include_inverters && p.kind == PointKind::Omvormer) continue;
        const float reference = point_kind_default_power(p.kind);
        const float power = usable_power(p, reference);
        const bool socket = is_socket_kind(p.kind);
        // A socket record weighs once whatever its count, also when its power is not the standard
        // one.
        const float multiplier = socket ? 1.0f : static_cast<float>(units(p));
        if (!at_reference(power, reference)) {
            unshared += power * multiplier;
        } else if (socket) {
            // The fixed share replaces the point's own power here.
            sockets += kSocketShare;
            ++n;
        } else if (is_lighting_kind(p.kind)) {
            lighting += power * multiplier;
        } else {
            unshared += power * multiplier;
        }
    }
    // Five standard sockets give 1000 x (0.9 / 5 + 0.1) = 280 W, a single one its full 200 W. The
    // test on `n` prevents a division by zero.
    if (n > 0) unshared += sockets * (0.9f / static_cast<float>(n) + 0.1f);
    return lighting * kLightingFactor + unshared;
}

KringCalc kring_calc(const Kring& kring, NetKind net, float extra_w) {
    KringCalc c;
    c.load_w = extra_w + points_load_estimate(kring.points, true);

    const bool three_phase = kring.phase == Phase::Drie && net != NetKind::N2x230;
    // Single-phase current flows through two conductors, out and back, so the length counts twice.
    // A circuit marked three-phase on N2x230 is treated as single-phase.
    const float k = three_phase ? kSqrt3 : 2.0f;
    const float u = (net == NetKind::N3x400 && kring.phase == Phase::Drie) ? 400.0f : 230.0f;
    const bool no_device = kring.prot.kind == ProtectionKind::Geen;
    const float rated = no_device ? 0.0f : static_cast<float>(kring.prot.amps);
    const bool no_cable = is_geen(kring.cable.kind);
    const float length = no_cable ? 0.0f : (kring.cable.length_m > 0.0f ? kring.cable.length_m : 0.0f);
    const float kl = k * length;
    const float section = kring.cable.section;

    c.max_breaker_a = max_breaker_for(kring.prot.kind, section);
    // The floor keeps the divisions below away from zero; a section that is not a number also ends
    // up at it.
    const float s = section > kMinSection ? section : kMinSection;
    // The drop formula solved for length: 2.5 mm² at 16 A and 230 V gives 0.05 x 230 x 2.5 / (2 x
    // 16 x 0.0225), about 39.9 m.
    c.max_length_m = rated > 0.0f ? kDropLimit * u * s / (k * rated * kResistivity) : 0.0f;
    // Without a device, a cable or a positive section there is nothing to compare, and the answer
    // is true.
    c.breaker_fits = no_device || no_cable || !(section > 0.0f) ? true : kring.prot.amps <= c.max_breaker_a;

    for (const Point& p : kring.points) {
        if (is_socket_kind(p.kind)) ++c.sockets;
        if (is_lighting_kind(p.kind)) c.light_points += units(p);
    }

    c.current_a = three_phase ? c.load_w / (kSqrt3 * u) : c.load_w / u;
    c.load_pct = rated > 0.0f ? c.current_a / rated * 100.0f : 0.0f;
    // With 20 m of 2.5 mm² at 16 A and 230 V, 40 x 16 x 0.0225 / 2.5 is 5.76 V, about 2.5 %.
    c.drop_pct = kl * c.current_a * kResistivity / s / u * 100.0f;
    c.drop_pct_at_rated = kl * rated * kResistivity / s / u * 100.0f;
    return c;
}

std::uint64_t kring_point_count(std::span<const Point> points) {
    std::uint64_t sockets = 0;
    for (const Point& p : points) {
        if (is_socket_kind(p.kind)) ++sockets;
    }
    std::vector<std::uint64_t> fixed;
    for (const Point& p : points) {
        if (is_fixed_appliance(p)) fixed.push_back(p.id);
    }
    // Controls count only through the appliances they drive, so without any the sockets are the
    // whole answer.
    if (fixed.empty()) return sockets;

    auto is_fixed = [&fixed](std::uint64_t id) {
        return std::find(fixed.begin(), fixed.end(), id) != fixed.end();
    };
    std::vector<std::uint64_t> taken;
    auto is_taken = [&taken](std::uint64_t id) {
        return std::find(taken.begin(), taken.end(), id) != taken.end();
    };

    std::uint64_t controls = 0;
    for (const Point& p : points) {
        if (!is_control_kind(p.kind)) continue;
        const auto& drives = p.drives;
        auto first = std::find_if(drives.begin(), drives.end(),
                                  [&](std::uint64_t id) { return is_fixed(id) && !is_taken(id); });
        // A control with no untaken fixed appliance left adds nothing.
        if (first == drives.end()) continue;
        std::vector<std::uint64_t> group;
        for (auto it = first; it != drives.end(); ++it) {
            if (is_fixed(*it) && !is_taken(*it) &&
                std::find(group.begin(), group.end(), *it) == group.end()) {
                group.push_back(*it);
            }
        }
        // Has to run before the group joins `taken`, or the control would be blocked by its own
        // appliances. If one control drives 10 and 11 and the next 11 and 12, only the first
        // counts, but the second still takes 12, so the total is 1.
        if (std::none_of(drives.begin(), drives.end(), is_taken)) ++controls;
        taken.insert(taken.end(), group.begin(), group.end());
    }

    std::uint64_t loose_appliances = 0;
    for (const std::uint64_t id : fixed) {
        if (!is_taken(id)) ++loose_appliances;
    }
    return sockets + controls + loose_appliances;
}

std::string kring_rooms_text(std::span<const Point> points) {
    std::vector<std::string_view> rooms;
    for (const Point& p : points) {
        const std::string_view r = trim_ws(p.room);
        // Rooms are compared exactly, so a difference in upper or lower case gives two entries.
        if (r.empty() || std::find(rooms.begin(), rooms.end(), r) != rooms.end()) continue;
        rooms.push_back(r);
    }
    std::string out;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (i > 0) out += ", ";
        out += rooms[i];
    }
    return out;
}

void kring_fix_mixed(Kring& kring) {
    const bool sockets = std::any_of(kring.points.begin(), kring.points.end(),
                                     [](const Point& p) { return is_socket_kind(p.kind); });
    const bool lighting = std::any_of(kring.points.begin(), kring.points.end(),
                                      [](const Point& p) { return is_lighting_kind(p.kind); });
    if (!sockets || !lighting) return;
    // Cable and rating are adjusted independently: 1.5 mm² with 20 A becomes 2.5 mm² with 16 A.
    if (!is_geen(kring.cable.kind) && kring.cable.section < 2.5f) kring.cable.section = 2.5f;
    if (kring.prot.kind != ProtectionKind::Geen && kring.prot.amps > 16) kring.prot.amps = 16;
}

}  // namespace vd
