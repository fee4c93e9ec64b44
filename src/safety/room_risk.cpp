// The room risk model: the influence classes, minimum IP and IK, measures,
// rooms taken from the schema, and the findings over the risk analysis and
// the evacuation plans.
#include "safety/room_risk.h"

#include <algorithm>

#include "lang/lookup.h"
#include "lang/tr.h"
#include "model/lookup.h"
#include "model/text_util.h"
#include "safety/arei_pass.h"
#include "safety/evac.h"

namespace vd {

namespace {

// The column names and class texts are known by their Dutch text (the
// screens translate it); the keys give them their place in the tables.
// Equal Dutch texts share their French, whichever key a lookup meets.
constexpr TrText kAA[] = {
    tr_text("safety.invloed_aa1", "-60..+5 °C"),          tr_text("safety.invloed_aa2", "-40..+5 °C"),
    tr_text("safety.invloed_aa3", "-25..+5 °C"),          tr_text("safety.invloed_aa4", "-5..+40 °C (normaal)"),
    tr_text("safety.invloed_aa5", "+5..+40 °C"),          tr_text("safety.invloed_aa6", "+5..+60 °C"),
    tr_text("safety.invloed_aa7", "-25..+55 °C"),         tr_text("safety.invloed_aa8", "-50..+40 °C"),
};
constexpr TrText kAD[] = {
    tr_text("safety.invloed_ad1", "Verwaarloosbaar"),     tr_text("safety.invloed_ad2", "Vallende druppels"),
    tr_text("safety.invloed_ad3", "Sproeiwater"),         tr_text("safety.invloed_ad4", "Spatwater"),
    tr_text("safety.invloed_ad5", "Waterstralen"),        tr_text("safety.invloed_ad6", "Golven"),
    tr_text("safety.invloed_ad7", "Onderdompeling"),      tr_text("safety.invloed_ad8", "Onderwater"),
};
constexpr TrText kAE[] = {
    tr_text("safety.invloed_ae1", "Verwaarloosbaar"),
    tr_text("safety.invloed_ae2", "Kleine voorwerpen (2,5 mm)"),
    tr_text("safety.invloed_ae3", "Zeer kleine voorwerpen (1 mm)"),
    tr_text("safety.invloed_ae4", "Weinig stof"),
    tr_text("safety.invloed_ae5", "Matig stof"),
    tr_text("safety.invloed_ae6", "Veel stof"),
};
constexpr TrText kAF[] = {
    tr_text("safety.invloed_af1", "Verwaarloosbaar"),     tr_text("safety.invloed_af2", "Atmosferisch"),
    tr_text("safety.invloed_af3", "Occasioneel"),         tr_text("safety.invloed_af4", "Permanent"),
};
constexpr TrText kAG[] = {
    tr_text("safety.invloed_ag1", "Zwak"),                tr_text("safety.invloed_ag2", "Middelmatig"),
    tr_text("safety.invloed_ag3", "Sterk"),               tr_text("safety.invloed_ag4", "Zeer sterk"),
};
constexpr TrText kBA[] = {
    tr_text("safety.invloed_ba1", "Gewone personen"),
    tr_text("safety.invloed_ba2", "Kinderen"),
    tr_text("safety.invloed_ba3", "Gehandicapten"),
    tr_text("safety.invloed_ba4", "Gewaarschuwde personen (BA4)"),
    tr_text("safety.invloed_ba5", "Vakbekwame personen (BA5)"),
};
constexpr TrText kBC[] = {
    tr_text("safety.invloed_bc1", "Geen"),                tr_text("safety.invloed_bc2", "Zwak"),
    tr_text("safety.invloed_bc3", "Frequent"),            tr_text("safety.invloed_bc4", "Continu"),
};
constexpr TrText kBD[] = {
    tr_text("safety.invloed_bd1", "Lage bezetting, makkelijke evacuatie"),
    tr_text("safety.invloed_bd2", "Lage bezetting, moeilijke evacuatie"),
    tr_text("safety.invloed_bd3", "Hoge bezetting, makkelijke evacuatie"),
    tr_text("safety.invloed_bd4", "Hoge bezetting, moeilijke evacuatie"),
};
constexpr TrText kBE[] = {
    tr_text("safety.invloed_be1", "Geen bijzonder risico"), tr_text("safety.invloed_be2", "Brandgevaar"),
    tr_text("safety.invloed_be3", "Ontploffingsgevaar"),    tr_text("safety.invloed_be4", "Besmettingsgevaar"),
};

// Copies the Dutch texts of a table into a plain array, because InfluenceColumn refers to its
// classes through a span of string views, which cannot view a TrText table. N is deduced from the
// table, so a class added there is carried along at compile time.
template <std::size_t N>
constexpr std::array<std::string_view, N> dutch_of(const TrText (&texts)[N]) {
    std::array<std::string_view, N> dutch{};
    for (std::size_t i = 0; i < N; ++i) dutch[i] = texts[i].dutch();
    return dutch;
}

// These arrays need static storage: kColumns keeps only spans into them, and influence_columns
// hands those spans to callers.
constexpr auto kAADutch = dutch_of(kAA);
constexpr auto kADDutch = dutch_of(kAD);
constexpr auto kAEDutch = dutch_of(kAE);
constexpr auto kAFDutch = dutch_of(kAF);
constexpr auto kAGDutch = dutch_of(kAG);
constexpr auto kBADutch = dutch_of(kBA);
constexpr auto kBCDutch = dutch_of(kBC);
constexpr auto kBDDutch = dutch_of(kBD);
constexpr auto kBEDutch = dutch_of(kBE);

// kColumns picks these names by position, so an entry moved here gives its column another name
// without a compile error.
constexpr TrText kNames[] = {
    tr_text("safety.invloed_aa", "Omgevingstemperatuur"),
    tr_text("safety.invloed_ad", "Aanwezigheid van water"),
    tr_text("safety.invloed_ae", "Vreemde vaste lichamen / stof"),
    tr_text("safety.invloed_af", "Corrosieve stoffen"),
    tr_text("safety.invloed_ag", "Mechanische schokken"),
    tr_text("safety.invloed_ba", "Bekwaamheid personen"),
    tr_text("safety.invloed_bc", "Contact met de aarde"),
    tr_text("safety.invloed_bd", "Evacuatie bij nood"),
    tr_text("safety.invloed_be", "Behandelde of opgeslagen stoffen"),
};

// The order here is that of RoomRisk.codes, normal_codes and the Column enumerators, and a change
// has to be made in all of them. The last value is the normal class, which normal_codes repeats: 4
// for AA and 1 elsewhere.
constexpr InfluenceColumn kColumns[] = {
    {"AA", kNames[0].dutch(), kAADutch, 4},
    {"AD", kNames[1].dutch(), kADDutch, 1},
    {"AE", kNames[2].dutch(), kAEDutch, 1},
    {"AF", kNames[3].dutch(), kAFDutch, 1},
    {"AG", kNames[4].dutch(), kAGDutch, 1},
    {"BA", kNames[5].dutch(), kBADutch, 1},
    {"BC", kNames[6].dutch(), kBCDutch, 1},
    {"BD", kNames[7].dutch(), kBDDutch, 1},
    {"BE", kNames[8].dutch(), kBEDutch, 1},
};

// Unscoped, so that an enumerator converts to an index into RiskCodes without a cast.
enum Column : std::size_t { AA, AD, AE, AF, AG, BA, BC, BD, BE };

// A stored code within 1 to the column's last class.
unsigned clamped(const RiskCodes& codes, std::size_t column, unsigned last) {
    // The callers subtract 1 and index a table of `last` entries, so the clamp keeps them inside
    // it: a stored 0 counts as class 1, and a 9 in AD counts as class 8.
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

// Looks up one digit for AE and one for AD. The digits do not simply count up: AE4 and AE5 both
// give 5, and AD2 gives 1 where AD3 gives 3. Normal codes give IP20; AE6 with AD5 gives IP65.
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

// Tests the codes in column order, which fixes the order of the result. The codes are read
// unclamped, so a stored 0 in AA counts as a deviation. The returned views refer to string
// literals and stay valid after the call.
std::vector<std::string_view> room_measure_keys(const RiskCodes& c) {
    std::vector<std::string_view> keys;
    if (c[AA] != 4) keys.push_back("maatregel.temperatuur");
    if (c[AD] >= 3) keys.push_back("maatregel.water");
    if (c[AE] >= 4) keys.push_back("maatregel.stof");
    if (c[AF] >= 2) keys.push_back("maatregel.corrosie");
    if (c[AG] >= 2) keys.push_back("maatregel.mechanisch");
    // The three BA tests exclude one another, so BA gives at most one measure; the two BD tests
    // add up, so BD3 gives both veiligheidsverlichting and halogeenvrij.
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
        // The search also meets rooms added earlier in this loop, so Keuken and keuken in the
        // schema give one room, spelled as the first. The name is moved only after the comparison
        // has used it.
        const bool known = std::any_of(project.risks.begin(), project.risks.end(),
                                       [&](const RoomRisk& r) { return equals_ascii_ci(r.room, name); });
        if (!known) project.risks.push_back(room_risk_default(std::move(name)));
    }
}

namespace arei {

// Runs in two independent parts: the risk list, then the evacuation plans with a cross-check
// against the schema. An empty risk list gives one finding and does not stop the plan checks.
void room_risk_rules(const Project& project, FindingSink& sink) {
    const FindingTarget T = FindingTarget::General;
    if (project.risks.empty()) {
        sink.add(T, 0, kNietConform, "arei.risico_ontbreekt");
    } else {
        for (const RoomRisk& r : project.risks) {
            if (r.codes[BE] == 3) sink.add(T, 0, kNakijken, "arei.ontploffing", {r.room});
            // The same thresholds as the water and dust measures in room_measure_keys, so a room
            // gets this tip when one of those measures applies.
            if (r.codes[AD] >= 3 || r.codes[AE] >= 4) {
                sink.add(T, 0, kTip, "arei.ip_ik", {r.room, room_min_ip(r.codes), room_min_ik(r.codes)});
            }
        }
    }

    // One counter per kind value, summed over the plans: an exit on one plan satisfies the check
    // for the whole project. Values of 12 and up are skipped while counting, but `n` below indexes
    // without a test, so the kinds it is asked for must stay under 12.
    std::array<std::uint64_t, 12> count{};
    for (const Evac* plan : evac_plans_ordered(project)) {
        for (const EvacItem& it : plan->items) {
            const auto i = static_cast<std::size_t>(it.kind);
            if (i < count.size()) ++count[i];
        }
    }
    auto n = [&](EvacKind k) { return count[static_cast<std::size_t>(k)]; };

    if (n(EvacKind::Nooduitgang) == 0) sink.add(T, 0, kNietConform, "arei.evac_nooduitgang");
    // With no Noodverlichting at all only the first finding is given. Otherwise its number is
    // compared with the exits: 2 for 3 exits asks for a check, 3 for 3 does not.
    if (n(EvacKind::Noodverlichting) == 0) {
        sink.add(T, 0, kNietConform, "arei.evac_noodverlichting");
    } else if (n(EvacKind::Noodverlichting) < n(EvacKind::Nooduitgang)) {
        sink.add(T, 0, kNakijken, "arei.evac_noodverlichting_uitgang");
    }
    if (n(EvacKind::Brandblusser) == 0 && n(EvacKind::Haspel) == 0) sink.add(T, 0, kNietConform, "arei.evac_blusmiddel");
    // The Handmelder tip is given only when a Branddetector is present; without one, the detection
    // finding stands alone.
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
                    // A point stored with count 0 still stands for one: two points with counts 0
                    // and 3 add 4.
                    installed += p.count == 0 ? 1 : p.count;
                }
            }
        }
    }
    // Only a surplus on the plans is reported; more points in the schema than on the plans gives
    // no finding.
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
