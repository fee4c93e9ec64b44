/*
 * Draws the tip's text and, through circuits_tip_buttons, its two buttons beneath. Neither
 * function keeps state between frames: a click only sets `dismiss`, which the caller must start as
 * false, since nothing here clears it.
 */
#include "plan_ui/circuits_tip.h"

#include <cmath>
#include <string>

#include <imgui.h>

#include "lang/tr.h"
#include "ui_parts/help_links.h"
#include "utf8/utf8.h"
#include "widgets/buttons.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd {

namespace {

constexpr float kTextWidth = 380.0f;
constexpr float kButtonHeight = 32.0f;
constexpr std::uint32_t kArticleGlyph = 0xE5DE;

// Rounds to the nearest 1/32, a step that a float holds exactly: 10.02 * 32 = 320.64, rounded to
// 321, gives 10.03125.
float to_32nds(float x) { return std::round(x * 32.0f) / 32.0f; }

}  // namespace

void circuits_tip_content(bool& dismiss) {
    // ImGui lays out from the left edge, so the text area starts there.
    const float left = to_32nds(ImGui::GetCursorPosX());
    ImGui::SetCursorPosX(left);
    // The wrap position is measured from the window's left edge, not from the cursor, so `left` is
    // added to keep the text 380 wide.
    ImGui::PushTextWrapPos(to_32nds(left + kTextWidth));
    kit::label(tr("plan_ui.tip_kringen_uitzoeken",
                  "Je plaatst punten zonder kring. Zoek later uit wat achter welke automaat zit: zo doe je het."),
               kit::regular(14.0f), kit::text_main());
    ImGui::PopTextWrapPos();
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
    circuits_tip_buttons(dismiss);
}

void circuits_tip_buttons(bool& dismiss) {
    std::string icon;
    append_utf8(icon, kArticleGlyph);
    kit::ButtonSpec how;
    how.icon = icon;
    how.label = tr("plan_ui.zo_doe_je_het", "Zo doe je het");
    how.height = kButtonHeight;
    how.style = kit::ButtonStyle::Primary;
    if (kit::tone_button(how).clicked) {
        // Only this button requests the article; both end in the same `dismiss`.
        kit::request_open_url(knowledge_article_url());
        dismiss = true;
    }
    ImGui::SameLine();
    kit::ButtonSpec later;
    later.label = tr("account.later", "Later");
    later.height = kButtonHeight;
    later.style = kit::ButtonStyle::Secondary;
    if (kit::tone_button(later).clicked) dismiss = true;
}

}  // namespace vd
