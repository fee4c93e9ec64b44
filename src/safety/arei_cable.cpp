// The second circuit rules: the type of a circuit's own RCBO, the cable's
// description, breaker against cable, load, and voltage drop.
#include <cmath>

#include "kringen/conductors.h"
#include "lang/number_text.h"
#include "model/labels.h"
#include "model/text_util.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

// Switches and other controls do not spoil a lighting circuit, and a circuit holding nothing but
// controls passes as well. One without points does not, so it gets the wider voltage-drop limit.
bool lighting_only(const Kring& k) {
    if (k.points.empty()) return false;
    for (const Point& p : k.points) {
        if (!is_lighting_kind(p.kind) && !is_control_kind(p.kind)) return false;
    }
    return true;
}

std::string protection_label_for(const Kring& k, NetKind net) {
    std::uint32_t poles = kring_conductors(k.phase, net).count;
    // An RCBO on three conductors is labelled with four poles. This changes the text in the
    // finding, not the check itself.
    if (poles == 3 && k.prot.kind == ProtectionKind::Rcbo) poles = 4;
    return protection_short_label(k.prot, poles);
}

}  // namespace

void cable_and_load_rules(const Project&, const PassValues& values, const KringValues& kv, FindingSink& sink) {
    const Kring& k = *kv.kring;
    const std::string& L = kv.label;
    const FindingTarget T = FindingTarget::Kring;
    const Cable& c = k.cable;
    const KringCalc& calc = kv.calc;

    if (k.prot.kind == ProtectionKind::Rcbo && k.prot.rtype == RcdType::Ac) {
        sink.add(T, k.id, by_year(2023), "arei.diff_ac_kring", {L}, "5.3.5.3");
    }
    // An unknown section is left out here because feed_and_count_rules already reports it;
    // otherwise a section of 0 would give two findings.
    if (!kv.no_cable && !kv.section_unknown && c.section < 1.5f) sink.add(T, k.id, kNietConform, "arei.doorsnede_15", {L});
    // Trimmed first, so a fire class of blanks counts as not filled in.
    if (!kv.no_cable && trim_ws(c.fire).empty()) sink.add(T, k.id, kNietConform, "arei.brandklasse", {L});
    if (!kv.no_cable && !c.laying) sink.add(T, k.id, kNietConform, "arei.montage", {L});
    // The laying is optional and is read only after this test. The two lists below share no value,
    // so a circuit gets at most one of the two findings.
    if (is_single_core(c.kind) && c.laying) {
        const Laying l = *c.laying;
        if (l == Laying::Ondergronds || l == Laying::OndergrondsInBuis) {
            sink.add(T, k.id, kNietConform, "arei.ondergronds", {L, c.kind});
        }
        if (l == Laying::OpWand || l == Laying::InWand || l == Laying::Lucht) {
            sink.add(T, k.id, kNietConform, "arei.losse_draden", {L, c.kind});
        }
    }
    // The verdict and the highest allowed breaker both come from the calculation prepare_kring
    // stored, so the message agrees with the test.
    if (!calc.breaker_fits) {
        sink.add(T, k.id, kNietConform, "arei.kabel_te_klein",
                 {L, protection_label_for(k, values.net), section_text(c.section), count_text(calc.max_breaker_a)});
    }
    // The test uses the exact percentage and the text the rounded one: 100.3 is overloaded yet
    // shows as 100, and 80.5 asks for a check and shows as 81. Exactly 80 gives nothing.
    if (calc.load_pct > 100.0f) {
        sink.add(T, k.id, kNietConform, "arei.overbelast",
                 {L, format_decimal(calc.current_a, 1), format_number(std::round(calc.load_pct))});
    } else if (calc.load_pct > 80.0f) {
        sink.add(T, k.id, kNakijken, "arei.zwaar_belast", {L, format_number(std::round(calc.load_pct))});
    }
    const bool light = lighting_only(k);
    // A drop of 4% is too much for a lighting circuit but passes on any other. A drop equal to the
    // limit passes.
    const float limit = light ? 3.0f : 5.0f;
    if (calc.drop_pct > limit) {
        sink.add(T, k.id, kNietConform, light ? "arei.spanningsval_licht" : "arei.spanningsval_ander",
                 {L, format_decimal(calc.drop_pct, 1), format_number(limit)});
    }
}

}  // namespace vd::arei
