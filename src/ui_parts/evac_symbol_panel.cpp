/*
 * Draws the symbol list of the evacuation panel and changes the caller's armed kind as entries are
 * clicked. Each call lays out the select-and-drag entry and then one row per kind, with its count
 * taken afresh from the plan's items, and handles a row's click right after painting it.
 */
#include "ui_parts/evac_symbol_panel.h"

#include <algorithm>

#include <imgui_internal.h>

#include "lang/tr.h"
#include "widgets/buttons.h"
#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/text_layout.h"
#include "widgets/tiles.h"

namespace vd {
namespace {
constexpr std::string_view kCursorGlyph = "\xEE\x87\x9C";  // U+E1DC
}

std::string evac_row_text(std::string_view name, std::size_t count) {
    std::string text(name);
    if (count > 0) text += "  (" + std::to_string(count) + ")";
    return text;
}

void evac_symbol_panel(const Evac& evac, std::uint8_t& armed_kind, const EvacSymbolServices& services) {
    const float width = kit::available_width();
    // The heading and the first entry stand 8 apart, the rows further down 2. Each push needs its
    // own pop, or the spacing leaks into whatever is drawn next.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f, 8.0f));
    kit::muted_label(tr("guide.symbolen_plaatsen", "Symbolen plaatsen"));
    kit::label(tr("tabs.kies_symbool_klik_plan", "Kies een symbool en klik op het plan. Esc om te stoppen."),
               kit::regular(13.0f), kit::text_muted());
    if (kit::option_row(kCursorGlyph, tr("tabs.selecteren_verslepen", "Selecteren en verslepen"),
                        armed_kind == kNoEvacKind, width)
            .clicked) {
        armed_kind = kNoEvacKind;
    }
    ImGui::PopStyleVar();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f, 2.0f));
    for (const EvacKind kind : kEvacPanelOrder) {
        const auto value = static_cast<std::uint8_t>(kind);
        const auto count = static_cast<std::size_t>(
            std::count_if(evac.items.begin(), evac.items.end(), [&](const EvacItem& item) { return item.kind == kind; }));
        // Without a label service a row shows the kind's number, so the rows can still be told
        // apart.
        const std::string name =
            services.kind_label != nullptr ? services.kind_label(kind) : std::to_string(static_cast<int>(value));
        const std::string text = evac_row_text(name, count);
        const bool armed = armed_kind == value;
        // By ImGui's convention the part after ## is not shown; the number there keeps the ids of
        // rows with equal text different.
        const kit::Response r =
            kit::allocate(ImVec2(width, 42.0f), kit::Sense::Click, text + "##evac" + std::to_string(value));
        kit::note_last_item_selected(armed);
        if (r.visible) {
            ImDrawList* painter = ImGui::GetWindowDrawList();
            if (armed) {
                painter->AddRectFilled(r.min, r.max, kit::tone_fill(kit::Tone::Accent), 6.0f);
            } else if (r.hovered) {
                painter->AddRectFilled(r.min, r.max, kit::tone_fill(kit::Tone::Neutral), 6.0f);
            }
            const float mid = r.center().y;
            // A box of 36 in a row of 42 leaves 3 above and below; the symbol is inset by another
            // 3 and gets 30 x 30.
            const ImVec2 box_min(r.min.x + 5.0f, mid - 18.0f);
            const ImVec2 box_max(box_min.x + 36.0f, mid + 18.0f);
            // White in both themes: the safety symbols are drawn for paper.
            painter->AddRectFilled(box_min, box_max, kit::rgb(0xFFFFFF), 6.0f);
            painter->AddRect(box_min, box_max, kit::tone_border(armed ? kit::Tone::Accent : kit::Tone::Neutral), 6.0f,
                             ImDrawFlags_None, 1.0f);
            if (services.symbol_icon != nullptr) {
                services.symbol_icon(painter, ImVec2(box_min.x + 3.0f, box_min.y + 3.0f),
                                     ImVec2(box_max.x - 3.0f, box_max.y - 3.0f), kind);
            }
            const kit::Galley g = kit::layout_wrapped(text, armed ? kit::medium(13.5f) : kit::regular(13.5f),
                                                      r.max.x - 18.0f - box_max.x);
            kit::paint_centered_text(painter, g, box_max.x + 10.0f, mid,
                                     armed ? kit::tone_color(kit::Tone::Accent) : kit::text_main());
        }
        // The 59 is what the row loses beside its text: 5 + 36 up to the box's right edge and 18
        // more, the same as in the wrap width above. The tooltip appears only when the text does
        // not fit on one line.
        if (kit::layout_glyph(text, kit::regular(13.5f)).size.x > width - 59.0f) kit::plain_tooltip(r, text);
        // A click on the armed row disarms it. Rows further down see the new value in this same
        // pass, those above it on the next call.
        if (r.clicked) armed_kind = armed ? kNoEvacKind : value;
    }
    ImGui::PopStyleVar();
}

}  // namespace vd
