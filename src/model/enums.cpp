/*
 * Converts enumeration values to their project-file names and back through constant tables indexed
 * by the enumerator's number. The `*_variant_name` functions index a table through name_of, while
 * the `*_from_name` functions scan the same table through lookup and cast the position found back
 * to the enumeration. One table stands apart: it holds only the display text of the RCD types and
 * is not searched by any reader. The compiler does not compare a table's order with its
 * enumeration, so the two have to be edited together.
 */
#include "model/enums.h"

namespace vd {
namespace {

// The sizes are written out, so a surplus name does not compile, but a missing one leaves an empty
// view at the end of the table. Swapping two names changes what existing project files mean when
// they are read.
constexpr std::array<std::string_view, 3> kNetKind = {"N2x230", "N3x230", "N3x400"};
constexpr std::array<std::string_view, 4> kPhase = {"P1", "P2", "P3", "Drie"};
constexpr std::array<std::string_view, 4> kProtectionKind = {"Automaat", "Smelt", "Geen", "Rcbo"};
constexpr std::array<std::string_view, 6> kCurve = {"B", "C", "D", "K", "Z", "MA"};
constexpr std::array<std::string_view, 5> kRcdType = {"Ac", "A", "F", "B", "S"};
constexpr std::array<std::string_view, 8> kLaying = {
    "OpWand", "InWand", "InBuisOpWand", "InBuisInWand",
    "Lucht", "LuchtInBuis", "Ondergronds", "OndergrondsInBuis",
};
// A name's position is its point kind code: "Wissel" stands at index 19, as PointKind::Wissel
// does. Raising kPointKindCount without adding a name here leaves an empty last entry, which
// lookup would then return for empty input.
constexpr std::array<std::string_view, kPointKindCount> kPointKind = {
    "Contactdoos", "ContactdoosWaterdicht", "Lichtpunt", "Wandlicht", "Tl",
    "Noodverlichting", "LichtpuntLed", "WandlichtLed", "TlLed", "Spot",
    "SpotLed", "LichtpuntSchakelaar", "LichtpuntDetector", "LichtpuntNood", "ContactdoosUsb",
    "ContactdoosSchakelaar", "ContactdoosSchakelaar2p", "Schakelaar", "Schakelaar2p", "Wissel",
    "Kruis", "DubbeleAansteking", "Dimmer", "Drukknop", "Bewegingsmelder",
    "Kookfornuis", "Oven", "Microgolf", "Wasmachine", "Droogkast",
    "Vaatwasser", "Koelkast", "Diepvriezer", "Boiler", "Verwarming",
    "Vloerverwarming", "Airco", "Warmtepomp", "Laadpaal", "Omvormer",
    "Thuisbatterij", "Ventilator", "Motor", "Rolluik", "Domotica",
    "Bel", "Toestel",
};
constexpr std::array<std::string_view, 7> kMarkKind = {
    "Bord", "Teller", "Aftakdoos", "Aftakkast", "Aardingsonderbreker", "Aardelektrode", "Ander",
};
constexpr std::array<std::string_view, 4> kOpeningKind = {"Raam", "Deur", "Poort", "Trap"};
// "Noodverlichting" is also a point kind, at index 5 there and 2 here; separate tables keep the
// two apart.
constexpr std::array<std::string_view, 12> kEvacKind = {
    "Nooduitgang", "Vluchtrichting", "Noodverlichting", "Brandblusser",
    "Haspel", "Branddetector", "Handmelder", "Sirene",
    "Brandcentrale", "Verzamelplaats", "Hier", "Ehbo",
};

// Differs from kRcdType only at index 0, "AC" for display against "Ac" in the file.
constexpr std::array<std::string_view, 5> kRcdTypeText = {"AC", "A", "F", "B", "S"};

// An out-of-range index cannot be built from the name tables, but a value
// cast from a stray byte can; it reads as the empty name rather than reading
// past the table.
template <typename E, std::size_t N>
std::string_view name_of(const std::array<std::string_view, N>& table, E v) {
    const auto i = static_cast<std::size_t>(v);
    // For example, a Phase holding 3 gives "Drie", and one holding 4 gives the empty view.
    return i < N ? table[i] : std::string_view{};
}

// E appears only in the return type, so callers must name it; N follows from the table.
template <typename E, std::size_t N>
std::optional<E> lookup(const std::array<std::string_view, N>& table, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        // The cast is valid because the enumerators count up from 0 without gaps, exactly as the
        // table positions do.
        if (table[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

// The spans point at tables with static lifetime, so a caller may keep them; the names come in
// enumerator order.
std::span<const std::string_view> net_kind_variant_names() { return kNetKind; }
std::span<const std::string_view> phase_variant_names() { return kPhase; }
std::span<const std::string_view> protection_kind_variant_names() { return kProtectionKind; }
std::span<const std::string_view> curve_variant_names() { return kCurve; }
std::span<const std::string_view> rcd_type_variant_names() { return kRcdType; }
std::span<const std::string_view> laying_variant_names() { return kLaying; }
std::span<const std::string_view> point_kind_variant_names() { return kPointKind; }
std::span<const std::string_view> mark_kind_variant_names() { return kMarkKind; }
std::span<const std::string_view> opening_kind_variant_names() { return kOpeningKind; }
std::span<const std::string_view> evac_kind_variant_names() { return kEvacKind; }

std::string_view net_kind_variant_name(NetKind v) { return name_of(kNetKind, v); }
std::string_view phase_variant_name(Phase v) { return name_of(kPhase, v); }
std::string_view protection_kind_variant_name(ProtectionKind v) { return name_of(kProtectionKind, v); }
std::string_view curve_variant_name(Curve v) { return name_of(kCurve, v); }
std::string_view rcd_type_variant_name(RcdType v) { return name_of(kRcdType, v); }
std::string_view laying_variant_name(Laying v) { return name_of(kLaying, v); }
std::string_view point_kind_variant_name(PointKind v) { return name_of(kPointKind, v); }
std::string_view mark_kind_variant_name(MarkKindVariant v) { return name_of(kMarkKind, v); }
std::string_view opening_kind_variant_name(OpeningKind v) { return name_of(kOpeningKind, v); }
std::string_view evac_kind_variant_name(EvacKind v) { return name_of(kEvacKind, v); }

std::optional<NetKind> net_kind_from_name(std::string_view n) { return lookup<NetKind>(kNetKind, n); }
std::optional<Phase> phase_from_name(std::string_view n) { return lookup<Phase>(kPhase, n); }
std::optional<ProtectionKind> protection_kind_from_name(std::string_view n) {
    return lookup<ProtectionKind>(kProtectionKind, n);
}
std::optional<Curve> curve_from_name(std::string_view n) { return lookup<Curve>(kCurve, n); }
std::optional<RcdType> rcd_type_from_name(std::string_view n) { return lookup<RcdType>(kRcdType, n); }
std::optional<Laying> laying_from_name(std::string_view n) { return lookup<Laying>(kLaying, n); }
std::optional<PointKind> point_kind_from_name(std::string_view n) { return lookup<PointKind>(kPointKind, n); }
std::optional<MarkKindVariant> mark_kind_from_name(std::string_view n) {
    return lookup<MarkKindVariant>(kMarkKind, n);
}
std::optional<OpeningKind> opening_kind_from_name(std::string_view n) {
    return lookup<OpeningKind>(kOpeningKind, n);
}
std::optional<EvacKind> evac_kind_from_name(std::string_view n) { return lookup<EvacKind>(kEvacKind, n); }

std::optional<PointKind> point_kind_from_code(std::uint32_t code) {
    // The check must come before the cast: PointKind is one byte wide, so code 256 would otherwise
    // wrap to 0 and read as Contactdoos.
    if (code >= kPointKindCount) return std::nullopt;
    return static_cast<PointKind>(code);
}

// Not for writing files: rcd_type_from_name finds nothing for "AC".
std::string_view rcd_type_text(RcdType v) { return name_of(kRcdTypeText, v); }
std::string_view curve_text(Curve v) { return name_of(kCurve, v); }

}  // namespace vd
