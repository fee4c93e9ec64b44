// The choice lists and pick effects of the RCD group editor, apart from its
// drawing so that they are tested without a window. Every list is rebuilt
// from the project when asked; nothing is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/project.h"

namespace vd {

enum class RcdKind : std::uint8_t { Differentieel = 0, RemAutomaat = 1, KwhTeller = 2 };

RcdKind rcd_kind(const Rcd& group);
// The kind change of the editor: only `breaker`, `meter`, `ma` and `amps`.
void apply_rcd_kind(Rcd& group, RcdKind kind);
std::string_view rcd_kind_name(RcdKind kind);  // "Differentieel", "RemAutomaat", "KwhTeller"
std::optional<RcdKind> rcd_kind_from_name(std::string_view name);

// The offered values of the fixed lists.
std::span<const std::uint32_t> rcd_ma_values();        // 0, 10, 30, 100, 300, 500
std::span<const std::uint32_t> rcd_amps_values();      // 25 ... 125
std::span<const std::uint32_t> rem_amps_values();      // 16 ... 100

// Which rows the editor shows for the group.
bool rcd_shows_rcd_rows(const Rcd& group);     // Gevoeligheid, Type, Nominale stroom
bool rcd_shows_rcd_poles(const Rcd& group);    // Polen of an RCD
bool rcd_shows_board_row(const Project& project);
bool rcd_shows_parent_row(const Rcd& group);

std::uint8_t rcd_full_poles(NetKind net, const Rcd& group);
std::uint8_t rcd_effective_poles(const Project& project, const Rcd& group);
std::vector<std::uint8_t> rcd_editor_pole_choices(const Project& project, const Rcd& group);
// Choosing n: `poles` n below the full count, else 0 (the full count).
void apply_rcd_poles(const Project& project, Rcd& group, std::uint8_t n);
// The text of `arei.kop_polen` with (name, poles, full count) when the stored
// pole count is refused; none otherwise.
std::optional<std::string> rcd_pole_warning(const Project& project, const Rcd& group);

struct BoardChoice {
    std::uint64_t id = 0;
    std::string name;
};
std::vector<BoardChoice> rcd_board_choices(const Project& project);

// The first entry (no id) is the direct supply; then every head on the same
// board that is neither the group nor below it.
struct ParentChoice {
    std::optional<std::uint64_t> id;
    std::string label;
};
std::vector<ParentChoice> rcd_parent_choices(const Project& project, const Rcd& group);

// Letters of the group's head row (REM breakers only); empty without one.
std::string rcd_displayed_letter(const Project& project, const Rcd& group);
std::string auto_group_letter(const Project& project, const Rcd& group);
// Letters from a position: 0 "A", 25 "Z", 26 "AA", 27 "AB".
std::string letters_of_position(std::uint64_t position);

struct RcdSummary {
    std::uint64_t circuits = 0;
    std::uint64_t amps = 0;  // the sum of the own circuits' ratings
};
RcdSummary rcd_summary(const Rcd& group);

}  // namespace vd
