// The choice lists, texts and parsers of the supply and main board cards,
// apart from their drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/project.h"

namespace vd {

// Help texts of the supply card that are looked up by their Dutch wording
// (tr_dutch_text); their keys are in src/lang/nl_extra.json.
inline constexpr std::string_view kNetHelpDutch =
    "Het soort aansluiting van de netbeheerder: eenfasig (230 V) of driefasig (3 x 230 V of 3N 400 V).";
inline constexpr std::string_view kFeedFireHelpDutch =
    "Hoe de kabel zich gedraagt bij brand (bv. Eca, Cca). Ze moet op het schema staan.";
inline constexpr std::string_view kFeedLayingHelpDutch =
    "Hoe de kabel gelegd is: opbouw, in buis, in de wand... Dat bepaalt hoeveel stroom hij mag dragen.";

std::span<const std::uint32_t> meter_amps_values();         // 16 ... 125
std::span<const std::string_view> feed_kind_values();       // the 22 cable kinds
std::span<const float> feed_section_values();               // 1.5 ... 50
std::span<const std::uint32_t> main_rcd_ma_values();        // 0, 30, 100, 300, 500, 1000
std::span<const std::uint32_t> main_rcd_amps_values();      // 25 ... 125

// The largest breaker a feed section allows (the circuit calculation's table).
std::uint32_t section_max_breaker(float section);
// "?" at 0 or less, the whole number within 0.01 of one, else one decimal.
std::string section_text(float section);
// "Kabel {} mm² naar het bord draagt max. {} A (automaat teller {} A)."
std::string feed_note(const Supply& supply);
// "Hoofddifferentieel minstens {} A nodig (...)."
std::string main_rcd_note(const Supply& supply);

// The pick effects of the rows that write more than their own field.
void pick_meter_amps(Supply& supply, std::uint32_t amps);
void pick_feed_kind(Supply& supply, std::string_view kind);
// The label of the Soort beveiliging entry for a kind: "Automaat" for
// Automaat, "Smeltzekering" for every other.
bool meter_kind_offered(ProtectionKind kind);

// Measurements: "niet gemeten" at 0 or less, else "12,5 Ω" / "250,00 MΩ".
std::string earth_ohm_text(float ohm);
std::string insulation_text(float mohm);
// Typed text to a value: none for text that is no finite number.
std::optional<float> earth_ohm_parse(std::string_view text);
std::optional<float> insulation_parse(std::string_view text);
// A plain typed number, decimal comma or point; none unless finite.
std::optional<float> typed_number(std::string_view text);

// The ranges a drag or slider holds what the user enters to; a stored
// value outside them is shown and kept.
struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;
    float clamp(float v) const { return v < min ? min : (v > max ? max : v); }
};
inline constexpr ValueRange kFeedLengthRange{0.0f, 200.0f};
inline constexpr ValueRange kEarthOhmRange{0.0f, 2000.0f};
inline constexpr ValueRange kInsulationRange{0.0f, 2000.0f};
inline constexpr ValueRange kSimultaneityRange{0.2f, 1.0f};

}  // namespace vd
