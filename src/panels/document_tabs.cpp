/*
 * Decides which document tabs a project shows, how they are labelled, which mark each gets and
 * whether the long labels fit. document_tabs filters a fixed table through tab_shown and keeps its
 * order; document_tab_mark builds on document_has_content, which judges by the project and the
 * findings passed in. Nothing here draws or changes the project, so the bar can ask again in every
 * frame. The Listrik tab stands outside the table: its text and hover come from here, but
 * document_tabs never returns it.
 */
#include "panels/document_tabs.h"

#include <algorithm>

#include "lang/tr.h"
#include "model/text_util.h"
#include "safety/evac.h"
#include "utf8/utf8.h"

namespace vd {
namespace {

// Keeps the texts untranslated; tr runs on each call of document_tabs, so the constant table does
// not tie the tabs to one language.
struct TabTexts {
    CentreTab code;
    TrText long_label;
    TrText short_label;
};

// The order of the rows is the order of the tabs. A new document also needs a case in
// document_has_content and document_tab_hover, and one in tab_shown if it is not for every
// project.
constexpr TabTexts kTabs[] = {
    {CentreTab::Customer, tr_text("panels.klant_gebouw", "Klant & gebouw"), tr_text("cover.klant", "Klant")},
    {CentreTab::Plan, tr_text("dialogs.situatieschema_2", "Situatieschema"), tr_text("panels.situatie", "Situatie")},
    {CentreTab::SingleLine, tr_text("dialogs.eendraadschema", "Eendraadschema"),
     tr_text("panels.eendraad", "Eendraad")},
    {CentreTab::MultiWire, tr_text("dialogs.meerdraadschema", "Meerdraadschema"),
     tr_text("panels.meerdraad", "Meerdraad")},
    {CentreTab::Risk, tr_text("dialogs.risicoanalyse", "Risicoanalyse"), tr_text("panels.risico", "Risico")},
    {CentreTab::Evacuation, tr_text("dialogs.evacuatieplan", "Evacuatieplan"),
     tr_text("panels.evacuatie", "Evacuatie")},
    {CentreTab::FuseList, tr_text("dialogs.zekeringlijst", "Zekeringlijst"),
     tr_text("panels.zekeringen", "Zekeringen")},
    {CentreTab::Material, tr_text("lview.materiaallijst", "Materiaallijst"), tr_text("panels.materiaal", "Materiaal")},
    {CentreTab::Compliance, tr_text("cover.arei_controle", "AREI-controle"), tr_text("panels.arei", "AREI")},
};

// Codes without a case are shown for every project; only the multi-wire, risk and evacuation
// documents depend on the net or on the household flag.
bool tab_shown(const Project& project, CentreTab code) {
    switch (code) {
        case CentreTab::MultiWire:
            return project.supply.net == NetKind::N3x230 || project.supply.net == NetKind::N3x400;
        case CentreTab::Risk:
        case CentreTab::Evacuation: return !project.info.household;
        default: return true;
    }
}

bool has_circuits(const Project& project) {
    return std::any_of(project.rcds.begin(), project.rcds.end(), [](const Rcd& g) { return !g.kringen.empty(); });
}

// Narrower than open_finding_count: a Nakijken finding is counted there but does not hold back a
// document here.
bool blocking(const AreiFinding& f) { return f.severity == FindingSeverity::NietConform; }

// A not-conform finding on some target, leaving out those on points when
// `points_too` is false.
bool blocking_on_target(const std::vector<AreiFinding>& findings, bool points_too) {
    return std::any_of(findings.begin(), findings.end(), [&](const AreiFinding& f) {
        // General findings are left out in both modes, so they hold back the compliance document
        // but not the drawings and lists.
        if (!blocking(f) || f.target == FindingTarget::General) return false;
        return points_too || f.target != FindingTarget::Point;
    });
}

// Needs two things: a room or wall on some floor, and at least one point with a place. Walls
// alone, or placed points without any drawing, do not make the plan done.
bool plan_done(const Project& project) {
    const bool drawn = std::any_of(project.plan.floors.begin(), project.plan.floors.end(),
                                   [](const Floor& fl) { return !fl.rooms.empty() || !fl.walls.empty(); });
    if (!drawn) return false;
    for (const Rcd& g : project.rcds)
        for (const Kring& k : g.kringen)
            for (const Point& p : k.points)
                if (p.place) return true;
    return false;
}

bool customer_done(const Project& project) {
    const std::string& name = project.info.name;
    if (trim_ws(name).empty() || trim_ws(project.info.street).empty()) return false;
    // The text of this key counts as no name given. It is looked up in the language in use and
    // must match exactly.
    return name != tr("cloud.nieuwe_installatie", "Nieuwe installatie");
}

bool evacuation_done(const Project& project) {
    const std::vector<const Evac*> plans = evac_plans_ordered(project);
    return std::any_of(plans.begin(), plans.end(), [](const Evac* e) { return !e->items.empty(); });
}

// Divides by ten until one digit is left: 120 becomes 12, then 1, which gives 3. Zero still counts
// as one digit.
std::uint32_t decimal_digits(std::uint32_t n) {
    std::uint32_t digits = 1;
    while (n >= 10) n /= 10, ++digits;
    return digits;
}

}  // namespace

std::vector<DocumentTab> document_tabs(const Project& project) {
    std::vector<DocumentTab> tabs;
    tabs.reserve(std::size(kTabs));
    for (const TabTexts& t : kTabs) {
        if (!tab_shown(project, t.code)) continue;
        tabs.push_back(DocumentTab{std::string(tr(t.long_label)), std::string(tr(t.short_label)), t.code});
    }
    return tabs;
}

// Gives 1 for done, 0 for not done and 2 for a code that has no such test. The 2 has its lowest
// bit clear, so document_tab_mark, which looks at that bit alone, shows no mark for it.
std::uint8_t document_has_content(const Project& project, CentreTab code, const std::vector<AreiFinding>& findings) {
    switch (code) {
        case CentreTab::Plan: return plan_done(project) ? 1 : 0;
        case CentreTab::SingleLine:
        case CentreTab::MultiWire:
        // Without any circuit these are not done, even when there are no findings at all.
        case CentreTab::Material: return has_circuits(project) && !blocking_on_target(findings, true) ? 1 : 0;
        // The fuse list ignores findings on points, so a point that is not conform leaves this tab
        // done while the schemas and the material list lose their mark.
        case CentreTab::FuseList: return has_circuits(project) && !blocking_on_target(findings, false) ? 1 : 0;
        // An empty list of findings also gives 1, since none_of holds for an empty range.
        case CentreTab::Compliance: return std::none_of(findings.begin(), findings.end(), blocking) ? 1 : 0;
        case CentreTab::Customer: return customer_done(project) ? 1 : 0;
        case CentreTab::Risk: return project.risks.empty() ? 0 : 1;
        case CentreTab::Evacuation: return evacuation_done(project) ? 1 : 0;
        case CentreTab::Listrik:
        default: return 2;
    }
}

std::uint32_t open_finding_count(const std::vector<AreiFinding>& findings) {
    return static_cast<std::uint32_t>(std::count_if(findings.begin(), findings.end(), [](const AreiFinding& f) {
        return f.severity == FindingSeverity::NietConform || f.severity == FindingSeverity::Nakijken;
    }));
}

TabMark document_tab_mark(const Project& project, CentreTab code, const std::vector<AreiFinding>& findings,
                          std::uint32_t open_count) {
    // Comes before the content test because the two can disagree: with two Nakijken findings and
    // no NietConform, document_has_content gives 1, yet the tab must show the count.
    if (code == CentreTab::Compliance && open_count > 0) return TabMark::Count;
    return (document_has_content(project, code, findings) & 1u) ? TabMark::Done : TabMark::None;
}

// Adds fixed allowances to the measured label. A label of 100 gives 166; with a count of 12 the
// pill adds 26 and two digits of 6, which makes 204.
float document_tab_estimate(float label_width, TabMark mark, std::uint32_t count) {
    constexpr float kMarkerAndPadding = 52.0f;
    constexpr float kGap = 14.0f;
    constexpr float kPill = 26.0f;
    constexpr float kPerDigit = 6.0f;
    float width = label_width + kMarkerAndPadding + kGap;
    if (mark == TabMark::Count) width += kPill + kPerDigit * static_cast<float>(decimal_digits(count));
    return width;
}

bool use_short_labels(const std::vector<float>& long_label_widths, const std::vector<TabMark>& marks,
                      std::uint32_t count, float available, bool listrik_shown) {
    float needed = 0.0f;
    for (std::size_t i = 0; i < long_label_widths.size(); ++i) {
        // A missing mark is taken as None, so a shorter marks list is accepted and adds no pill
        // width.
        const TabMark mark = i < marks.size() ? marks[i] : TabMark::None;
        needed += document_tab_estimate(long_label_widths[i], mark, count);
    }
    const float reserve = listrik_shown ? kListrikTabReserve : 0.0f;
    // Two unmarked labels of 100 need 332, so 320 available gives short labels; an exact fit keeps
    // the long ones. The reserve is the constant that the bar also takes off the strip's width,
    // and the two must stay equal.
    return needed > available - reserve;
}

// The current tab may be absent from the list, for example Risk once the project is set to
// household. The result is then empty and no tab is highlighted; current itself is left alone.
std::optional<std::size_t> selected_document_tab(const std::vector<DocumentTab>& tabs, CentreTab current) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].code == current) return i;
    return std::nullopt;
}

std::optional<std::string> listrik_tab_text(const std::optional<std::filesystem::path>& listrik_path,
                                            bool listrik_changed) {
    if (!listrik_path) return std::nullopt;
    // Shows the file name without its folders. string() gives the platform's narrow encoding,
    // which need not be UTF-8, hence the lenient conversion before the name goes into a label.
    const std::string name = lenient_utf8(listrik_path->filename().string());
    return tr_values("panels.lstk", "Listrik: {}{}", name, listrik_changed ? " *" : "");
}

// The switch has no default, so a compiler can warn when a new CentreTab lacks a text; a value
// without a case falls through to the empty text at the end.
std::string_view document_tab_hover(CentreTab code) {
    switch (code) {
        case CentreTab::Plan:
            return tr("panels.teken_grondplan_plaats_stopcontacten",
                      "Teken het grondplan en plaats de stopcontacten, lichtpunten en schakelaars");
        case CentreTab::SingleLine:
            return tr("panels.wordt_vanzelf_gemaakt_uit",
                      "Wordt vanzelf gemaakt uit het situatieschema; hier pas je kringen en beveiligingen aan");
        case CentreTab::MultiWire:
            return tr("panels.alle_geleiders_getekend_voor", "Alle geleiders getekend, voor driefasige installaties");
        case CentreTab::FuseList:
            return tr("panels.overzicht_alle_kringen_met", "Overzicht van alle kringen met hun beveiliging en kabel");
        case CentreTab::Material: return tr("panels.wat_moet_kopen_met", "Wat je moet kopen, met prijzen");
        case CentreTab::Compliance:
            return tr("panels.velduran_controleert_alles_volgens",
                      "Velduran controleert alles volgens het AREI en zegt wat er beter moet");
        case CentreTab::Customer:
            return tr("panels.klant_adres_gebouw_aansluiting", "Klant, adres, gebouw en aansluiting");
        case CentreTab::Risk:
            return tr("panels.uitwendige_invloeden_per_ruimte",
                      "Uitwendige invloeden per ruimte (verplicht voor niet-huishoudelijk)");
        case CentreTab::Evacuation:
            return tr("panels.nooduitgangen_noodverlichting_brandbestr",
                      "Nooduitgangen, noodverlichting en brandbestrijding op het grondplan");
        case CentreTab::Listrik: return tr("panels.geopend_lstk_bestand", "Geopend Listrik-bestand");
    }
    return {};
}

}  // namespace vd
