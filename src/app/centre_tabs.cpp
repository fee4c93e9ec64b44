/*
 * Draws the current tab in two steps: its side panels, then its centre. `draw_centre_tab` picks
 * the panels by tab and hands the centre to `canvas_centre` or `list_centre`. A panel or centre is
 * a fixed child window from `begin_window_part`, mostly with a scroll frame nested inside; a begin
 * needs its matching end, or the child window stack goes out of balance. Sheets are rebuilt from
 * the project on each draw, while what must outlast a frame (canvas views, selection, sheet
 * numbers, armed symbol) lives in `App`.
 */
#include "app/centre_tabs.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/diagram_pages.h"
#include "app/evac_editing.h"
#include "app/fuse_rows.h"
#include "cad/canvas.h"
#include "dialogs/other_sheets.h"
#include "kringen/fuse_list_tab.h"
#include "lang/tr.h"
#include "material/material_sheets.h"
#include "panels/installation_tree.h"
#include "panels/sheets_panel.h"
#include "plan/plan_sheet.h"
#include "plan_ui/plan_side_panel.h"
#include "safety/arei.h"
#include "safety/arei_sheet.h"
#include "safety/cover_sheet.h"
#include "safety/evac.h"
#include "safety/evac_sheet.h"
#include "safety/risk_sheet.h"
#include "schema/multiwire.h"
#include "theme/picture_texture.h"
#include "ui_parts/evac_symbol_icon.h"
#include "ui_parts/evac_symbol_panel.h"
#include "ui_parts/paint_shapes.h"
#include "utf8/utf8.h"

#include "widgets/composite.h"
#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/palette.h"

namespace vd {
namespace {

// Both values of the canvas pair are darker than their list counterparts; `kit::pick` chooses one
// of the two when the region opens.
constexpr kit::ColorPair kListCentreFill = kit::pair(0xF3F5F9, 0x0E1523);
constexpr kit::ColorPair kCanvasCentreFill = kit::pair(0xE8ECF3, 0x0B111C);

// A fixed part of the main window: a child window over the rectangle with
// its fill, its inner margin and a separator line along the given edge.
enum class Edge : std::uint8_t { None, Left, Right };

// The line is drawn after the child window has begun, so it lands in that child's draw list, above
// its fill. The caller still has to close the region with `end_window_part`.
void begin_region(const char* id, const PanelRect& r, ImU32 fill, ImVec2 margin, Edge line = Edge::None) {
    begin_window_part(id, r, fill, margin.x, margin.y);
    if (line != Edge::None) {
        // Half a pixel inward puts the line in the middle of the outermost pixel column of the
        // rectangle: an edge at x0 = 300 gives 300.5, an edge at x1 = 300 gives 299.5.
        const float x = line == Edge::Left ? r.x0 + 0.5f : r.x1 - 0.5f;
        ImGui::GetWindowDrawList()->AddLine(ImVec2(x, r.y0), ImVec2(x, r.y1), kit::border());
    }
}

// The scroll area inside a fixed part. Its background is transparent so that the fill of the part
// shows through. ImGui keeps the scroll position by child id, so tabs that must scroll apart need
// different ids.
void begin_scroll_frame(const char* id, ImVec2 margin) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // ImGui reads a zero or negative child size as "up to the edge of the parent", so the minimum
    // of 64 keeps the size a real one in a tiny window. Without AlwaysUseWindowPadding a
    // borderless child would ignore the margin pushed above.
    ImGui::BeginChild(id, ImVec2(std::max(avail.x, 64.0f), std::max(avail.y, 64.0f)), false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding);
    // Popped as soon as the child has begun: it has taken its padding and fill by then, and
    // windows opened by the content must not inherit them.
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

// The printed sheets one below the other at the width of the area, on white
// paper with a soft shadow; sheets scrolled out of sight are not painted.
void sheet_stack(const std::vector<Sheet>& sheets, const PictureTextures& textures) {
    const float width = std::max(ImGui::GetContentRegionAvail().x, 64.0f);
    ImDrawList* painter = ImGui::GetWindowDrawList();
    for (const Sheet& sheet : sheets) {
        // `page` holds left, top, right and bottom. The minimum of 1 keeps an empty page from
        // dividing by zero in the scale. A page of 210 by 297 in an area 840 wide gets scale 4 and
        // a height of 1188.
        const float page_w = std::max(sheet.page[2] - sheet.page[0], 1.0f);
        const float page_h = std::max(sheet.page[3] - sheet.page[1], 1.0f);
        const float scale = width / page_w;
        const ImVec2 min = ImGui::GetCursorScreenPos();
        const ImVec2 max(min.x + width, min.y + page_h * scale);
        // The space is reserved for hidden sheets too, otherwise the scroll height would change
        // while scrolling. The visibility test below refers to this item, so nothing may be
        // submitted in between.
        ImGui::Dummy(ImVec2(width, max.y - min.y));
        if (ImGui::IsItemVisible()) {
            painter->AddRectFilled(ImVec2(min.x, min.y + 3.0f), ImVec2(max.x, max.y + 3.0f), IM_COL32(0, 0, 0, 28), 2.0f);
            painter->AddRectFilled(min, max, IM_COL32(255, 255, 255, 255));
            // The origin is shifted back by the page's own left and top, so that this corner falls
            // on `min`: with page left 10, scale 4 and min.x 100 the origin is 60, and 60 + 10 * 4
            // is 100 again.
            const ShapeView view{ImVec2(min.x - sheet.page[0] * scale, min.y - sheet.page[1] * scale), scale};
            paint_shapes(sheet.shapes, painter, view, textures, min, max);
        }
        ImGui::Dummy(ImVec2(width, 16.0f));
    }
}

// The sheet on the tab's own canvas, with the zoom box in its corner.
CanvasResult canvas_with_zoom(App& app, CanvasSlot slot, const Sheet& sheet, const std::vector<Rect4>& selection,
                              bool editable) {
    // Comes before the canvas is drawn, because `cad_canvas` is handed `app.textures` for the same
    // shapes.
    picture_texture(app, sheet.shapes);
    CanvasResult result;
    // The slot's number is the index into the stored views, and the reference makes the canvas
    // work on the view in `App`, so the plan and the evacuation plan keep separate views between
    // frames.
    CanvasView& view = app.canvas_views[static_cast<std::size_t>(slot)];
    cad_canvas(result, view, sheet, app.textures, selection, editable);
    zoom_overlay(app, ImVec2(view.rect[2], view.rect[3]));
    return result;
}


// The same in a side panel: its title and the line, wrapped to the panel.
void later_side_panel(std::string_view title) {
    kit::muted_label(title);
    const std::string body(tr("app.komt_in_volgende_versie", "Dit onderdeel komt in een volgende versie."));
    ImGui::PushFont(kit::regular_font(13.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, kit::text_muted());
    // A wrap position of 0 means the right edge of the content region, so the text follows the
    // width of the panel.
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(body.c_str(), body.c_str() + body.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::PopFont();
    // Has to follow the text directly, while the text is still ImGui's last item.
    kit::note_last_item(body);
}

// A panel whose screen is still to come. Without a rectangle in the layout nothing is drawn. The
// separator goes on the side facing the centre: a left panel has it on its right edge. The scroll
// frame's id is derived from the panel's, "plan_left" giving "plan_left_scroll".
void side_panel(const char* id, const std::optional<PanelRect>& rect, bool left, std::string_view title) {
    if (!rect) return;
    begin_region(id, *rect, kit::surface(), ImVec2(0.0f, 0.0f), left ? Edge::Right : Edge::Left);
    const std::string scroll = std::string(id) + "_scroll";
    begin_side_panel_frame(scroll.c_str());
    later_side_panel(title);
    end_side_panel_frame();
    end_window_part();
}

// The installation tree beside the diagrams, coloured by the same findings
// as the right-hand panel.
void tree_panel(App& app, const std::optional<PanelRect>& rect, const std::vector<AreiFinding>& findings) {
    if (!rect) return;
    begin_region("tree", *rect, kit::surface(), ImVec2(0.0f, 0.0f), Edge::Right);
    begin_side_panel_frame("tree_scroll");
    installation_tree(app, findings);
    end_side_panel_frame();
    end_window_part();
}

// The right-hand panel of the plan and the diagrams: the selection's editor
// and its findings.
void props_panel(App& app, const std::optional<PanelRect>& rect, const std::vector<AreiFinding>& findings) {
    if (!rect) return;
    begin_region("props", *rect, kit::surface(), ImVec2(0.0f, 0.0f), Edge::Left);
    begin_side_panel_frame("props_scroll");
    plan_side_panel(app, findings);
    end_side_panel_frame();
    end_window_part();
}

// The symbol panel works with the plan and with `armed_evac_kind`, the same field that Escape
// resets in `draw_centre_tab`. Labels and icons reach it as function pointers.
void evac_panel(App& app, const std::optional<PanelRect>& rect) {
    if (!rect) return;
    begin_region("evac", *rect, kit::surface(), ImVec2(0.0f, 0.0f), Edge::Right);
    begin_side_panel_frame("evac_scroll");
    evac_symbol_panel(app.project.evac, app.armed_evac_kind, EvacSymbolServices{&evac_kind_label, &evac_symbol_icon});
    end_side_panel_frame();
    end_window_part();
}

// The tabs that show a table or printed sheets. The part shares its "##centre" id with
// `canvas_centre`, which works because one of the two runs per frame; the inner frames have an id
// per tab. A tab without a case here gets the bare fill, and the part is still closed.
void list_centre(App& app, const FrameLayout& layout, const std::vector<AreiFinding>& findings) {
    const Project& p = app.project;
    begin_region("##centre", layout.centre, kit::pick(kListCentreFill), ImVec2(0.0f, 0.0f));
    switch (app.centre_tab) {
        case CentreTab::FuseList: {
            const FuseList list = fuse_list_build(p);
            // The table reports what the user did in `out`, which is applied after the frame has
            // closed, so the project does not change while its rows are being drawn. A true result
            // merely leaves an export request in `menu_requests`; the export does not run here.
            FuseListOutputs out;
            begin_centre_tab_frame("zekeringlijst");
            fuse_list_tab(list, app.selection, out);
            end_centre_tab_frame();
            if (apply_fuse_list_outputs(app, out)) app.menu_requests.export_kind = 1;
            break;
        }
        case CentreTab::Material:
            begin_centre_tab_frame("materiaal");
            sheet_stack(material_sheets_build(p), app.textures);
            end_centre_tab_frame();
            break;
        case CentreTab::Compliance:
            begin_centre_tab_frame("controle");
            // Uses the findings the caller passed in, so this report and the side panels speak of
            // the same check.
            sheet_stack(arei_sheets_build(p, findings, p.checks_done), app.textures);
            end_centre_tab_frame();
            break;
        case CentreTab::Customer:
            begin_centre_tab_frame("gegevens");
            sheet_stack({cover_sheet(p, {}, findings)}, app.textures);
            end_centre_tab_frame();
            break;
        case CentreTab::Risk:
            begin_centre_tab_frame("risico_page");
            sheet_stack({risk_sheet_build(p)}, app.textures);
            end_centre_tab_frame();
            break;
        default: break;
    }
    end_window_part();
}

// The tabs with a zoomable sheet. A `break` from an empty state leaves the switch, not the
// function, so the part is closed on those paths too.
void canvas_centre(App& app, const FrameLayout& layout, const std::vector<AreiFinding>& findings) {
    begin_region("##centre", layout.centre, kit::pick(kCanvasCentreFill), ImVec2(0.0f, 0.0f));
    switch (app.centre_tab) {
        case CentreTab::Plan: {
            // Must precede the clamp below: with no floors `size() - 1` would wrap round to a huge
            // number. The clamp handles floors that have gone: floor index 3 with two floors left
            // becomes 1.
            if (app.project.plan.floors.empty()) {
                begin_centre_tab_frame("plan_leeg");
                placeholder_state(utf8_of(0xE2C2), tr("app.geen_verdieping", "Nog geen verdieping"),
                                  tr("app.plan_heeft_geen_verdieping", "Dit situatieschema heeft nog geen verdieping."));
                end_centre_tab_frame();
                break;
            }
            // Looking only: drawing on the plan comes with the plan editor.
            app.current_floor = std::min(app.current_floor, app.project.plan.floors.size() - 1);
            const Sheet sheet = plan_sheet(app.project, app.current_floor);
            canvas_with_zoom(app, CanvasSlot::Plan, sheet, {}, false);
            break;
        }
        case CentreTab::SingleLine:
        case CentreTab::MultiWire: {
            const bool multi = app.centre_tab == CentreTab::MultiWire;
            // Index of this diagram's remembered selection and sheet number: 0 for single-line, 1
            // for multi-wire. Paging through one diagram thus leaves the other where it was.
            const std::size_t d = multi ? 1 : 0;
            std::vector<Sheet> sheets;
            if (multi) {
                const auto kind = static_cast<std::uint64_t>(app.selection.kind);
                sheets = multiwire_sheets_build(app.project, kind, app.selection.id, findings);
                // Compares through the remembered selection of this diagram; the single-line
                // branch hands the same pair of fields to `shown_schema_sheets`.
                follow_selection(app.selection, app.diagram_seen_selection[d], app.diagram_sheet[d], sheets);
            } else {
                sheets = shown_schema_sheets(app.project, app.selection, app.diagram_seen_selection[d],
                                             app.diagram_sheet[d], findings);
            }
            if (sheets.empty()) {
                begin_centre_tab_frame("schema_leeg");
                empty_sheets_tab();
                end_centre_tab_frame();
                break;
            }
            // `diagram_sheet[d]` has to be a valid index by now. Both branches above pass it along
            // with the sheets, and the empty case has already left.
            const Sheet& sheet = sheets[app.diagram_sheet[d]];
            picture_texture(app, sheet.shapes);
            sheets_panel(app, sheet, multi, sheets.size(), multi ? 2 : 1);
            break;
        }
        case CentreTab::Evacuation: {
            const Project& p = app.project;
            // `evac_others` leaves out the plan being edited, so there is one plan more than its
            // size and the last index equals that size. With two others there are three plans, and
            // an `evac_index` of 5 is brought back to 2.
            const std::size_t index = std::min<std::size_t>(p.evac_index, p.evac_others.size());
            // The flag travels beside the number because item 0 is a real item: `value_or(0)`
            // alone could not tell it from no selection.
            const Sheet sheet = evac_sheets_build(p, p.evac, app.selected_evac_item.has_value(),
                                                  app.selected_evac_item.value_or(0), index, p.evac_others.size() + 1);
            std::vector<Rect4> highlight;
            if (app.selected_evac_item) {
                // The loop runs on after a match, so an item with several targets on the sheet is
                // highlighted at each of them.
                for (const SheetTarget& t : sheet.targets) {
                    if (t.item[0] == kEvacItemTarget && t.item[1] == static_cast<std::int64_t>(*app.selected_evac_item)) {
                        highlight.push_back(t.rect);
                    }
                }
            }
            // The click or drag is acted on after the sheet has been built and drawn, so its
            // effect on the plan appears in the next frame.
            const CanvasResult result = canvas_with_zoom(app, CanvasSlot::Evacuation, sheet, highlight, true);
            evac_canvas_act(app, result);
            break;
        }
        case CentreTab::Listrik:
        default:
            begin_centre_tab_frame("lgeen");
            placeholder_state(utf8_of(0xE230), tr("tabs.geen_bladen", "Geen bladen"),
                              tr("tabs.dit_project_heeft_geen", "Dit project heeft geen bladen."));
            end_centre_tab_frame();
            break;
    }
    end_window_part();
}

}  // namespace

// The styles are popped right after the child begins, so the content does not inherit them; the
// count of 3 must match the pushes. A size of at least 1 stops a collapsed rectangle from being
// read by ImGui as "fill the rest". Scrolling is off here because the frames nested inside do it.
void begin_window_part(const char* id, const PanelRect& r, unsigned fill, float margin_x, float margin_y) {
    ImGui::SetCursorScreenPos(ImVec2(r.x0, r.y0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, fill);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin_x, margin_y));
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 0.0f);
    ImGui::BeginChild(id, ImVec2(std::max(r.width(), 1.0f), std::max(r.height(), 1.0f)), false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();
}

// ImGui wants EndChild after each BeginChild, whatever BeginChild returned, which is why that
// result is not looked at.
void end_window_part() { ImGui::EndChild(); }

void begin_centre_tab_frame(const char* id) { begin_scroll_frame(id, ImVec2(24.0f, 20.0f)); }
void end_centre_tab_frame() { ImGui::EndChild(); }
void begin_side_panel_frame(const char* id) { begin_scroll_frame(id, ImVec2(16.0f, 16.0f)); }
void end_side_panel_frame() { ImGui::EndChild(); }

void placeholder_state(std::string_view glyph_text, std::string_view title, std::string_view body) {
    ImGui::Dummy(ImVec2(0.0f, 12.0f));
    kit::empty_state(glyph_text, title, body, std::nullopt);
}

// A panel is skipped when the layout gives it no rectangle, so the layout decides what is visible
// and this switch decides what it contains.
void draw_centre_tab(App& app, const FrameLayout& layout, const std::vector<AreiFinding>& findings) {
    switch (app.centre_tab) {
        case CentreTab::Plan:
            side_panel("plan_left", layout.left_panel, true, tr("app.tekengereedschap", "Tekengereedschap"));
            props_panel(app, layout.right_panel, findings);
            break;
        case CentreTab::SingleLine:
        case CentreTab::MultiWire:
            tree_panel(app, layout.left_panel, findings);
            props_panel(app, layout.right_panel, findings);
            break;
        case CentreTab::Evacuation:
            // Escape stops placing symbols.
            if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) app.armed_evac_kind = kNoEvacKind;
            // Drawn after the Escape test above, so the panel already shows the disarmed state in
            // the frame of the key press.
            evac_panel(app, layout.left_panel);
            side_panel("evac_props", layout.right_panel, false, tr("dialogs.evacuatieplan", "Evacuatieplan"));
            break;
        case CentreTab::Listrik:
            side_panel("lpages", layout.left_panel, true, tr("app.bladen", "Bladen"));
            side_panel("lprops", layout.right_panel, false, tr("app.eigenschappen", "Eigenschappen"));
            break;
        // The remaining tabs draw no side panel, even if the layout has room for one.
        default: break;
    }
    // `is_canvas_tab` and the two centre switches must agree. A tab sent to `canvas_centre`
    // without a case there shows "Geen bladen"; one sent to `list_centre` without a case stays
    // blank.
    if (is_canvas_tab(app.centre_tab)) {
        canvas_centre(app, layout, findings);
    } else {
        list_centre(app, layout, findings);
    }
}

}  // namespace vd
