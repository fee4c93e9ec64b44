/*
 * Lays out one row of widgets whose input changes the view of the current centre tab. The row's
 * top is read once and handed to each helper, because ImGui's cursor moves on with every item.
 * Typed commands, zoom buttons and scale presets all end in run_command, which passes the text to
 * cad_command and keeps the returned message as the App's status. The toggles skip that path and
 * flip their flag in the view directly.
 */
#include "cad/command_bar.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "cad/active_view.h"
#include "cad/cad_command.h"
#include "cad/view_math.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "ui_parts/shared_ui.h"
#include "widgets/buttons.h"
#include "widgets/fields.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"
#include "widgets/tiles.h"

namespace vd {
namespace {

constexpr float kRowHeight = 30.0f;
constexpr float kCommandWidth = 160.0f;
constexpr float kScaleBoxWidth = 90.0f;
constexpr float kGap = 8.0f;
constexpr std::array<std::string_view, 6> kScalePresets = {"4:1", "2:1", "1:1", "1:2", "1:5", "1:10"};

ImU32 secondary_text() { return kit::dark_mode() ? kit::rgb(0xAEB9CE) : kit::rgb(0x4A5770); }

// Every item of the row starts at the row's top and is centred in its height.
void next_in_row(float row_top, float item_height) {
    // SameLine comes first because it puts the cursor back at the previous item's height and would
    // undo a Y set before it. An item 20 points high then starts (30 - 20) * 0.5 = 5 points below
    // the row's top.
    ImGui::SameLine(0.0f, kGap);
    ImGui::SetCursorPosY(row_top + (kRowHeight - item_height) * 0.5f);
}

void row_label(float row_top, std::string_view text, ImU32 colour, bool first) {
    // Measured with the same font as the label is drawn in below, otherwise the text would not sit
    // in the middle of the row.
    const kit::Galley g = kit::layout_glyph(text, kit::regular(13.0f));
    // The first item must not call SameLine, which would place it beside whatever was drawn before
    // the bar.
    if (first) {
        ImGui::SetCursorPosY(row_top + (kRowHeight - g.size.y) * 0.5f);
    } else {
        next_in_row(row_top, g.size.y);
    }
    kit::label(text, kit::regular(13.0f), colour);
}

// A child of a fixed width, so that the kit's widgets that fill the
// available width take exactly that much.
bool begin_fixed_width(const char* id, float width, float height) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    const bool open = ImGui::BeginChild(id, ImVec2(width, height), false,
                                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                            ImGuiWindowFlags_NoBackground);
    ImGui::PopStyleVar();
    // Callers must call EndChild whatever this returns; ImGui wants the pair closed even when the
    // child is clipped.
    return open;
}

void run_command(App& app, std::string_view command) { app.status = cad_command(active_canvas_view(app), command); }

void command_line(App& app, float row_top) {
    const float height = ImGui::GetFontSize() + 14.0f;
    next_in_row(row_top, height);
    if (begin_fixed_width("##opdracht_regel", kCommandWidth, height)) {
        kit::text_field("opdracht", app.command_text, "Z E, 1:1 ...");
        // IsItemDeactivated is also true when the user clicks elsewhere or tabs away, so Enter in
        // the same frame is what tells a submitted command from an abandoned one. The `false`
        // turns off key repeat.
        const bool enter = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                           ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
        if (ImGui::IsItemDeactivated() && enter) {
            // The text is taken out before the command runs; a moved-from string has unspecified
            // content, so the clear is what really empties the field.
            const std::string command = std::move(app.command_text);
            app.command_text.clear();
            run_command(app, command);
            // Straight back into the field for the next command.
            ImGui::SetKeyboardFocusHere(-1);
        }
    }
    ImGui::EndChild();
}

// `key` serves only as hover text; no key is read here. A click flips the flag after the chip is
// drawn, so the chip shows the new state in the next frame.
void toggle_chip(float row_top, std::string_view text, std::string_view key, bool& flag) {
    next_in_row(row_top, kRowHeight);
    const kit::Response r = kit::choice_chip(text, flag);
    kit::hover_text(r, key);
    if (r.clicked) flag = !flag;
}

void zoom_button(App& app, float row_top, std::string_view text, std::string_view hover, std::string_view command) {
    next_in_row(row_top, kRowHeight);
    kit::ButtonSpec spec;
    spec.label = text;
    spec.height = kRowHeight;
    spec.style = kit::ButtonStyle::Secondary;
    const kit::Response r = kit::tone_button(spec);
    kit::hover_text(r, hover);
    if (r.clicked) run_command(app, command);
}

void scale_box(App& app, float row_top) {
    // `labels` holds views, so this string has to live until the combo box is drawn.
    const std::string current = scale_label(active_canvas_view(app).zoom);
    std::vector<std::string_view> labels{current};
    labels.insert(labels.end(), kScalePresets.begin(), kScalePresets.end());
    const float height = ImGui::GetFrameHeight();
    next_in_row(row_top, height);
    // Row 0 is the current scale and the presets follow, shifted by one: picking index 2 runs
    // kScalePresets[1], "2:1". Picking row 0 runs nothing.
    unsigned index = 0;
    bool chosen = false;
    if (begin_fixed_width("##schaal_keuze", kScaleBoxWidth, height)) chosen = combo_box("schaal", index, labels).first;
    ImGui::EndChild();
    if (chosen && index > 0) run_command(app, kScalePresets[index - 1]);
}

}  // namespace

void command_bar(App& app, bool zoom_group) {
    const float row_top = ImGui::GetCursorPosY();
    row_label(row_top, tr("panels.opdracht", "Opdracht"), kit::text_main(), true);
    command_line(app, row_top);

    CanvasView& view = active_canvas_view(app);
    if (!view.no_grid) toggle_chip(row_top, tr("panels.raster", "Raster"), "F7", view.grid);
    toggle_chip(row_top, tr("panels.ortho", "Ortho"), "F8", view.ortho);
    toggle_chip(row_top, tr("panels.snap", "Snap"), "F9", view.snap);

    // Sheet units are tenths of a millimetre, hence the division: x = 1234 is 123.4 mm.
    if (view.hover_pos) {
        const std::string position = tr_values("panels.mm", "{} ; {} mm", format_decimal(view.hover_pos->x / 10.0f, 1),
                                               format_decimal(view.hover_pos->y / 10.0f, 1));
        row_label(row_top, position, kit::text_muted(), false);
    }

    if (zoom_group) {
        zoom_button(app, row_top, tr("panels.passend", "Passend"),
                    tr("panels.zoom_passend_dubbelklik_middelste", "Zoom passend (dubbelklik middelste muisknop)"), "Z E");
        zoom_button(app, row_top, tr("panels.venster", "Venster"), tr("panels.zoom_venster", "Zoom venster"), "Z W");
        zoom_button(app, row_top, tr("panels.vorige", "Vorige"), tr("cad.vorige_zoom", "Vorige zoom"), "Z P");
        scale_box(app, row_top);
        row_label(row_top, tr("panels.schaal", "Schaal"), secondary_text(), false);
    }
    // The items differ in height, so the cursor is set explicitly to let the row take exactly
    // kRowHeight.
    ImGui::SetCursorPosY(row_top + kRowHeight);
}

}  // namespace vd
