/*
 * Draws the two cards that edit the supply: the connection at the meter and the main board. Each
 * row function gives card_row a label, a help text if there is one, and a lambda that draws the
 * field; the card functions arrange these rows in one or two columns. Except for the fire class,
 * choices go through card_combo, while texts and numbers are bound directly to fields of the same
 * Supply. Both cards end with a block of extra settings behind a toggle and a note worked out
 * after the rows have made their changes.
 */
#include "panels/supply_card.h"

#include <cstdint>
#include <string>

#include <imgui.h>

#include "lang/lookup.h"
#include "lang/tr.h"
#include "panels/editor_pick.h"
#include "panels/editor_rows.h"
#include "panels/fire_class_combo.h"
#include "panels/supply_rules.h"
#include "ui_parts/shared_ui.h"
#include "widgets/fields.h"
#include "widgets/numbers.h"

namespace vd {

namespace {

constexpr std::string_view kBolt = "\xEE\x8B\x9E";         // U+E2DE
constexpr std::string_view kFourSquares = "\xEE\x91\xA4";  // U+E464

// The rows hand their help topic to card_row as a small number, so the casts from the enum are
// gathered here.
constexpr std::uint8_t kTopicAutomaat = static_cast<std::uint8_t>(HelpTopic::Automaat);
constexpr std::uint8_t kTopicDifferentieel = static_cast<std::uint8_t>(HelpTopic::Differentieel);
constexpr std::uint8_t kTopicKabel = static_cast<std::uint8_t>(HelpTopic::Kabel);

// A combo of the card, written through the same pick as every other path.
void card_combo(Supply& s, SelectionKind card, std::string_view row) {
    // The row code does three jobs: it finds the choices, identifies the combo and tells
    // pick_card_row what to write. A changed code must therefore be known to both card_choices and
    // pick_card_row.
    const std::optional<EditorChoices> c = card_choices(s, card, row);
    // Without choices for this row the field stays empty, although card_row has been given its
    // label.
    if (!c) return;
    // The combo works on a copy. The supply is written by pick_card_row alone, and only when the
    // combo reports a pick.
    std::string value = c->current;
    if (combo_value(row, value, c->values, c->labels, c->current_label)) pick_card_row(s, card, row, value);
}

// The texts of the measurement fields, both ways, for the drag values.
std::string earth_format(double v) { return earth_ohm_text(static_cast<float>(v)); }
// Text that earth_ohm_parse cannot read stays an empty optional, which is different from a reading
// of 0. A number is passed on as a double, the type the drag field's text functions use.
std::optional<double> earth_parse(std::string_view t) {
    const auto v = earth_ohm_parse(t);
    return v ? std::optional<double>(*v) : std::nullopt;
}
std::string insulation_format(double v) { return insulation_text(static_cast<float>(v)); }
// Follows the same pattern as earth_parse: no number for unreadable text, else the value as a
// double.
std::optional<double> insulation_parse_number(std::string_view t) {
    const auto v = insulation_parse(t);
    return v ? std::optional<double>(*v) : std::nullopt;
}
// The simultaneity alone reads with a decimal point and two decimals.
std::string simultaneity_format(double v) {
    // snprintf never writes past these 32 characters and ends the text with a zero even when it
    // has to cut it. A value of 0.756 gives 0.76.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// ---- Supply card rows ------------------------------------------------------

void net_row(bool wide, Supply& s) {
    // The row functions capture the supply by reference, so an edit lands in the caller's object
    // and the rows and note drawn later in the frame already see it.
    card_row(wide, tr("cover.net", "Net"),
             tr_dutch_text(kNetHelpDutch),
             kNoHelpTopic, [&] { card_combo(s, SelectionKind::Supply, "s_net"); });
}

void meter_breaker_row(bool wide, Supply& s) {
    card_row(wide, tr("panels.automaat_teller", "Automaat teller"),
             tr("panels.automaat_zekering_netbeheerder_aan",
                "De automaat of zekering van de netbeheerder aan de teller. Ze bepaalt hoeveel stroom je in totaal "
                "mag gebruiken."),
             kTopicAutomaat, [&] { card_combo(s, SelectionKind::Supply, "s_amps"); });
}

void feed_cable_row(bool wide, Supply& s) {
    card_row(wide, tr("panels.kabel_naar_bord", "Kabel naar het bord"),
             tr("panels.kabel_teller_naar_hoofdbord", "De kabel van de teller naar het hoofdbord."), kTopicKabel,
             [&] { card_combo(s, SelectionKind::Supply, "s_fk"); });
}

void feed_section_row(bool wide, Supply& s) {
    card_row(wide, tr("kringen.doorsnede", "Doorsnede"),
             tr("panels.dikte_elke_ader_kabel", "De dikte van elke ader van de kabel naar het bord."), kTopicKabel,
             [&] { card_combo(s, SelectionKind::Supply, "s_feed"); });
}

void feed_length_row(bool wide, Supply& s) {
    card_row(wide, tr("panels.lengte", "Lengte"),
             tr("panels.lengte_kabel_teller_tot", "Lengte van de kabel van de teller tot het bord."), kTopicKabel, [&] {
                 // The limits come from a shared constant, so a change of the allowed length is
                 // made there and not in this row.
                 kit::DragSpec spec;
                 spec.min = kFeedLengthRange.min;
                 spec.max = kFeedLengthRange.max;
                 spec.speed = 0.5f;
                 spec.suffix = " m";
                 // The number is edited in place and does not pass through pick_card_row, so
                 // nothing else in the supply is adjusted by this row.
                 kit::drag_value("feed_length_m", s.feed_length_m, spec);
             });
}

void ean_row(bool wide, Supply& s) {
    // The 18 digits are mentioned only in the texts; this row itself does not hold the code to
    // that length.
    card_row(wide, tr("panels.ean_code", "EAN-code"),
             tr("panels.code_aansluiting_18_cijfers",
                "De code van je aansluiting: 18 cijfers, staat op je energiefactuur."),
             kNoHelpTopic, [&] { kit::text_field("ean", s.ean, tr("panels.n18_cijfers", "18 cijfers")); });
}

// Belongs to the extra settings: supply_card calls it only while the toggle is open, and outside
// the column pairs, so it has a line to itself in both forms.
void meter_kind_row(bool wide, Supply& s) {
    card_row(wide, tr("panels.soort_beveiliging", "Soort beveiliging"),
             tr("panels.automaat_smeltzekering_aan_teller", "Een automaat of een smeltzekering aan de teller."),
             kTopicAutomaat, [&] { card_combo(s, SelectionKind::Supply, "s_mk"); });
}

void feed_fire_row(bool wide, Supply& s) {
    // fire_class_combo is given the field itself and so writes it without card_combo or
    // pick_card_row.
    card_row(wide, tr("kringen.brandklasse", "Brandklasse"),
             tr_dutch_text(kFeedFireHelpDutch),
             kTopicKabel, [&] { fire_class_combo("s_ff", s.feed_fire); });
}

void feed_laying_row(bool wide, Supply& s) {
    card_row(wide, tr("kringen.montagewijze", "Montagewijze"),
             tr_dutch_text(kFeedLayingHelpDutch),
             kNoHelpTopic, [&] { card_combo(s, SelectionKind::Supply, "s_fl"); });
}

// ---- Main board card rows --------------------------------------------------

void board_name_row(bool wide, Supply& s) {
    // The one row without a help text, hence the nullopt where the others pass one.
    card_row(wide, tr("panels.naam_bord", "Naam bord"), std::nullopt, kNoHelpTopic,
             [&] { kit::text_field("board_name", s.board_name, tr("panels.bv_hoofdbord", "bv. Hoofdbord")); });
}

// The values of the main board are also kept in the Supply, but their row codes are looked up
// under MainBoard. A row moved between the cards must take its selection kind along.
void main_rcd_row(bool wide, Supply& s) {
    card_row(wide, tr("app.hoofddifferentieel", "Hoofddifferentieel"),
             tr("panels.gevoeligheid_differentieelschakelaar_aan",
                "De gevoeligheid van de differentieelschakelaar aan het begin van de installatie. In een woning "
                "meestal 300 mA."),
             kTopicDifferentieel, [&] { card_combo(s, SelectionKind::MainBoard, "s_rma"); });
}

// Drawn only while main_rcd_ma is not 0, as is the row for the rated current; board_card makes
// that test for both.
void main_rcd_type_row(bool wide, Supply& s) {
    card_row(wide, tr("kringen.type", "Type"),
             tr("panels.welke_soort_lekstroom_hoofddifferentieel",
                "Welke soort lekstroom de hoofddifferentieel ziet. Type A is de gewone keuze."),
             kTopicDifferentieel, [&] { card_combo(s, SelectionKind::MainBoard, "s_rt"); });
}

void main_rcd_amps_row(bool wide, Supply& s) {
    card_row(wide, tr("panels.nominale_stroom", "Nominale stroom"),
             tr("panels.grootste_stroom_door_hoofddifferentieel",
                "De grootste stroom die door de hoofddifferentieel mag lopen; minstens die van de automaat aan de "
                "teller."),
             kTopicDifferentieel, [&] { card_combo(s, SelectionKind::MainBoard, "s_ra"); });
}

void earth_resistance_row(bool wide, Supply& s) {
    card_row(wide, tr("panels.spreidingsweerstand", "Spreidingsweerstand"),
             tr("panels.gemeten_weerstand_aarding_in",
                "De gemeten weerstand van de aarding, in ohm (Ω). Leeg (0) = nog niet gemeten."),
             kNoHelpTopic, [&] {
                 kit::DragSpec spec;
                 spec.min = kEarthOhmRange.min;
                 spec.max = kEarthOhmRange.max;
                 spec.speed = 0.5f;
                 spec.max_decimals = 1;
                 // These functions replace the plain number text in both directions. They must
                 // stay a pair, since text shown by the first may be edited and then read by the
                 // second.
                 spec.text = {earth_format, earth_parse};
                 kit::drag_value("earth_ohm", s.earth_ohm, spec);
             });
}

void insulation_row(bool wide, Supply& s) {
    card_row(wide, tr("cover.isolatieweerstand", "Isolatieweerstand"),
             tr("panels.gemeten_weerstand_tussen_geleiders",
                "De gemeten weerstand tussen de geleiders en de aarde, in megaohm. Leeg (0) = nog niet gemeten."),
             kNoHelpTopic, [&] {
                 kit::DragSpec spec;
                 spec.min = kInsulationRange.min;
                 spec.max = kInsulationRange.max;
                 spec.speed = 0.1f;
                 // Two decimals here against one for the earth resistance.
                 spec.max_decimals = 2;
                 spec.text = {insulation_format, insulation_parse_number};
                 kit::drag_value("insulation_mohm", s.insulation_mohm, spec);
             });
}

void simultaneity_row(bool wide, Supply& s) {
    card_row(wide, tr("cover.gelijktijdigheid", "Gelijktijdigheid"),
             tr("panels.welk_deel_alle_toestellen",
                "Welk deel van alle toestellen tegelijk aanstaat. Velduran rekent daarmee de geschatte belasting "
                "uit."),
             kNoHelpTopic, [&] {
                 kit::SliderSpec spec;
                 spec.min = kSimultaneityRange.min;
                 spec.max = kSimultaneityRange.max;
                 spec.max_decimals = 2;
                 // Only the display has a function of its own; the nullptr means that this card
                 // supplies none for reading typed text.
                 spec.text = {simultaneity_format, nullptr};
                 kit::slider("simultaneity", s.simultaneity, spec);
             });
}

// The card's own spacing and id scope.
struct CardScope {
    // What is pushed here is popped in the destructor, so ImGui's id and style stacks stay
    // balanced however the card function is left. The object must be a named local: a temporary
    // would pop at once, before any row is drawn.
    explicit CardScope(const char* id) {
        ImGui::PushID(id);
        // Only the vertical gap becomes 10; the horizontal one keeps the value of the current
        // style.
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 10.0f));
    }
    ~CardScope() {
        ImGui::PopStyleVar();
        ImGui::PopID();
    }
    // A copy would pop the same id and style a second time.
    CardScope(const CardScope&) = delete;
    CardScope& operator=(const CardScope&) = delete;
};


}  // namespace

// supply_card does not draw this heading, so the caller has to place it; the same holds for
// main_board_heading and board_card.
void supply_heading() { icon_heading(kBolt, tr("panels.aansluiting_teller", "Aansluiting (teller)"), 32.0f); }

void main_board_heading() { icon_heading(kFourSquares, tr("model.hoofdbord", "Hoofdbord"), 32.0f); }

void supply_card(Supply& s, bool wide) {
    // The wide and the narrow form have different ids, so their fields do not clash if both are
    // drawn in one window. The toggle further down is named by form as well.
    const CardScope scope(wide ? "supply_wide" : "supply");
    if (wide) {
        // Read from left to right, the pairs give the same order as the narrow branch. A new row
        // has to be added to both branches.
        two_columns("net", [&] { net_row(true, s); }, [&] { meter_breaker_row(true, s); });
        two_columns("cable", [&] { feed_cable_row(true, s); }, [&] { feed_section_row(true, s); });
        two_columns("length", [&] { feed_length_row(true, s); }, [&] { ean_row(true, s); });
    } else {
        net_row(false, s);
        meter_breaker_row(false, s);
        feed_cable_row(false, s);
        feed_section_row(false, s);
        feed_length_row(false, s);
        ean_row(false, s);
    }
    if (more_settings_toggle(wide ? "supply_wide" : "supply")) {
        meter_kind_row(wide, s);
        if (wide) {
            two_columns("fire", [&] { feed_fire_row(true, s); }, [&] { feed_laying_row(true, s); });
        } else {
            feed_fire_row(false, s);
            feed_laying_row(false, s);
        }
    }
    // Worked out after the rows, so the note fits a value picked in this very frame.
    card_note(feed_note(s));
}

void board_card(Supply& s, bool wide) {
    const CardScope scope(wide ? "board_wide" : "board");
    // Read once before any row is drawn. When the main differential is switched on or off in this
    // frame, its type and current rows appear or disappear from the next frame on.
    const bool has_rcd = s.main_rcd_ma != 0;
    if (wide) {
        two_columns("name", [&] { board_name_row(true, s); }, [&] { main_rcd_row(true, s); });
        // Leaving the pair out only hides it; the type and current stored in the supply are not
        // cleared by this test.
        if (has_rcd) two_columns("rcd", [&] { main_rcd_type_row(true, s); }, [&] { main_rcd_amps_row(true, s); });
        two_columns("measured", [&] { earth_resistance_row(true, s); }, [&] { insulation_row(true, s); });
    } else {
        board_name_row(false, s);
        main_rcd_row(false, s);
        if (has_rcd) {
            main_rcd_type_row(false, s);
            main_rcd_amps_row(false, s);
        }
        earth_resistance_row(false, s);
        insulation_row(false, s);
    }
    if (more_settings_toggle(wide ? "board_wide" : "board")) simultaneity_row(wide, s);
    // Unlike has_rcd, the note reads the supply again and so already follows a change made in this
    // frame.
    card_note(main_rcd_note(s));
}

}  // namespace vd
