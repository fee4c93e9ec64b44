/*
 * Draws a framed box with the findings that concern the selected element, in the colour of the
 * worst one. findings_box filters the list and opens the frame, arei_side_summary writes the
 * count, the lines and the button, and finding_badge draws one line and reports a click on it. The
 * project is only read: a click on a line or the button comes back in FindingsBoxResult, as a
 * selection to make or a tab to open, for the caller to act on.
 */
#include "panels/findings_box.h"

#include <algorithm>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "lang/templates.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "panels/side_findings.h"
#include "ui_parts/help_links.h"
#include "utf8/utf8.h"

#include "widgets/buttons.h"
#include "widgets/frame.h"
#include "widgets/labels.h"
#include "widgets/response.h"
#include "widgets/text_layout.h"

namespace vd {
namespace {

constexpr float kIconSize = 14.0f;
constexpr float kIconGap = 6.0f;
constexpr float kMessageSize = 13.0f;

// The width a text may take at the cursor: up to the right edge of the box
// around it (its wrap position), else up to the window's edge.
float text_width() {
    // Both numbers count from the window's left edge: a wrap at 300 with the cursor at 40 leaves
    // 260. A cursor past the wrap position gives 0, not a negative width.
    const float wrap = ImGui::GetCurrentWindow()->DC.TextWrapPos;
    return std::max(wrap > 0.0f ? wrap - ImGui::GetCursorPosX() : kit::available_width(), 0.0f);
}

kit::Tone severity_tone(FindingSeverity severity) {
    switch (severity) {
        case FindingSeverity::NietConform: return kit::Tone::Danger;
        case FindingSeverity::Nakijken: return kit::Tone::Warning;
        case FindingSeverity::Tip: return kit::Tone::Accent;
    }
    return kit::Tone::Neutral;
}

// The finding of points in no circuit, recognised by its text in the
// current language, as the user reads it.
bool is_loose_points_finding(const AreiFinding& finding, const Project& project) {
    if (project.loose.empty()) return false;
    // The whole sentence is built again and compared, so it matches only while the maker of the
    // finding uses this same template, count and language.
    return finding.message == tr_numbered("arei.niet_toegewezen", project.loose.size());
}

void loose_points_link() {
    const std::string text = utf8_of(0xE5DE) + "  " + std::string(tr("arei.hoe_zoek_ik_dit_uit", "Hoe zoek ik dit uit?"));
    const kit::Galley g = kit::layout_in_width(text, kit::regular(kMessageSize), text_width());
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const kit::Response r = kit::allocate(g.size, kit::Sense::Click, text);
    if (r.visible) kit::paint_galley(ImGui::GetWindowDrawList(), g, pos, kit::pick(kit::colors::kAccent));
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    if (r.clicked) kit::request_open_url(knowledge_article_url());
}

}  // namespace

bool finding_badge(const AreiFinding& finding) {
    const kit::Tone tone = severity_tone(finding.severity);
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const kit::Galley icon = kit::layout_glyph(kit::tone_icon(tone), kit::regular(kIconSize));
    const ImVec2 icon_pos = ImGui::GetCursorScreenPos();
    const kit::Response icon_r =
        kit::allocate(icon.size, kit::Sense::Hover, std::string(kit::tone_icon(tone)) + "##finding_icon");
    if (icon_r.visible) kit::paint_galley(painter, icon, icon_pos, kit::tone_color(tone));
    kit::hover_text(icon_r, severity_label(finding.severity));

    ImGui::SameLine(0.0f, kIconGap);
    const bool has_target = finding_selection(finding).has_value();
    // Laid out after SameLine because text_width starts at the cursor: with a line start at 12, an
    // icon 14 wide, the gap of 6 and a wrap at 300, the message gets 268.
    const kit::Galley message =
        kit::layout_in_width(finding.message, kit::regular(kMessageSize), text_width());
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const kit::Response r =
        kit::allocate(message.size, has_target ? kit::Sense::Click : kit::Sense::Hover, finding.message);
    if (r.visible) kit::paint_galley(painter, message, pos, kit::text_main());
    // A finding that selects nothing stops here, so a true result means finding_selection gives a
    // value.
    if (!has_target) return false;
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    kit::hover_text(r, tr("panels.toon_in_schema", "Toon in het schema"));
    return r.clicked;
}

// selected and open_tab are written only on a click and never cleared here, so the caller has to
// start them empty and false. The pointers in findings must not be null.
void arei_side_summary(std::span<const AreiFinding* const> findings, std::optional<Selection>& selected,
                       const Project& project, bool& open_tab) {
    // The matching pop is the last statement, so an early return in between would leave the style
    // stack unbalanced.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 6.0f));
    const std::string count =
        findings.size() == 1
            ? std::string(tr("panels.n1_opmerking_arei_controle", "1 opmerking van de AREI-controle"))
            : tr_values("panels.opmerkingen_arei_controle", "{} opmerkingen van de AREI-controle", findings.size());
    kit::label(count, kit::medium(kMessageSize), kit::text_main());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        // One id scope per line, so a line keeps its press while others
        // come and go.
        ImGui::PushID(static_cast<int>(i));
        const AreiFinding& f = *findings[i];
        if (finding_badge(f)) selected = finding_selection(f);
        if (is_loose_points_finding(f, project)) loose_points_link();
        ImGui::PopID();
    }
    kit::ButtonSpec button;
    const std::string arrow = utf8_of(0xE06C);
    button.icon = arrow;
    button.label = tr("panels.naar_arei_controle", "Naar de AREI-controle");
    button.height = 26.0f;
    if (kit::tone_button(button).clicked) open_tab = true;
    ImGui::PopStyleVar();
}

FindingsBoxResult findings_box(const Project& project, std::span<const AreiFinding> findings,
                               const Selection& selection) {
    FindingsBoxResult result;
    const std::vector<const AreiFinding*> listed = selection_findings(project, findings, selection);
    // Returning before PushID and begin_frame leaves no empty box and no open scope, and
    // worst_severity always gets at least one finding.
    if (listed.empty()) return result;
    const kit::Tone tone = severity_tone(worst_severity(listed));
    kit::FrameStyle style;
    style.fill = kit::tone_fill(tone);
    style.stroke_width = 1.0f;
    style.stroke = kit::tone_border(tone);
    style.radius = 10.0f;
    style.margin = kit::margin_all(12.0f);
    kit::FrameScope frame;
    ImGui::PushID("findings_box");
    // The 24 is the margin of 12 on both sides, so 320 available gives 296 inside; change it
    // together with style.margin.
    kit::begin_frame(frame, style, std::max(kit::available_width() - 24.0f, 0.0f));
    arei_side_summary(listed, result.select, project, result.open_compliance);
    kit::end_frame(frame);
    ImGui::PopID();
    return result;
}

}  // namespace vd
