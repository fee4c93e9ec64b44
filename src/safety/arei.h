// The AREI compliance check: one pure pass over the project that yields the
// findings shown beside circuits, groups and points, in the compliance tab,
// on the remarks sheets and on the cover page.
//
// Nothing is cached. Every caller (status bar, tree, tab bar, editors, the
// sheets) runs the pass again each frame it shows findings, so the pass is
// one walk over the groups, circuits and points with no index built and no
// list of intermediate rows allocated; only the findings themselves own
// texts.
//
// A finding keeps its message key and arguments beside the finished text:
// screens that must tell kinds of finding apart (the evacuation tab, the
// command-line check) test the key, which is the same in every language,
// never the translated wording.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums.h"
#include "model/project.h"

namespace vd {

// What a finding concerns. The value is what is stored and compared.
enum class FindingTarget : std::uint8_t {
    General = 0,       // no circuits at all; every risk-analysis and evacuation finding
    Supply = 1,        // the connection: feed cable, EAN, connection load
    Installation = 2,  // main RCD, earthing, insulation, lighting spread, phase balance
    Group = 3,         // an Rcd record (target_id = Rcd.id)
    Kring = 4,         // a circuit (Kring.id)
    Point = 5,         // a point, loose points included (Point.id)
    Board = 6,         // a sub-board (SubBoard.id)
};

std::string_view finding_target_variant_name(FindingTarget target);
std::string_view finding_severity_variant_name(FindingSeverity severity);

struct AreiFinding {
    FindingTarget target = FindingTarget::General;
    std::uint64_t target_id = 0;  // 0 for General, Supply and Installation
    // Translated, arguments filled in, article and age note appended.
    std::string message;
    FindingSeverity severity = FindingSeverity::Tip;
    // The message key ("arei.ra_te_hoog"); always a string literal of the
    // rule that made the finding, so the view lives for the run.
    std::string_view key;
    // The display texts the key's "{0}", "{1}", ... were filled with.
    std::vector<std::string> args;

    friend bool operator==(const AreiFinding&, const AreiFinding&) = default;
};

// All findings of a project, most serious first; within one severity in the
// order the rules ran. Never fails.
std::vector<AreiFinding> arei_check(const Project& project);

// The message with trailing white space and then one final full stop
// removed, followed by " (" + the "arei.artikel" text for the article + ").".
std::string article_append(std::string_view message, std::string_view article);

struct AgedSeverity {
    FindingSeverity severity = FindingSeverity::NietConform;
    std::string message;
};

// A rule that binds installations from `year` on: a build year before it
// (not 0) makes the finding a tip with the "arei.niet_verplicht" note;
// otherwise it is not conform and the message stays as it is.
AgedSeverity severity_by_build_year(std::uint32_t build_year, std::uint32_t year,
                                    std::string_view message);

// Whether a finding comes from the evacuation-plan rules (its key begins
// with "arei.evac_"), in any language.
bool is_evac_finding(const AreiFinding& finding);

}  // namespace vd
