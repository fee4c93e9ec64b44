// Enumerations of the project records, with their name tables.
//
// The index of a variant is what the records hold; its name is what the
// project file writes. Each enumeration has one table that serves the writer
// (`*_variant_name`), the reader (`*_from_name`, exact byte comparison, no
// trimming, no case folding) and the "expected one of ..." list of a reader's
// error (`*_variant_names`). The tables are constant and may be read from any
// thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vd {

enum class NetKind : std::uint8_t { N2x230, N3x230, N3x400 };
enum class Phase : std::uint8_t { P1, P2, P3, Drie };
enum class ProtectionKind : std::uint8_t { Automaat, Smelt, Geen, Rcbo };
enum class Curve : std::uint8_t { B, C, D, K, Z, MA };
enum class RcdType : std::uint8_t { Ac, A, F, B, S };
enum class Laying : std::uint8_t {
    OpWand,
    InWand,
    InBuisOpWand,
    InBuisInWand,
    Lucht,
    LuchtInBuis,
    Ondergronds,
    OndergrondsInBuis,
};

// The code of a point kind (its index) is used as a number throughout: kind
// sets, symbol numbers, load estimates. `point_kind_code` gives it.
enum class PointKind : std::uint8_t {
    Contactdoos,              // 0
    ContactdoosWaterdicht,    // 1
    Lichtpunt,                // 2
    Wandlicht,                // 3
    Tl,                       // 4
    Noodverlichting,          // 5
    LichtpuntLed,             // 6
    WandlichtLed,             // 7
    TlLed,                    // 8
    Spot,                     // 9
    SpotLed,                  // 10
    LichtpuntSchakelaar,      // 11
    LichtpuntDetector,        // 12
    LichtpuntNood,            // 13
    ContactdoosUsb,           // 14
    ContactdoosSchakelaar,    // 15
    ContactdoosSchakelaar2p,  // 16
    Schakelaar,               // 17
    Schakelaar2p,             // 18
    Wissel,                   // 19
    Kruis,                    // 20
    DubbeleAansteking,        // 21
    Dimmer,                   // 22
    Drukknop,                 // 23
    Bewegingsmelder,          // 24
    Kookfornuis,              // 25
    Oven,                     // 26
    Microgolf,                // 27
    Wasmachine,               // 28
    Droogkast,                // 29
    Vaatwasser,               // 30
    Koelkast,                 // 31
    Diepvriezer,              // 32
    Boiler,                   // 33
    Verwarming,               // 34
    Vloerverwarming,          // 35
    Airco,                    // 36
    Warmtepomp,               // 37
    Laadpaal,                 // 38
    Omvormer,                 // 39
    Thuisbatterij,            // 40
    Ventilator,               // 41
    Motor,                    // 42
    Rolluik,                  // 43
    Domotica,                 // 44
    Bel,                      // 45
    Toestel,                  // 46
};
inline constexpr std::size_t kPointKindCount = 47;

// The variant of a plan mark. `Ander` carries a symbol id, kept beside the
// variant in `MarkKind`.
enum class MarkKindVariant : std::uint8_t {
    Bord,
    Teller,
    Aftakdoos,
    Aftakkast,
    Aardingsonderbreker,
    Aardelektrode,
    Ander,
};

// A mark kind: the variant, and for `Ander` the id of the symbol it shows
// (0 and meaningless for the other variants).
struct MarkKind {
    MarkKindVariant variant = MarkKindVariant::Bord;
    std::uint32_t symbol = 0;

    friend bool operator==(const MarkKind&, const MarkKind&) = default;
};

enum class OpeningKind : std::uint8_t { Raam, Deur, Poort, Trap };

enum class EvacKind : std::uint8_t {
    Nooduitgang,
    Vluchtrichting,
    Noodverlichting,
    Brandblusser,
    Haspel,
    Branddetector,
    Handmelder,
    Sirene,
    Brandcentrale,
    Verzamelplaats,
    Hier,
    Ehbo,
};

// Severity of a compliance finding (its label is `severity_label`).
enum class FindingSeverity : std::uint8_t { NietConform, Nakijken, Tip };

// ---------------------------------------------------------------------------
// Name tables
// ---------------------------------------------------------------------------

std::span<const std::string_view> net_kind_variant_names();
std::span<const std::string_view> phase_variant_names();
std::span<const std::string_view> protection_kind_variant_names();
std::span<const std::string_view> curve_variant_names();
std::span<const std::string_view> rcd_type_variant_names();
std::span<const std::string_view> laying_variant_names();
std::span<const std::string_view> point_kind_variant_names();
std::span<const std::string_view> mark_kind_variant_names();
std::span<const std::string_view> opening_kind_variant_names();
std::span<const std::string_view> evac_kind_variant_names();

std::string_view net_kind_variant_name(NetKind v);
std::string_view phase_variant_name(Phase v);
std::string_view protection_kind_variant_name(ProtectionKind v);
std::string_view curve_variant_name(Curve v);
std::string_view rcd_type_variant_name(RcdType v);
std::string_view laying_variant_name(Laying v);
std::string_view point_kind_variant_name(PointKind v);
std::string_view mark_kind_variant_name(MarkKindVariant v);
std::string_view opening_kind_variant_name(OpeningKind v);
std::string_view evac_kind_variant_name(EvacKind v);

// Exact lookups: same length, same bytes. None for any other text.
std::optional<NetKind> net_kind_from_name(std::string_view name);
std::optional<Phase> phase_from_name(std::string_view name);
std::optional<ProtectionKind> protection_kind_from_name(std::string_view name);
std::optional<Curve> curve_from_name(std::string_view name);
std::optional<RcdType> rcd_type_from_name(std::string_view name);
std::optional<Laying> laying_from_name(std::string_view name);
std::optional<PointKind> point_kind_from_name(std::string_view name);
std::optional<MarkKindVariant> mark_kind_from_name(std::string_view name);
std::optional<OpeningKind> opening_kind_from_name(std::string_view name);
std::optional<EvacKind> evac_kind_from_name(std::string_view name);

// A point kind from its code; none for a code of 47 or more.
std::optional<PointKind> point_kind_from_code(std::uint32_t code);

// The text an RCD type is shown with: "AC", "A", "F", "B", "S".
std::string_view rcd_type_text(RcdType v);
// The text a breaker curve is shown with: "B", "C", "D", "K", "Z", "MA".
std::string_view curve_text(Curve v);

// ---------------------------------------------------------------------------
// Kind sets, by code
// ---------------------------------------------------------------------------

constexpr std::uint8_t point_kind_code(PointKind k) { return static_cast<std::uint8_t>(k); }

// 0, 1, 14, 15, 16
constexpr bool is_socket_kind(PointKind k) {
    const auto c = point_kind_code(k);
    return c == 0 || c == 1 || (c >= 14 && c <= 16);
}
// 2 to 13
constexpr bool is_lighting_kind(PointKind k) {
    const auto c = point_kind_code(k);
    return c >= 2 && c <= 13;
}
// 17 to 24
constexpr bool is_control_kind(PointKind k) {
    const auto c = point_kind_code(k);
    return c >= 17 && c <= 24;
}
// 25 to 46
constexpr bool is_appliance_kind(PointKind k) { return point_kind_code(k) >= 25; }
// 2 to 13, 34, 41, 42, 43, 45, 46: what a control can switch.
constexpr bool is_switchable_kind(PointKind k) {
    const auto c = point_kind_code(k);
    return (c >= 2 && c <= 13) || c == 34 || (c >= 41 && c <= 43) || c == 45 || c == 46;
}
// 44
constexpr bool is_domotica_kind(PointKind k) { return k == PointKind::Domotica; }

// The number of conductors counted per net: 2, 3, 4.
constexpr std::uint32_t net_conductor_count(NetKind n) { return static_cast<std::uint32_t>(n) + 2; }

}  // namespace vd
