/*
 * Draws the frame and title block of a sheet and builds the installer texts shown in it.
 * refresh_installer_lines turns an Installer into ready-made lines in the project's Info;
 * sheet_title_block reads only Info, so the lines have to be refreshed before the sheets are
 * built. Positions are fixed offsets from the page's right and bottom edges, and row texts are
 * shortened by counted characters, not by measured widths. The logo's proportions come from a
 * cache that all sheets share under a mutex.
 */
#include "draw/title_block.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "draw/images.h"
#include "utf8/utf8.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/text_util.h"

namespace vd {

std::string truncate_text(std::string_view text, std::size_t limit) {
    if (code_point_count(text) <= limit) return std::string(text);
    if (limit == 0) return {};  // not even the ellipsis fits
    // Steps over limit - 1 whole code points, so no character is split and the ellipsis brings the
    // result to exactly limit: with limit 5, "abcdefgh" becomes "abcd…". With limit 1 only the
    // ellipsis remains.
    std::size_t pos = 0;
    for (std::size_t i = 0; i + 1 < limit; ++i) next_code_point(text, pos);
    return std::string(text.substr(0, pos)) + "\u2026";
}

namespace {

std::string trimmed(std::string_view s) { return std::string(trim_ws(s)); }

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        // Testing out instead of the position keeps an empty first part from leaving a separator
        // in front.
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

struct LogoAspect {
    bool readable = false;
    float aspect = 0.0f;
};

// Opening and decoding the installer's logo on every rebuild of every sheet
// would cost a file read per frame; the aspect is all the block needs, and
// it is kept per path for the run (a replaced file shows after a restart).
LogoAspect logo_aspect(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, LogoAspect> cache;
    // Held during the file read too, so two threads asking for the same new path cannot both read
    // it.
    std::lock_guard lock(mutex);
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    LogoAspect entry;
    if (const auto size = read_image_size(path)) {
        entry.readable = true;
        // The lower bound of 1 keeps a reported height of 0 from dividing by zero.
        entry.aspect = static_cast<float>(size->width) / static_cast<float>(std::max(size->height, 1u));
    }
    // A failed read is stored as well, so that path counts as unreadable for the rest of the run
    // without another try.
    cache.emplace(path, entry);
    return entry;
}

std::string customer_address(const Info& info) {
    const std::string street = trimmed(info.street), city = trimmed(info.city);
    if (!street.empty() && !city.empty()) return street + ", " + city;
    if (!city.empty()) return city;
    return info.street;
}

// The installer's contact pieces over two lines of at most m characters.
std::pair<std::string, std::string> contact_lines(std::string_view contact, std::size_t m) {
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    // Has to stay the same as the separator in installer_contact_line, or the joined pieces are no
    // longer found here.
    const std::string_view sep = " \u00B7 ";
    while (true) {
        const auto at = contact.find(sep, pos);
        const std::string piece = trimmed(contact.substr(pos, at == std::string_view::npos ? at : at - pos));
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string_view::npos) break;
        pos = at + sep.size();
    }
    std::string line1, line2;
    for (const std::string& piece : pieces) {
        const std::size_t need = code_point_count(line1) + (line1.empty() ? 0 : 3) + code_point_count(piece);
        if (line2.empty() && need <= m) {
            if (!line1.empty()) line1 += sep;
            line1 += piece;
        } else {
            if (!line2.empty()) line2 += sep;
            line2 += piece;
        }
    }
    if (line1.empty()) std::swap(line1, line2);
    return {truncate_text(line1, m), truncate_text(line2, m)};
}

}  // namespace

std::string installer_name_line(const Installer& in) {
    const std::string company = trimmed(in.company), name = trimmed(in.name);
    if (!company.empty() && !name.empty()) return company + " - " + name;
    return company.empty() ? name : company;
}

std::string installer_address_line(const Installer& in) {
    return join({trimmed(in.street), trimmed(in.city)}, ", ");
}

std::string installer_contact_line(const Installer& in) {
    const std::string phone = trimmed(in.phone), email = trimmed(in.email), vat = trimmed(in.vat);
    // A blank phone or VAT number is passed as an empty string, which join skips, so no label
    // appears without its value.
    return join({phone.empty() ? std::string() : tr_values("wizard.tel", "tel. {}", phone), email,
                 vat.empty() ? std::string() : tr_values("wizard.btw", "btw {}", vat)},
                " \u00B7 ");
}

void refresh_installer_lines(Info& info, const Installer& installer) {
    info.installer = installer_name_line(installer);
    info.installer_address = installer_address_line(installer);
    info.installer_contact = installer_contact_line(installer);
    info.installer_logo = installer.logo;
}

void sheet_title_block(Sheet& sheet, const Project& project, std::string_view title,
                       std::string_view label) {
    const Info& info = project.info;
    const float W = sheet.page[2], H = sheet.page[3];
    // The frame's other corner is fixed at 40, 40, so the layout counts on a page whose top-left
    // corner is at 0, 0.
    const float R = W - 40, B = H - 40, L = R - 1700, T = H - 300;
    const auto ink = ShapeColour::Ink, slate = ShapeColour::Slate;

    push_rect(sheet, 40, 40, R, B, 3, ink, std::nullopt);
    push_rect(sheet, L, T, R, B, 3, ink, ShapeColour::White);
    push_line(sheet, L, T + 70, R, T + 70, 2, ink);
    // The two dividers make columns of 820, 520 and 360 units, together the 1700 of the block.
    push_line(sheet, L + 820, T + 70, L + 820, B, 2, ink);
    push_line(sheet, R - 360, T + 70, R - 360, B, 2, ink);
    push_logo(sheet, {L + 14, T + 13}, 44);
    push_line(sheet, L + 236, T + 12, L + 236, T + 58, 2, slate);
    push_text(sheet, L + 252, T + 36, std::string(title), 34, ink, TextAlign::Left, true);
    // Taken right before the label is pushed, so it is the index the label gets; a shape added
    // between these two lines would be taken for the label.
    sheet.label_index = sheet.shapes.size();
    push_text(sheet, R - 20, T + 36, std::string(label), 26, slate, TextAlign::Right, false);

    // Installer logo, fitted into its box beside the installer rows.
    float E = L + 804;
    const std::string logo_path = trimmed(info.installer_logo);
    if (!logo_path.empty()) {
        const LogoAspect logo = logo_aspect(logo_path);
        if (logo.readable) {
            constexpr float box_w = 175.0f, box_h = 106.5f;
            // Starts from the full box height; a logo wider than the box ratio of about 1.64 is
            // bound by the width instead. Aspect 1 gives 106.5 x 106.5, aspect 2 gives 175 x 87.5.
            float w = box_h * logo.aspect, h = box_h;
            if (logo.aspect > box_w / box_h) w = box_w, h = box_w / logo.aspect;
            const float cx = L + 633 + box_w / 2, cy = T + 145.5f + box_h / 2;
            sheet.shapes.emplace_back(ShapeImage{false, false, w, h, 0.0f, cx, cy, logo_path});
            // The installer rows now stop 12 units left of the logo box. At size 20 their limit
            // drops from 65 characters (654 / 10) to 47 (471 / 10).
            E = L + 621;
        }
    }

    // Column 1: customer and installer.
    const auto row_y = [&](int k) { return T + 94 + 29.0f * static_cast<float>(k); };
    // The customer rows lie above the logo box, so their limit does not depend on E.
    const std::size_t wide_limit = 65;
    // Estimates a character as half the font size wide and allows at least 10 characters.
    const auto limit_for = [&](float size) {
        return static_cast<std::size_t>(std::max(std::floor((E - L - 150) / (size / 2)), 10.0f));
    };
    // The same value as limit_for(19), so the cut in the row loop leaves the lines from
    // contact_lines as they are.
    const std::size_t m = static_cast<std::size_t>(std::max(std::floor((E - L - 150) / 9.5f), 10.0f));
    const auto [contact1, contact2] = contact_lines(info.installer_contact, m);
    struct Row1 {
        std::string_view label;
        std::string value;
        float size;
        std::size_t limit;
    };
    const Row1 col1[6] = {
        {tr("cover.klant", "Klant"), info.name, 20, wide_limit},
        {tr("cover.adres", "Adres"), customer_address(info), 20, wide_limit},
        {tr("cover.installateur", "Installateur"), info.installer, 20, limit_for(20)},
        {tr("cover.adres", "Adres"), info.installer_address, 20, limit_for(20)},
        {tr("cover.contact", "Contact"), contact1, 19, limit_for(19)},
        {"", contact2, 19, limit_for(19)},
    };
    for (int k = 0; k < 6; ++k) {
        push_text(sheet, L + 20, row_y(k), std::string(col1[k].label), 19, slate);
        push_text(sheet, L + 150, row_y(k), truncate_text(col1[k].value, col1[k].limit),
                  col1[k].size, ink);
    }
    // Halfway between the second row at T + 123 and the third at T + 152, which parts customer
    // from installer.
    push_line(sheet, L + 12, T + 137.5f, L + 808, T + 137.5f, 1, slate);

    // Column 2: inspection, with blanks to fill in by hand.
    const bool no_body = trim_ws(info.inspection_body).empty();
    // A null value marks a row without a field in Info: the signature, which is left to be written
    // by hand.
    struct Row2 {
        std::string_view label;
        const std::string* value;
    };
    const Row2 col2[6] = {
        {tr("cover.keuring", "Keuring"), &info.inspection_body},
        {tr("cover.adres", "Adres"), &info.inspection_address},
        {tr("cover.contact", "Contact"), &info.inspection_contact},
        {tr("cover.keurder", "Keurder"), &info.inspector},
        {tr("cover.datum", "Datum"), &info.inspection_date},
        {tr("schema.handtek", "Handtek."), nullptr},
    };
    for (int k = 0; k < 6; ++k) {
        const float y = row_y(k);
        push_text(sheet, L + 840, y, std::string(col2[k].label), 19, slate);
        // The null test has to come first, as the signature row has nothing to dereference.
        // Inspector, date and signature get a line whenever they are empty; the three rows above
        // them only when no inspection body is given, so a known body without an address leaves
        // that row blank.
        const bool empty = !col2[k].value || trim_ws(*col2[k].value).empty();
        if (!empty)
            push_text(sheet, L + 960, y, truncate_text(*col2[k].value, 35), 21, ink);
        else if (k >= 3 || no_body)
            push_line(sheet, L + 960, y + 10, R - 380, y + 10, 1, slate, true);
    }

    // Column 3: document date and supply.
    const std::string col3[4][2] = {
        {std::string(tr("cover.datum", "Datum")), info.date},
        {std::string(tr("cover.net", "Net")), std::string(net_kind_short_label(project.supply.net))},
        {std::string(tr("schema.aansl", "Aansl.")), std::to_string(project.supply.amps) + " A"},
        {std::string(tr("cover.ean", "EAN")), project.supply.ean},
    };
    const float col3_y[4] = {T + 105, T + 151, T + 197, T + 243};
    for (int k = 0; k < 4; ++k) {
        push_text(sheet, R - 342, col3_y[k], col3[k][0], 21, slate);
        // The limit of 18 characters lets an 18-digit EAN through uncut.
        push_text(sheet, R - 255, col3_y[k], truncate_text(col3[k][1], 18), 22, ink);
    }
}

}  // namespace vd
