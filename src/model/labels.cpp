/*
 * Turns model values into display texts. Enumerations with one text per value go through entry(),
 * which picks a row of a constant table by the numeric value for tr() to look up; devices, cables
 * and group heads are put together from several fields, tested in a fixed order. Long and short
 * forms of the same value make the same distinctions, so a new case has to be added to both. The
 * functions share no changing state.
 */
#include "model/labels.h"

#include <array>

#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/text_util.h"

namespace vd {
namespace {

// The row number is the point kind's code, as in kPointKindDefaultPower: code 28 is the washing
// machine in both. Swapping two rows still compiles but gives both kinds the wrong name.
constexpr std::array<TrText, kPointKindCount> kPointKindLabels = {
    tr_text("model.contactdoos", "Contactdoos"),
    tr_text("model.contactdoos_half_waterdicht", "Contactdoos half waterdicht"),
    tr_text("model.lichtpunt", "Lichtpunt"),
    tr_text("model.wandverlichting", "Wandverlichting"),
    tr_text("model.tl_led_armatuur", "TL-/LED-armatuur"),
    tr_text("kringen.noodverlichting", "Noodverlichting"),
    tr_text("model.lichtpunt_led", "Lichtpunt LED"),
    tr_text("model.wandverlichting_led", "Wandverlichting LED"),
    tr_text("model.led_armatuur_lijn", "LED-armatuur (lijn)"),
    tr_text("model.spot_bundellicht", "Spot / bundellicht"),
    tr_text("model.spot_led", "Spot LED"),
    tr_text("model.lichtpunt_met_ingebouwde_schakelaar", "Lichtpunt met ingebouwde schakelaar"),
    tr_text("model.lichtpunt_led_met_detector", "Lichtpunt LED met detector"),
    tr_text("model.lichtpunt_led_met_noodverlichting", "Lichtpunt LED met noodverlichting"),
    tr_text("model.contactdoos_met_usb", "Contactdoos met USB"),
    tr_text("model.contactdoos_met_schakelaar", "Contactdoos met schakelaar"),
    tr_text("model.contactdoos_met_tweepolige_schakelaar", "Contactdoos met tweepolige schakelaar"),
    tr_text("model.schakelaar_eenpolig", "Schakelaar eenpolig"),
    tr_text("model.schakelaar_tweepolig", "Schakelaar tweepolig"),
    tr_text("model.wisselschakelaar", "Wisselschakelaar"),
    tr_text("model.kruisschakelaar", "Kruisschakelaar"),
    tr_text("model.dubbele_aansteking", "Dubbele aansteking"),
    tr_text("model.dimmer", "Dimmer"),
    tr_text("model.drukknop", "Drukknop"),
    tr_text("model.bewegingsmelder", "Bewegingsmelder"),
    tr_text("model.kookfornuis_kookplaat", "Kookfornuis / kookplaat"),
    tr_text("model.oven", "Oven"),
    tr_text("model.microgolfoven", "Microgolfoven"),
    tr_text("app.wasmachine", "Wasmachine"),
    tr_text("app.droogkast", "Droogkast"),
    tr_text("model.vaatwasser", "Vaatwasser"),
    tr_text("model.koelkast", "Koelkast"),
    tr_text("model.diepvriezer", "Diepvriezer"),
    tr_text("model.boiler", "Boiler"),
    tr_text("model.elektrische_verwarming", "Elektrische verwarming"),
    tr_text("model.vloerverwarming", "Vloerverwarming"),
    tr_text("model.airco", "Airco"),
    tr_text("model.warmtepomp", "Warmtepomp"),
    tr_text("model.laadpaal", "Laadpaal"),
    tr_text("model.omvormer_zonnepanelen", "Omvormer zonnepanelen"),
    tr_text("model.thuisbatterij", "Thuisbatterij"),
    tr_text("model.ventilator", "Ventilator"),
    tr_text("model.motor", "Motor"),
    tr_text("model.rolluik", "Rolluik"),
    tr_text("model.domoticamodule", "Domoticamodule"),
    tr_text("model.bel", "Bel"),
    tr_text("model.toestel_algemeen", "Toestel algemeen"),
};

// Indexed by the same Laying value as kLayingShortLabels, so a row added or moved here must be
// added or moved there too.
constexpr std::array<TrText, 8> kLayingLabels = {
    tr_text("model.opbouw_wand", "opbouw (op de wand)"),
    tr_text("model.ingewerkt_in_wand", "ingewerkt (in de wand)"),
    tr_text("model.in_buis_wand", "in buis op de wand"),
    tr_text("model.in_buis_in_wand", "in buis in de wand"),
    tr_text("codes.in_lucht", "in de lucht"),
    tr_text("codes.in_lucht_in_buis", "in de lucht in buis"),
    tr_text("codes.ondergronds", "ondergronds"),
    tr_text("codes.ondergronds_in_buis", "ondergronds in buis"),
};

constexpr std::array<TrText, 8> kLayingShortLabels = {
    tr_text("model.opbouw", "opbouw"),
    tr_text("codes.in_wand", "in wand"),
    tr_text("model.buis_wand", "buis op wand"),
    tr_text("model.buis_in_wand", "buis in wand"),
    tr_text("model.lucht", "lucht"),
    tr_text("model.lucht_in_buis", "lucht in buis"),
    tr_text("codes.ondergronds", "ondergronds"),
    tr_text("model.grond_in_buis", "grond in buis"),
};

constexpr std::array<TrText, 3> kNetLabels = {
    tr_text("model.n230_v_eenfasig", "230 V (eenfasig)"),
    tr_text("model.n3x230_v_driefasig_zonder", "3x230 V (driefasig zonder nul)"),
    tr_text("model.n3n_400_v_driefasig", "3N 400 V (driefasig met nul)"),
};

constexpr std::array<TrText, 3> kSeverityLabels = {
    tr_text("model.niet_conform", "Niet conform"),
    tr_text("model.nakijken", "Nakijken"),
    tr_text("model.tip", "Tip"),
};

// A value cast from a stray byte reads as the first entry rather than
// reading past the table.
template <std::size_t N, typename E>
const TrText& entry(const std::array<TrText, N>& table, E value) {
    // The cast to an unsigned type leaves a single bound to check. In a table of 3 rows, value 2
    // reads row 2 and value 7 reads row 0.
    const auto i = static_cast<std::size_t>(value);
    return table[i < N ? i : 0];
}

// substr cuts the count to the length of s, so a text shorter than the prefix compares unequal
// instead of being read past its end.
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string point_kind_label(PointKind kind) { return std::string(tr(entry(kPointKindLabels, kind))); }

// A fuse and a direct connection return without using the pole count. The values fill the {} from
// left to right, so their order has to follow the text.
std::string protection_label(const Protection& prot, std::uint32_t poles) {
    switch (prot.kind) {
        case ProtectionKind::Smelt:
            return tr_values("model.smeltzekering_a_gg", "Smeltzekering {} A gG", prot.amps);
        case ProtectionKind::Geen:
            return std::string(tr("model.rechtstreeks_geen_automaat", "Rechtstreeks (geen automaat)"));
        case ProtectionKind::Rcbo:
            return tr_values("model.differentieelautomaat_ma_type_p",
                             "Differentieelautomaat {}{} {} mA type {} {}P {} kA", curve_text(prot.curve),
                             prot.amps, prot.ma, rcd_type_text(prot.rtype), poles,
                             format_amount_or_unknown(prot.ka));
        case ProtectionKind::Automaat:
            break;
    }
    // Reached by Automaat and also by a kind outside the enumeration, which therefore still gets a
    // text.
    return tr_values("model.automaat_p_ka", "Automaat {}{} {}P {} kA", curve_text(prot.curve), prot.amps, poles,
                     format_amount_or_unknown(prot.ka));
}

std::string protection_short_label(const Protection& prot, std::uint32_t poles) {
    switch (prot.kind) {
        case ProtectionKind::Smelt:
            return tr_values("model.a_gg", "{}A gG", prot.amps);
        case ProtectionKind::Geen:
            return std::string(tr("model.rechtstreeks", "rechtstreeks"));
        case ProtectionKind::Rcbo:
            // 40 A, 2 poles and 30 mA give "40A/2P 30mA"; without the residual current part the
            // same device would read like the plain breaker below.
            return std::to_string(prot.amps) + "A/" + std::to_string(poles) + "P " + std::to_string(prot.ma) + "mA";
        case ProtectionKind::Automaat:
            break;
    }
    return std::to_string(prot.amps) + "A/" + std::to_string(poles) + "P";
}

std::string net_kind_label(NetKind net) { return std::string(tr(entry(kNetLabels, net))); }

std::string_view net_kind_short_label(NetKind net) {
    switch (net) {
        case NetKind::N2x230: return "230V";
        case NetKind::N3x230: return "3x230V";
        case NetKind::N3x400: return "3N400V";
    }
    // A value outside the enumeration reads as single-phase, in line with row 0 of kNetLabels,
    // which net_kind_label falls back to.
    return "230V";
}

std::string laying_label(Laying laying) { return std::string(tr(entry(kLayingLabels, laying))); }

std::string laying_short_label(Laying laying) { return std::string(tr(entry(kLayingShortLabels, laying))); }

std::string default_fire_class(std::string_view cable_kind) {
    if (is_geen(cable_kind)) return {};
    // The two length tests save comparisons without changing a result: one or two characters
    // cannot hold a three-letter prefix, and exactly three cannot hold VFVB or VGVB. "XVB" matches
    // none of the first prefixes and leaves at the second length test with "Cca".
    if (cable_kind.size() < 3) return "Cca";
    if (starts_with(cable_kind, "VOB") || starts_with(cable_kind, "H07") || starts_with(cable_kind, "VVB")) {
        return "Eca";
    }
    if (cable_kind.size() == 3) return "Cca";
    if (starts_with(cable_kind, "VFVB") || starts_with(cable_kind, "VGVB")) return "Eca";
    return "Cca";
}

// Builds the text from left to right: kind, fire class, conductor count, section. A sheathed "XVB"
// with class "Cca", 2 live conductors and section 2,5 becomes "XVB-Cca 3G2,5". The "geen" test
// comes first because without a cable the other fields have no meaning in the label.
std::string cable_kind_label(const Cable& cable, std::uint32_t live_conductors) {
    if (is_geen(cable.kind)) return std::string(tr("model.geen_kabel", "geen kabel"));
    const std::string section = format_amount_or_unknown(cable.section);
    const std::string_view fire = trim_ws(cable.fire);
    std::string out;
    const std::string_view kind = cable.kind;
    // Single-core wires pulled into conduit are counted "3x2,5"; a sheathed
    // cable "3G2,5".
    const bool wires = kind.size() >= 3 && (starts_with(kind, "VOB") || starts_with(kind, "H07"));
    // Wire kinds are cut at the first space. Without a space find returns npos and substr keeps
    // the whole kind.
    out += wires ? kind.substr(0, kind.find(' ')) : kind;
    // A blank class also drops the dash, so the kind is followed directly by the count.
    if (!fire.empty()) {
        out += '-';
        out += fire;
    }
    out += ' ';
    // Widened to 64 bits before the addition, as the largest 32-bit count would otherwise wrap to
    // 0.
    out += std::to_string(static_cast<std::uint64_t>(live_conductors) + 1);
    out += wires ? 'x' : 'G';
    out += section;
    return out;
}

std::string cable_description(const Cable& cable, std::uint32_t live_conductors) {
    std::string label = cable_kind_label(cable, live_conductors);
    // Tests the kind again so that "geen kabel" is not followed by a laying method that is still
    // set on the cable.
    if (is_geen(cable.kind) || !cable.laying) return label;
    label += ' ';
    label += laying_label(*cable.laying);
    return label;
}

// The first matching test decides. A breaker hides the other fields; a meter shows only when there
// is no residual current, so a head with a meter and 300 mA is described by its 300 mA. The meter
// text takes its pole count from the net and ignores poles.
std::string board_supply_label(const Rcd& head, NetKind net, std::uint32_t poles) {
    if (head.breaker) return tr_values("model.automaat_a_p", "Automaat {}A/{}P", head.amps, poles);
    if (head.meter && head.ma == 0) return tr_values("model.kwh_teller_p", "kWh-teller {}P", net_conductor_count(net));
    if (head.ma != 0) {
        return tr_values("model.ma_a_p_type", "{}mA/{}A/{}P type {}", head.ma, head.amps, poles,
                         rcd_type_text(head.rtype));
    }
    return std::string(tr("model.rechtstreeks_hoofddifferentieel", "Rechtstreeks op hoofddifferentieel"));
}

std::string board_supply_short_label(const Rcd& head) {
    if (head.breaker) return tr_values("model.automaat_a", "automaat {} A", head.amps);
    // Testing ma before meter gives the same precedence as the long form, which tests the meter
    // first but demands that ma is 0.
    if (head.ma != 0) return tr_values("model.ma_type", "{} mA type {}", head.ma, rcd_type_text(head.rtype));
    if (head.meter) return std::string(tr("app.kwh_teller", "kWh-teller"));
    return std::string(tr("model.rechtstreeks", "rechtstreeks"));
}

std::string severity_label(FindingSeverity severity) { return std::string(tr(entry(kSeverityLabels, severity))); }

std::string kring_name_for_kind(PointKind kind) {
    const auto c = point_kind_code(kind);
    // Appliances must be taken out first, so that the last return is left with the sockets. Code
    // 28 gets its own label, code 5 the lighting name and code 15 the socket name.
    if (c > 24) return point_kind_label(kind);
    if (is_lighting_kind(kind) || is_control_kind(kind)) return std::string(tr("kringen.verlichting", "Verlichting"));
    return std::string(tr("kringen.contactdozen", "Contactdozen"));
}

std::string laying_label_or_unset(std::optional<Laying> laying) {
    if (!laying) return std::string(tr("kringen.niet_ingevuld", "(niet ingevuld)"));
    return laying_label(*laying);
}

std::string text_or_unset(std::string_view text) {
    // Trimming serves the test alone: a text of spaces counts as unset, while " Bad " is returned
    // with its spaces.
    if (trim_ws(text).empty()) return std::string(tr("kringen.niet_ingevuld", "(niet ingevuld)"));
    return std::string(text);
}

std::string kring_count_text(std::uint64_t n) {
    if (n == 1) return std::string(tr("model.n1_kring", "1 kring"));
    // Zero also takes the plural: "0 kringen".
    return tr_values("model.kringen", "{} kringen", n);
}

}  // namespace vd
