// The last circuit rules: a charging point's own circuit and RCD and its
// direct-current detection, a three-phase circuit on a single-phase net, and
// selectivity between the circuit's breaker and what lies in front of it.
#include <optional>

#include "model/enums.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "safety/arei_pass.h"

namespace vd::arei {

namespace {

// Following the boards towards the main board: each board's feeding
// circuit, its own device when it has one, else the first REM breaker of
// its group chain, else the board in front of it.
std::optional<std::uint32_t> board_upstream(const Project& project, const PassValues& values, std::uint64_t board) {
    std::uint64_t b = board;
    // The bound ends the walk when boards feed each other in a circle. The result is then empty,
    // and the selectivity rule stays silent.
    for (std::size_t step = 0; step < kMaxFeedBoards; ++step) {
        const BoardFeed feed = board_feed(project.rcds, b);
        if (feed.kring == nullptr || feed.group == nullptr) return std::nullopt;
        // The device nearest to the board wins: the feeding circuit's own protection comes before
        // the breakers of its group, and only without either does the walk move up a board.
        if (feed.kring->prot.kind != ProtectionKind::Geen) return feed.kring->prot.amps;
        if (const Rcd* brk = first_breaker_from(project.rcds, feed.group)) return brk->amps;
        b = feed.group->board;
        if (b == 0) return values.main_limit;
    }
    return std::nullopt;
}

void charging_point_rules(const Project& project, const PassValues& values, const KringValues& kv,
                          const Point& lp, FindingSink& sink) {
    const Kring& k = *kv.kring;
    const std::string& L = kv.label;
    const FindingTarget T = FindingTarget::Kring;
    // Gives the residual current device that covers this circuit; its type, its mA value and
    // whether it is dedicated decide the findings below.
    const ProtectingRcd r = protecting_rcd(project, *kv.group, k);
    const std::uint64_t n = values.charging_points;

    bool other = false;
    for (const Point& p : k.points) {
        // A second charging point with power counts as another load too, because only lp itself is
        // left out. Controls and points without power do not count.
        if (p.id != lp.id && !is_control_kind(p.kind) && p.power_w > 0.0f) other = true;
    }
    // Sockets are named first, even when they carry no power, so the circuit gets one of these two
    // messages and not both.
    if (kv.has_sockets) {
        sink.add(T, k.id, kNietConform, "arei.laadpaal_stopcontact", {L}, "7.22");
    } else if (other) {
        sink.add(T, k.id, kNietConform, "arei.laadpaal_eigen_kring", {L}, "7.22");
    }
    // A value of 0 lies outside the range, so it fails just as 300 mA does.
    const bool ma_30 = r.ma >= 1 && r.ma <= 30;
    if (!(r.dedicated && ma_30)) sink.add(T, k.id, kNietConform, "arei.laadpaal_eigen_diff", {L}, "7.22");

    // The returns from here on concern direct-current detection alone; the findings about the
    // circuit and its own RCD have been made by now.
    if (r.rtype == RcdType::B) return;
    // Type A or F will do when the point detects 6 mA direct current itself, the RCD is at most 30
    // mA and there is one charging point in the pass values, whichever circuit it is on.
    if ((r.rtype == RcdType::A || r.rtype == RcdType::F) && r.ma != 0 && lp.dc6 && r.ma <= 30 && n == 1) return;
    // The order picks the first condition that is not met, so one finding is made. Type A at 300
    // mA with detection and a single charging point passes the first three tests and ends in the
    // last branch with "300".
    if (!lp.dc6) {
        sink.add(T, k.id, kNietConform, "arei.laadpaal_b", {L}, "7.22");
    } else if (n > 1) {
        sink.add(T, k.id, kNietConform, "arei.laadpaal_6ma_meer", {L, count_text(n)}, "7.22");
    } else if (ma_30) {
        sink.add(T, k.id, kNietConform, "arei.laadpaal_6ma_type", {L, std::string(rcd_type_text(r.rtype))}, "7.22");
    } else {
        sink.add(T, k.id, kNietConform, "arei.laadpaal_6ma_ma", {L, count_text(r.ma)}, "7.22");
    }
}

}  // namespace

// Runs once per group, before its circuits. It stores the rating in front of them together with
// the key that says where it was found, and charging_and_selectivity_rules uses that key to choose
// the wording.
void selectivity_upstream(const Project& project, const PassValues& values, const Rcd& g, KringValues& kv) {
    if (const Rcd* b = first_breaker_from(project.rcds, &g)) {
        kv.upstream_amps = b->amps;
        kv.upstream_key = "arei.selectiviteit_groep";
    } else if (g.board == 0) {
        kv.upstream_amps = project.supply.main_prot.amps;
        kv.upstream_key = "arei.selectiviteit_teller";
    } else {
        kv.upstream_amps = board_upstream(project, values, g.board);
        kv.upstream_key = "arei.selectiviteit_bord";
    }
}

void charging_and_selectivity_rules(const Project& project, const PassValues& values, const KringValues& kv,
                                    FindingSink& sink) {
    const Kring& k = *kv.kring;
    const std::string& L = kv.label;
    const FindingTarget T = FindingTarget::Kring;

    for (const Point& p : k.points) {
        if (p.kind == PointKind::Laadpaal) {
            charging_point_rules(project, values, kv, p, sink);
            // The first charging point speaks for the circuit; going on would repeat findings that
            // carry the same circuit id.
            break;
        }
    }

    if (values.net == NetKind::N2x230 && k.phase == Phase::Drie) sink.add(T, k.id, kNietConform, "arei.driefasig", {L});

    if (k.prot.kind == ProtectionKind::Geen) return;
    const std::optional<std::uint32_t> up = kv.upstream_amps;
    // Equal ratings are reported as well: 20 A behind 20 A gets a finding, 16 A behind 20 A does
    // not. With no known upstream rating there is nothing to compare.
    if (!up || k.prot.amps < *up) return;
    // Each message takes its own arguments: the group gets the rating, the main protection gets
    // just the label, and a sub-board gets its name and the rating.
    if (kv.upstream_key == "arei.selectiviteit_groep") {
        sink.add(T, k.id, kNakijken, "arei.selectiviteit_groep", {L, count_text(*up)});
    } else if (kv.upstream_key == "arei.selectiviteit_teller") {
        sink.add(T, k.id, kNakijken, "arei.selectiviteit_teller", {L});
    } else {
        sink.add(T, k.id, kNakijken, "arei.selectiviteit_bord",
                 {L, any_board_name(project, kv.group->board), count_text(*up)});
    }
}

}  // namespace vd::arei
