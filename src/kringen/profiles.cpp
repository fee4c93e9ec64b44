/*
 * Makes the built-in circuit presets and puts a profile, preset or saved, on a circuit. The
 * presets share one breaker helper and take their fire class from the cable kind. default_profiles
 * builds a new list on each call and looks its names up through tr at that moment, so a list made
 * earlier keeps the names it was given.
 */
#include "kringen/profiles.h"

#include "lang/tr.h"
#include "model/labels.h"

namespace vd {
namespace {

// The device of every built-in preset.
Protection preset_breaker(std::uint32_t amps) {
    // Positional values, so their order must match the members of Protection; only the rated
    // current varies between presets.
    return {ProtectionKind::Automaat, Curve::C, amps, 3.0f, 30, RcdType::A};
}

}  // namespace

Profile profile_new(std::string_view name, std::uint32_t amps, std::string_view cable_kind, float section,
                    Laying laying) {
    Profile p;
    p.name = std::string(name);
    p.prot = preset_breaker(amps);
    p.cable_kind = std::string(cable_kind);
    p.fire = default_fire_class(cable_kind);
    p.section = section;
    p.laying = laying;
    return p;
}

void kring_apply_profile(const Profile& profile, Kring& kring) {
    // Of the built-in presets only the reserve one has a description; the others leave the
    // circuit's name alone.
    if (profile.description) kring.name = *profile.description;
    kring.prot = profile.prot;
    kring.cable.kind = profile.cable_kind;
    kring.cable.section = profile.section;
    kring.cable.fire = profile.fire;
    kring.cable.laying = profile.laying;
}

Profile mixed_profile() {
    Profile p;
    p.name = tr("model.gemengd_profiel", "Gemengd (verlichting en contactdozen)");
    p.prot = preset_breaker(16);
    p.cable_kind = "XVB";
    p.fire = default_fire_class(p.cable_kind);
    p.section = 2.5f;
    p.laying = Laying::InBuisInWand;
    return p;
}

Profile reserve_profile() {
    Profile p;
    p.name = tr("model.reserve", "Reserve");
    p.prot = preset_breaker(16);
    p.cable_kind = "Geen";
    p.fire = default_fire_class(p.cable_kind);
    p.section = 1.5f;
    // kring_apply_profile copies an empty laying too, so this preset clears the one the circuit
    // had.
    p.laying = std::nullopt;
    // Fixed text, not passed through tr: the circuit is named "reserve" in every language.
    p.description = "reserve";
    return p;
}

std::vector<Profile> default_profiles() {
    return {
        profile_new(tr("kringen.verlichting", "Verlichting"), 16, "VOB", 1.5f, Laying::InBuisInWand),
        profile_new(tr("kringen.contactdozen", "Contactdozen"), 20, "VOB", 2.5f, Laying::InBuisInWand),
        mixed_profile(),
        profile_new(tr("model.wasmachine_droogkast_vaatwasser", "Wasmachine / droogkast / vaatwasser"), 20, "VOB",
                    2.5f, Laying::InBuisInWand),
        profile_new(tr("model.kookplaat", "Kookplaat"), 32, "VOB", 6.0f, Laying::InBuisInWand),
        profile_new(tr("model.opbouw_garage_kelder", "Opbouw (garage, kelder)"), 20, "XVB", 2.5f, Laying::OpWand),
        profile_new(tr("model.buiten_ondergronds", "Buiten ondergronds"), 20, "EXVB", 2.5f,
                    Laying::OndergrondsInBuis),
        reserve_profile(),
    };
}

}  // namespace vd
