// velduran-gallery: every widget of the kit and the shared UI functions in
// the light theme (left) and the dark theme (right), and a sheet painted by
// the screen painter below them. Not part of the program: a test runs it
// under Xvfb and keeps its screenshot in the build folder, so that the kit
// can be looked at. Takes the window options --frames and --screenshot.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "app/window.h"
#include "app/window_options.h"
#include "draw/sheet.h"
#include "safety/evac.h"
#include "gallery/sample_sheet.h"
#include "theme/logo_texture.h"
#include "ui_parts/evac_symbol_icon.h"
#include "ui_parts/evac_symbol_panel.h"
#include "ui_parts/guide_tip.h"
#include "ui_parts/paint_shapes.h"
#include "ui_parts/shared_ui.h"
#include "widgets/badges.h"
#include "widgets/buttons.h"
#include "widgets/callouts.h"
#include "widgets/composite.h"
#include "widgets/fields.h"
#include "widgets/labels.h"
#include "widgets/selectors.h"
#include "widgets/theme.h"
#include "widgets/tiles.h"

namespace vd {
namespace {

// What the widgets edit, one set per theme so that both columns can differ.
struct GalleryState {
    // ImGui redraws every widget each frame, so edited values have to live outside the drawing
    // functions. main owns both sets and passes them by reference.
    std::string name = "Keuken";
    std::string query;
    std::string note;
    std::string room = "Living";
    bool checked = true;
    bool unchecked = false;
    unsigned segment = 1;
    unsigned combo = 0;
    std::uint8_t armed = static_cast<std::uint8_t>(EvacKind::Brandblusser);
};

// Stands in for the safety symbols until they come with the compliance code.
void gallery_column(GalleryState& s) {
    using namespace kit;
    // The return values of the widgets are ignored throughout: a click shows its visual effect but
    // starts nothing.
    section_header("Widgetkit", "Galerij", "Elke widget in dit thema");
    label_block("Labelblok", "Met een tweede regel");
    muted_label("Knoppen");
    // styles and names are read with the same index, and the loop below has its bound of 7 written
    // out. A new style needs a new entry in both arrays and a higher bound.
    const ButtonStyle styles[] = {ButtonStyle::Primary, ButtonStyle::Secondary, ButtonStyle::Quiet, ButtonStyle::Danger,
                                  ButtonStyle::OnDark,  ButtonStyle::Bright,    ButtonStyle::Warning};
    const char* names[] = {"Primary", "Secondary", "Quiet", "Danger", "OnDark", "Bright", "Warning"};
    for (int i = 0; i < 7; ++i) {
        // SameLine puts the next item beside the previous one, so it is skipped before the first
        // button, which would otherwise join the label above.
        if (i > 0) ImGui::SameLine();
        ButtonSpec spec;
        spec.label = names[i];
        spec.style = styles[i];
        spec.height = 30.0f;
        tone_button(spec);
    }
    {
        ButtonSpec icon;
        icon.icon = icons::kMagnifyingGlass;
        icon.label = "Met icoon";
        tone_button(icon);
        ImGui::SameLine();
        ButtonSpec off;
        off.label = "Uitgeschakeld";
        off.enabled = false;
        tone_button(off);
        ImGui::SameLine();
        IconButtonSpec toggle;
        toggle.glyph = icons::kInfo;
        toggle.tooltip = "Info";
        toggle.size = 32.0f;
        toggle_button(toggle);
        ImGui::SameLine();
        // The spec is reused, so glyph and size carry over and the two buttons differ only in
        // their selected state and tooltip.
        toggle.selected = true;
        toggle.tooltip = "Gekozen";
        toggle_button(toggle);
        ImGui::SameLine();
        icon_button("Uitleg bij dit veld");
        ImGui::SameLine();
        keycap("Ctrl");
        ImGui::SameLine();
        keycap("S");
        ImGui::SameLine();
        // A one-digit and a five-digit count show how the pill deals with short and long numbers.
        count_pill(7, Tone::Accent);
        ImGui::SameLine();
        count_pill(12345, Tone::Warning);
    }
    tile_button(std::string(icons::kInfo), "Tegelknop", "Ctrl+T");
    // The two rows differ in level, 0 and 1, and in the last flag, so that both looks stand under
    // each other.
    TreeRowSpec row{"A", "Kring A - keuken", "3 punten", 0, rgb(0x1D4ED8), true};
    tree_row(row);
    TreeRowSpec row2{"B12", "Kring B12 - berging met een lange naam die wordt afgekapt", "16 A", 1, rgb(0x16A34A), false};
    tree_row(row2);
    checkbox(s.checked, "Aangevinkt");
    ImGui::SameLine();
    checkbox(s.unchecked, "Niet aangevinkt");
    segmented_control(s.segment, {"Licht", "Donker", "Systeem"});
    text_field("naam", s.name, "Naam");
    search_field("zoek", s.query, "Zoek een symbool");
    text_area("notitie", s.note, "Notitie bij de kring", 2);
    muted_label("Badges en meldingen");
    // Casts 0 to 4 to Tone, so the enum must keep its values consecutive from 0. A tone added
    // after 4 does not show up here until the bound is raised.
    for (int t = 0; t <= 4; ++t) {
        if (t > 0) ImGui::SameLine();
        tone_badge(tone_icon(static_cast<Tone>(t)), "Toon", static_cast<Tone>(t));
    }
    ImGui::SameLine();
    tone_badge_icon(tone_icon(Tone::Success), Tone::Success, 28.0f);
    progress_bar(0.6f, Tone::Accent);
    text_row("Spanning", "230 V");
    small_label("Kleine uitleg in gedempte kleur.");
    heading_label("Kop in halfvet");
    tone_callout(Tone::Warning, "Let op", "De automaat is groter dan de kabel toelaat.", "Nakijken", true);
    notice_card(Tone::Danger, "Niet conform", "Differentieel ontbreekt", "Kring C heeft geen differentieel van 30 mA.",
                "Oplossen", {"Negeren"});
    // Locals that start as false every frame and are not read after the call, so the tip comes
    // back in the next frame whatever is clicked.
    bool action = false;
    bool hide = false;
    guide_tip_callout(Tone::Accent, "Volgende stap", "Teken het grondplan.", "Tekenen", action, hide);
    zoom_control(100);
    ImGui::SameLine();
    choice_chip("Raster", true);
    ImGui::SameLine();
    choice_chip("Ortho", false);
    // One step per state: done, with a count of 2, and plain.
    step_bar({{"Gegevens", StepState::Done, 0}, {"Kringen", StepState::Count, 2}, {"Plan", StepState::Plain, 0}}, 1);
    title_card(icons::kInfo, "Nieuwe woning", "Begin met een leeg plan en voeg de kringen toe.", true, 250.0f, 140.0f);
    ImGui::SameLine();
    title_card(icons::kQuestion, "Voorbeeld", "Bekijk het voorbeeldhuis.", false, 250.0f, 140.0f);
    option_row(icons::kInfo, "Keuzerij", true, 250.0f);
    ImGui::SameLine();
    option_row(icons::kInfo, "Andere keuze", false, 250.0f);
}

void gallery_column_parts(GalleryState& s) {
    using namespace kit;
    heading_text("Gedeelde functies");
    secondary_text("Bijschrift van een groep instellingen", std::string_view("kabel"));
    combo_box("combo", s.combo, {"Automaat", "Smeltzekering", "Geen beveiliging met een lange naam"});
    suggest_field("ruimte", s.room, {"Living", "Keuken"}, {"Berging", "Zolder"}, "Ruimte");
    label_row(icons::kInfo, "Rij met icoon");
    step_row(1, "Teken het plan", "Muren, deuren en ramen", true);
    step_row(2, "Plaats de symbolen", "Uit het palet", false);
    // The topic travels as a plain byte, hence the cast from the enum.
    help_label("Kabellengte", std::string_view("Lengte van de kabel"), static_cast<std::uint8_t>(HelpTopic::Kabel));
    note_label("Een notitie over de hele breedte.");
    more_settings_toggle("galerij");
    text_disc("A", rgb(0x1D4ED8));
    ImGui::SameLine();
    text_disc("B2", rgb(0xD92D20));
    ImGui::SameLine();
    // The position is taken before Dummy, which moves the cursor on. Drawing through the draw list
    // claims no layout space, so without the 64 by 32 Dummy the next item would land on top of the
    // symbol.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(64.0f, 32.0f));
    symbol_icon(ImGui::GetWindowDrawList(), at, ImVec2(at.x + 64.0f, at.y + 32.0f), 1);
    wall_drag_hint();
    // Built anew each frame, so changes to the plan do not last; only the armed symbol in s.armed
    // does. Two items of the same kind give the panel something to count.
    Evac evac;
    evac.items.push_back(EvacItem{1, EvacKind::Brandblusser, {}, 0.0f, {}});
    evac.items.push_back(EvacItem{2, EvacKind::Brandblusser, {}, 0.0f, {}});
    // The panel receives its label and icon functions as pointers instead of calling them by name.
    evac_symbol_panel(evac, s.armed, EvacSymbolServices{&evac_kind_label, &evac_symbol_icon});
    // Follows the mode that draw_theme set just before; the stacked logo below is the same in both
    // columns.
    logo_texture(kit::dark_mode() ? "velduran-logo-donker.png" : "velduran-logo-licht.png", 26.0f);
    ImGui::SameLine();
    logo_texture("velduran-logo-gestapeld-licht.png", 44.0f);
    empty_state(icons::kMagnifyingGlass, "Nog geen kringen", "Voeg een kring toe om te beginnen.", "Kring toevoegen");
}

// Draws one theme's window with both columns. The mode is global and is read while widgets are
// drawn, so it must be set before Begin, and it stays set on return. The title also seeds the
// ImGui ids, so the two windows need different titles to keep their equally named children and
// fields apart.
void draw_theme(const char* title, bool dark, ImVec2 pos, ImVec2 size, GalleryState& s) {
    kit::set_dark_mode(dark);
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(size);
    // NoSavedSettings keeps the window out of ImGui's ini file.
    ImGui::Begin(title, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    // The first child takes 56 percent of the width; a size of 0 means the space that is left, as
    // for the second child.
    ImGui::BeginChild("widgets", ImVec2(size.x * 0.56f, 0.0f));
    gallery_column(s);
    // ImGui wants EndChild and End called whatever BeginChild and Begin returned, which is why
    // those results are not tested.
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("parts", ImVec2(0.0f, 0.0f));
    gallery_column_parts(s);
    ImGui::EndChild();
    ImGui::End();
}

}  // namespace
}  // namespace vd

int main(int argc, char** argv) {
    // Skips the program name. With argc 0 both ends are argv, which gives an empty list instead of
    // a range that runs backwards.
    const std::vector<std::string_view> args(argc > 0 ? argv + 1 : argv, argv + argc);
    const vd::ParsedOptions parsed = vd::parse_window_options(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velduran-gallery: %s\n", parsed.error.c_str());
        // Wrong options end the program with code 2 before a window is opened.
        return 2;
    }
    vd::WindowSettings settings;
    settings.title = "Velduran gallery";
    settings.width = 2000;
    settings.height = 1640;
    // The frame hook captures these by reference; they outlive it because run_window is called
    // inside main.
    vd::GalleryState light;
    vd::GalleryState dark;
    const vd::Sheet sheet = vd::sample_sheet();
    vd::WindowHooks hooks;
    hooks.start = [] { vd::kit::install_fonts_and_theme(); };
    hooks.frame = [&] {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        const float sheet_height = 250.0f;
        const float half = display.x * 0.5f;
        // At 2000 by 1640 each theme gets 1000 by 1390, above a strip of 250 for the sheet.
        const float top = display.y - sheet_height;
        vd::draw_theme("##light", false, ImVec2(0, 0), ImVec2(half, top), light);
        vd::draw_theme("##dark", true, ImVec2(half, 0), ImVec2(half, top), dark);
        // The dark window came last, so without this the mode would stay dark for the rest of the
        // frame.
        vd::kit::set_dark_mode(false);
        // The sheet, scaled to the strip at the bottom, on white paper.
        ImDrawList* painter = ImGui::GetForegroundDrawList();
        // Leaves 10 pixels above and below: 230 / 2100 is about 0.11 pixel per sheet unit, which
        // makes the 2970 wide page about 325 pixels wide.
        const float scale = (sheet_height - 20.0f) / 2100.0f;
        const ImVec2 origin(10.0f, top + 10.0f);
        const ImVec2 end(origin.x + 2970.0f * scale, origin.y + 2100.0f * scale);
        // The foreground list lies over all windows, so the strip is painted first, then the
        // paper, then the shapes.
        painter->AddRectFilled(ImVec2(0, top), display, IM_COL32(0xE3, 0xE8, 0xF0, 255));
        painter->AddRectFilled(origin, end, IM_COL32_WHITE);
        vd::paint_shapes(sheet.shapes, painter, vd::ShapeView{origin, scale}, {}, origin, end);
        // The same sheet at twice the size beside it, to show the scaling.
        const ImVec2 origin2(end.x + 20.0f, top + 10.0f);
        const float scale2 = scale * 2.0f;
        const ImVec2 end2(display.x - 10.0f, display.y - 10.0f);
        painter->AddRectFilled(origin2, end2, IM_COL32_WHITE);
        // Shifts the view so that sheet point (200, 100) falls on the panel's top left corner. At
        // twice the scale the 230 pixel high panel shows half the page height, from y 100 to 1150.
        vd::paint_shapes(sheet.shapes, painter, vd::ShapeView{ImVec2(origin2.x - 200.0f * scale2, origin2.y - 100.0f * scale2), scale2},
                         {}, origin2, end2);
    };
    return vd::run_window(settings, parsed.options, hooks);
}
