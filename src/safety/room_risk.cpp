// The room risk model: the influence classes, minimum IP and IK, measures,
// rooms taken from the schema, and the findings over the risk analysis and
// the evacuation plans.
#include "safety/room_risk.h"

#include <algorithm>

#include "lang/lookup.h"
#include "model/lookup.h"
#include "model/text_util.h"
#include "safety/arei_pass.h"
#include "safety/evac.h"

namespace vd {

namespace {

constexpr std::string_view kAA[] = {"-60..+5 °C", "-40..+5 °C", "-25..+5 °C", "-5..+40 °C (normaal)",
                                    "+5..+40 °C", "+5..+60 °C", "-25..+55 °C", "-50..+40 °C"};
constexpr std::string_view kAD[] = {"Verwaarloosbaar", "Vallende druppels", "Sproeiwater", "Spatwater",
                                    "Waterstralen",    "Golven",            "Onderdompeling", "Onderwater"};
constexpr std::string_view kAE[] = {"Verwaarloosbaar", "Kleine voorwerpen (2,5 mm)", "Zeer kleine voorwerpen (1 mm)",
                                    "Weinig stof",     "Matig stof",                 "Veel stof"};
constexpr std::string_view kAF[] = {"Verwaarloosbaar", "Atmosferisch", "Occasioneel", "Permanent"};
constexpr std::string_view kAG[] = {"Zwak", "Middelmatig", "Sterk", "Zeer sterk"};
constexpr std::string_view kBA[] = {"Gewone personen", "Kinderen", "Gehandicapten", "Gewaarschuwde personen (BA4)",
                                    "Vakbekwame personen (BA5)"};
constexpr std::string_view kBC[] = {"Geen", "Zwak", "Frequent", "Continu"};
constexpr std::string_view kBD[] = {"Lage bezetting, makkelijke evacuatie", "Lage bezetting, moeilijke evacuatie",
                                    "Hoge bezetting, makkelijke evacuatie", "Hoge bezetting, moeilijke evacuatie"};
constexpr std::string_view kBE[] = {"Geen bijzonder risico", "Brandgevaar", "Ontploffingsgevaar", "Besmettingsgevaar"};

constexpr InfluenceColumn kColumns[] = {
    {"AA", "Omgevingstemperatuur", kAA, 4},
    {"AD", "Aanwezigheid van water", kAD, 1},
    {"AE", "Vreemde vaste lichamen / stof", kAE, 1},
    {"AF", "Corrosieve stoffen", kAF, 1},
    {"AG", "Mechanische schokken", kAG, 1},
    {"BA", "Bekwaamheid personen", kBA, 1},
    {"BC", "Contact met de aarde", kBC, 1},
    {"BD", "Evacuatie bij nood", kBD, 1},
    {"BE", "Behandelde of opgeslagen stoffen", kBE, 1},
};

enum Column : std::size_t { AA, AD, AE, AF, AG, BA, BC, BD, BE };

// A stored code within 1 to the column's last class.
unsigned clamped(const RiskCodes& codes, std::size_t column, unsigned last) {
    return std::clamp<unsigned>(codes[column], 1, last);
}

}  // namespace

std::span<const InfluenceColumn> influence_columns() { return kColumns; }

RoomRisk room_risk_default(std::string name) {
    RoomRisk r;
    r.room = std::move(name);
    r.codes = normal_codes;
    return r;
}

std::string room_min_ip(const RiskCodes& codes) {
    static constexpr char kFromAE[] = {'2', '3', '4', '5', '5', '6'};
    static constexpr char kFromAD[] = {'0', '1', '3', '4', '5', '6', '7', '8'};
    std::string ip = "IP";
    ip += kFromAE[clamped(codes, AE, 6) - 1];
    ip += kFromAD[clamped(codes, AD, 8) - 1];
    return ip;
}

std::string room_min_ik(const RiskCodes& codes) {
    static constexpr std::string_view kFromAG[] = {"IK02", "IK07", "IK08", "IK10"};
    return std::string(kFromAG[clamped(codes, AG, 4) - 1]);
}

std::vector<std::string_view> room_measure_keys(const RiskCodes& c) {
    std::vector<std::string_view> keys;
    if (c[AA] != 4) keys.push_back("maatregel.temperatuur");
    if (c[AD] >= 3) keys.push_back("maatregel.water");
    if (c[AE] >= 4) keys.push_back("maatregel.stof");
    if (c[AF] >= 2) keys.push_back("maatregel.corrosie");
    if (c[AG] >= 2) keys.push_back("maatregel.mechanisch");
    if (c[BA] == 2) keys.push_back("maatregel.kinderen");
    if (c[BA] == 3) keys.push_back("maatregel.hoogte");
    if (c[BA] >= 4) keys.push_back("maatregel.ba45");
    if (c[BC] >= 3) keys.push_back("maatregel.equipotentiaal");
    if (c[BD] >= 2) keys.push_back("maatregel.veiligheidsverlichting");
    if (c[BD] >= 3) keys.push_back("maatregel.halogeenvrij");
    if (c[BE] == 2) keys.push_back("maatregel.brand");
    if (c[BE] == 3) keys.push_back("maatregel.ontploffing");
    if (c[BE] == 4) keys.push_back("maatregel.besmetting");
    if (keys.empty()) keys.push_back("maatregel.normaal");
    return keys;
}

std::vector<std::string> room_measures(const RoomRisk& room) {
    std::vector<std::string> texts;
    for (const std::string_view key : room_measure_keys(room.codes)) texts.emplace_back(kit_translate(key));
    return texts;
}

void rooms_from_schema(Project& project) {
    for (std::string& name : room_names(project)) {
        const bool known = std::any_of(project.risks.begin(), project.risks.end(),
                                       [&](const RoomRisk& r) { return equals_ascii_ci(r.room, name); });
        if (!known) project.risks.push_back(room_risk_default(std::move(name)));
    }
}

namespace arei {

void room_risk_rules(const Project& project, FindingSink& sink) {
    const FindingTarget T = FindingTarget::General;
    if (project.risks.empty()) {
        sink.add(T, 0, kNietConform, "arei.risico_ontbreekt");
    } else {
        for (const RoomRisk& r : project.risks) {
            if (r.codes[BE] == 3) sink.add(T, 0, kNakijken, "arei.ontploffing", {r.room});
            if (r.codes[AD] >= 3 || r.codes[AE] >= 4) {
                sink.add(T, 0, kTip, "arei.ip_ik", {r.room, room_min_ip(r.codes), room_min_ik(r.codes)});
            }
        }
    }

    std::array<std::uint64_t, 12> count{};
    for (const Evac* plan : evac_plans_ordered(project)) {
        for (const EvacItem& it : plan->items) {
            const auto i = static_cast<std::size_t>(it.kind);
            if (i < count.size()) ++count[i];
        }
    }
    auto n = [&](EvacKind k) { return count[static_cast<std::size_t>(k)]; };

    if (n(EvacKind::Nooduitgang) == 0) sink.add(T, 0, kNietConform, "arei.evac_nooduitgang");
    if (n(EvacKind::Noodverlichting) == 0) {
        sink.add(T, 0, kNietConform, "arei.evac_noodverlichting");
    } else if (n(EvacKind::Noodverlichting) < n(EvacKind::Nooduitgang)) {
        sink.add(T, 0, kNakijken, "arei.evac_noodverlichting_uitgang");
    }
    if (n(EvacKind::Brandblusser) == 0 && n(EvacKind::Haspel) == 0) sink.add(T, 0, kNietConform, "arei.evac_blusmiddel");
    if (n(EvacKind::Branddetector) == 0) {
        sink.add(T, 0, kNakijken, "arei.evac_detectie");
    } else if (n(EvacKind::Handmelder) == 0) {
        sink.add(T, 0, kTip, "arei.evac_handmelder");
    }
    if (n(EvacKind::Vluchtrichting) == 0) sink.add(T, 0, kTip, "arei.evac_vluchtrichting");
    if (n(EvacKind::Verzamelplaats) == 0) sink.add(T, 0, kTip, "arei.evac_verzamelplaats");
    if (n(EvacKind::Hier) == 0) sink.add(T, 0, kTip, "arei.evac_hier");

    std::uint64_t installed = 0;
    for (const Rcd& g : project.rcds) {
        for (const Kring& k : g.kringen) {
            for (const Point& p : k.points) {
                if (p.kind == PointKind::Noodverlichting || p.kind == PointKind::LichtpuntNood) {
                    installed += p.count == 0 ? 1 : p.count;
                }
            }
        }
    }
    if (n(EvacKind::Noodverlichting) > installed) {
        sink.add(T, 0, kNakijken, "arei.evac_noodverlichting_schema",
                 {count_text(n(EvacKind::Noodverlichting)), count_text(installed)});
    }
}

}  // namespace arei

std::vector<AreiFinding> room_risk_findings(const Project& project) {
    std::vector<AreiFinding> findings;
    arei::FindingSink sink(findings, project.info.build_year);
    arei::room_risk_rules(project, sink);
    return findings;
}

}  // namespace vd
