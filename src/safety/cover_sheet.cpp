// The cover page.
#include "safety/cover_sheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/images.h"
#include "kringen/kring_calc.h"
#include "kringen/phases.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/text_util.h"
#include "safety/arei.h"
#include "utf8/utf8.h"

namespace vd {

namespace {

// Builds one page as shapes and text at fixed sheet coordinates, with y growing downward. The page
// is filled from top to bottom: heading, two rows of three cards, contents list, signature box and
// footer. Small helpers turn project data into label and value strings, and cover_card lays these
// out in rows, with a ruled line wherever a value is blank. Text is not wrapped: long values are
// cut at a character limit and surplus rows are dropped, so a change to one position or size must
// be carried through its neighbours by hand.
constexpr ShapeColour kAccent = ShapeColour::from_rgb(0x1F, 0x4E, 0x79);
constexpr ShapeColour kCardFill = ShapeColour::from_rgb(0xF6, 0xF8, 0xFB);
constexpr ShapeColour kCardBorder = ShapeColour::from_rgb(0xDA, 0xE0, 0xEA);

std::string trimmed(std::string_view s) { return std::string(trim_ws(s)); }

// Counts UTF-8 characters by skipping continuation bytes, which have 10 as their top bits. "Ω" is
// two bytes but counts as one, so accented text is not shortened too early.
std::size_t char_count(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

void filled_rect(Sheet& sheet, float x0, float y0, float x1, float y1, ShapeColour c) {
    ShapePoly p;
    p.closed = true;
    p.width = 0.0f;
    p.fill = c;
    p.stroke = c;
    p.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    sheet.shapes.emplace_back(std::move(p));
}

// Only exactly 1 takes the singular; zero takes the plural, as in "0 punten".
std::string count_with(std::uint64_t n, std::string_view one, std::string_view many) {
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string points_text(std::uint64_t n) {
    return count_with(n, tr("cover.punt", "punt"), tr("cover.punten", "punten"));
}

// Empty parts are skipped together with their separator: an empty street and the city "Gent" give
// "Gent", without a leading comma.
std::string joined(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

std::string measured(float value, std::string_view unit) {
    // The negated comparison also catches NaN, so zero, negative and NaN readings are all shown as
    // not measured.
    if (!(value > 0.0f)) return std::string(tr("panels.niet_gemeten", "niet gemeten"));
    return format_decimal(value, 1) + " " + std::string(unit);
}

// Sums up the findings in one line, the gravest result first. Findings of a severity other than
// the two counted here do not change the text.
std::string arei_state(const Project& project, std::span<const AreiFinding> findings) {
    bool any = false;
    // One group with a kring is enough. Groups without any still read as nothing to check,
    // whatever the findings say, so an empty project is not reported as in order.
    for (const Rcd& g : project.rcds) any = any || !g.kringen.empty();
    if (!any) return std::string(tr("cover.nog_niets_controleren", "nog niets te controleren"));
    std::uint64_t nc = 0;
    std::uint64_t tc = 0;
    for (const AreiFinding& f : findings) {
        nc += f.severity == FindingSeverity::NietConform ? 1 : 0;
        tc += f.severity == FindingSeverity::Nakijken ? 1 : 0;
    }
    // Both counts are shown here even when the second is zero, as in "2 niet conform, 0 nakijken".
    if (nc > 0) return tr_values("cover.niet_conform_nakijken", "{} niet conform, {} nakijken", nc, tc);
    if (tc == 0) return std::string(tr("cover.in_orde", "in orde"));
    return tr_values("cover.nakijken", "{} nakijken", points_text(tc));
}

// Gathers the totals for the installation card in one pass over the groups and their kringen.
std::vector<CardField> installation_fields(const Project& project) {
    const Info& info = project.info;
    const Supply& s = project.supply;
    std::vector<std::string> names = {s.board_name};
    for (const SubBoard& b : project.boards) names.push_back(b.name);
    // The supply's own board is not in project.boards, hence the + 1 and its name at the front of
    // the list. With board name "A" and one sub-board "B" the text is "2 (A, B)".
    std::string boards = std::to_string(project.boards.size() + 1) + " (";
    for (std::size_t i = 0; i < names.size(); ++i) boards += (i > 0 ? ", " : "") + names[i];
    boards += ")";
    std::uint64_t circuits = 0;
    std::uint64_t points = 0;
    std::uint64_t rcds = s.main_rcd_ma != 0 ? 1 : 0;
    float load_w = 0.0f;
    for (const Rcd& g : project.rcds) {
        // A group with 0 mA adds no device to the count, but its kringen and points are still
        // counted below.
        rcds += g.ma != 0 ? 1 : 0;
        for (const Kring& k : g.kringen) {
            ++circuits;
            points += k.points.size();
            // This is the plain sum of the loads. The simultaneity factor is applied only to the
            // current further down, not to the installed kW.
            load_w += kring_calc(k, s.net, 0.0f).load_w;
        }
    }
    const std::string circuits_text =
        count_with(circuits, tr("cover.kring", "kring"), tr("cover.kringen_2", "kringen")) + ", " + points_text(points);
    // The most heavily loaded phase is what gets compared with the supply current. A largest load
    // of 50 A at a simultaneity of 0.6 shows as 30.0 A. Without any phase load it stays 0.
    float largest = 0.0f;
    for (const float a : phase_loads(project)) largest = std::max(largest, a);
    // A build year of 0 means unknown and becomes an empty value, which cover_card turns into a
    // line to fill in.
    return {
        {std::string(tr("cover.bouwjaar", "Bouwjaar")), info.build_year == 0 ? "" : std::to_string(info.build_year)},
        {std::string(tr("cover.borden", "Borden")), boards},
        {std::string(tr("cover.kringen", "Kringen")), circuits_text},
        {std::string(tr("cover.differentielen", "Differentiëlen")), std::to_string(rcds)},
        {std::string(tr("cover.vermogen", "Vermogen")),
         tr_values("cover.kw_geinstalleerd", "{} kW geïnstalleerd", format_decimal(load_w / 1000.0f, 1))},
        {std::string(tr("cover.gelijktijdig", "Gelijktijdig")),
         tr_values("cover.ca_a_a", "ca. {} A van {} A", format_decimal(s.simultaneity * largest, 1), s.amps)},
    };
}

}  // namespace

std::string truncate_dots(std::string_view text, std::size_t limit) {
    if (char_count(text) <= limit) return std::string(text);
    // The dots count towards the limit: a limit of 10 keeps 7 characters. Below 3 the result is
    // still "...", so it is then longer than the limit.
    const std::size_t keep = limit < 3 ? 0 : limit - 3;
    return std::string(first_chars(text, keep)) + "...";
}

// Draws a rounded box as one closed polygon: four quarter circles of seven points each, 28 in all,
// where closing the gaps between the arcs gives the straight sides. The box must be at least 44
// wide and high, twice the radius, or the corners overlap.
void card_outline(Sheet& sheet, float x0, float y0, float x1, float y1, ShapeColour fill) {
    constexpr float r = 22.0f;
    // Corner centres run top right, bottom right, bottom left, top left. The start angles below
    // must keep the same order, otherwise the outline crosses itself.
    const Vec2 centres[] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    const float starts[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    ShapePoly p;
    p.closed = true;
    p.width = 2.0f;
    p.fill = fill;
    p.stroke = kCardBorder;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < 7; ++i) {
            // Steps of 15 degrees cover 0 to 90 within a corner. The first point of the top right
            // corner is at -90 degrees, which is (x1 - 22, y0), since a negative sine points up
            // the page.
            const float a = (starts[c] + 15.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
            p.points.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    }
    sheet.shapes.emplace_back(std::move(p));
}

// Draws the outline, an accent bar with the title, and then the fields as rows 50 apart, with
// labels at x0 + 40 and values at x0 + 290.
void cover_card(Sheet& sheet, float x0, float y0, float x1, float y1, std::string_view title,
                const std::vector<CardField>& fields) {
    card_outline(sheet, x0, y0, x1, y1, kCardFill);
    filled_rect(sheet, x0 + 34.0f, y0 + 36.0f, x0 + 42.0f, y0 + 74.0f, kAccent);
    push_text(sheet, x0 + 60.0f, y0 + 56.0f, std::string(title), 30.0f, ShapeColour::Ink, TextAlign::Left, true);
    // Allows 12 units of width per character after 290 on the left and 30 on the right. A card
    // 883.33 wide gives 563.33 / 12, so 46 characters; a very narrow card still gets 8.
    const auto limit = static_cast<std::size_t>(std::max(std::floor((x1 - x0 - 320.0f) / 12.0f), 8.0f));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const float y = y0 + 120.0f + 50.0f * static_cast<float>(i);
        // Rows too close to the bottom edge are dropped without notice. A card 470 high has room
        // for seven.
        if (y > y1 - 30.0f) break;
        push_text(sheet, x0 + 40.0f, y, fields[i].first, 21.0f, ShapeColour::Slate);
        // A value of only white space counts as blank too, and gets the line to write on.
        if (!trim_ws(fields[i].second).empty()) {
            push_text(sheet, x0 + 290.0f, y, truncate_dots(fields[i].second, limit), 24.0f, ShapeColour::Ink);
        } else {
            push_line(sheet, x0 + 290.0f, y + 10.0f, x1 - 40.0f, y + 10.0f, 1.0f, ShapeColour::Mist, true);
        }
    }
}

Sheet cover_sheet(const Project& project, const std::vector<ContentsEntry>& parts) {
    // The findings need to live only until this call returns, because the sheet receives just the
    // text built from them.
    return cover_sheet(project, parts, arei_check(project));
}

// Lays out the whole page between x = 120 and x = 2850. The project is only read, and missing data
// leads to a fallback word, a blank line or an omitted part instead of a failure.
Sheet cover_sheet(const Project& project, const std::vector<ContentsEntry>& parts,
                  std::span<const AreiFinding> findings) {
    const Info& info = project.info;
    const Supply& s = project.supply;
    Sheet sheet;

    // Header.
    ShapeImage logo;
    logo.source = "velduran-logo:velduran-logo-licht.png";
    logo.h = 52.0f;
    // The width follows from the fixed height, about 238.4. Images are placed by their centre, so
    // half the size is added to put the left edge at 120 and the top at 76.
    logo.w = 52.0f * 4.584527f;
    logo.cx = 120.0f + logo.w / 2.0f;
    logo.cy = 76.0f + logo.h / 2.0f;
    sheet.shapes.emplace_back(logo);
    const std::string date = trimmed(info.date);
    push_text(sheet, 2850.0f, 102.0f,
              tr_values("cover.dossier_elektrische_installatie", "Dossier elektrische installatie{}",
                        date.empty() ? std::string() : "  ·  " + date),
              24.0f, ShapeColour::Slate, TextAlign::Right);
    push_line(sheet, 120.0f, 170.0f, 2850.0f, 170.0f, 1.5f, kCardBorder);
    push_text(sheet, 120.0f, 250.0f, std::string(tr("cover.installatiefiche", "INSTALLATIEFICHE")), 26.0f, kAccent,
              TextAlign::Left, true);
    std::string name = trimmed(info.name);
    // Tested after trimming, so a name of only spaces also gets the fallback and the large heading
    // is not left blank.
    if (name.empty()) name = std::string(tr("cover.installatie", "Installatie"));
    push_text(sheet, 120.0f, 335.0f, truncate_dots(name, 44), 70.0f, ShapeColour::Ink, TextAlign::Left, true);
    // Joined separately because street and city take a comma, while the line below uses dots. If
    // both are empty, that line simply starts with the kind of installation.
    const std::string address = joined({trimmed(info.street), trimmed(info.city)}, ", ");
    const std::string kind = std::string(info.household ? tr("cover.huishoudelijke_installatie", "Huishoudelijke installatie")
                                                        : tr("cover.niet_huishoudelijke_installatie",
                                                             "Niet-huishoudelijke installatie"));
    push_text(sheet, 120.0f, 405.0f, truncate_dots(joined({address, kind, trimmed(info.building_kind)}, "   ·   "), 110),
              28.0f, ShapeColour::Slate);
    filled_rect(sheet, 120.0f, 445.0f, 380.0f, 455.0f, kAccent);

    // Cards.
    const float xs[] = {120.0f, 1043.33f, 1966.67f};
    const float w = 883.33f;
    cover_card(sheet, xs[0], 510.0f, xs[0] + w, 980.0f, tr("cover.klant", "Klant"),
               {{std::string(tr("cover.naam", "Naam")), info.name},
                {std::string(tr("cover.adres", "Adres")), info.street},
                {std::string(tr("cover.gemeente", "Gemeente")), info.city},
                {std::string(tr("cover.telefoon", "Telefoon")), info.phone},
                {std::string(tr("cover.e_mail", "E-mail")), info.email}});

    std::vector<CardField> installer = {{std::string(tr("cover.firma", "Firma")), info.installer},
                                        {std::string(tr("cover.adres", "Adres")), info.installer_address}};
    std::vector<std::string> contact;
    std::string_view rest = info.installer_contact;
    // Splits the contact text at " · " and keeps the non-blank pieces. The separator's own size is
    // skipped because the dot takes more than one byte in UTF-8. "A ·  · B" yields A and B.
    while (true) {
        const std::size_t at = rest.find(" · ");
        const std::string piece = trimmed(rest.substr(0, at));
        if (!piece.empty()) contact.push_back(piece);
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + std::string_view(" · ").size());
    }
    // Keeps one empty entry so that the contact row still appears, with a line to fill in.
    if (contact.empty()) contact.emplace_back();
    // At most three pieces are shown and only the first has a label, so the others read as
    // continuation rows.
    for (std::size_t i = 0; i < std::min<std::size_t>(contact.size(), 3); ++i) {
        installer.emplace_back(i == 0 ? std::string(tr("cover.contact", "Contact")) : std::string(), contact[i]);
    }
    cover_card(sheet, xs[1], 510.0f, xs[1] + w, 980.0f, tr("cover.installateur", "Installateur"), installer);
    const std::string logo_path = trimmed(info.installer_logo);
    if (!logo_path.empty()) {
        // An image whose size cannot be read is left out, and the card is drawn without it.
        if (const auto size = read_image_size(logo_path)) {
            const float a = static_cast<float>(size->width) / static_cast<float>(std::max<std::uint32_t>(size->height, 1));
            ShapeImage img;
            img.source = logo_path;
            // Fits the image into 200 by 70 without distortion; the threshold is 200 / 70. An
            // image of 400 by 100 has ratio 4 and becomes 200 by 50, while a square one becomes 70
            // by 70.
            if (a > 2.857143f) {
                img.w = 200.0f;
                img.h = 200.0f / a;
            } else {
                img.h = 70.0f;
                img.w = 70.0f * a;
            }
            // Centred so that the widest image ends 40 before the card's right edge and the
            // tallest one ends at y = 600, above the first row at 630.
            img.cx = 1786.67f;
            img.cy = 565.0f;
            sheet.shapes.emplace_back(std::move(img));
        }
    }

    // The signature value is deliberately empty, which gives a line to sign on.
    cover_card(sheet, xs[2], 510.0f, xs[2] + w, 980.0f, tr("cover.keuring", "Keuring"),
               {{std::string(tr("cover.organisme", "Organisme")), info.inspection_body},
                {std::string(tr("cover.adres", "Adres")), info.inspection_address},
                {std::string(tr("cover.contact", "Contact")), info.inspection_contact},
                {std::string(tr("cover.keurder", "Keurder")), info.inspector},
                {std::string(tr("cover.datum", "Datum")), info.inspection_date},
                {std::string(tr("cover.handtekening", "Handtekening")), std::string()}});

    const std::uint32_t conductors = net_conductor_count(s.net);
    // The feed is stored as separate supply fields, so they are gathered into a Cable for
    // cable_description.
    Cable feed;
    feed.kind = s.feed_kind;
    feed.section = s.feed_section;
    feed.fire = s.feed_fire;
    feed.laying = s.feed_laying;
    feed.length_m = s.feed_length_m;
    // A main device of 0 mA means there is none, and its type and current are then ignored.
    const std::string main_rcd =
        s.main_rcd_ma != 0 ? tr_values("cover.ma_type_a", "{} mA type {} · {} A", s.main_rcd_ma,
                                       rcd_type_text(s.main_rcd_type), s.main_rcd_amps)
                           : std::string(tr("codes.geen", "geen"));
    cover_card(sheet, xs[0], 1020.0f, xs[0] + w, 1490.0f, tr("cover.aansluiting", "Aansluiting"),
               {{std::string(tr("cover.net", "Net")), net_kind_label(s.net)},
                {std::string(tr("cover.aansluiting", "Aansluiting")), std::to_string(s.amps) + " A"},
                {std::string(tr("cover.ean", "EAN")), s.ean},
                {std::string(tr("cover.hoofdbeveiliging", "Hoofdbeveiliging")), protection_short_label(s.main_prot, conductors)},
                {std::string(tr("app.hoofddifferentieel", "Hoofddifferentieel")), main_rcd},
                {std::string(tr("cover.teller_bord", "Teller -> bord")),
                 tr_values("cover.m", "{}, {} m", cable_description(feed, conductors), format_decimal(s.feed_length_m, 0))}});
    cover_card(sheet, xs[1], 1020.0f, xs[1] + w, 1490.0f, tr("cover.installatie", "Installatie"),
               installation_fields(project));
    cover_card(sheet, xs[2], 1020.0f, xs[2] + w, 1490.0f, tr("cover.metingen_controle", "Metingen en controle"),
               {{std::string(tr("cover.aardingsweerstand", "Aardingsweerstand")), measured(s.earth_ohm, "Ω")},
                {std::string(tr("cover.isolatieweerstand", "Isolatieweerstand")), measured(s.insulation_mohm, "MΩ")},
                {std::string(tr("cover.arei_controle", "AREI-controle")), arei_state(project, findings)},
                {std::string(tr("cover.gelijktijdigheid", "Gelijktijdigheid")), format_decimal(s.simultaneity, 2)}});

    // Contents.
    card_outline(sheet, 120.0f, 1530.0f, 1926.67f, 1990.0f, ShapeColour::White);
    push_rect(sheet, 154.0f, 1566.0f, 162.0f, 1604.0f, 0.0f, kAccent, kAccent);
    push_text(sheet, 180.0f, 1586.0f, std::string(tr("cover.inhoud", "Inhoud")), 30.0f, ShapeColour::Ink, TextAlign::Left,
              true);
    // The cover lists itself as page 1. The page numbers in parts are printed as given, so the
    // caller must already have counted the cover.
    std::vector<ContentsEntry> entries = {{std::string(tr("cover.installatiefiche_2", "Installatiefiche")), 1, 1}};
    entries.insert(entries.end(), parts.begin(), parts.end());
    // Two columns of seven rows. With the cover taking one place, at most 13 parts are listed and
    // later ones are dropped. Entry 7 starts the second column at the height of entry 0.
    for (std::size_t i = 0; i < std::min<std::size_t>(entries.size(), 14); ++i) {
        const ContentsEntry& e = entries[i];
        const float x = i < 7 ? 160.0f : 1023.33f;
        const float y = 1648.0f + 44.0f * static_cast<float>(i % 7);
        push_text(sheet, x, y, truncate_dots(e.name, 40), 23.0f, ShapeColour::Ink);
        // A count of 0 or 1 prints a single page. First page 4 with a count of 3 prints "4-6".
        const std::string pages = e.page_count < 2 ? std::to_string(e.first_page)
                                                   : std::to_string(e.first_page) + "-" +
                                                         std::to_string(e.first_page + e.page_count - 1);
        push_text(sheet, x + 823.33f, y, tr_values("cover.p", "p. {}", pages), 22.0f, ShapeColour::Slate, TextAlign::Right);
    }

    // Signature.
    card_outline(sheet, 1966.67f, 1530.0f, 2850.0f, 1990.0f, ShapeColour::White);
    push_rect(sheet, 2000.67f, 1566.0f, 2008.67f, 1604.0f, 0.0f, kAccent, kAccent);
    push_text(sheet, 2026.67f, 1586.0f, std::string(tr("cover.voor_akkoord_installateur", "Voor akkoord installateur")),
              30.0f, ShapeColour::Ink, TextAlign::Left, true);
    push_text(sheet, 2006.67f, 1660.0f, std::string(tr("cover.datum", "Datum")), 21.0f, ShapeColour::Slate);
    push_line(sheet, 2256.67f, 1670.0f, 2810.0f, 1670.0f, 1.0f, ShapeColour::Mist, true);
    push_text(sheet, 2006.67f, 1740.0f, std::string(tr("cover.handtekening", "Handtekening")), 21.0f, ShapeColour::Slate);
    push_line(sheet, 2256.67f, 1750.0f, 2810.0f, 1750.0f, 1.0f, ShapeColour::Mist, true);

    // Footer.
    const std::string notes = trimmed(info.notes);
    if (!notes.empty()) {
        // The limit of 150 includes the leading word, so the note itself gets a little less room.
        // Without notes the whole line is omitted.
        push_text(sheet, 120.0f, 2040.0f, truncate_dots(tr_values("cover.opmerking", "Opmerking: {}", notes), 150), 20.0f,
                  ShapeColour::Slate);
    }
    push_text(sheet, 2850.0f, 2040.0f, std::string(tr("cover.opgemaakt_met_velduran", "Opgemaakt met Velduran")), 20.0f,
              ShapeColour::Slate, TextAlign::Right);
    return sheet;
}

}  // namespace vd
