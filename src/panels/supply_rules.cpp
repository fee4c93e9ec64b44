/*
 * Supplies the supply and main board cards with their fixed choice lists, their note and
 * measurement texts, the effects of two picks, and the reading of typed values. Data runs both
 * ways: a stored float becomes text with its unit, and typed text loses that unit before it
 * becomes a float again. Nothing is kept between calls; the pick functions write only into the
 * Supply they are given.
 */
#include "panels/supply_rules.h"

#include <array>
#include <cmath>
#include <string>

#include "kringen/kring_calc.h"
#include "lang/lookup.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/text_util.h"

namespace vd {

namespace {

constexpr std::array<std::uint32_t, 10> kMeterAmps = {16, 20, 25, 32, 40, 50, 63, 80, 100, 125};
constexpr std::array<std::string_view, 22> kFeedKinds = {
    "XVB",  "EXVB", "XGB",  "VOB",  "XFVB",  "EXAVB", "VVB",  "VFVB",   "VGVB",   "CRVB",   "VTBst",
    "VOBst", "CTMB", "VTMB", "VTLB", "SIHF", "SIF",   "CTMBN", "CTFBM", "YMvK", "H07V-U", "H07V-R"};
constexpr std::array<float, 9> kFeedSections = {1.5f, 2.5f, 4.0f, 6.0f, 10.0f, 16.0f, 25.0f, 35.0f, 50.0f};
constexpr std::array<std::uint32_t, 6> kMainRcdMa = {0, 30, 100, 300, 500, 1000};
constexpr std::array<std::uint32_t, 6> kMainRcdAmps = {25, 40, 63, 80, 100, 125};

// Removes every trailing `unit` (and the blanks between), then trims.
std::string_view strip_unit(std::string_view text, std::string_view unit) {
    // `unit` must not be empty, or the loop would never end. "12,5 Ω Ω" loses both units and the
    // blanks, leaving "12,5".
    text = trim_ws(text);
    while (text.size() >= unit.size() && text.substr(text.size() - unit.size()) == unit) {
        text.remove_suffix(unit.size());
        text = trim_ws(text);
    }
    return text;
}

}  // namespace

std::span<const std::uint32_t> meter_amps_values() { return kMeterAmps; }
std::span<const std::string_view> feed_kind_values() { return kFeedKinds; }
std::span<const float> feed_section_values() { return kFeedSections; }
std::span<const std::uint32_t> main_rcd_ma_values() { return kMainRcdMa; }
std::span<const std::uint32_t> main_rcd_amps_values() { return kMainRcdAmps; }

// The limit is looked up for an Automaat, whatever kind of protection the supply itself has.
std::uint32_t section_max_breaker(float section) { return max_breaker_for(ProtectionKind::Automaat, section); }

std::string section_text(float section) { return format_amount_or_unknown(section); }

std::string feed_note(const Supply& supply) {
    return tr_values("panels.kabel_mm_naar_bord", "Kabel {} mm² naar het bord draagt max. {} A (automaat teller {} A).",
                     section_text(supply.feed_section), section_max_breaker(supply.feed_section), supply.amps);
}

std::string main_rcd_note(const Supply& supply) {
    return tr_values("panels.hoofddifferentieel_minstens_a_nodig",
                     "Hoofddifferentieel minstens {} A nodig (automaat teller {} A, te kiezen bij de aansluiting).",
                     supply.amps, supply.amps);
}

void pick_meter_amps(Supply& supply, std::uint32_t amps) {
    // Picking the value already shown writes nothing, so a main_prot.amps that differs from
    // supply.amps survives until a real change.
    if (amps == supply.amps) return;
    supply.amps = amps;
    supply.main_prot.amps = amps;
}

void pick_feed_kind(Supply& supply, std::string_view kind) {
    // Without this return, picking the same kind again would reset a fire class chosen by hand to
    // the kind's default.
    if (kind == supply.feed_kind) return;
    supply.feed_kind = std::string(kind);
    supply.feed_fire = default_fire_class(kind);
}

bool meter_kind_offered(ProtectionKind kind) {
    return kind == ProtectionKind::Automaat || kind == ProtectionKind::Smelt;
}

std::string earth_ohm_text(float ohm) {
    // The negated test also catches NaN, which `ohm <= 0.0f` would let through to the formatting.
    if (!(ohm > 0.0f)) return std::string(tr("panels.niet_gemeten", "niet gemeten"));
    return format_decimal(ohm, 1) + " Ω";
}

std::string insulation_text(float mohm) {
    if (!(mohm > 0.0f)) return std::string(tr("panels.niet_gemeten", "niet gemeten"));
    return format_decimal(mohm, 2) + " MΩ";
}

std::optional<float> typed_number(std::string_view text) {
    const std::optional<double> value = parse_decimal(text);
    if (!value) return std::nullopt;
    // A number beyond the float range would be stored as an infinity.
    const float f = static_cast<float>(*value);
    // Infinity and NaN both end here, so a value that is returned can be stored as it is.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::optional<float> earth_ohm_parse(std::string_view text) { return typed_number(strip_unit(text, "Ω")); }

std::optional<float> insulation_parse(std::string_view text) { return typed_number(strip_unit(text, "MΩ")); }

}  // namespace vd
