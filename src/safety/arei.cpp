// The frame of the AREI pass: how a finding is made, the shared small rules,
// and the order in which the rule groups run.
#include "safety/arei.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "lang/lookup.h"
#include "lang/number_text.h"
#include "lang/templates.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "safety/arei_pass.h"

namespace vd {

namespace {

// Looked up by the enum's numeric value, so the order must follow FindingTarget from General = 0
// to Board = 6. A new enumerator needs its name at the same position, or it prints as "?".
constexpr std::array<std::string_view, 7> kTargetNames = {
    "General", "Supply", "Installation", "Group", "Kring", "Point", "Board"};
// Also looked up by numeric value, so the order here has to match FindingSeverity.
constexpr std::array<std::string_view, 3> kSeverityNames = {"NietConform", "Nakijken", "Tip"};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// In place, so that a finding's message is not copied once more.
void append_article(std::string& message, std::string_view article) {
    while (!message.empty() && is_blank(message.back())) message.pop_back();
    // One full stop goes, no more: "Te klein. " first loses the blank, then the stop, while "Te
    // klein.." keeps one of its two. The closing full stop comes back after the bracket.
    if (!message.empty() && message.back() == '.') message.pop_back();
    const std::string_view arg[] = {article};
    message += " (";
    message += tr_numbered("arei.artikel", std::span<const std::string_view>(arg));
    message += ").";
}

}  // namespace

std::string_view finding_target_variant_name(FindingTarget target) {
    const auto i = static_cast<std::size_t>(target);
    // A value outside the enum, for instance from a cast, gives "?" instead of a read past the end
    // of the table.
    return i < kTargetNames.size() ? kTargetNames[i] : std::string_view("?");
}

std::string_view finding_severity_variant_name(FindingSeverity severity) {
    const auto i = static_cast<std::size_t>(severity);
    return i < kSeverityNames.size() ? kSeverityNames[i] : std::string_view("?");
}

std::string article_append(std::string_view message, std::string_view article) {
    std::string out(message);
    append_article(out, article);
    return out;
}

AgedSeverity severity_by_build_year(std::uint32_t build_year, std::uint32_t year,
                                    std::string_view message) {
    // With year 2023, a build year of 2010 gives a tip, while 2023 itself gives not conform. Build
    // year 0 means unknown and gets the strict result.
    if (build_year != 0 && build_year < year) {
        // The view in arg points into this string, so it has to stay alive until tr_numbered has
        // returned.
        const std::string year_text = std::to_string(year);
        const std::string_view arg[] = {year_text};
        std::string out(message);
        out += ' ';
        out += tr_numbered("arei.niet_verplicht", std::span<const std::string_view>(arg));
        return {FindingSeverity::Tip, std::move(out)};
    }
    return {FindingSeverity::NietConform, std::string(message)};
}

bool is_evac_finding(const AreiFinding& finding) { return finding.key.starts_with("arei.evac_"); }

namespace arei {

// Builds the text in a fixed order: translation, then article, then age note. The note therefore
// follows the full stop that append_article puts after the bracket. The key is stored as a view,
// so callers must pass a string literal.
void FindingSink::add(FindingTarget target, std::uint64_t id, Sev sev, std::string_view key,
                      std::vector<std::string> args, std::string_view article) {
    std::string message;
    if (args.empty()) {
        message = std::string(kit_translate(key));
    } else {
        // At most a handful of arguments per rule; a fixed buffer keeps the
        // views off the heap.
        std::array<std::string_view, 8> views{};
        const std::size_t n = std::min(args.size(), views.size());
        // The views point into args, so args can be moved into the finding only after the text is
        // made. An argument past the eighth would stay in the finding but not reach the text.
        for (std::size_t i = 0; i < n; ++i) views[i] = args[i];
        message = tr_numbered(key, std::span<const std::string_view>(views.data(), n));
    }
    if (!article.empty()) append_article(message, article);
    FindingSeverity severity = sev.fixed;
    // A rule with a year ignores sev.fixed: the severity then depends on the build year alone.
    if (sev.year != 0) {
        AgedSeverity aged = severity_by_build_year(build_year_, sev.year, message);
        severity = aged.severity;
        message = std::move(aged.message);
    }
    out_.push_back({target, id, std::move(message), severity, key, std::move(args)});
}

std::string section_text(float section) { return format_amount_or_unknown(section); }

std::uint32_t largest_breaker_for(float section) {
    struct Row {
        float section;
        std::uint32_t amps;
    };
    static constexpr Row kRows[] = {{1.5f, 16}, {2.5f, 20}, {4.0f, 25},   {6.0f, 40},
                                    {10.0f, 63}, {16.0f, 80}, {25.0f, 100}, {35.0f, 125}};
    // The small margin lets a section stored a hair under its nominal size still reach its row.
    const float s = section + 0.01f;
    std::uint32_t amps = 6;
    // The rows ascend and the last one that fits wins: 4.0 gives 25 A, 3.0 falls back to the 2.5
    // row with 20 A, and anything under the 1.5 row keeps the starting value of 6 A. Above 35 it
    // stays at 125 A. Inserting a row out of order would break this.
    for (const Row& r : kRows) {
        if (s >= r.section) amps = r.amps;
    }
    return amps;
}

std::string count_text(std::uint64_t n) { return std::to_string(n); }

bool is_single_core(std::string_view cable_kind) {
    // Goes by the first three characters and is case-sensitive; what follows them is not looked
    // at.
    return cable_kind.size() >= 3 && (cable_kind.starts_with("VOB") || cable_kind.starts_with("H07"));
}

const Rcd* parent_of(const std::vector<Rcd>& groups, const Rcd& group) {
    return group.parent ? find_rcd(groups, *group.parent) : nullptr;
}

const Rcd* first_breaker_from(const std::vector<Rcd>& groups, const Rcd* start) {
    return walk_chain(groups, start, [](const Rcd& g) { return g.breaker; });
}

}  // namespace arei

std::vector<AreiFinding> arei_check(const Project& project) {
    using namespace arei;
    std::vector<AreiFinding> findings;
    // The sink appends to findings while the rules run, so findings must be declared before it and
    // outlive it.
    FindingSink sink(findings, project.info.build_year);

    PassValues values;
    values.household = project.info.household;
    values.build_year = project.info.build_year;
    // 1980 still counts as old and 1981 does not. An unknown year, 0, is not old, so the stricter
    // rules apply to it.
    values.old_installation = values.build_year >= 1 && values.build_year <= 1980;
    values.net = project.supply.net;
    values.ra = project.supply.earth_ohm;
    // The lower of the two ratings, used by board_upstream once its walk reaches the main board.
    values.main_limit = std::min(project.supply.main_prot.amps, project.supply.amps);

    supply_rules(project, values, sink);
    letter_and_link_rules(project, sink);

    // Runs on across all groups and goes up before a breaker group's circuits are lettered, so the
    // letters depend on walking the groups in project order.
    std::uint64_t letter_counter = 0;
    const FeedLoads loads(project);
    // One object serves all circuits. selectivity_upstream fills its upstream fields once per
    // group, and prepare_kring leaves those alone while it resets the rest for each circuit.
    KringValues kv;
    for (const Rcd& group : project.rcds) {
        group_head_rules(project, values, group, sink);
        if (group.breaker) ++letter_counter;
        selectivity_upstream(project, values, group, kv);
        for (const Kring& kring : group.kringen) {
            // Must come first: the rule calls below read the label, the calculation and the flags
            // it sets.
            prepare_kring(project, values, loads, group, kring, letter_counter, kv);
            feed_and_count_rules(project, values, kv, sink);
            cable_and_load_rules(project, values, kv, sink);
            dedicated_and_30ma_rules(project, values, kv, sink);
            charging_and_selectivity_rules(project, values, kv, sink);
        }
    }

    board_and_phase_rules(project, sink);
    if (!project.info.household) room_risk_rules(project, sink);

    std::stable_sort(findings.begin(), findings.end(), [](const AreiFinding& a, const AreiFinding& b) {
        // Uses the enum's numeric order as the order of seriousness, so renumbering
        // FindingSeverity would reorder the findings on screen.
        return static_cast<int>(a.severity) < static_cast<int>(b.severity);
    });
    return findings;
}

}  // namespace vd
