// The example texts in the user's language. The examples are stored in
// Dutch; while another language is active, each text that is one of the
// examples' own texts (names, notes, boards, groups, circuits, rooms,
// floors, plan texts, plan titles, risk notes) is replaced by its
// translation. A text the user typed matches no key and is kept.
#include <array>
#include <span>

#include "lang/builtin_table.h"
#include "lang/language_state.h"
#include "lang/language_table.h"
#include "lang/lookup.h"
#include "lang/tr.h"
#include "model/examples.h"

namespace vd {

namespace {

// The examples' own Dutch texts; listed here so that the built-in Dutch
// table carries them under these keys.
[[maybe_unused]] constexpr TrText kExampleTexts[] = {
    tr_text("voorbeeld.familie_vormelin", "Familie Vormelin"),
    tr_text("panels.horeca", "Horeca"),
    tr_text("voorbeeld.woning_notities",
            "Gerenoveerde woning met zonnepanelen, laadpaal, warmtepomp en domotica op een "
            "Nikobus-bus, met een onderbord."),
    tr_text("voorbeeld.cafe_notities",
            "Café met keuken op het gelijkvloers, een kelder, kamers en een zolder boven en zes "
            "onderborden.\n\nRisicoanalyse: de keuken en de kelder zijn vochtig (AD4), de bar is "
            "publiek toegankelijk (BD3); de wc en de badkamer vragen bescherming tegen een natte "
            "huid (BB2)."),
    tr_text("voorbeeld.bord_1", "Bord 1"),
    tr_text("voorbeeld.bord_2", "Bord 2"),
    tr_text("voorbeeld.bord_2_bis", "Bord 2 bis"),
    tr_text("voorbeeld.bord_3", "Bord 3"),
    tr_text("voorbeeld.bord_4", "Bord 4"),
    tr_text("voorbeeld.bord_4_bis", "Bord 4 bis"),
    tr_text("voorbeeld.bord_5", "Bord 5"),
    tr_text("edsimport.zonder_eigen_differentieel", "Zonder eigen differentieel"),
    tr_text("voorbeeld.reserve", "reserve"),
    tr_text("voorbeeld.pv_installatie", "PV-installatie"),
    tr_text("voorbeeld.via_nikobus", "Verlichting via nikobus"),
    tr_text("voorbeeld.laadpaal_alfen", "Laadpaal"),
    tr_text("voorbeeld.gelijkvloers_deel_2", "Gelijkvloers (deel 2)"),
    tr_text("voorbeeld.1ste_verdieping", "1ste verdieping"),
    tr_text("voorbeeld.1ste_verdieping_deel_2", "1ste verdieping (deel 2)"),
    tr_text("voorbeeld.2de_verdieping", "2de verdieping"),
    tr_text("voorbeeld.plat_dak", "Plat dak"),
    tr_text("voorbeeld.plat_dak_klein", "plat dak"),
    tr_text("safety.evacuatieplan_gelijkvloers", "Evacuatieplan gelijkvloers"),
    tr_text("voorbeeld.evac_gelijkvloers_deel_2", "Evacuatieplan gelijkvloers (deel 2)"),
    tr_text("voorbeeld.evac_1ste_verdieping", "Evacuatieplan 1ste verdieping"),
    tr_text("voorbeeld.evac_1ste_verdieping_deel_2", "Evacuatieplan 1ste verdieping (deel 2)"),
    tr_text("voorbeeld.evac_2de_verdieping", "Evacuatieplan 2de verdieping"),
    tr_text("voorbeeld.evac_kelder", "Evacuatieplan kelder"),
    tr_text("app.bureau", "Bureau"),
    tr_text("kringen.kelder", "Kelder"),
    tr_text("kringen.slaapkamer_3", "Slaapkamer 3"),
    tr_text("kringen.terras", "Terras"),
    tr_text("kringen.zolder", "Zolder"),
    tr_text("voorbeeld.bar", "Bar"),
    tr_text("voorbeeld.kamer_1", "Kamer 1"),
    tr_text("voorbeeld.kamer_2", "Kamer 2"),
    tr_text("voorbeeld.voortuin", "Voortuin"),
    tr_text("voorbeeld.voortuin_klein", "voortuin"),
    tr_text("voorbeeld.wasberging", "Wasberging"),
    tr_text("voorbeeld.woonkamer", "Woonkamer"),
    tr_text("voorbeeld.wc", "Wc"),
    tr_text("voorbeeld.wc_hoofdletters", "WC"),
    tr_text("voorbeeld.dampkap", "Dampkap"),
    tr_text("voorbeeld.koelkast_lm", "Koelkast links/midden"),
    tr_text("voorbeeld.koelkast_r", "Koelkast rechts"),
    tr_text("voorbeeld.tap_links", "Tap links"),
    tr_text("voorbeeld.tap_midden", "Tap midden"),
    tr_text("voorbeeld.tap_rechts", "Tap rechts"),
    tr_text("voorbeeld.dc_ac_omvormer", "DC/AC omvormer"),
    tr_text("voorbeeld.nikobus_a", "Nikobus-module A"),
    tr_text("voorbeeld.nikobus_b", "Nikobus-module B"),
    tr_text("voorbeeld.transfo_bel", "Transfo bel"),
    tr_text("voorbeeld.wisselschakelaar_signalisatie", "Wisselschakelaar met signalisatie"),
    tr_text("voorbeeld.bb2_natte_huid", "BB2: natte huid"),
    tr_text("voorbeeld.bb2_kookplaat", "BB2: kookplaat"),
    tr_text("voorbeeld.koel_aa4", "koel AA4"),
    tr_text("voorbeeld.publiek_bd3", "publiek BD3"),
};

// The keys in the order they are tried; the first whose Dutch text equals
// the text decides. Keys of other screens are shared with them.
constexpr std::array<std::string_view, kExampleTextKeyCount> kExampleKeys = {
    "voorbeeld.familie_vormelin", "model.eengezinswoning", "panels.horeca", "cover.installateur",
    "voorbeeld.woning_notities", "voorbeeld.cafe_notities", "voorbeeld.bord_1", "voorbeeld.bord_2",
    "voorbeeld.bord_2_bis", "voorbeeld.bord_3", "voorbeeld.bord_4", "voorbeeld.bord_4_bis",
    "voorbeeld.bord_5", "app.kwh_teller", "material.differentieel_30_ma",
    "material.differentieel_300_ma", "edsimport.zonder_eigen_differentieel", "model.reserve",
    "voorbeeld.reserve", "voorbeeld.pv_installatie", "voorbeeld.via_nikobus",
    "voorbeeld.laadpaal_alfen", "plan.gelijkvloers", "voorbeeld.gelijkvloers_deel_2",
    "voorbeeld.1ste_verdieping", "voorbeeld.1ste_verdieping_deel_2", "voorbeeld.2de_verdieping",
    "voorbeeld.plat_dak", "voorbeeld.plat_dak_klein", "dialogs.evacuatieplan",
    "safety.evacuatieplan_gelijkvloers", "voorbeeld.evac_gelijkvloers_deel_2",
    "voorbeeld.evac_1ste_verdieping", "voorbeeld.evac_1ste_verdieping_deel_2",
    "voorbeeld.evac_2de_verdieping", "voorbeeld.evac_kelder", "kringen.badkamer", "kringen.berging",
    "app.bureau", "kringen.hal", "kringen.kelder", "kringen.keuken", "kringen.slaapkamer_1",
    "kringen.slaapkamer_2", "kringen.slaapkamer_3", "kringen.terras", "kringen.zolder",
    "voorbeeld.bar", "voorbeeld.kamer_1", "voorbeeld.kamer_2", "voorbeeld.voortuin",
    "voorbeeld.voortuin_klein", "voorbeeld.wasberging", "voorbeeld.woonkamer", "voorbeeld.wc",
    "voorbeeld.wc_hoofdletters", "symbols.autolader_dc", "symbols.bundellicht_niet_divergerend_led",
    "symbols.fluorescentie_armatuur_1", "symbols.inbraakalarmcentrale", "symbols.zonne_installatie",
    "app.droogkast", "app.wasmachine", "model.vaatwasser", "voorbeeld.dampkap",
    "voorbeeld.koelkast_lm", "voorbeeld.koelkast_r", "voorbeeld.tap_links", "voorbeeld.tap_midden",
    "voorbeeld.tap_rechts", "voorbeeld.dc_ac_omvormer", "voorbeeld.nikobus_a",
    "voorbeeld.nikobus_b", "voorbeeld.transfo_bel", "voorbeeld.wisselschakelaar_signalisatie",
    "voorbeeld.bb2_natte_huid", "voorbeeld.bb2_kookplaat", "voorbeeld.koel_aa4",
    "voorbeeld.publiek_bd3",
};

}  // namespace

// The view stays valid for the whole run, since it covers a constant array. Its length is
// kExampleTextKeyCount, so that number must change together with the list: one key too many does
// not compile, while one too few leaves an empty key at the end.
std::span<const std::string_view> example_text_keys() { return kExampleKeys; }

// Works backwards from the text to its key: each key's Dutch text is compared with the whole of
// `text`, byte for byte, without trimming or folding case. So "Bord 2 bis" passes over the eighth
// key, "Bord 2", and matches the ninth, and "Wc" and "WC" need a key each. Only the content
// decides, not where the text came from, so call this on texts read from an example.
void localize_example_text(std::string& text) {
    const LanguageTable* current = current_language_table();
    if (!current) return;  // Dutch: the examples are stored in Dutch
    // The Dutch table serves to find the key and the current table to find the translation;
    // comparing with the current table would not recognise the stored text.
    const LanguageTable& dutch = builtin_table();
    // A plain search through the list, so a text without a match costs one lookup for each of the
    // 79 keys. Where two keys share the same Dutch text, the later one is never reached.
    for (std::string_view key : kExampleKeys) {
        const std::string* nl = table_lookup(dutch, key);
        // A key that the Dutch table lacks is passed over like one whose text differs.
        if (!nl || *nl != text) continue;
        // Without a translation the text stays Dutch and the key is reported under the current
        // language's code.
        if (const std::string* translated = table_lookup(*current, key))
            text = *translated;
        else
            report_missing_key(current->code, key);
        // The search ends at the first match, translated or not. Going on after a replacement
        // would compare the translation with the remaining Dutch texts and might replace it a
        // second time.
        return;
    }
}

// Changes the texts in place. Equal texts get equal translations, so a room named in a point, on
// the plan and in the risk analysis keeps one name throughout. The customer name may change here,
// so the example mark has to be taken afterwards; a mark taken earlier would hold the Dutch name
// and no longer match.
void localize_example(Project& project) {
    // localize_example_text makes the same test for each text; testing here as well saves the walk
    // through the whole project when Dutch is current.
    if (!current_language_table()) return;
    auto loc = [](std::string& s) { localize_example_text(s); };
    Info& info = project.info;
    // Pointers, because a braced list cannot hold references and the fields themselves must
    // change. The street and the city are left as stored.
    for (std::string* s : {&info.name, &info.installer, &info.notes, &info.building_kind,
                           &project.supply.board_name})
        loc(*s);
    // The comma keeps both calls inside the loop without braces; with a semicolon in its place the
    // second call would fall outside the loop, where `b` does not exist. The loops below use the
    // same form.
    for (SubBoard& b : project.boards) loc(b.name), loc(b.room);
    // Only names, rooms and notes change in the groups. Ids, letters and the links between points
    // stay as stored, so a switch still drives the same lamps in every language.
    for (Rcd& g : project.rcds) {
        loc(g.name);
        for (Kring& k : g.kringen) {
            loc(k.name);
            for (Point& p : k.points) loc(p.room), loc(p.note);
        }
    }
    // Plan texts can repeat room names and mark labels can repeat board names, such as "Bord 1",
    // which is also a supply board name. Leaving them out would show the same room or board in two
    // languages.
    for (Floor& f : project.plan.floors) {
        loc(f.name);
        for (Room& r : f.rooms) loc(r.name);
        for (PlanText& t : f.texts) loc(t.text);
        for (Mark& m : f.marks) loc(m.label);
    }
    // The evacuation plans are kept in two places, one in `evac` and the rest in `evac_others`, so
    // both need translating. A title is matched as a whole: "Evacuatieplan kelder" has its own key
    // and is not put together from the floor's name.
    loc(project.evac.title);
    for (Evac& e : project.evac_others) loc(e.title);
    // The room must go through the same lookup as the rooms of the points, or the two would differ
    // after translation. The risk codes are not touched.
    for (RoomRisk& r : project.risks) loc(r.room), loc(r.note);
}

}  // namespace vd
