// Circuit profiles: a saved combination of protective device and cable that
// the user puts on a circuit in one step. The user's list lives in the
// preferences, not in the project; the built-in presets are made here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace vd {

struct Profile {
    std::string name;
    Protection prot;
    std::string cable_kind;
    float section = 0.0f;
    std::string fire;
    std::optional<Laying> laying;
    // When set, the name a circuit takes when the profile is applied.
    std::optional<std::string> description;

    friend bool operator==(const Profile&, const Profile&) = default;
};

// A profile with a C curve breaker of `amps`, 3 kA (30 mA, type A for the
// record), the fire class that belongs to the cable kind, and no
// description.
Profile profile_new(std::string_view name, std::uint32_t amps, std::string_view cable_kind, float section,
                    Laying laying);

// Puts the profile on the circuit: its description (when set, even empty)
// becomes the name; protection, cable kind, section, fire class and laying
// are copied; the length, phase, letter and points stay.
void kring_apply_profile(const Profile& profile, Kring& kring);

// The built-in preset for circuits that mix lighting and sockets.
Profile mixed_profile();
// The built-in preset for a spare circuit without cable.
Profile reserve_profile();
// The eight built-in presets, names in the current language.
std::vector<Profile> default_profiles();

}  // namespace vd
