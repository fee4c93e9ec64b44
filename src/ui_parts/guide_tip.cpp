/*
 * Draws one tip as a callout and reports its clicks through two flags, which it raises but never
 * clears, so a click survives later calls that share them.
 */
#include "ui_parts/guide_tip.h"

#include "lang/tr.h"
#include "widgets/buttons.h"
#include "widgets/callouts.h"

namespace vd {

void guide_tip_callout(kit::Tone tone, std::string_view title, std::string_view body,
                       std::optional<std::string_view> action_text, bool& action, bool& hide) {
    const kit::CalloutResponse callout = kit::tone_callout(tone, title, body, action_text, true);
    if (kit::inner_response_clicked(callout)) action = true;
    // The close part is optional, so it is tested before it is dereferenced.
    if (callout.close) {
        kit::plain_tooltip(*callout.close,
                           tr("guide.tips_verbergen_weer_aan", "Tips verbergen (weer aan te zetten via Instellingen of Help)"));
        if (kit::response_clicked(callout)) hide = true;
    }
}

}  // namespace vd
