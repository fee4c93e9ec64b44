// The frame shared by the rule groups of the AREI pass: the values computed
// once per pass, the values prepared per circuit, and the one way a finding
// is made. Private to src/safety.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kringen/kring_calc.h"
#include "model/project.h"
#include "model/protection.h"
#include "safety/arei.h"

namespace vd::arei {

// A rule's severity: fixed, or "by build year" (year not 0).
struct Sev {
    FindingSeverity fixed = FindingSeverity::NietConform;
    std::uint32_t year = 0;
};
inline constexpr Sev kNietConform{FindingSeverity::NietConform, 0};
inline constexpr Sev kNakijken{FindingSeverity::Nakijken, 0};
inline constexpr Sev kTip{FindingSeverity::Tip, 0};
constexpr Sev by_year(std::uint32_t year) { return {FindingSeverity::NietConform, year}; }

// Appends findings to the caller's list. Keys must be string literals.
class FindingSink {
public:
    FindingSink(std::vector<AreiFinding>& out, std::uint32_t build_year)
        : out_(out), build_year_(build_year) {}

    void add(FindingTarget target, std::uint64_t id, Sev sev, std::string_view key,
             std::vector<std::string> args = {}, std::string_view article = {});

    std::vector<AreiFinding>& out() { return out_; }

private:
    std::vector<AreiFinding>& out_;
    std::uint32_t build_year_;
};

// Values the rule groups share, computed once per pass.
struct PassValues {
    bool household = true;
    std::uint32_t build_year = 0;
    bool old_installation = false;  // build year 1 to 1980
    NetKind net = NetKind::N2x230;
    float ra = 0.0f;
    bool ra_band = false;  // 30 < Ra <= 100, set by the supply rules
    std::uint32_t main_limit = 0;
    std::uint64_t charging_points = 0;  // set by the supply rules
};

// What the circuit rules know of the circuit they judge.
struct KringValues {
    const Rcd* group = nullptr;
    const Kring* kring = nullptr;
    std::string label;  // L
    KringCalc calc;
    bool no_cable = false;
    bool section_unknown = false;
    bool mixed = false;
    bool has_lighting = false;
    bool has_sockets = false;
    // The protection in front of the circuit's group for selectivity, and
    // the message it selects; the same for every circuit of a group, so it
    // is found once per group.
    std::optional<std::uint32_t> upstream_amps;
    std::string_view upstream_key;
    bool wet = false;           // set by the dedicated-circuit rules
    bool protected_30 = false;  // set by the dedicated-circuit rules
};

// ---- shared small rules -----------------------------------------------------

// "?", a whole number, or one decimal with a comma.
std::string section_text(float section);
// The breaker table, matched with the section plus 0.01; 6 A below 1.5 mm².
std::uint32_t largest_breaker_for(float section);
std::string count_text(std::uint64_t n);  // plain decimal digits
// Starts with "VOB" or "H07", exact case, at least 3 bytes.
bool is_single_core(std::string_view cable_kind);

// Walks up the parent chain from `start` (itself first), at most 34 groups;
// returns the first group for which pred holds, or null.
template <typename Pred>
const Rcd* walk_chain(const std::vector<Rcd>& groups, const Rcd* start, Pred&& pred);
const Rcd* parent_of(const std::vector<Rcd>& groups, const Rcd& group);
const Rcd* first_breaker_from(const std::vector<Rcd>& groups, const Rcd* start);

// ---- the rule groups, in the order the pass runs them ------------------------

void supply_rules(const Project& project, PassValues& values, FindingSink& sink);
void letter_and_link_rules(const Project& project, FindingSink& sink);
void group_head_rules(const Project& project, const PassValues& values, const Rcd& group,
                      FindingSink& sink);
void selectivity_upstream(const Project& project, const PassValues& values, const Rcd& group, KringValues& kv);
void prepare_kring(const Project& project, const PassValues& values, const FeedLoads& loads, const Rcd& group,
                   const Kring& kring, std::uint64_t& letter_counter, KringValues& kv);
void feed_and_count_rules(const Project& project, const PassValues& values, KringValues& kv,
                          FindingSink& sink);
void cable_and_load_rules(const Project& project, const PassValues& values, const KringValues& kv,
                          FindingSink& sink);
void dedicated_and_30ma_rules(const Project& project, const PassValues& values, KringValues& kv,
                              FindingSink& sink);
void charging_and_selectivity_rules(const Project& project, const PassValues& values,
                                    const KringValues& kv, FindingSink& sink);
void board_and_phase_rules(const Project& project, FindingSink& sink);
void room_risk_rules(const Project& project, FindingSink& sink);

// ---- template body -----------------------------------------------------------

inline constexpr std::size_t kChainLimit = 34;

template <typename Pred>
const Rcd* walk_chain(const std::vector<Rcd>& groups, const Rcd* start, Pred&& pred) {
    const Rcd* g = start;
    for (std::size_t visited = 0; g != nullptr && visited < kChainLimit; ++visited) {
        if (pred(*g)) return g;
        g = parent_of(groups, *g);
    }
    return nullptr;
}

}  // namespace vd::arei
