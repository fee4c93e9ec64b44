/*
 * Draws the card from figures that phase_balance_figures computes once per call, so that its rows,
 * badge and bar agree within a frame. The summary is drawn inside a frame, which is closed before
 * the button is added under it. The project is only read here: a click is returned to the caller,
 * which does the spreading.
 */
#include "panels/phase_balance.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "kringen/conductors.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "panels/phase_balance_rules.h"
#include "widgets/badges.h"
#include "widgets/buttons.h"
#include "widgets/frame.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd {

namespace {

constexpr std::string_view kArrowsLeftRight = "\xEE\x82\xA0";  // U+E0A0

// Success is also the result for a value that no case names.
kit::Tone tone_of(LoadTone tone) {
    switch (tone) {
    case LoadTone::Danger:
        return kit::Tone::Danger;
    case LoadTone::Warning:
        return kit::Tone::Warning;
    case LoadTone::Success:
        break;
    }
    return kit::Tone::Success;
}

void estimated_load_row(const Project& project, const PhaseBalanceFigures& f) {
    kit::label(tr("panels.geschatte_belasting", "Geschatte belasting"), kit::regular(13.0f), kit::text_muted());
    ImGui::SameLine();
    kit::icon_button(tr("panels.grootste_stroom_per_geleider",
                        "De grootste stroom per geleider maal de gelijktijdigheid, vergeleken met de automaat aan "
                        "de teller."));
    const std::string badge =
        tr_values("panels.a_a", "{} A van {} A", format_decimal(f.estimated_a, 1), project.supply.amps);
    // The badge's width must be known before it is drawn, because its start is counted back from
    // the right edge of the content region.
    const float badge_width = kit::layout_glyph(badge, kit::medium(12.0f)).size.x + 24.0f;
    ImGui::SameLine(std::max(ImGui::GetCursorPosX(), ImGui::GetContentRegionMax().x - badge_width));
    kit::tone_badge(std::nullopt, badge, tone_of(f.tone));
}

// Fills the card from top to bottom; it must be called between begin_frame and end_frame, as the
// rows are placed at the layout cursor.
void installation_summary(const Project& project, const PhaseBalanceFigures& f) {
    kit::muted_label(tr("cover.installatie", "Installatie"));
    kit::text_row(tr("cover.kringen", "Kringen"), std::to_string(f.circuits));
    kit::text_row(tr("panels.achter_2", "Achter"), rcd_count_text(rcd_count(project)));
    // The rows for breaker groups and meters are left out when there are none, while circuits and
    // RCDs are shown even at zero.
    if (f.breaker_groups > 0)
        kit::text_row(tr("panels.automaat_groepen", "Automaat-groepen"), std::to_string(f.breaker_groups));
    if (f.meter_groups > 0) kit::text_row(tr("panels.kwh_tellers", "kWh-tellers"), std::to_string(f.meter_groups));
    // Watts become kilowatts before formatting: 7360 W is passed on as 7.36 and written with one
    // decimal.
    kit::text_row(tr("panels.geinstalleerd_vermogen", "Geïnstalleerd vermogen"),
                  format_decimal(f.installed_w / 1000.0f, 1) + " kW");
    kit::text_row(tr("cover.aansluiting", "Aansluiting"), std::string(net_kind_short_label(project.supply.net)) + ", " +
                                                              std::to_string(project.supply.amps) + " A");
    kit::label(tr("panels.stroom_per_geleider", "Stroom per geleider"), kit::regular(13.0f), kit::text_muted());
    const auto names = net_conductor_labels(project.supply.net);
    std::string line;
    // Stops at the shorter of the two lists, so a load without a conductor name on this net isn't
    // shown and no name is read past the end.
    for (std::size_t i = 0; i < f.loads.size() && i < names.size(); ++i) {
        if (i > 0) line += "  ·  ";
        line += std::string(names[i]) + " " + format_decimal(f.loads[i], 1) + " A";
    }
    kit::label(line, kit::medium(13.0f), kit::text_main());
    estimated_load_row(project, f);
    // Only the bar's length is limited to full. At a ratio of 1.3 the bar is full in the danger
    // tone, and the badge above still shows the real current.
    kit::progress_bar(std::clamp(f.ratio, 0.0f, 1.0f), tone_of(f.tone));
}

}  // namespace

bool phase_balance_panel(App& app) {
    const Project& project = app.project;
    const PhaseBalanceFigures f = phase_balance_figures(project);
    ImGui::PushID("phase_balance");
    kit::FrameScope scope;
    kit::FrameStyle style = kit::surface_frame();
    // Less both margins, so that the frame and its margins together fill the available width.
    kit::begin_frame(scope, style, kit::available_width() - style.margin.left - style.margin.right);
    installation_summary(project, f);
    kit::end_frame(scope);
    bool clicked = false;
    // On N2x230 `clicked` stays false; balance_phases refuses the same net, so both checks have to
    // change together.
    if (project.supply.net != NetKind::N2x230) {
        kit::ButtonSpec spec;
        spec.icon = kArrowsLeftRight;
        spec.label = tr("panels.fasen_gelijk_verdelen", "Fasen gelijk verdelen");
        spec.style = kit::ButtonStyle::Primary;
        spec.full_width = true;
        clicked = kit::hover_text(kit::tone_button(spec),
                                  tr("panels.zet_eenfasige_kringen_zo",
                                     "Zet de eenfasige kringen zo over L1, L2 en L3 dat elke fase ongeveer even "
                                     "zwaar belast is (driefasige kringen blijven)"))
                      .clicked;
    }
    // Closes the id scope opened above; a return added before this line would leave ImGui's id
    // stack unbalanced.
    ImGui::PopID();
    return clicked;
}

}  // namespace vd
