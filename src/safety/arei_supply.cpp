// The first rule group: the project as a whole, the connection, the main
// RCD, the earth and insulation resistances, and the household limits on
// circuits behind 30 mA devices. Sets the Ra band and the charging-point
// count that later groups read.
#include <string>
#include <vector>

#include "kringen/kring_calc.h"
#include "lang/number_text.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "model/text_util.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

// A value of 0 means no residual-current function, so it must not count as a very sensitive
// device. A 10 mA device does count.
bool is_30ma(std::uint32_t ma) { return ma >= 1 && ma <= 30; }

// One device of 1 to 30 mA that protects counted points of a dwelling: a
// group, or a circuit's own RCBO.
struct Unit30 {
    FindingTarget target = FindingTarget::Group;
    std::uint64_t id = 0;
    std::string name;
    // Sum of the point counts behind this device, compared with the limit of 16 in the Ra band.
    std::uint64_t count = 0;
};

// Collects the groups first and the circuits with their own RCBO after them; findings made from
// the list follow that order.
std::vector<Unit30> units_30ma(const Project& project) {
    std::vector<Unit30> units;
    for (const Rcd& g : project.rcds) {
        if (!is_30ma(g.ma)) continue;
        bool any = false;
        std::uint64_t count = 0;
        for (const Kring& k : g.kringen) {
            // A circuit with an RCBO is left to the second loop, so its points are not counted
            // under both the group and its own device. Circuits without points do not make a unit.
            if (k.prot.kind == ProtectionKind::Rcbo || k.points.empty()) continue;
            any = true;
            count += kring_point_count(k.points);
        }
        // Tests for a circuit with points rather than for a count above 0, so the group is still a
        // unit if its counted points come to 0.
        if (any) units.push_back({FindingTarget::Group, g.id, g.name, count});
    }
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            if (k.prot.kind != ProtectionKind::Rcbo || !is_30ma(k.prot.ma) || k.points.empty()) continue;
            units.push_back({FindingTarget::Kring, k.id, kring_display_name(project, k.id),
                             kring_point_count(k.points)});
        }
    }
    return units;
}

bool any_circuit(const Project& project) {
    for (const Rcd& g : project.rcds) {
        if (!g.kringen.empty()) return true;
    }
    return false;
}

// Counts circuits, not lamps: the break leaves a circuit at its first lighting point, so one with
// five lamps adds 1.
std::uint64_t lighting_circuit_count(const Project& project) {
    std::uint64_t n = 0;
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                if (is_lighting_kind(p.kind)) {
                    ++n;
                    break;
                }
            }
        }
    }
    return n;
}

std::uint64_t charging_point_count(const Project& project) {
    std::uint64_t n = 0;
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                // A point with count 0 still stands for one charger. Entries with counts 0, 2 and
                // 1 give 4. Loose points are not included.
                if (p.kind == PointKind::Laadpaal) n += p.count == 0 ? 1 : p.count;
            }
        }
    }
    return n;
}

// An unset laying method gives false; the missing value has its own finding in supply_rules.
bool loose_wire_laying(std::optional<Laying> laying) {
    return laying && (*laying == Laying::OpWand || *laying == Laying::InWand || *laying == Laying::Lucht ||
                      *laying == Laying::Ondergronds);
}

}  // namespace

// Must run before the groups that read ra_band and charging_points. It only ever sets ra_band to
// true, so the caller must pass values in which it is still false.
void supply_rules(const Project& project, PassValues& values, FindingSink& sink) {
    const Supply& s = project.supply;
    const bool household = values.household;
    using T = FindingTarget;

    // 1, 2: nothing to check, or points that belong to no circuit.
    if (!any_circuit(project) && project.loose.empty()) sink.add(T::General, 0, kTip, "arei.geen_kringen");
    // One finding covers all loose points: it is attached to the first and carries their total
    // number.
    if (!project.loose.empty()) {
        sink.add(T::Point, project.loose.front().id, kNakijken, "arei.niet_toegewezen",
                 {count_text(project.loose.size())});
    }

    // 3: the main RCD's sensitivity, or touch voltage for other buildings.
    if (s.main_rcd_ma == 0) {
        // Without a main RCD this is the finding; the rating and type rules under 8 are skipped,
        // as there is no device to judge. The article is given for households only.
        sink.add(T::Installation, 0, kNietConform, "arei.geen_hoofddiff", {}, household ? "4.2.4.3" : "");
    } else if (household) {
        // Exactly 300 mA is still accepted.
        if (s.main_rcd_ma >= 301) {
            sink.add(T::Installation, 0, kNietConform, "arei.hoofddiff_ongevoelig", {count_text(s.main_rcd_ma)},
                     "4.2.4.3");
        }
    } else {
        // The division turns mA into A, so the result is in volts. With 200 ohm and 300 mA it is
        // 60 V and is reported; with 100 ohm it is 30 V and passes.
        const float touch = values.ra * static_cast<float>(s.main_rcd_ma) / 1000.0f;
        if (values.ra > 0.0f && touch > 50.0f) {
            sink.add(T::Installation, 0, kNietConform, "arei.ra_idn", {format_decimal(touch, 0)});
        }
    }

    // 4 to 7: the feed cable from the meter.
    const std::uint32_t feed_max = largest_breaker_for(s.feed_section);
    // Compares the supply rating with the largest breaker the feed section allows; equal is
    // accepted. A section below 1.5 mm² allows only 6 A.
    if (s.amps > feed_max) {
        sink.add(T::Supply, 0, kNietConform, "arei.voeding_te_klein",
                 {section_text(s.feed_section), count_text(s.amps), count_text(feed_max)});
    }
    // Trimmed first, so a field with nothing but spaces counts as empty.
    if (trim_ws(s.feed_fire).empty()) sink.add(T::Supply, 0, kNietConform, "arei.voeding_brandklasse");
    if (!s.feed_laying) sink.add(T::Supply, 0, kNietConform, "arei.voeding_montage");
    if (is_single_core(s.feed_kind) && loose_wire_laying(s.feed_laying)) {
        sink.add(T::Supply, 0, kNietConform, "arei.voeding_losse_draden", {s.feed_kind});
    }

    // 8: rating and type of the main RCD.
    if (s.main_rcd_ma != 0) {
        // Equal ratings pass: a 40 A device on a 40 A supply is fine, a 25 A one is reported.
        if (s.main_rcd_amps < s.amps) {
            sink.add(T::Installation, 0, kNietConform, "arei.hoofddiff_klein",
                     {count_text(s.main_rcd_amps), count_text(s.amps)});
        }
        if (s.main_rcd_type == RcdType::Ac) {
            sink.add(T::Installation, 0, by_year(2023), "arei.hoofddiff_ac", {}, "5.3.5.3");
        }
        // Separate from the comparison with the supply: a 25 A device on a 20 A supply passes that
        // one and is still reported here, while on a 32 A supply it gets both findings.
        if (s.main_rcd_amps < 40) {
            sink.add(T::Installation, 0, by_year(2023), "arei.hoofddiff_40",
                     {count_text(s.main_rcd_amps), count_text(40)}, "5.3.5.3");
        }
    }

    // 9: earth resistance. Not above 0 includes a value that is not a number.
    const float ra = values.ra;
    if (!(ra > 0.0f)) {
        sink.add(T::Installation, 0, kNakijken, "arei.ra_leeg");
    } else if (ra <= 30.0f) {
        // good earthing: nothing to say
    } else if (ra > 100.0f) {
        sink.add(T::Installation, 0, kNietConform, "arei.ra_te_hoog", {format_decimal(ra, 1)}, "4.2.3.2");
    } else {
        // Reached only above 30 and up to 100 ohm, both for households and for other buildings.
        // Exactly 30 has already passed as good earthing.
        values.ra_band = true;
        if (household) {
            const std::vector<Unit30> units = units_30ma(project);
            // Groups and single RCBO circuits count alike, so one 30 mA group plus one 30 mA RCBO
            // circuit is enough. The point limit below is checked even when there are too few
            // units.
            if (units.size() < 2) {
                sink.add(T::Installation, 0, by_year(2023), "arei.ra_twee_30", {format_decimal(ra, 1)}, "4.2.4.3");
            }
            for (const Unit30& u : units) {
                // Exactly 16 points is allowed; 17 gives a finding on the group or circuit itself.
                if (u.count > 16) {
                    sink.add(u.target, u.id, kNietConform, "arei.ra_16",
                             {u.name, count_text(u.count), count_text(16)}, "4.2.4.3");
                }
            }
        } else {
            bool found = false;
            for (const Rcd& g : project.rcds) {
                for (const Kring& k : g.kringen) {
                    // One circuit without 30 mA protection is enough, as the finding concerns the
                    // whole installation. The inner break leaves only the circuits of this group;
                    // the test after that loop ends the search.
                    if (!kring_has_30ma(project.rcds, g.id, g.board, k.prot.ma, k.prot.kind)) {
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
            if (found) sink.add(T::Installation, 0, kNietConform, "arei.ra_30_100", {format_decimal(ra, 1)});
        }
    }

    // 10: household limits per 30 mA group, and lighting on one circuit only.
    if (household) {
        for (const Rcd& g : project.rcds) {
            if (!is_30ma(g.ma)) continue;
            std::uint64_t n = 0;
            for (const Kring& k : g.kringen) {
                // Counts circuits, where units_30ma adds up points. Circuits that feed something
                // else, have no points or carry their own RCBO take no place among the eight.
                if (!k.feeds && !k.points.empty() && k.prot.kind != ProtectionKind::Rcbo) ++n;
            }
            if (n > 8) {
                sink.add(T::Group, g.id, by_year(2023), "arei.max_8_per_30", {g.name, count_text(n), count_text(8)},
                         "4.2.4.3");
            }
        }
        // room_names allocates; it is asked only when the cheap half holds.
        if (lighting_circuit_count(project) == 1) {
            const std::size_t rooms = room_names(project).size();
            // With no lighting circuit at all the rule stays silent, since the count must be
            // exactly 1. Two rooms pass, three are reported.
            if (rooms >= 3) {
                sink.add(T::Installation, 0, kNakijken, "arei.verlichting_twee", {count_text(rooms)}, "5.3.5.2");
            }
        }
    }
    // Stands outside the household block, so the count is set for every kind of building.
    values.charging_points = charging_point_count(project);

    // 11, 12
    if (s.insulation_mohm > 0.0f && s.insulation_mohm < 0.5f) {
        // Only values above 0 and below 0.5 get here; 0 gives no finding, and neither does exactly
        // 0.5.
        sink.add(T::Installation, 0, kNietConform, "arei.isolatie_laag", {format_decimal(s.insulation_mohm, 2)});
    }
    if (trim_ws(s.ean).empty()) sink.add(T::Supply, 0, kTip, "arei.ean_leeg");
}

}  // namespace vd::arei
