/*
 * Turns the kind of a mark or an opening into a text through tr, which gets a key and the Dutch
 * wording. Each function is a switch in which one kind, or the default, leaves by break and takes
 * the text after the switch.
 */
#include "plan/plan_labels.h"

#include "lang/tr.h"
#include "symbols/symbol_ids.h"

namespace vd {

std::string mark_kind_label(MarkKindVariant kind, std::uint32_t symbol) {
    switch (kind) {
    case MarkKindVariant::Teller: return std::string(tr("app.kwh_teller", "kWh-teller"));
    case MarkKindVariant::Aftakdoos: return std::string(tr("plan.aftakdoos_inbouw", "Aftakdoos (inbouw)"));
    case MarkKindVariant::Aftakkast: return std::string(tr("plan.aftakkast", "Aftakkast"));
    case MarkKindVariant::Aardingsonderbreker:
        return std::string(tr("plan.aardingsonderbreker", "Aardingsonderbreker"));
    case MarkKindVariant::Aardelektrode: return std::string(tr("plan.aardelektrode", "Aardelektrode"));
    case MarkKindVariant::Ander: return symbol_name(symbol);
    // Bord leaves the switch for the return below, so the function also gives a text for a value
    // outside the enum.
    case MarkKindVariant::Bord: break;
    }
    return std::string(tr("plan.zekeringkast_bord", "Zekeringkast / bord"));
}

std::string opening_kind_label(OpeningKind kind) {
    switch (kind) {
    case OpeningKind::Raam: return std::string(tr("lview.raam", "Raam"));
    case OpeningKind::Deur: return std::string(tr("lview.deur", "Deur"));
    case OpeningKind::Poort: return std::string(tr("plan.poort", "Poort"));
    // The same pattern as in mark_kind_label, with Trap taking the return below.
    case OpeningKind::Trap: break;
    }
    return std::string(tr("plan.trap", "Trap"));
}

std::string opening_wall_hint(OpeningKind kind) {
    switch (kind) {
    case OpeningKind::Raam:
        return std::string(tr("plan.raam_op_muur", "Een raam plaats je op een muur. Teken eerst een muur."));
    case OpeningKind::Deur:
        return std::string(tr("plan.deur_op_muur", "Een deur plaats je op een muur. Teken eerst een muur."));
    default: break;
    }
    return std::string(tr("plan.poort_op_muur", "Een poort plaats je op een muur. Teken eerst een muur."));
}

}  // namespace vd
