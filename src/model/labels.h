// The texts of model values the user sees: point kinds, protective devices,
// nets, laying methods, cables, group heads and finding severities; and the
// fire class that belongs to a cable kind.
//
// Every label is looked up in the current language on each call; nothing is
// cached, so a change of language shows on the next frame. A few short
// technical forms ("20A/2P", "XVB-Cca 3G2,5") are the same in every
// language and are not translated.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace vd {

std::string point_kind_label(PointKind kind);

// Long and short labels of a device with a number of poles:
// "Automaat C20 2P 3 kA" and "20A/2P".
std::string protection_label(const Protection& prot, std::uint32_t poles);
std::string protection_short_label(const Protection& prot, std::uint32_t poles);

std::string net_kind_label(NetKind net);
// The short form of the net, the same in every language: "230V", "3x230V"
// or "3N400V".
std::string_view net_kind_short_label(NetKind net);
std::string laying_label(Laying laying);
std::string laying_short_label(Laying laying);

// "" for no cable ("geen"), "Eca" for VOB, H07 and VVB kinds and for VFVB
// and VGVB, "Cca" otherwise. The prefixes are compared as written.
std::string default_fire_class(std::string_view cable_kind);

// "VOB-Eca 3x2,5", "XVB-Cca 5G1,5", or "geen kabel"; the conductor count is
// the live conductors plus the protective one.
std::string cable_kind_label(const Cable& cable, std::uint32_t live_conductors);
// The cable label followed by the long laying label, when there is one.
std::string cable_description(const Cable& cable, std::uint32_t live_conductors);

// How a group head is supplied, in long and short form.
std::string board_supply_label(const Rcd& head, NetKind net, std::uint32_t poles);
std::string board_supply_short_label(const Rcd& head);

std::string severity_label(FindingSeverity severity);

// The name `ensure_kring_for_kind` gives a new circuit for a point kind: the
// kind's label for appliances (above 24), "Verlichting" for lighting and
// controls, "Contactdozen" otherwise.
std::string kring_name_for_kind(PointKind kind);

// "(niet ingevuld)" for an unset value, else the long laying label or the
// text itself.
std::string laying_label_or_unset(std::optional<Laying> laying);
std::string text_or_unset(std::string_view text);

// "1 kring", or "{} kringen" for any other count.
std::string kring_count_text(std::uint64_t n);

}  // namespace vd
