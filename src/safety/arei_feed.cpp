// The per-circuit preparation and the first circuit rules: feed and
// protection, circuits that feed a sub-board, cable presence, and the
// limits on points, sockets and mixed circuits.
#include <algorithm>
#include <optional>
#include <vector>

#include "kringen/letters.h"
#include "lang/lookup.h"
#include "lang/tr.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "model/text_util.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

// A circuit with a letter is named by it. Otherwise its display name is used without the fixed
// phrase for a direct connection, and if nothing is left, a general text for "no letter".
std::string kring_label(const Project& project, const Kring& kring, std::string letter) {
    if (!letter.empty()) return letter;
    // The letter rows name the first circuit with an id, whose letter is
    // the one just worked out; only a circuit that shares its id with an
    // earlier one needs them walked again.
    const std::string display = find_kring(project.rcds, kring.id) == &kring
                                    ? kring_display_name(project, kring, letter)
                                    : kring_display_name(project, kring.id);
    // A view into display, which is why the result is copied into a new string on return.
    std::string_view rest = display;
    // The phrase is looked up in the current language, since the display name is in that language
    // too. The test for an empty prefix keeps the loop below from running forever, as any text
    // starts with an empty one.
    const std::string_view prefix = tr("model.rechtstreekse_verbinding_2", "rechtstreekse verbinding");
    while (!prefix.empty() && rest.starts_with(prefix)) rest.remove_prefix(prefix.size());
    rest = trim_ws(rest);
    if (rest.empty()) return std::string(kit_translate("arei.zonder_letter"));
    return std::string(rest);
}

// The protection in front of a circuit that feeds a board.
std::optional<std::uint32_t> feeding_upstream(const Project& project, const Rcd& group) {
    if (const Rcd* b = first_breaker_from(project.rcds, &group)) return b->amps;
    // On the main board no rating is returned, so the caller makes no finding about an unprotected
    // feed there.
    if (group.board == 0) return std::nullopt;
    return board_feed_breaker(project, group.board);
}

// The household point count of a circuit with both sockets and lighting:
// its counted points, one per group of lamps a control switches together,
// and every lamp no control switches.
std::uint64_t mixed_point_total(std::span<const Point> points) {
    // Suppose four counted points, switch one driving lamps A and B, switch two driving A, and a
    // loose lamp C. Switch one forms a group, switch two finds nothing new and is skipped, and C
    // stands alone: 4 + 1 + 1 = 6.
    std::vector<std::uint64_t> lighting;
    for (const Point& p : points) {
        if (is_lighting_kind(p.kind)) lighting.push_back(p.id);
    }
    auto contains = [](const std::vector<std::uint64_t>& v, std::uint64_t id) {
        return std::find(v.begin(), v.end(), id) != v.end();
    };
    std::vector<std::uint64_t> switched;
    std::vector<std::uint64_t> collected;
    std::uint64_t switch_groups = 0;
    for (const Point& p : points) {
        if (!is_control_kind(p.kind) || p.drives.empty()) continue;
        collected.clear();
        for (const std::uint64_t d : p.drives) {
            // Drops driven points that are not lamps on this circuit, lamps an earlier control
            // already took, and ids listed twice.
            if (contains(lighting, d) && !contains(switched, d) && !contains(collected, d)) collected.push_back(d);
        }
        if (collected.empty()) continue;
        // A control that drives both a known lamp and a new one joins the existing group: the new
        // lamp becomes switched, but the group count stays the same.
        const bool joins_earlier =
            std::any_of(p.drives.begin(), p.drives.end(), [&](std::uint64_t d) { return contains(switched, d); });
        if (!joins_earlier) ++switch_groups;
        // Has to follow the test above; otherwise each control would find its own lamps in the
        // list and no group would be counted.
        switched.insert(switched.end(), collected.begin(), collected.end());
    }
    std::uint64_t unswitched = 0;
    for (const std::uint64_t id : lighting) {
        if (!contains(switched, id)) ++unswitched;
    }
    return kring_point_count(points) + switch_groups + unswitched;
}

}  // namespace

// Call it once per circuit and in project order, because the letter depends on the running
// counter.
void prepare_kring(const Project& project, const PassValues& values, const FeedLoads& loads, const Rcd& group,
                   const Kring& kring, std::uint64_t& letter_counter, KringValues& kv) {
    kv.group = &group;
    kv.kring = &kring;
    kv.label = kring_label(project, kring, kring_letters_next(kring, letter_counter));
    kv.calc = kring_calc(kring, values.net, loads.extra_w(kring));
    kv.no_cable = is_geen(kring.cable.kind);
    // Means that there is a cable but no usable section. The negated comparison also catches NaN.
    kv.section_unknown = !kv.no_cable && !(kring.cable.section > 0.0f);
    kv.has_lighting = false;
    kv.has_sockets = false;
    for (const Point& p : kring.points) {
        kv.has_lighting = kv.has_lighting || is_lighting_kind(p.kind);
        kv.has_sockets = kv.has_sockets || is_socket_kind(p.kind);
    }
    kv.mixed = kv.has_lighting && kv.has_sockets;
    // Cleared because kv is reused. dedicated_and_30ma_rules sets both later, so the rules that
    // run before it must not rely on them.
    kv.wet = false;
    kv.protected_30 = false;
}

void feed_and_count_rules(const Project& project, const PassValues& values, KringValues& kv, FindingSink& sink) {
    const Kring& k = *kv.kring;
    const std::string& L = kv.label;
    const FindingTarget T = FindingTarget::Kring;
    const Protection& prot = k.prot;
    const bool has_points = !k.points.empty();

    if (!k.feeds) {
        // A circuit marked as unfed gets that one message; its missing protection is not reported
        // on top.
        if (k.unfed) {
            sink.add(T, k.id, kNietConform, "arei.zonder_voeding", {L});
        } else if (prot.kind == ProtectionKind::Geen) {
            sink.add(T, k.id, kNietConform, "arei.geen_beveiliging", {L});
        }
    } else {
        const std::string board = any_board_name(project, *k.feeds);
        if (has_points) sink.add(T, k.id, kNakijken, "arei.voedt_met_punten", {L, board});
        if (prot.kind == ProtectionKind::Geen) {
            sink.add(T, k.id, kTip, "arei.voeding_zonder_automaat", {L, board});
            const std::uint32_t cable_max = largest_breaker_for(k.cable.section);
            // A 4.0 section allows 25 A, so 40 A in front is reported and 25 A is not. With no
            // known rating in front, the finding is left out.
            if (const auto up = feeding_upstream(project, *kv.group); up && *up > cable_max) {
                sink.add(T, k.id, kNietConform, "arei.voeding_onbeveiligd",
                         {L, board, section_text(k.cable.section), count_text(cable_max), count_text(*up)});
            }
        }
    }

    if (kv.section_unknown) sink.add(T, k.id, kNakijken, "arei.doorsnede_onbekend", {L});
    // Feeding a board goes before having points, so a circuit without cable that does both gets
    // one finding.
    if (kv.no_cable && k.feeds) {
        sink.add(T, k.id, kNietConform, "arei.geen_kabel_onderbord", {L});
    } else if (kv.no_cable && has_points) {
        sink.add(T, k.id, kNietConform, "arei.geen_kabel_punten", {L});
    }
    if (!has_points && !k.feeds && !kv.no_cable) sink.add(T, k.id, kTip, "arei.geen_punten", {L});

    // 10, 11: points per circuit; a mixed circuit of a dwelling counts its
    // switch groups instead.
    const std::uint32_t sockets = kv.calc.sockets;
    // Eight is the highest count allowed in all three branches, but what is counted differs:
    // points in an unmixed household circuit, and only when it has sockets; sockets outside
    // households; points plus switch groups in a mixed household circuit.
    if (values.household && !kv.mixed) {
        const std::uint64_t count = kring_point_count(k.points);
        if (count >= 9 && sockets > 0) {
            sink.add(T, k.id, kNietConform, "arei.te_veel_contactdozen", {L, count_text(count)}, "5.3.5.2");
        }
    } else if (!values.household) {
        if (sockets > 8) sink.add(T, k.id, kNietConform, "arei.te_veel_contactdozen", {L, count_text(sockets)}, "5.3.5.2");
    } else {
        const std::uint64_t total = mixed_point_total(k.points);
        if (total > 8) {
            sink.add(T, k.id, kNietConform, "arei.te_veel_punten_gemengd", {L, count_text(total), count_text(8)},
                     "5.3.5.2");
        }
    }

    // False for a missing or unknown section, which already has its own finding above.
    const bool known_thin = !kv.no_cable && !kv.section_unknown && k.cable.section < 2.5f;
    // Either cause is enough. With 2.5 mm² and 16 A a mixed circuit passes; 20 A on the same cable
    // is reported.
    if (kv.mixed && (known_thin || (prot.kind != ProtectionKind::Geen && prot.amps >= 17))) {
        sink.add(T, k.id, kNietConform, "arei.gemengd", {L, section_text(k.cable.section), count_text(prot.amps)},
                 "5.3.5.2");
    }
    // Mixed circuits are left out because a thin cable there is already covered by the finding
    // above.
    if (!kv.mixed && sockets > 0 && known_thin) sink.add(T, k.id, kNietConform, "arei.contactdozen_25", {L}, "5.3.5.2");
    // A circuit breaker or RCBO may be 20 A, other kinds 16 A. The limit itself still passes, so
    // 20 A on a breaker gives no finding and 25 A does.
    const std::uint32_t socket_max =
        prot.kind == ProtectionKind::Automaat || prot.kind == ProtectionKind::Rcbo ? 20 : 16;
    if (sockets > 0 && prot.amps > socket_max) {
        sink.add(T, k.id, kNietConform, "arei.contactdozen_beveiliging", {L}, "5.3.5.2");
    }
}

}  // namespace vd::arei
