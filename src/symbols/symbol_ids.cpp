/*
 * Maps points to symbol ids and symbol ids to names for display. The id side starts from a point,
 * honours a symbol chosen on it, and otherwise derives one from its kind, its count and, for the
 * plain socket, its flags. That derivation is plain arithmetic on runs of five consecutive ids, so
 * it depends on the numbering of the symbol table and of kSymbolNames staying as it is. The name
 * side tries the names listed here first, then the name in the symbol's table row, and ends with a
 * general word, so a caller gets a text for an unknown id too.
 */
#include "symbols/symbol_ids.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lang/tr.h"
#include "symbols/symbol_table.h"

namespace vd {

namespace {

// Ties an id to a translatable text, not to a finished string. The text is put through tr when a
// name is asked for, so the table can be a compile-time constant and still follow the current
// language. Ids may have gaps, and a row's place in the table carries no meaning, because the
// lookup compares the id field and never uses it as an index.
struct SymbolNameRow {
    std::uint32_t id;
    TrText text;
};

// Symbols with a name of their own. Several keys are shared with other
// screens (a "Koelkast" is the same word in the point-kind list), and some
// are cut at 48 characters by the key scheme; they are used as they stand.
// clang-format off
constexpr SymbolNameRow kSymbolNames[] = {
    {1, tr_text("model.bel", "Bel")},
    {2, tr_text("symbols.hoorn", "Hoorn")},
    {3, tr_text("symbols.sirene", "Sirene")},
    {4, tr_text("symbols.zoemer", "Zoemer")},
    {5, tr_text("symbols.bundellicht_divergerend", "Bundellicht divergerend")},
    {6, tr_text("symbols.bundellicht_niet_divergerend", "Bundellicht niet divergerend")},
    {7, tr_text("symbols.fluorescentie_armatuur_1", "Fluorescentie-armatuur 1")},
    {8, tr_text("symbols.fluorescentie_armatuur_2", "Fluorescentie-armatuur 2")},
    {9, tr_text("symbols.fluorescentie_armatuur_3", "Fluorescentie-armatuur 3")},
    {10, tr_text("symbols.fluorescentie_armatuur_4", "Fluorescentie-armatuur 4")},
    {11, tr_text("model.lichtpunt_met_ingebouwde_schakelaar", "Lichtpunt met ingebouwde schakelaar")},
    {12, tr_text("model.lichtpunt", "Lichtpunt")},
    {13, tr_text("model.wandverlichting", "Wandverlichting")},
    {14, tr_text("symbols.noodlichtpunt_autonoom", "Noodlichtpunt autonoom")},
    {15, tr_text("symbols.noodlichtpunt_speciale_stroombron", "Noodlichtpunt op speciale stroombron")},
    {16, tr_text("symbols.bundellicht_divergerend_led", "Bundellicht divergerend LED")},
    {17, tr_text("symbols.bundellicht_niet_divergerend_led", "Bundellicht niet divergerend LED")},
    {18, tr_text("symbols.fluorescentie_armatuur_led_1", "Fluorescentie-armatuur LED 1")},
    {19, tr_text("symbols.fluorescentie_armatuur_led_2", "Fluorescentie-armatuur LED 2")},
    {20, tr_text("symbols.fluorescentie_armatuur_led_3", "Fluorescentie-armatuur LED 3")},
    {21, tr_text("symbols.fluorescentie_armatuur_led_4", "Fluorescentie-armatuur LED 4")},
    {22, tr_text("symbols.autolader_ac", "Autolader AC")},
    {23, tr_text("model.lichtpunt_led", "Lichtpunt LED")},
    {24, tr_text("model.wandverlichting_led", "Wandverlichting LED")},
    {25, tr_text("symbols.brandalarmcentrale", "Brandalarmcentrale")},
    {26, tr_text("symbols.inbraakalarmcentrale", "Inbraakalarmcentrale")},
    {27, tr_text("symbols.voorschakeltoestel_ontladingslamp", "Voorschakeltoestel ontladingslamp")},
    {36, tr_text("model.domoticamodule", "Domoticamodule")},
    {37, tr_text("symbols.impulsschakelaar_met_tijd_dimfunctie", "Impulsschakelaar met tijd- en dimfunctie")},
    {38, tr_text("symbols.impulsschakelaar_met_tijdfunctie", "Impulsschakelaar met tijdfunctie")},
    {39, tr_text("symbols.relais", "Relais")},
    {40, tr_text("symbols.voorkeurschakelaar", "Voorkeurschakelaar")},
    {41, tr_text("symbols.schakelklok", "Schakelklok")},
    {42, tr_text("symbols.tijdschakelaar", "Tijdschakelaar")},
    {43, tr_text("symbols.thermostaat", "Thermostaat")},
    {44, tr_text("symbols.bewegingsdetector_ir", "Bewegingsdetector IR")},
    {45, tr_text("safety.branddetector", "Branddetector")},
    {46, tr_text("symbols.schemerschakelaar", "Schemerschakelaar")},
    {47, tr_text("symbols.elektrische_slotvergrendeling", "Elektrische slotvergrendeling")},
    {48, tr_text("symbols.drukknop_met_afgeschermde_toegang", "Drukknop met afgeschermde toegang")},
    {49, tr_text("symbols.drukknop_met_verklikkerlamp", "Drukknop met verklikkerlamp")},
    {50, tr_text("model.drukknop", "Drukknop")},
    {51, tr_text("model.schakelaar_eenpolig", "Schakelaar eenpolig")},
    {52, tr_text("model.schakelaar_tweepolig", "Schakelaar tweepolig")},
    {53, tr_text("symbols.schakelaar_driepolig", "Schakelaar driepolig")},
    {54, tr_text("symbols.schakelaar_vierpolig", "Schakelaar vierpolig")},
    {55, tr_text("symbols.schakelaar_eenpolig_met_signalisatie", "Schakelaar eenpolig met signalisatie")},
    {56, tr_text("symbols.schakelaar_tweepolig_met_signalisatie", "Schakelaar tweepolig met signalisatie")},
    {57, tr_text("symbols.trekschakelaar_eenpolig", "Trekschakelaar eenpolig")},
    {58, tr_text("symbols.trekschakelaar_tweepolig", "Trekschakelaar tweepolig")},
    {59, tr_text("symbols.wisselschakelaar_eenpolig", "Wisselschakelaar eenpolig")},
    {60, tr_text("symbols.wisselschakelaar_tweepolig", "Wisselschakelaar tweepolig")},
    {61, tr_text("symbols.wisselschakelaar_driepolig", "Wisselschakelaar driepolig")},
    {62, tr_text("symbols.wisselschakelaar_vierpolig", "Wisselschakelaar vierpolig")},
    {63, tr_text("symbols.wisselschakelaar_eenpolig_met_signalisat", "Wisselschakelaar eenpolig met signalisatie")},
    {64, tr_text("symbols.wisselschakelaar_tweepolig_met_signalisa", "Wisselschakelaar tweepolig met signalisatie")},
    {65, tr_text("symbols.wisseltrekschakelaar_eenpolig", "Wisseltrekschakelaar eenpolig")},
    {66, tr_text("symbols.wisseltrekschakelaar_tweepolig", "Wisseltrekschakelaar tweepolig")},
    {67, tr_text("symbols.kruisschakelaar_eenpolig", "Kruisschakelaar eenpolig")},
    {68, tr_text("symbols.kruisschakelaar_tweepolig", "Kruisschakelaar tweepolig")},
    {69, tr_text("symbols.kruisschakelaar_driepolig", "Kruisschakelaar driepolig")},
    {70, tr_text("symbols.kruisschakelaar_vierpolig", "Kruisschakelaar vierpolig")},
    {71, tr_text("symbols.kruisschakelaar_eenpolig_met_signalisati", "Kruisschakelaar eenpolig met signalisatie")},
    {72, tr_text("symbols.kruisschakelaar_tweepolig_met_signalisat", "Kruisschakelaar tweepolig met signalisatie")},
    {73, tr_text("symbols.schakelaar_enkelpolig_dubbele_aansteking", "Schakelaar enkelpolig dubbele aansteking")},
    {74, tr_text("symbols.schakelaar_dubbelpolig_dubbele_aanstekin", "Schakelaar dubbelpolig dubbele aansteking")},
    {75, tr_text("model.dimmer", "Dimmer")},
    {76, tr_text("symbols.contactdoos_met_beschermgeleider_kinderv", "Contactdoos met beschermgeleider en kinderveiligheid")},
    {77, tr_text("symbols.contactdoos_met_beschermgeleider_kinderv_2", "Contactdoos met beschermgeleider en kinderveiligheid, dubbel")},
    {78, tr_text("symbols.contactdoos_met_beschermgeleider_kinderv_3", "Contactdoos met beschermgeleider en kinderveiligheid, drievoudig")},
    {79, tr_text("symbols.contactdoos_met_beschermgeleider_kinderv_4", "Contactdoos met beschermgeleider en kinderveiligheid, viervoudig")},
    {80, tr_text("symbols.contactdoos_met_beschermgeleider_kinderv_5", "Contactdoos met beschermgeleider en kinderveiligheid, vijfvoudig")},
    {81, tr_text("symbols.contactdoos_met_beschermgeleider", "Contactdoos met beschermgeleider")},
    {82, tr_text("symbols.contactdoos_met_beschermgeleider_dubbel", "Contactdoos met beschermgeleider, dubbel")},
    {83, tr_text("symbols.contactdoos_met_beschermgeleider_drievou", "Contactdoos met beschermgeleider, drievoudig")},
    {84, tr_text("symbols.contactdoos_met_beschermgeleider_viervou", "Contactdoos met beschermgeleider, viervoudig")},
    {85, tr_text("symbols.contactdoos_met_beschermgeleider_vijfvou", "Contactdoos met beschermgeleider, vijfvoudig")},
    {86, tr_text("symbols.contactdoos_met_kinderveiligheid", "Contactdoos met kinderveiligheid")},
    {87, tr_text("symbols.contactdoos_met_kinderveiligheid_dubbel", "Contactdoos met kinderveiligheid, dubbel")},
    {88, tr_text("symbols.contactdoos_met_kinderveiligheid_drievou", "Contactdoos met kinderveiligheid, drievoudig")},
    {89, tr_text("symbols.contactdoos_met_kinderveiligheid_viervou", "Contactdoos met kinderveiligheid, viervoudig")},
    {90, tr_text("symbols.contactdoos_met_kinderveiligheid_vijfvou", "Contactdoos met kinderveiligheid, vijfvoudig")},
    {91, tr_text("model.contactdoos", "Contactdoos")},
    {92, tr_text("symbols.contactdoos_dubbel", "Contactdoos, dubbel")},
    {93, tr_text("symbols.contactdoos_drievoudig", "Contactdoos, drievoudig")},
    {94, tr_text("symbols.contactdoos_viervoudig", "Contactdoos, viervoudig")},
    {95, tr_text("symbols.contactdoos_vijfvoudig", "Contactdoos, vijfvoudig")},
    {96, tr_text("symbols.transformator_kortsluitvast", "Transformator (kortsluitvast)")},
    {97, tr_text("symbols.transformator_niet_kortsluitvast", "Transformator (niet kortsluitvast)")},
    {98, tr_text("symbols.veiligheidstransformator_open", "Veiligheidstransformator (open)")},
    {99, tr_text("symbols.veiligheidstransformator_gesloten", "Veiligheidstransformator (gesloten)")},
    {100, tr_text("symbols.transformator", "Transformator")},
    {101, tr_text("model.diepvriezer", "Diepvriezer")},
    {102, tr_text("app.droogkast", "Droogkast")},
    {103, tr_text("model.oven", "Oven")},
    {104, tr_text("symbols.kookfornuis", "Kookfornuis")},
    {105, tr_text("app.wasmachine", "Wasmachine")},
    {106, tr_text("model.koelkast", "Koelkast")},
    {107, tr_text("model.microgolfoven", "Microgolfoven")},
    {108, tr_text("model.vaatwasser", "Vaatwasser")},
    {109, tr_text("model.airco", "Airco")},
    {110, tr_text("model.boiler", "Boiler")},
    {111, tr_text("symbols.boiler_met_accumulatie", "Boiler met accumulatie")},
    {112, tr_text("symbols.klok", "Klok")},
    {113, tr_text("symbols.moederklok", "Moederklok")},
    {114, tr_text("model.motor", "Motor")},
    {115, tr_text("symbols.elektrisch_slot", "Elektrisch slot")},
    {116, tr_text("model.ventilator", "Ventilator")},
    {117, tr_text("symbols.zonne_installatie", "Zonne-installatie")},
    {118, tr_text("symbols.ac_dc_ac_omvormer", "AC-DC-AC omvormer")},
    {119, tr_text("app.kwh_teller", "kWh-teller")},
    {120, tr_text("symbols.verwarming", "Verwarming")},
    {121, tr_text("symbols.verwarming_met_accumulatie", "Verwarming met accumulatie")},
    {122, tr_text("symbols.verwarming_met_accumulatie_ventilatie", "Verwarming met accumulatie en ventilatie")},
    {123, tr_text("symbols.zekeringkast", "Zekeringkast")},
    {124, tr_text("plan.aardingsonderbreker", "Aardingsonderbreker")},
    {125, tr_text("plan.aardelektrode", "Aardelektrode")},
    {126, tr_text("symbols.kast_aftakpunt", "Kast aftakpunt")},
    {127, tr_text("symbols.inbouwdoos_aftakpunt", "Inbouwdoos aftakpunt")},
    {128, tr_text("material.smeltzekering", "Smeltzekering")},
    {129, tr_text("material.automatische_zekering", "Automatische zekering")},
    {130, tr_text("symbols.thermische_zekering_herstelbaar", "Thermische zekering herstelbaar")},
    {131, tr_text("symbols.thermische_zekering_niet_herstelbaar", "Thermische zekering niet herstelbaar")},
    {132, tr_text("panels.differentieelschakelaar", "Differentieelschakelaar")},
    {133, tr_text("symbols.overstroombeveiliging", "Overstroombeveiliging")},
    {137, tr_text("model.rolluik", "Rolluik")},
    {138, tr_text("model.contactdoos_half_waterdicht", "Contactdoos half waterdicht")},
    {139, tr_text("symbols.contactdoos_half_waterdicht_dubbel", "Contactdoos half waterdicht, dubbel")},
    {160, tr_text("symbols.tafel_stoelen_groot", "Tafel en stoelen (groot)")},
    {161, tr_text("symbols.contactdoos_half_waterdicht_drievoudig", "Contactdoos half waterdicht, drievoudig")},
    {162, tr_text("symbols.contactdoos_half_waterdicht_viervoudig", "Contactdoos half waterdicht, viervoudig")},
    {163, tr_text("symbols.contactdoos_half_waterdicht_vijfvoudig", "Contactdoos half waterdicht, vijfvoudig")},
    {165, tr_text("model.vloerverwarming", "Vloerverwarming")},
    {166, tr_text("model.contactdoos_met_usb", "Contactdoos met USB")},
    {167, tr_text("symbols.contactdoos_met_usb_dubbel", "Contactdoos met USB, dubbel")},
    {168, tr_text("symbols.contactdoos_met_usb_drievoudig", "Contactdoos met USB, drievoudig")},
    {169, tr_text("symbols.contactdoos_met_usb_viervoudig", "Contactdoos met USB, viervoudig")},
    {170, tr_text("symbols.contactdoos_met_usb_vijfvoudig", "Contactdoos met USB, vijfvoudig")},
    {171, tr_text("symbols.sensor", "Sensor")},
    {172, tr_text("model.thuisbatterij", "Thuisbatterij")},
    {173, tr_text("symbols.datalogger_dinrail", "Datalogger (dinrail)")},
    {174, tr_text("symbols.dc_ac_omvormer", "DC-AC omvormer")},
    {175, tr_text("symbols.dc_dc_omvormer", "DC-DC omvormer")},
    {176, tr_text("symbols.contactdoos_dinrail", "Contactdoos (dinrail)")},
    {177, tr_text("symbols.bewegingsdetector_ir_rad", "Bewegingsdetector IR + RAD")},
    {178, tr_text("symbols.bewegingsdetector_rad", "Bewegingsdetector RAD")},
    {179, tr_text("symbols.domotica_gestuurde_module", "Domotica gestuurde module")},
    {190, tr_text("symbols.contactdoos_met_dubbelpolige_schakelaar", "Contactdoos met dubbelpolige schakelaar")},
    {191, tr_text("symbols.contactdoos_met_enkelpolige_schakelaar", "Contactdoos met enkelpolige schakelaar")},
    {196, tr_text("symbols.drukknop_groot", "Drukknop (groot)")},
    {198, tr_text("symbols.schakelaar_tweepolig_groot", "Schakelaar tweepolig (groot)")},
    {201, tr_text("symbols.scheidingstransformator", "Scheidingstransformator")},
    {202, tr_text("symbols.scheidingstransformator_rond", "Scheidingstransformator (rond)")},
    {203, tr_text("symbols.autotransformator", "Autotransformator")},
    {204, tr_text("symbols.led_transformator", "LED-transformator")},
    {205, tr_text("symbols.aardingsonderbreker_staand", "Aardingsonderbreker (staand)")},
    {206, tr_text("symbols.zoneventiel", "Zoneventiel")},
    {207, tr_text("model.lichtpunt_led_met_detector", "Lichtpunt LED met detector")},
    {208, tr_text("symbols.lichtpunt_led_met_detector", "Lichtpunt LED met detector en noodverlichting")},
    {209, tr_text("model.lichtpunt_led_met_noodverlichting", "Lichtpunt LED met noodverlichting")},
    {385, tr_text("symbols.generator", "Generator")},
    {386, tr_text("symbols.schakelaar_tweepolig_dinrail", "Schakelaar tweepolig (dinrail)")},
    {387, tr_text("symbols.schakelaar_driepolig_dinrail", "Schakelaar driepolig (dinrail)")},
    {388, tr_text("symbols.schakelaar_vierpolig_dinrail", "Schakelaar vierpolig (dinrail)")},
    {389, tr_text("symbols.wisselschakelaar_tweepolig_dinrail", "Wisselschakelaar tweepolig (dinrail)")},
    {390, tr_text("symbols.wisselschakelaar_driepolig_dinrail", "Wisselschakelaar driepolig (dinrail)")},
    {391, tr_text("symbols.wisselschakelaar_vierpolig_dinrail", "Wisselschakelaar vierpolig (dinrail)")},
    {392, tr_text("symbols.trap_smal", "Trap (smal)")},
    {393, tr_text("symbols.kwh_meter_dinrail", "kWh-meter (dinrail)")},
    {394, tr_text("symbols.luidspreker", "Luidspreker")},
    {395, tr_text("symbols.tv", "Tv")},
    {396, tr_text("symbols.netwerk", "Netwerk")},
    {397, tr_text("cover.telefoon", "Telefoon")},
    {398, tr_text("model.toestel_algemeen", "Toestel algemeen")},
    {401, tr_text("symbols.zonnepaneel", "Zonnepaneel")},
    {402, tr_text("symbols.autolader_dc", "Autolader DC")},
    {403, tr_text("symbols.bewakingscamera", "Bewakingscamera")},
    {404, tr_text("model.warmtepomp", "Warmtepomp")},
    {405, tr_text("symbols.zekeringkast_tweede_tekening", "Zekeringkast (tweede tekening)")},
    {406, tr_text("symbols.schakelaar_eenpolig_draadloos", "Schakelaar eenpolig draadloos")},
    {407, tr_text("symbols.schakelaar_tweepolig_draadloos", "Schakelaar tweepolig draadloos")},
    {408, tr_text("symbols.domoticamodule_draadloos", "Domoticamodule draadloos")},
    {409, tr_text("symbols.draadloze_bediening", "Draadloze bediening")},
    {900, tr_text("edsimport.differentieelautomaat", "Differentieelautomaat")},
};
// clang-format on

// The symbols named by their row (building parts, furniture, cable layings,
// the domotics marks) are known by the row's Dutch name, which
// symbol_name translates; these keys give those names their place in the
// tables. "Trap", "Schakelaar" and "Bureau" have keys of other screens.
[[maybe_unused]] constexpr TrText kRowNames[] = {
    tr_text("symbols.leiding_in_wand", "Leiding in wand"),
    tr_text("symbols.leiding_in_buis_op_wand", "Leiding in buis op wand"),
    tr_text("symbols.leiding_in_buis_in_wand", "Leiding in buis in wand"),
    tr_text("symbols.leiding_in_lucht", "Leiding in de lucht"),
    tr_text("symbols.leiding_in_lucht_in_buis", "Leiding in de lucht in buis"),
    tr_text("symbols.leiding_ondergronds", "Leiding ondergronds"),
    tr_text("symbols.leiding_ondergronds_in_buis", "Leiding ondergronds in buis"),
    tr_text("symbols.binnenmuur", "Binnenmuur"),
    tr_text("symbols.buitenmuur", "Buitenmuur"),
    tr_text("symbols.binnenraam", "Binnenraam"),
    tr_text("symbols.buitenraam", "Buitenraam"),
    tr_text("symbols.stoel", "Stoel"),
    tr_text("symbols.kast", "Kast"),
    tr_text("symbols.auto", "Auto"),
    tr_text("symbols.bed_dubbel", "Bed dubbel"),
    tr_text("symbols.toilet", "Toilet"),
    tr_text("symbols.bad", "Bad"),
    tr_text("symbols.wasbak", "Wasbak"),
    tr_text("symbols.douche", "Douche"),
    tr_text("symbols.aanrecht", "Aanrecht"),
    tr_text("symbols.fiets", "Fiets"),
    tr_text("symbols.zetel_enkel", "Zetel enkel"),
    tr_text("symbols.zetel_dubbel", "Zetel dubbel"),
    tr_text("symbols.zetel_driedubbel", "Zetel driedubbel"),
    tr_text("symbols.zetel_hoek", "Zetel hoek"),
    tr_text("symbols.tafel_stoelen", "Tafel en stoelen"),
    tr_text("symbols.bed_enkel", "Bed enkel"),
    tr_text("symbols.lijn", "lijn"),
    tr_text("symbols.binnendeur_flip0", "Binnendeur flip0"),
    tr_text("symbols.binnendeur_flip1", "Binnendeur flip1"),
    tr_text("symbols.binnendeur_flip2", "Binnendeur flip2"),
    tr_text("symbols.binnendeur_flip3", "Binnendeur flip3"),
    tr_text("symbols.buitendeur_flip0", "Buitendeur flip0"),
    tr_text("symbols.buitendeur_flip1", "Buitendeur flip1"),
    tr_text("symbols.buitendeur_flip2", "Buitendeur flip2"),
    tr_text("symbols.buitendeur_flip3", "Buitendeur flip3"),
    tr_text("symbols.poort_flip0", "Poort flip0"),
    tr_text("symbols.poort_flip1", "Poort flip1"),
    tr_text("symbols.aanraakscherm", "aanraakscherm"),
    tr_text("symbols.draadloos", "draadloos"),
    tr_text("symbols.detectie", "detectie"),
    tr_text("symbols.geprogrammeerd", "geprogrammeerd"),
    tr_text("symbols.contactdoos_beschermgeleider_dubbelpolig",
            "Contactdoos met beschermgeleider en dubbelpolige schakelaar"),
    tr_text("symbols.contactdoos_beschermgeleider_en", "Contactdoos met beschermgeleider en"),
    tr_text("symbols.radiator_1", "Radiator 1"),
    tr_text("symbols.radiator_2", "Radiator 2"),
};

// Symbols by point kind, in `PointKind` order; 0 marks the kinds whose
// symbol depends on the count.
constexpr std::array<std::uint16_t, kPointKindCount> kKindSymbols = {
    0,   0,   12,  13,  18,  14,  23,  24,  21,  5,   16,  11,  207, 209, 0,   191,
    190, 51,  52,  59,  67,  73,  75,  50,  44,  104, 103, 107, 105, 102, 108, 106,
    101, 110, 120, 165, 109, 404, 22,  118, 172, 116, 114, 137, 36,  1,   398,
};

// Brings a count into the range 1 to 5, the sizes in which the socket symbols exist. A count of 0
// becomes 1 and a count of 8 becomes 5. The functions below rely on this twice over: an offset of
// at most 5 can't run into the next family of ids, and n - 1 is a valid index into a table of
// five. A wider range here would need longer runs of ids everywhere it is used.
std::uint32_t units(std::uint32_t count) { return std::clamp<std::uint32_t>(count, 1, 5); }

}  // namespace

// Three socket kinds are answered from the count, and the rest come from kKindSymbols by their
// position in the enum. The count is ignored for those other kinds, so three of them still give
// the same id as one. The result isn't checked against the symbol table, and it is 0 for a value
// outside the array. Callers that draw have to cope with an id that has no entry:
// symbol_draw_on_wire shows the generic pictogram for it, while symbol_draw_id appends nothing and
// returns false.
std::uint32_t point_kind_symbol_id(PointKind kind, std::uint32_t count) {
    const std::uint32_t n = units(count);
    switch (kind) {
        // The run 76 to 80 holds the earthed, child-safe socket from single to fivefold, so a
        // count of 3 gives 78. The base is one below the run because n starts at 1. This function
        // sees only the kind and not the point, so it can't tell the other socket variants apart;
        // point_symbol_id does that.
        case PointKind::Contactdoos: return 75 + n;
        case PointKind::ContactdoosWaterdicht: {
            // These ids are spelled out because they are not consecutive: single and double are
            // 138 and 139, and the larger ones continue at 161. Adding n to a base would go wrong
            // from the third on, where 140 is a different id altogether. A count of 3 reads index
            // 2 and gives 161; a count of 9 is first limited to 5 and gives 163. The index needs
            // no check of its own, since n is between 1 and 5.
            constexpr std::uint32_t kHalfWaterproof[] = {138, 139, 161, 162, 163};
            return kHalfWaterproof[n - 1];
        }
        // The run 166 to 170 holds the sockets with USB from single to fivefold, so a count of 2
        // gives 167. As with the plain socket, the base is one less than the first id of the run.
        case PointKind::ContactdoosUsb: return 165 + n;
        default: break;
    }
    // The enum value itself is the index, so the array must follow the order of PointKind exactly:
    // inserting a kind in the middle of the enum without inserting its id at the same place would
    // shift the symbol of every later kind. The array's length comes from kPointKindCount, and
    // entries left out at its end are filled with 0 by the language, so a new kind without an id
    // compiles and yields 0 here. The bound check covers a value cast from a number that isn't a
    // kind.
    const auto index = static_cast<std::size_t>(kind);
    return index < kKindSymbols.size() ? kKindSymbols[index] : 0;
}

// Decides in three steps which symbol stands for a point. A symbol set on the point itself wins,
// whatever its kind. Failing that, every kind but the plain socket is passed to
// point_kind_symbol_id, which looks at the kind and count only, so the earthed and child-safe
// flags have no effect on waterproof or USB sockets. What remains is the plain socket, where the
// two flags select one of four runs of ids and the count selects the place within it. The point is
// only read, never changed.
std::uint32_t point_symbol_id(const Point& point) {
    // A value of 0 means that no symbol was chosen. The table lookup keeps a point with an id the
    // table doesn't have from being drawn as an unknown symbol: it falls through and gets the
    // symbol of its kind. The stored id isn't cleared, so it takes effect again as soon as the
    // table has an entry for it.
    if (point.sym != 0 && symbol_table_get(point.sym) != nullptr) return point.sym;
    if (point.kind != PointKind::Contactdoos) return point_kind_symbol_id(point.kind, point.count);
    // The same limits as for the kinds apply, so a plain socket with a count of 0 is drawn as a
    // single one and a count of 7 as a fivefold one.
    const std::uint32_t n = units(point.count);
    // Four runs of five ids follow each other: 76 to 80 with both flags, 81 to 85 earthed only, 86
    // to 90 child-safe only, 91 to 95 with neither. A double socket is therefore 77, 82, 87 or 92.
    // The test for both flags has to come first, because either of the single tests would also
    // accept such a point and lose the other property. The first run is the one
    // point_kind_symbol_id returns for this kind, so the two functions agree only for a point with
    // both flags set.
    if (point.earthed && point.child_safe) return 75 + n;
    if (point.earthed) return 80 + n;
    if (point.child_safe) return 85 + n;
    return 90 + n;
}

// Works through its sources in order of preference and returns at the first hit: the texts listed
// above, the one name that needs no translation, the name in the symbol's table row, and last the
// general word. The result is a string of its own in the language that is current at the time of
// the call, so a caller that keeps names has to ask again after a change of language. The function
// doesn't require the id to have a drawing, and the palette therefore checks that separately
// before it asks for a label.
std::string symbol_name(std::uint32_t id) {
    // A linear search, which is why the rows need no sorting. The first match counts, so a second
    // row with the same id would have no effect. Because this search comes before the one through
    // the symbol rows, a name listed here also replaces whatever name the row carries. The cost is
    // a pass over the list for each name, followed by a pass over the symbol rows when nothing is
    // found, which matters to code that asks for many names at once.
    const auto named = std::find_if(std::begin(kSymbolNames), std::end(kSymbolNames),
                                    [id](const SymbolNameRow& row) { return row.id == id; });
    if (named != std::end(kSymbolNames)) return std::string(tr(named->text));
    // Answered before the symbol rows are searched, so the name in the row for 136, if it has one,
    // is never used. It is returned as it stands and doesn't pass through tr, so it needs no key.
    if (id == 136) return "UPS";  // the same word in every language
    for (const SymbolRecord& row : symbol_rows()) {
        // Only the row's own Dutch text is at hand here, not a key, so the translation starts from
        // that text. A row with an empty name is passed over instead of returned, which lets the
        // search go on and finally reach the general word; without that test an unnamed symbol
        // would show up as a blank label.
        if (row.id == id && !row.name.empty()) return std::string(tr_dutch_text(row.name));
    }
    // Reached for an id that no row has as well as for a row without a name. The caller can't tell
    // the two apart from the text, so whether a symbol exists must be asked of symbol_table_get.
    return std::string(tr("plan_ui.symbool", "Symbool"));
}

}  // namespace vd
