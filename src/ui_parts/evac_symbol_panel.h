// The evacuation-plan side panel's symbol list: choosing a row arms that
// kind of safety symbol for placing on the plan; choosing it again, or the
// select-and-drag entry, disarms.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <imgui.h>

#include "model/project.h"

namespace vd {

// No kind armed: select-and-drag mode.
inline constexpr std::uint8_t kNoEvacKind = 255;

// The rows in their order (Ehbo before Hier).
inline constexpr std::array<EvacKind, 12> kEvacPanelOrder = {
    EvacKind::Nooduitgang,   EvacKind::Vluchtrichting, EvacKind::Noodverlichting, EvacKind::Brandblusser,
    EvacKind::Haspel,        EvacKind::Branddetector,  EvacKind::Handmelder,      EvacKind::Sirene,
    EvacKind::Brandcentrale, EvacKind::Verzamelplaats, EvacKind::Ehbo,            EvacKind::Hier};

// What the panel needs of the safety symbols, which come with the
// compliance code: a kind's translated name and its symbol painted into a
// rectangle.
struct EvacSymbolServices {
    std::string (*kind_label)(EvacKind kind) = nullptr;
    void (*symbol_icon)(ImDrawList* painter, ImVec2 min, ImVec2 max, EvacKind kind) = nullptr;
};

// The row text: the name, and "  (n)" when the plan holds n > 0 of the kind.
std::string evac_row_text(std::string_view name, std::size_t count);

void evac_symbol_panel(const Evac& evac, std::uint8_t& armed_kind, const EvacSymbolServices& services);

}  // namespace vd
