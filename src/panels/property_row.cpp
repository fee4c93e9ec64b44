#include "panels/property_row.h"

#include <imgui_internal.h>

#include "lang/tr.h"
#include "widgets/fields.h"
#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"
#include "widgets/theme.h"

namespace vd {
namespace {

// The help icon's glyph size in a row.
constexpr float kHelpGlyphSize = 13.0f;
constexpr float kStackedSpacingY = 4.0f;

// The help icon after the label: a square that takes input but no room in
// the layout, so the label area keeps its 144 whatever the label's length.
void help_icon(std::string_view label, std::string_view help, const std::optional<HelpLink>& link, ImVec2 area_min,
               float label_width) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const IconCentre centre = property_help_icon_centre(area_min.x, area_min.y, label_width);
    const float half = kPropertyHelpIconSize * 0.5f;
    ImRect square(ImVec2(centre.x - half, centre.y - half), ImVec2(centre.x + half, centre.y + half));
    const ImRect painted = square;
    square.ClipWith(window->ClipRect);

    ImGui::PushID("hulp");
    ImGui::PushID(label.data(), label.data() + label.size());
    const ImGuiID id = window->GetID("##icon");
    ImGui::PopID();
    ImGui::PopID();

    kit::Response r;
    r.id = id;
    r.min = square.Min;
    r.max = square.Max;
    r.visible = square.GetWidth() > 0.0f && square.GetHeight() > 0.0f && ImGui::ItemAdd(square, id);
    if (r.visible) r.clicked = ImGui::ButtonBehavior(square, id, &r.hovered, &r.held);
    kit::note_last_item(std::string(help) + "##hulp");
    if (!r.visible) return;
    const kit::Galley glyph = kit::layout_glyph(kit::icons::kQuestion, kit::regular(kHelpGlyphSize));
    kit::paint_text_in_rect(ImGui::GetWindowDrawList(), glyph, painted.Min, painted.Max,
                            r.hovered ? kit::pick(kit::colors::kAccent) : kit::pick(kit::colors::kGrey));
    std::optional<kit::HoverLink> hover_link;
    if (link) hover_link = link->hover_link();
    kit::help_icon_hover_text(r, help, hover_link);
}

}  // namespace

HelpLink help_link(HelpTopic topic) {
    return {tr("ui_parts.hoe_lees_ik_dit", "Hoe lees ik dit af?"), help_topic_url(topic)};
}

void begin_property_row(std::string_view label, std::optional<std::string_view> help,
                        const std::optional<HelpLink>& link) {
    // Each row is a scope of its own: its help icon and its editor's
    // widgets keep their ids however many widgets the row's editor draws.
    ImGui::PushOverrideID(kit::next_widget_id());
    ImGui::BeginGroup();
    // The label area takes no input, so that the help icon over it can.
    ImGui::Dummy(ImVec2(kPropertyLabelWidth, kPropertyRowHeight));
    kit::note_last_item(label);
    const kit::Response area = kit::last_item_response();
    float label_width = 0.0f;
    if (!label.empty()) {
        const kit::Galley g = kit::layout_in_width(label, kit::regular(kPropertyLabelFontSize),
                                                   property_label_wrap_width(help.has_value()));
        label_width = g.size.x;
        if (area.visible) {
            kit::paint_galley(ImGui::GetWindowDrawList(), g, ImVec2(area.min.x, property_label_top(area.min.y, g.size.y)),
                              kit::text_muted());
        }
    }
    if (help) help_icon(label, *help, link, area.min, label_width);

    ImGui::SameLine();
    const float frame = ImGui::GetFrameHeight();
    if (frame < kPropertyRowHeight) ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x,
                                                                     area.min.y + (kPropertyRowHeight - frame) * 0.5f));
    const std::optional<float> rail =
        slider_rail_width(kit::available_width(), kit::metrics::kMinInteractWidth, ImGui::GetStyle().ItemSpacing.x);
    if (rail) {
        ImGui::PushItemWidth(*rail);
    } else {
        const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
        ImGui::PushItemWidth(window->DC.ItemWidthStack.empty() ? kit::metrics::kSliderWidth : ImGui::CalcItemWidth());
    }
}

void end_property_row() {
    ImGui::PopItemWidth();
    ImGui::EndGroup();
    ImGui::PopID();
}

void begin_stacked_property_row(std::string_view label, std::optional<std::string_view> help,
                                std::uint8_t topic) {
    ImGui::PushOverrideID(kit::next_widget_id());
    ImGui::BeginGroup();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, kStackedSpacingY));
    help_label(label, help, topic);
}

void end_stacked_property_row() {
    ImGui::PopStyleVar();
    ImGui::EndGroup();
    ImGui::PopID();
}

kit::Response automatic_text_field(std::string_view id, std::string& text, std::string_view hint) {
    return kit::text_field(id, text, hint);
}

kit::Response letter_field(std::string_view id, std::string& letter, std::string_view hint) {
    kit::Response r = kit::text_field(id, letter, hint, &normalise_letter);
    // A text that came in another way than through the editor (a paste the
    // filter saw whole is normalised already) is kept the same way.
    if (r.changed) letter = normalise_letter(letter);
    return r;
}

}  // namespace vd
