#include "app/centre_tabs.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lang/tr.h"
#include "material/material_sheets.h"
#include "plan/plan_sheet.h"
#include "safety/arei.h"
#include "safety/arei_sheet.h"
#include "safety/cover_sheet.h"
#include "safety/evac.h"
#include "safety/risk_sheet.h"
#include "ui_parts/paint_shapes.h"
#include "utf8/utf8.h"

#include "widgets/composite.h"
#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/palette.h"

namespace vd {
namespace {

constexpr kit::ColorPair kListCentreFill = kit::pair(0xF3F5F9, 0x0E1523);
constexpr kit::ColorPair kCanvasCentreFill = kit::pair(0xE8ECF3, 0x0B111C);

std::string glyph(char32_t cp) {
    std::string out;
    append_utf8(out, static_cast<std::uint32_t>(cp));
    return out;
}

// A fixed part of the main window: a child window over the rectangle with
// its fill, its inner margin and a separator line along the given edge.
enum class Edge : std::uint8_t { None, Left, Right };

void begin_region(const char* id, const PanelRect& r, ImU32 fill, ImVec2 margin, Edge line = Edge::None) {
    ImGui::SetCursorScreenPos(ImVec2(r.x0, r.y0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, fill);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 0.0f);
    ImGui::BeginChild(id, ImVec2(std::max(r.width(), 1.0f), std::max(r.height(), 1.0f)), false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();
    if (line != Edge::None) {
        const float x = line == Edge::Left ? r.x0 + 0.5f : r.x1 - 0.5f;
        ImGui::GetWindowDrawList()->AddLine(ImVec2(x, r.y0), ImVec2(x, r.y1), kit::border());
    }
}

void end_region() { ImGui::EndChild(); }

void begin_scroll_frame(const char* id, ImVec2 margin) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    ImGui::BeginChild(id, ImVec2(std::max(avail.x, 64.0f), std::max(avail.y, 64.0f)), false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

// The printed sheets one below the other at the width of the area, on white
// paper with a soft shadow; sheets scrolled out of sight are not painted.
void sheet_stack(const std::vector<Sheet>& sheets, const PictureTextures& textures) {
    const float width = std::max(ImGui::GetContentRegionAvail().x, 64.0f);
    ImDrawList* painter = ImGui::GetWindowDrawList();
    for (const Sheet& sheet : sheets) {
        const float page_w = std::max(sheet.page[2] - sheet.page[0], 1.0f);
        const float page_h = std::max(sheet.page[3] - sheet.page[1], 1.0f);
        const float scale = width / page_w;
        const ImVec2 min = ImGui::GetCursorScreenPos();
        const ImVec2 max(min.x + width, min.y + page_h * scale);
        ImGui::Dummy(ImVec2(width, max.y - min.y));
        if (ImGui::IsItemVisible()) {
            painter->AddRectFilled(ImVec2(min.x, min.y + 3.0f), ImVec2(max.x, max.y + 3.0f), IM_COL32(0, 0, 0, 28), 2.0f);
            painter->AddRectFilled(min, max, IM_COL32(255, 255, 255, 255));
            const ShapeView view{ImVec2(min.x - sheet.page[0] * scale, min.y - sheet.page[1] * scale), scale};
            paint_shapes(sheet.shapes, painter, view, textures, min, max);
        }
        ImGui::Dummy(ImVec2(width, 16.0f));
    }
}

// A place whose screen comes with a later version of the program.
void later_panel(std::string_view title) {
    placeholder_state(glyph(0xE2CE), title, tr("app.komt_in_volgende_versie", "Dit onderdeel komt in een volgende versie."));
}

// The same in a side panel: its title and the line, wrapped to the panel.
void later_side_panel(std::string_view title) {
    kit::muted_label(title);
    const std::string body(tr("app.komt_in_volgende_versie", "Dit onderdeel komt in een volgende versie."));
    ImGui::PushFont(kit::regular_font(13.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, kit::text_muted());
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(body.c_str(), body.c_str() + body.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::PopFont();
    kit::note_last_item(body);
}

void side_panel(const char* id, const std::optional<PanelRect>& rect, bool left, std::string_view title) {
    if (!rect) return;
    begin_region(id, *rect, kit::surface(), ImVec2(0.0f, 0.0f), left ? Edge::Right : Edge::Left);
    const std::string scroll = std::string(id) + "_scroll";
    begin_side_panel_frame(scroll.c_str());
    later_side_panel(title);
    end_side_panel_frame();
    end_region();
}

void list_centre(App& app, const FrameLayout& layout) {
    const Project& p = app.project;
    begin_region("##centre", layout.centre, kit::pick(kListCentreFill), ImVec2(0.0f, 0.0f));
    switch (app.centre_tab) {
        case CentreTab::FuseList:
            begin_centre_tab_frame("zekeringlijst");
            later_panel(tr("dialogs.zekeringlijst", "Zekeringlijst"));
            end_centre_tab_frame();
            break;
        case CentreTab::Material:
            begin_centre_tab_frame("materiaal");
            sheet_stack(material_sheets_build(p), app.textures);
            end_centre_tab_frame();
            break;
        case CentreTab::Compliance:
            begin_centre_tab_frame("controle");
            sheet_stack(arei_sheets_build(p, arei_check(p), p.checks_done), app.textures);
            end_centre_tab_frame();
            break;
        case CentreTab::Customer:
            begin_centre_tab_frame("gegevens");
            sheet_stack({cover_sheet(p, {})}, app.textures);
            end_centre_tab_frame();
            break;
        case CentreTab::Risk:
            begin_centre_tab_frame("risico_page");
            sheet_stack({risk_sheet_build(p)}, app.textures);
            end_centre_tab_frame();
            break;
        default: break;
    }
    end_region();
}

void canvas_centre(App& app, const FrameLayout& layout) {
    begin_region("##centre", layout.centre, kit::pick(kCanvasCentreFill), ImVec2(0.0f, 0.0f));
    switch (app.centre_tab) {
        case CentreTab::Plan: {
            if (app.project.plan.floors.empty()) {
                begin_centre_tab_frame("plan_leeg");
                placeholder_state(glyph(0xE2C2), tr("app.geen_verdieping", "Nog geen verdieping"),
                                  tr("app.plan_heeft_geen_verdieping", "Dit situatieschema heeft nog geen verdieping."));
                end_centre_tab_frame();
                break;
            }
            app.current_floor = std::min(app.current_floor, app.project.plan.floors.size() - 1);
            const Sheet sheet = plan_sheet(app.project, app.current_floor);
            sheet_stack({sheet}, app.textures);
            break;
        }
        case CentreTab::SingleLine:
        case CentreTab::MultiWire: {
            begin_centre_tab_frame("schema");
            later_panel(tr("dialogs.eendraadschema", "Eendraadschema"));
            end_centre_tab_frame();
            break;
        }
        case CentreTab::Evacuation: {
            begin_centre_tab_frame("evac_canvas");
            later_panel(tr("dialogs.evacuatieplan", "Evacuatieplan"));
            end_centre_tab_frame();
            break;
        }
        case CentreTab::Listrik:
        default:
            begin_centre_tab_frame("lgeen");
            placeholder_state(glyph(0xE230), tr("tabs.geen_bladen", "Geen bladen"),
                              tr("tabs.dit_project_heeft_geen", "Dit project heeft geen bladen."));
            end_centre_tab_frame();
            break;
    }
    end_region();
}

}  // namespace

void begin_centre_tab_frame(const char* id) { begin_scroll_frame(id, ImVec2(24.0f, 20.0f)); }
void end_centre_tab_frame() { ImGui::EndChild(); }
void begin_side_panel_frame(const char* id) { begin_scroll_frame(id, ImVec2(16.0f, 16.0f)); }
void end_side_panel_frame() { ImGui::EndChild(); }

void placeholder_state(std::string_view glyph_text, std::string_view title, std::string_view body) {
    ImGui::Dummy(ImVec2(0.0f, 12.0f));
    kit::empty_state(glyph_text, title, body, std::nullopt);
}

void draw_centre_tab(App& app, const FrameLayout& layout) {
    switch (app.centre_tab) {
        case CentreTab::Plan:
            side_panel("plan_left", layout.left_panel, true, tr("app.tekengereedschap", "Tekengereedschap"));
            side_panel("props", layout.right_panel, false, tr("app.eigenschappen", "Eigenschappen"));
            break;
        case CentreTab::SingleLine:
        case CentreTab::MultiWire:
            side_panel("tree", layout.left_panel, true, tr("app.installatie", "Installatie"));
            side_panel("props", layout.right_panel, false, tr("app.eigenschappen", "Eigenschappen"));
            break;
        case CentreTab::Evacuation:
            side_panel("evac", layout.left_panel, true, tr("guide.symbolen_plaatsen", "Symbolen plaatsen"));
            side_panel("evac_props", layout.right_panel, false, tr("dialogs.evacuatieplan", "Evacuatieplan"));
            break;
        case CentreTab::Listrik:
            side_panel("lpages", layout.left_panel, true, tr("app.bladen", "Bladen"));
            side_panel("lprops", layout.right_panel, false, tr("app.eigenschappen", "Eigenschappen"));
            break;
        default: break;
    }
    if (is_canvas_tab(app.centre_tab)) {
        canvas_centre(app, layout);
    } else {
        list_centre(app, layout);
    }
}

}  // namespace vd
