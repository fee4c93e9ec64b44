/*
 * Builds the addresses of the help pages and finds the entry that belongs to an explanation text
 * on screen. A constant table ties translation keys to a page and an anchor; as callers pass the
 * shown text and not its key, the table is turned into a map from translated text to target. That
 * map is shared by all callers behind a mutex and rebuilt at the first lookup after a language
 * change. A hit is then put together from the site root, the page path and the anchor.
 */
#include "ui_parts/help_links.h"

#include <array>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "lang/language_state.h"
#include "lang/lookup.h"

namespace vd {
namespace {

// Asked again at each call, so addresses follow a language switch without any cache to clear.
bool french() { return current_language_code() == "fr"; }

std::string_view page_path(HelpPage page) {
    if (page == HelpPage::Help) return french() ? "/fr/hulp" : "/hulp";
    return french() ? "/fr/begrippen" : "/begrippen";
}

// One row of the fixed table. Its views point at string literals, so copies of them stay valid for
// the whole run.
struct LinkRow {
    std::string_view key;
    HelpPage page;
    std::string_view anchor;  // may be empty
};

// Explanation texts (by key) and the entry each links to. Where two keys
// show the same text in a language, the earlier row counts.
constexpr HelpPage G = HelpPage::Glossary;
constexpr HelpPage H = HelpPage::Help;
// The size is written by hand and must follow the rows: one row too many does not compile, while
// one too few leaves a row with an empty key at the end. Rows that may show the same text must
// keep their order.
constexpr std::array<LinkRow, 78> kLinkRows = {{
    {"plan_ui.kring_groep_punten_achter", G, "kring"},
    {"panels.kring_groep_punten_achter", G, "kring"},
    {"plan_ui.andere_kring_kies_links", G, "kring"},
    {"plan_ui.automatisch_nummeren_uitleg", G, "kring"},
    {"panels.kring_met_eigen_letter", G, "kring"},
    {"panels.laat_leeg_voor_automatische", G, "kring"},
    {"panels.laat_leeg_voor_automatische_2", G, "kring"},
    {"panels.verbruikers_lampen_contactdozen_toestell", G, "kring"},
    {"panels.welke_fase_kring_aangesloten", G, "kring"},
    {"kringen.profiel_bewaarde_combinatie_automaat", G, "profiel"},
    {"kringen.profiel_bewaarde_combinatie_automaat_2", G, "profiel"},
    {"panels.automaat_zekering_netbeheerder_aan", G, "aansluiting"},
    {"panels.automaat_smeltzekering_aan_teller", G, "aansluiting"},
    {"panels.kabel_teller_naar_hoofdbord", G, "aansluiting"},
    {"panels.dikte_elke_ader_kabel", G, "aansluiting"},
    {"panels.lengte_kabel_teller_tot", G, "aansluiting"},
    {"panels.code_aansluiting_18_cijfers", G, "aansluiting"},
    {"panels.gevoeligheid_differentieelschakelaar_aan", G, "aansluiting"},
    {"panels.welke_soort_lekstroom_hoofddifferentieel", G, "aansluiting"},
    {"panels.grootste_stroom_door_hoofddifferentieel", G, "aansluiting"},
    {"panels.soort_aansluiting_netbeheerder_eenfasig", G, "aansluiting"},
    {"panels.welk_deel_alle_toestellen", G, "belasting"},
    {"panels.grootste_stroom_per_geleider", G, "belasting"},
    {"panels.vermogen_toestel_hier_aangesloten", G, "belasting"},
    {"panels.gemeten_weerstand_aarding_in", G, "metingen"},
    {"panels.gemeten_weerstand_tussen_geleiders", G, "metingen"},
    {"plan_ui.bouwvolgorde_kelder_eerst_zolder", G, "verdiepingen"},
    {"tabs.grondplan_deze_verdieping_komt", G, "verdiepingen"},
    {"dialogs.verdieping_kopieren_uitleg", G, "verdiepingen"},
    {"plan_ui.hoe_volgende_symbool_plaatst", G, "draaien"},
    {"tabs.uitwendige_invloeden_zijn_omstandigheden", G, "invloeden"},
    {"material.prijzen_uitleg", G, "materiaal"},
    {"panels.domoticamodule_stuurt_lichtpunten_schake", G, ""},
    {"panels.hoeveel_stopcontacten_in_dezelfde", G, ""},
    {"plan_ui.grootte_nieuwe_symbolen", G, ""},
    {"plan_ui.hoeveel_keer_kleiner_plan", G, ""},
    {"plan_ui.naar_welke_kant_deur", G, ""},
    {"wizard.logo_komt_links_naast", G, ""},
    {"wizard.voor_installaties_voor_1981", G, ""},
    {"scan_ui.als_nieuwe_verdieping_in", G, ""},
    {"scan_ui.draait_scan_kwartslag_met", G, ""},
    {"scan_ui.echte_breedte_herkende_plan", G, ""},
    {"scan_ui.foto_scheef_schuin_genomen", G, ""},
    {"scan_ui.hoe_dik_muur_scan", G, ""},
    {"scan_ui.hoe_licht_lijn_mag", G, ""},
    {"scan_ui.kleinste_lengte_recht_stuk", G, ""},
    {"scan_ui.maakt_elk_gesloten_vlak", G, ""},
    {"scan_ui.naam_verdieping_gemaakt_wordt", G, ""},
    {"scan_ui.openingen_in_muren_worden", G, ""},
    {"scan_ui.scan_komt_licht_onder", G, ""},
    {"scan_ui.velduran_deelt_elk_blad", G, ""},
    {"scan_ui.velduran_probeert_vijf_gevoeligheden", G, ""},
    {"scan_ui.velduran_zoekt_zelf_hoe", G, ""},
    {"scan_ui.voor_pdf_schaal_getekend", G, ""},
    {"scan_ui.zet_uitsnede_terug_hele", G, ""},
    {"kringen.automaat_zekering_schakelt_kring", H, "automaat"},
    {"kringen.wat_kring_beveiligt_automaat", H, "automaat"},
    {"panels.hoe_snel_automaat_reageert", H, "automaat"},
    {"panels.stroom_waarbij_automaat_uitschakelt", H, "automaat"},
    {"panels.differentieel_groep_waar_deze", H, "differentieel"},
    {"panels.differentieel_heeft_2_polen", H, "differentieel"},
    {"panels.grootste_stroom_door_differentieel", H, "differentieel"},
    {"panels.polen_kop_uitleg", H, "differentieel"},
    {"panels.polen_volgen_groep", H, "differentieel"},
    {"kringen.dikte_elke_ader_2", H, "kabel"},
    {"kringen.soort_kabel_vob_zijn", H, "kabel"},
    {"panels.lengte_kabel_bord_tot", H, "kabel"},
    {"kringen.curve_zegt_hoe_snel", H, "automaat"},
    {"kringen.kortsluitvermogen_onderbrekingsvermogen", H, "automaat"},
    {"panels.onderbrekingsvermogen_grootste_kortsluit", H, "automaat"},
    {"panels.bij_hoeveel_lekstroom_differentieel", H, "differentieel"},
    {"panels.welke_soort_lekstroom_differentieel", H, "differentieel"},
    {"kringen.bij_hoeveel_lekstroom_differentieelautom", H, "differentieel"},
    {"kringen.welke_soort_lekstroom_differentieelautom", H, "differentieel"},
    {"kringen.brandklasse_kabel_bv_eca", H, "kabel"},
    {"kringen.hoe_kabel_gelegd_in", H, "kabel"},
    {"panels.hoe_kabel_zich_gedraagt", H, "kabel"},
    {"panels.hoe_kabel_gelegd_opbouw", H, "kabel"},
}};

// What a lookup yields: a table row without its key, whose place the translated text takes in the
// map.
struct LinkTarget {
    HelpPage page;
    std::string_view anchor;
};

// The map of one language, rebuilt when the language changes.
struct HelpLinkCache {
    // Guards the fields below; it is held across the language check, the rebuild and the lookup,
    // so that no caller searches a half-replaced map.
    std::mutex mutex;
    // The language the map was built for.
    std::string code;
    // Marks the first build, so that the check does not depend on what `code` holds at the start.
    bool built = false;
    // Owns its keys, so they do not depend on the lifetime of the translated texts.
    std::unordered_map<std::string, LinkTarget> map;
};

HelpLinkCache& help_link_cache() {
    // A static local is initialised exactly once, even when several threads arrive together; from
    // then on the mutex guards the contents.
    static HelpLinkCache cache;
    return cache;
}

}  // namespace

// The Glossary page with the anchor "kring" gives the root followed by "/begrippen#kring", or by
// "/fr/begrippen#kring" in French. The anchor is appended as it is, without escaping.
std::string help_url(HelpPage page, std::optional<std::string_view> anchor) {
    std::string url(kSiteRoot);
    url += page_path(page);
    if (anchor) {
        url += '#';
        url += *anchor;
    }
    return url;
}

std::string help_topic_url(HelpTopic topic) {
    // Listed in the order of HelpTopic's values, which serve as the index; a new topic needs its
    // anchor at the same place. A value outside the list gets the first anchor.
    static constexpr std::array<std::string_view, 3> kAnchors = {"automaat", "differentieel", "kabel"};
    const auto index = static_cast<std::size_t>(topic);
    return help_url(HelpPage::Help, index < kAnchors.size() ? kAnchors[index] : kAnchors[0]);
}

std::string knowledge_article_url() {
    std::string url(kSiteRoot);
    // Only the section differs per language; the article's own name is the same in both.
    url += french() ? "/fr/kennis" : "/kennis";
    url += "/kringen-uitzoeken";
    return url;
}

std::optional<std::string> help_link_for_text(std::string_view text) {
    // Read once, so that the code compared and the code stored with the map are the same.
    const std::string code(current_language_code());
    HelpLinkCache& cache = help_link_cache();
    // Copied out while the lock is held and used after it, since a rebuild by another thread would
    // invalidate an iterator into the map.
    std::optional<LinkTarget> target;
    {
        const std::lock_guard lock(cache.mutex);
        if (!cache.built || cache.code != code) {
            // Built aside and moved in when complete, so that an exception during translation
            // leaves the old map in place.
            std::unordered_map<std::string, LinkTarget> map;
            // try_emplace leaves an existing entry alone, which is what makes the earlier row
            // count when two keys translate to the same text.
            for (const LinkRow& row : kLinkRows) map.try_emplace(std::string(kit_translate(row.key)), LinkTarget{row.page, row.anchor});
            cache.map = std::move(map);
            cache.code = code;
            cache.built = true;
        }
        if (const auto it = cache.map.find(std::string(text)); it != cache.map.end()) target = it->second;
    }
    if (!target) return std::nullopt;
    // The anchor is passed even when it is empty, so such a row gives an address ending in a bare
    // "#", for example "/begrippen#".
    return help_url(target->page, target->anchor);
}

std::string help_icon_link(std::string_view text) {
    if (std::optional<std::string> entry = help_link_for_text(text)) return std::move(*entry);
    // No anchor at all here, so the glossary address ends without a "#".
    return help_url(HelpPage::Glossary, std::nullopt);
}

}  // namespace vd
