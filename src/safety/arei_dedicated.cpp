// The third circuit rules: heavy appliances on a circuit of their own, wet
// rooms, the household 30 mA rules (and what a high earth resistance asks
// of each circuit), floor heating, and every socket's earthing and child
// safety.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "lang/lookup.h"
#include "lang/number_text.h"
#include "model/labels.h"
#include "model/protection.h"
#include "model/text_util.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

// These kinds want a circuit of their own whatever power is filled in, even 0.
bool always_dedicated(PointKind k) {
    switch (k) {
        case PointKind::Kookfornuis:
        case PointKind::Oven:
        case PointKind::Wasmachine:
        case PointKind::Droogkast:
        case PointKind::Vaatwasser:
        case PointKind::Verwarming:
        case PointKind::Vloerverwarming:
            return true;
        default:
            return false;
    }
}

bool dedicated_from_2600(PointKind k) {
    switch (k) {
        case PointKind::Boiler:
        case PointKind::Airco:
        case PointKind::Warmtepomp:
        case PointKind::Omvormer:
        case PointKind::Thuisbatterij:
        case PointKind::Ventilator:
        case PointKind::Motor:
        case PointKind::Rolluik:
        case PointKind::Toestel:
            return true;
        default:
            return false;
    }
}

bool needs_own_circuit(const Point& p) {
    // The limit is inclusive: a boiler of 2600 W needs its own circuit, one of 2599 W does not.
    return always_dedicated(p.kind) || (dedicated_from_2600(p.kind) && p.power_w >= 2600.0f);
}

bool is_ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Whether the lower-cased text contains a lower-case ASCII word. Every point
// of every circuit is asked each frame, so an ASCII room (nearly all) is
// searched in place; only other texts are lower-cased into a copy.
bool contains_any(std::string_view text, std::span<const std::string_view> words) {
    if (text.empty()) return false;
    // A byte of 0x80 or higher means the text holds more than ASCII, which the simple letter shift
    // below cannot lower-case.
    if (!is_ascii(text)) {
        const std::string lower = to_lower_full(text);
        for (const std::string_view w : words) {
            if (lower.find(w) != std::string::npos) return true;
        }
        return false;
    }
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = lower(text[i]);
        for (const std::string_view w : words) {
            // Reading w[0] requires that no word in the list is empty. The length test keeps the
            // inner loop from reading past the end of the text.
            if (w[0] != c || w.size() > text.size() - i) continue;
            std::size_t j = 1;
            while (j < w.size() && lower(text[i + j]) == w[j]) ++j;
            if (j == w.size()) return true;
        }
    }
    return false;
}

// Words match anywhere in the room name, so "Badkamer" is found through "bad".
constexpr std::array<std::string_view, 6> kWetWords = {"bad", "douche", "sauna", "zwembad", "bain", "piscine"};
// A shorter list for sockets without earthing: a sauna or "piscine" is a wet room above but not a
// bathroom here. "Zwembad" still matches, as it contains "bad".
constexpr std::array<std::string_view, 3> kBathWords = {"bad", "douche", "bain"};

std::string lower_kind_label(PointKind k) { return to_lower_full(point_kind_label(k)); }

// There are two ways to pass: the group's own RCD serves nothing but floor heating, or the circuit
// has a dedicated one. Both allow at most 100 mA.
bool floor_heating_protected(const Project& project, const Rcd& g, const Kring& k) {
    const ProtectingRcd r = protecting_rcd(project, g, k);
    const std::uint32_t m = r.ma;
    bool only_heating = true;
    for (const Kring& other : g.kringen) {
        for (const Point& p : other.points) {
            if (!is_control_kind(p.kind) && p.kind != PointKind::Vloerverwarming) only_heating = false;
        }
    }
    // Equal values are taken to mean that the group's own RCD is the one protecting the circuit.
    // As g.ma is not 0, m cannot be 0 in this branch either.
    if (g.ma != 0 && g.ma == m && only_heating) {
        bool nested = false;
        for (const Rcd& x : project.rcds) {
            // The scan above saw only this group's circuits. A group hanging below it may carry
            // other loads, so the RCD must then be dedicated as well.
            if (x.parent && *x.parent == g.id) nested = true;
        }
        return nested ? (m <= 100 && r.dedicated) : m <= 100;
    }
    return r.dedicated && m >= 1 && m <= 100;
}

}  // namespace

// Needs the label and the flags from prepare_kring, and itself fills in kv.wet and
// kv.protected_30, which the later steps here depend on.
void dedicated_and_30ma_rules(const Project& project, const PassValues& values, KringValues& kv, FindingSink& sink) {
    const Kring& k = *kv.kring;
    const Rcd& g = *kv.group;
    const std::string& L = kv.label;
    const FindingTarget T = FindingTarget::Kring;

    // 1: the first appliance that needs a circuit of its own.
    for (const Point& first : k.points) {
        if (!needs_own_circuit(first)) continue;
        std::uint64_t others = 0;
        for (const Point& p : k.points) {
            // Written as a negated comparison so that a NaN power is skipped like 0. An oven with
            // a 10 W lamp counts one other load and gets the tip; an oven with a switch does not.
            if (p.id == first.id || is_control_kind(p.kind) || !(p.power_w > 0.0f)) continue;
            // An airco beside a heat pump is accepted as part of the same circuit.
            if (first.kind == PointKind::Warmtepomp && p.kind == PointKind::Airco) continue;
            ++others;
        }
        if (others > 0) sink.add(T, k.id, kTip, "arei.eigen_kring", {L, lower_kind_label(first.kind)}, "5.2.1.2");
        // Stops at the first such appliance even when it is alone, so a circuit gets at most one
        // tip.
        break;
    }

    // 2: wet rooms.
    kv.wet = false;
    const std::string* last_room = nullptr;  // points of one room follow each other
    for (const Point& p : k.points) {
        // Skipping a repeated room loses nothing: had the previous one been wet, the loop would
        // have ended already.
        if (last_room != nullptr && *last_room == p.room) continue;
        last_room = &p.room;
        if (contains_any(p.room, kWetWords)) {
            kv.wet = true;
            break;
        }
    }
    // Must be set before the steps below, which read it for lighting, sockets, earthing and
    // washing machines.
    kv.protected_30 = kring_has_30ma(project.rcds, g.id, g.board, k.prot.ma, k.prot.kind);
    if (kv.wet && !kv.protected_30) sink.add(T, k.id, kNietConform, "arei.badkamer_30", {L}, "4.2.4.3");

    // 3: households: 30 mA for lighting and sockets, and what the Ra band asks.
    if (values.household) {
        const std::uint32_t main_ma = project.supply.main_rcd_ma;
        const bool main_30 = main_ma >= 1 && main_ma <= 30;
        // A wet circuit is left out because the bathroom finding above already asks for 30 mA.
        if ((kv.has_lighting || kv.has_sockets) && !main_30 && !kv.wet && !kv.protected_30) {
            // In this band one finding that ignores the build year takes the place of the two that
            // depend on it.
            if (values.ra_band) {
                sink.add(T, k.id, kNietConform, "arei.ra_30_kring", {L, format_decimal(values.ra, 1)}, "4.2.4.3");
            } else {
                // The years differ per kind: in a house built in 2024, lighting without 30 mA is
                // not conform while sockets give a tip. A mixed circuit can get both.
                if (kv.has_lighting) sink.add(T, k.id, by_year(2023), "arei.licht_30", {L}, "4.2.4.3");
                if (kv.has_sockets) sink.add(T, k.id, by_year(2025), "arei.cd_30", {L}, "4.2.4.3");
            }
        }
        // Covers circuits whose points are neither lighting nor sockets. For these 100 mA is
        // enough, and a value of 0 is reported too.
        if (!k.points.empty() && !kv.has_lighting && !kv.has_sockets && values.ra_band) {
            const std::uint32_t ma = protecting_rcd(project, g, k).ma;
            if (ma == 0 || ma > 100) sink.add(T, k.id, by_year(2023), "arei.ra_100", {L, count_text(ma)}, "4.2.4.3");
        }
    }

    // 4: floor heating.
    bool floor_heating = false;
    for (const Point& p : k.points) floor_heating = floor_heating || p.kind == PointKind::Vloerverwarming;
    if (floor_heating && !floor_heating_protected(project, g, k)) {
        sink.add(T, k.id, by_year(2023), "arei.vloerverwarming", {L, count_text(100)});
    }

    // 5: every socket.
    for (const Point& p : k.points) {
        if (!is_socket_kind(p.kind)) continue;
        if (!p.earthed) {
            const bool bath = contains_any(p.room, kBathWords);
            // Tested before the 30 mA branch, so an old bathroom socket without earthing stays not
            // conform even behind 30 mA. In a newer installation, or one of unknown year, the room
            // makes no difference to the severity.
            if (bath && values.old_installation) {
                sink.add(FindingTarget::Point, p.id, kNietConform, "arei.cd_zonder_aarding_bad", {L});
            } else if (!values.old_installation) {
                const std::string room = p.room.empty() ? std::string(kit_translate("arei.onbekende_ruimte")) : p.room;
                sink.add(FindingTarget::Point, p.id, kNietConform, "arei.cd_zonder_aarding",
                         {L, room, count_text(values.build_year)});
            } else if (kv.protected_30) {
                sink.add(FindingTarget::Point, p.id, kTip, "arei.cd_zonder_aarding_ok", {L, count_text(values.build_year)});
            } else {
                sink.add(FindingTarget::Point, p.id, kNietConform, "arei.cd_zonder_aarding_oud", {L});
            }
        }
        // Stands apart from the earthing test, so one socket can get both findings.
        if (values.household && !p.child_safe) {
            sink.add(FindingTarget::Point, p.id, values.old_installation ? kNakijken : kNietConform,
                     "arei.kinderveiligheid", {L});
        }
    }

    // 6: washing machines and the like.
    for (const Point& p : k.points) {
        if (p.kind != PointKind::Wasmachine && p.kind != PointKind::Droogkast && p.kind != PointKind::Vaatwasser) continue;
        if (!kv.protected_30) {
            sink.add(T, k.id, kNietConform, "arei.vraagt_30", {L, lower_kind_label(p.kind)}, "4.2.4.3");
        }
        // The 30 mA answer holds for the whole circuit, so a second machine would only repeat the
        // finding.
        break;
    }
}

}  // namespace vd::arei
