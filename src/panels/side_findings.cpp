#include "panels/side_findings.h"

#include <algorithm>

#include "model/lookup.h"

namespace vd {
namespace {

// The target kinds of findings and of the selection share their values:
// 1 supply, 2 installation (the main board), 3 group ... 6 sub-board.
bool concerns(const AreiFinding& f, SelectionKind kind, std::uint64_t id) {
    if (static_cast<std::uint8_t>(f.target) != static_cast<std::uint8_t>(kind)) return false;
    const bool by_id = f.target >= FindingTarget::Group && f.target <= FindingTarget::Board;
    return !by_id || f.target_id == id;
}

}  // namespace

std::vector<const AreiFinding*> selection_findings(const Project& project, std::span<const AreiFinding> findings,
                                                   const Selection& selection) {
    std::vector<const AreiFinding*> out;
    if (selection.kind == SelectionKind::None) return out;
    // A circuit's points: only findings about one of them need the walk
    // over the whole tree that tells which circuit holds the point first.
    const Kring* kring =
        selection.kind == SelectionKind::Kring ? find_kring(project.rcds, selection.id) : nullptr;
    const auto in_circuit = [&](std::uint64_t point_id) {
        const bool listed = std::any_of(kring->points.begin(), kring->points.end(),
                                        [&](const Point& p) { return p.id == point_id; });
        if (!listed) return false;
        const PointHome home = point_home(project.rcds, point_id);
        return home.kring != nullptr && home.kring->id == selection.id;
    };
    for (const AreiFinding& f : findings) {
        const bool own = concerns(f, selection.kind, selection.id);
        const bool of_point = !own && kring != nullptr && f.target == FindingTarget::Point && in_circuit(f.target_id);
        if (own || of_point) out.push_back(&f);
    }
    return out;
}

std::optional<Selection> finding_selection(const AreiFinding& finding) {
    if (finding.target < FindingTarget::Supply || finding.target > FindingTarget::Board) return std::nullopt;
    return Selection{static_cast<SelectionKind>(finding.target), finding.target_id};
}

FindingSeverity worst_severity(std::span<const AreiFinding* const> findings) {
    FindingSeverity worst = FindingSeverity::Tip;
    for (const AreiFinding* f : findings) worst = std::min(worst, f->severity);
    return worst;
}

}  // namespace vd
