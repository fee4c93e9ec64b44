/*
 * Turns the findings of the compliance check into status bar badges, and the supply, build year
 * and use of the project into one line of text. The overloads feed each other: the one with only a
 * project runs the check, the one with findings counts them by severity, and the one with three
 * counts picks the badges. Nothing is kept between calls.
 */
#include "app/status_summary.h"

#include "lang/tr.h"
#include "model/labels.h"
#include "safety/arei.h"

namespace vd {

std::vector<StatusBadge> compliance_badges(std::size_t faults, std::size_t doubts, std::size_t circuits) {
    // Clearing both counts sends a project without circuits to the neutral badge below: 3 faults
    // with 0 circuits still say there is nothing to check.
    if (circuits == 0) faults = doubts = 0;
    std::vector<StatusBadge> out;
    if (faults > 0) {
        out.push_back({U'\uE4E2', BadgeTone::Danger,
                       faults == 1 ? std::string(tr("panels.n1_fout", "1 fout"))
                                   : tr_values("panels.fouten", "{} fouten", static_cast<std::uint64_t>(faults))});
    }
    // Independent of the faults: 2 faults and 1 doubt give two badges, the danger one first.
    if (doubts > 0) {
        out.push_back({U'\uE4E0', BadgeTone::Warning,
                       tr_values("panels.na_kijken", "{} na te kijken", static_cast<std::uint64_t>(doubts))});
    }
    if (faults == 0 && doubts == 0) {
        if (circuits > 0) {
            out.push_back({U'\uE184', BadgeTone::Success, std::string(tr("panels.arei_in_orde", "AREI in orde"))});
        } else {
            out.push_back({U'\uE2CE', BadgeTone::Neutral,
                           std::string(tr("panels.nog_niets_controleren", "Nog niets te controleren"))});
        }
    }
    return out;
}

std::vector<StatusBadge> compliance_badges(const Project& project) { return compliance_badges(project, arei_check(project)); }

std::vector<StatusBadge> compliance_badges(const Project& project, std::span<const AreiFinding> findings) {
    std::size_t circuits = 0;
    for (const Rcd& g : project.rcds) circuits += g.kringen.size();
    std::size_t faults = 0, doubts = 0;
    if (circuits > 0) {
        // Findings of any other severity add to neither count, so they cannot keep the success
        // badge away.
        for (const AreiFinding& f : findings) {
            if (f.severity == FindingSeverity::NietConform) ++faults;
            if (f.severity == FindingSeverity::Nakijken) ++doubts;
        }
    }
    return compliance_badges(faults, doubts, circuits);
}

std::string project_description(const Project& project) {
    return tr_values("panels.bouwjaar", "{}  ·  bouwjaar {}  ·  {}", net_kind_short_label(project.supply.net),
                     static_cast<std::uint64_t>(project.info.build_year),
                     project.info.household ? tr("panels.huishoudelijk", "huishoudelijk")
                                            : tr("panels.niet_huishoudelijk", "niet-huishoudelijk"));
}

}  // namespace vd
