/*
 * Draws the editor of one protection group with Dear ImGui and lets its rows change the project
 * directly. rcd_editor looks the group up by id, draws the header, then the rows that fit the
 * group's kind, and last a summary card and a drag hint. The combo rows are addressed by a
 * selection and a string key, while the name and letter fields edit the group's own strings. A
 * picked kind is held back until the rows are done. Pole counts, letters and the visibility of
 * rows come from rcd_editor_rules.h.
 */
#include "panels/rcd_editor.h"

#include <optional>
#include <string>

#include <imgui.h>

#include "lang/tr.h"
#include "model/labels.h"
#include "panels/editor_pick.h"
#include "panels/editor_rows.h"
#include "panels/property_row.h"
#include "panels/rcd_editor_rules.h"
#include "widgets/badges.h"
#include "widgets/fields.h"
#include "widgets/frame.h"
#include "widgets/labels.h"
#include "widgets/palette.h"

namespace vd {

namespace {

// Navy is the default and stays for breakers, meters and groups without a sensitivity. Teal marks
// up to 30 mA and blue anything above, so 30 gives teal and 100 gives blue.
constexpr kit::ColorPair kBadgeNavy = kit::pair(0x0F1B33, 0x0A1224);
constexpr kit::ColorPair kBadgeTeal = kit::pair(0x0E7C86, 0x0E7C86);
constexpr kit::ColorPair kBadgeBlue = kit::pair(0x2A3D6B, 0x2A3A5E);

// The pointer goes into project.rcds, so it holds only as long as that container keeps its
// elements in place. Null when no group has the id.
Rcd* group_with_id(Project& project, std::uint64_t id) {
    for (Rcd& g : project.rcds) {
        if (g.id == id) return &g;
    }
    return nullptr;
}

void rcd_header(const Rcd& g, const std::string& letter) {
    std::string badge;
    std::string title;
    ImU32 colour = kit::pick(kBadgeNavy);
    // The tests run in the same order as in rcd_kind: a breaker comes first whatever its other
    // fields say, and a meter gets the kWh badge only when ma is 0. A meter with 30 mA thus gets
    // the RCD title and the badge 30. `letter` is used for breakers alone.
    if (g.breaker) {
        badge = letter;
        title = tr_values("panels.rem_automaat", "REM automaat {}", letter);
    } else if (g.meter && g.ma == 0) {
        badge = "kWh";
        title = std::string(tr("app.kwh_teller", "kWh-teller"));
    } else {
        title = std::string(tr("panels.differentieelschakelaar", "Differentieelschakelaar"));
        if (g.ma > 0) {
            badge = std::to_string(g.ma);
            colour = kit::pick(g.ma <= 30 ? kBadgeTeal : kBadgeBlue);
        } else {
            badge = "–";
        }
    }
    ImGui::BeginGroup();
    text_disc(badge, colour);
    ImGui::SameLine();
    const float y = ImGui::GetCursorPosY();
    // Centres the title in a band 32 high, counting its line as 16 x 1.25 = 20: it moves down by
    // (32 - 20) / 2 = 6.
    ImGui::SetCursorPosY(y + (32.0f - 16.0f * 1.25f) * 0.5f);
    kit::heading_label(title);
    ImGui::EndGroup();
}

std::optional<HelpLink> rcd_link() { return help_link(HelpTopic::Differentieel); }

// Shows a combo when there are at least two choices and plain text otherwise. The text gives the
// effective count, which takes the groups above into account, and not the stored `poles`, which is
// 0 for the full count.
void rcd_poles_row(Project& project, Rcd& g, std::string_view row_help) {
    const Selection sel{SelectionKind::Rcd, g.id};
    const std::vector<std::uint8_t> choices = rcd_editor_pole_choices(project, g);
    // A single choice on a net other than N2x230 is read as a group that follows a reduced head
    // above it, and the help then explains that. On N2x230 the row keeps its general help.
    const bool follows = choices.size() == 1 && project.supply.net != NetKind::N2x230;
    const std::string_view help =
        follows ? tr("panels.polen_volgen_groep", "Deze groep staat achter een eenfasige kop en is dus ook 2P.")
                : row_help;
    // Worked out before the combo can write, so a pick shows its effect on the warning from the
    // next frame on.
    const std::optional<std::string> warning = rcd_pole_warning(project, g);
    property_row(tr("panels.polen", "Polen"), help, std::nullopt, [&] {
        if (choices.size() >= 2) {
            editor_combo(project, sel, "rcd_poles");
        } else {
            kit::label(std::to_string(rcd_effective_poles(project, g)) + "P", kit::regular(13.0f), kit::text_main());
        }
    });
    if (warning) {
        warning_text(*warning);
        ImGui::Dummy(ImVec2(0.0f, 4.0f));
    }
}

void rcd_behind_card(const Project& project, const Rcd& g) {
    kit::FrameStyle style;
    style.fill = kit::pick(kit::colors::kSurface);
    style.stroke = kit::pick(kit::colors::kBorder);
    style.stroke_width = 1.0f;
    style.radius = 12.0f;
    style.margin = kit::margin_all(16.0f);
    kit::FrameScope scope;
    // The margin of 16 on both sides is taken off the width: with 300 available the frame gets
    // 268. Change the 32 together with the margin.
    kit::begin_frame(scope, style, kit::available_width() - 32.0f);
    // Pushed after begin_frame and popped before end_frame, so the tight row spacing stays within
    // the card. The horizontal spacing is kept as it was.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 4.0f));
    const RcdSummary s = rcd_summary(g);
    kit::muted_label(tr("panels.erachter", "Erachter"));
    kit::text_row(tr("cover.kringen", "Kringen"), std::to_string(s.circuits));
    kit::text_row(tr("panels.som_beveiligingen", "Som van de beveiligingen"), std::to_string(s.amps) + " A");
    kit::text_row(tr("panels.uitvoering", "Uitvoering"),
                  board_supply_label(g, project.supply.net, rcd_effective_poles(project, g)));
    ImGui::PopStyleVar();
    kit::end_frame(scope);
}

void rcd_drag_hint() {
    kit::FrameStyle style;
    style.fill = kit::pick(kit::pair(0xE8EFFD, 0x1B2D52));
    style.stroke = kit::pick(kit::pair(0xA9C0F5, 0x355390));
    style.stroke_width = 1.0f;
    style.radius = 10.0f;
    style.margin = kit::margin_all(12.0f);
    kit::FrameScope scope;
    // Twice the margin of 12, as in the card above.
    kit::begin_frame(scope, style, kit::available_width() - 24.0f);
    ImGui::PushTextWrapPos(0.0f);
    kit::label(tr("panels.sleep_kringen_differentielen_in",
                  "Sleep kringen of differentiëlen in de lijst links midden op dit onderdeel om ze erachter te "
                  "zetten. Sleep het onderdeel zelf om de volgorde te veranderen."),
               kit::regular(13.0f), kit::text_muted(), kit::available_width());
    ImGui::PopTextWrapPos();
    kit::end_frame(scope);
}

}  // namespace

void rcd_editor(App& app, std::uint64_t group_id) {
    Project& project = app.project;
    Rcd* found = group_with_id(project, group_id);
    // Leaves before PushID, so the ID stack stays balanced.
    if (found == nullptr) return;
    // A reference into the project that is used down to the end of the function: nothing called
    // from here may remove the group or move the elements of project.rcds.
    Rcd& g = *found;
    const Selection sel{SelectionKind::Rcd, group_id};
    ImGui::PushID("rcd_editor");

    rcd_header(g, rcd_displayed_letter(project, g));

    // The kind picked in this frame is written after the rows, so that the
    // rows of this frame stay those of the kind they were drawn for.
    const RcdKind kind = rcd_kind(g);
    // Stays empty when nothing is picked, and then no kind is written at the end.
    std::optional<std::string> picked_kind;

    property_row(tr("cover.naam", "Naam"), std::nullopt, std::nullopt, [&] {
        kit::text_field("name", g.name, tr("panels.bv_differentieel_30_ma", "bv. Differentieel 30 mA"));
    });
    property_row(tr("panels.soort", "Soort"), std::nullopt, std::nullopt, [&] {
        picked_kind = editor_combo_value(project, sel, "rcd_kind");
    });
    // A plain group, neither breaker nor meter, counts as this kind too, so it gets these rows and
    // can be given a sensitivity here.
    if (kind == RcdKind::Differentieel) {
        property_row(tr("kringen.gevoeligheid", "Gevoeligheid"),
                     tr("panels.bij_hoeveel_lekstroom_differentieel",
                        "Bij hoeveel lekstroom de differentieel uitschakelt. 30 mA beschermt personen (badkamer, "
                        "wasmachine); 300 mA is de gewone hoofddifferentieel van een woning."),
                     rcd_link(), [&] { editor_combo(project, sel, "rcd_ma"); });
        property_row(tr("kringen.type", "Type"),
                     tr("panels.welke_soort_lekstroom_differentieel",
                        "Welke soort lekstroom de differentieel ziet. Differentiëlen moeten minstens type A zijn "
                        "(AREI 5.3.5.3); type AC mag niet meer. Type B bijvoorbeeld voor een laadpaal."),
                     rcd_link(), [&] { editor_combo(project, sel, "rcd_t"); });
        property_row(tr("panels.nominale_stroom", "Nominale stroom"),
                     tr("panels.grootste_stroom_door_differentieel",
                        "De grootste stroom die door de differentieel mag lopen. Ze moet minstens zo groot zijn als "
                        "de automaat ervoor."),
                     rcd_link(), [&] { editor_combo(project, sel, "rcd_a"); });
        // Reads ma itself and not `kind`, because a plain group has the same kind but no RCD whose
        // poles could be chosen.
        if (g.ma > 0) {
            rcd_poles_row(project, g,
                          tr("panels.differentieel_heeft_2_polen",
                             "Een differentieel heeft 2 polen op een eenfasig net. Op 3x230 V en 3N400 V kies je 4P "
                             "(alle geleiders) of 2P (een eenfasige groep: enkel als alle kringen erachter op "
                             "dezelfde fase staan). Een differentieel met 3 polen bestaat niet."));
        }
    }
    // A breaker never has the kind Differentieel, so this block and the one above exclude each
    // other and both can use the key "rcd_a". A kWh meter gets neither.
    if (g.breaker) {
        property_row(tr("panels.kaliber", "Kaliber"),
                     tr("panels.stroom_waarbij_automaat_uitschakelt", "De stroom waarbij de automaat uitschakelt."),
                     std::nullopt, [&] { editor_combo(project, sel, "rcd_a"); });
        rcd_poles_row(project, g,
                      tr("panels.polen_kop_uitleg",
                         "Volle polen schakelen alle geleiders van het net. 2P op een driefasig net maakt er een "
                         "eenfasige groep van (één fase + N, of twee fasen op 3x230 V); dat kan enkel als alle "
                         "kringen erachter op dezelfde fase staan."));
    }

    if (more_settings_toggle("rcd")) {
        if (rcd_shows_board_row(project)) {
            property_row(tr("panels.in_bord", "In bord"), std::nullopt, std::nullopt,
                         [&] { editor_combo(project, sel, "rcd_board"); });
        }
        if (rcd_shows_parent_row(g)) {
            property_row(tr("panels.staat_achter", "Staat achter"), std::nullopt, std::nullopt,
                         [&] { editor_combo(project, sel, "rcd_parent"); });
        }
        // Letters are worked out for breakers alone. The hint is the letter that follows from the
        // group's place, whatever is typed in the field.
        if (g.breaker) {
            const std::string hint = tr_values("panels.automatisch", "automatisch: {}", auto_group_letter(project, g));
            property_row(tr("panels.letter", "Letter"),
                         tr("panels.laat_leeg_voor_automatische",
                            "Laat leeg voor de automatische letter volgens de plaats in het bord."),
                         std::nullopt, [&] { letter_field("letter", g.letter, hint); });
        }
    }

    // The card below is drawn after this write, so it already describes the group with its new
    // kind.
    if (picked_kind) pick_editor_row(project, sel, "rcd_kind", *picked_kind);

    rcd_behind_card(project, g);
    rcd_drag_hint();
    ImGui::PopID();
}

}  // namespace vd
