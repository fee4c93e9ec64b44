#include "kringen/profile_card.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "lang/tr.h"
#include "model/labels.h"
#include "widgets/buttons.h"
#include "widgets/labels.h"
#include "widgets/palette.h"

namespace vd {

namespace {

constexpr float kLeastWidth = 280.0f;
constexpr float kDeleteSize = 32.0f;
constexpr std::string_view kTrashGlyph = "\xEE\x92\xA6";  // U+E4A6
constexpr std::string_view kResetGlyph = "\xEE\x80\xB8";  // U+E038

}  // namespace

float profile_card_width(float min_width) {
    if (std::isnan(min_width)) return kLeastWidth;
    return std::max(min_width, kLeastWidth);
}

std::string profile_hover_text(const Profile& profile) {
    std::string text = protection_short_label(profile.prot, 1);
    for (std::size_t at = text.find(" 1P"); at != std::string::npos; at = text.find(" 1P", at)) text.erase(at, 3);
    Cable cable;
    cable.kind = profile.cable_kind;
    cable.section = profile.section;
    cable.fire = profile.fire;
    cable.laying = profile.laying;
    text += " · ";
    text += cable_description(cable, 1);
    if (profile.description) {
        text += tr_values("model.omschrijving", " · omschrijving \"{}\"", *profile.description);
    }
    return text;
}

void profile_list_section(float min_width, std::span<const Profile> profiles, std::optional<std::size_t>& apply,
                          std::optional<std::size_t>& remove, bool& reset) {
    const float width = profile_card_width(min_width);
    if (profiles.empty()) {
        kit::label(tr("kringen.nog_geen_profielen", "Nog geen profielen."), kit::regular(13.0f), kit::text_muted());
    } else if (ImGui::BeginTable("##profiles", 2, ImGuiTableFlags_None, ImVec2(width, 0.0f))) {
        ImGui::TableSetupColumn("##apply", ImGuiTableColumnFlags_WidthStretch);
        ImGui::TableSetupColumn("##delete", ImGuiTableColumnFlags_WidthFixed, kDeleteSize);
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            // One id scope per row: two profiles of the same name are two rows.
            ImGui::PushID(static_cast<int>(i));
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            const kit::Response row = kit::tile_button("", profiles[i].name, "");
            kit::plain_tooltip(row, profile_hover_text(profiles[i]));
            if (row.clicked) apply = i;
            ImGui::TableNextColumn();
            kit::IconButtonSpec trash;
            trash.glyph = kTrashGlyph;
            trash.tooltip = tr("kringen.dit_profiel_verwijderen", "Dit profiel verwijderen");
            trash.size = kDeleteSize;
            if (kit::toggle_button(trash).clicked) remove = i;
            ImGui::PopID();
        }
        ImGui::EndTable();
    }
    // The separator, 6 points clear on both sides; its dummy also holds the
    // content at its width when the list is empty.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddLine(ImVec2(at.x, at.y + 6.0f), ImVec2(at.x + width, at.y + 6.0f), kit::border());
    ImGui::Dummy(ImVec2(width, 12.0f));
    if (kit::tile_button(kResetGlyph, tr("kringen.standaardprofielen_terugzetten", "Standaardprofielen terugzetten"), "")
            .clicked) {
        reset = true;
    }
}

void profile_card_scope(float min_width, std::span<const Profile> profiles, std::optional<std::size_t>& apply,
                        std::optional<std::size_t>& remove, bool& reset) {
    // ImGui 1.86's child windows cannot size themselves to their content; a
    // group can, and with an id scope of its own it is the card's nested
    // layout scope.
    ImGui::PushID("profile_card");
    ImGui::BeginGroup();
    profile_list_section(min_width, profiles, apply, remove, reset);
    ImGui::EndGroup();
    ImGui::PopID();
}

}  // namespace vd
