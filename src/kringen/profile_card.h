// The circuit panel's profile card: the saved profiles, each with its apply
// and delete buttons, and the reset to the built-in profiles. The card only
// reports what the user asked for in three slots; the circuit panel carries
// it out after the card (applying, deleting, restoring the defaults).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "kringen/profiles.h"

namespace vd {

// The width the card's content asks for: the given minimum, and never less
// than 280 points (a minimum that is not a number counts as none).
float profile_card_width(float min_width);

// The hover text of a profile's row: its protection and cable in short, and
// the circuit name it gives, when it has one.
std::string profile_hover_text(const Profile& profile);

// The card's content: one row per profile, or "Nog geen profielen.", then
// the reset button. A click sets its slot (apply and remove take the
// profile's index); a slot whose button was not clicked is left as it was.
void profile_list_section(float min_width, std::span<const Profile> profiles, std::optional<std::size_t>& apply,
                          std::optional<std::size_t>& remove, bool& reset);

// The card's content in a nested layout scope of its own, which takes the
// space the content uses; the rows' ids live in that scope.
void profile_card_scope(float min_width, std::span<const Profile> profiles, std::optional<std::size_t>& apply,
                        std::optional<std::size_t>& remove, bool& reset);

}  // namespace vd
