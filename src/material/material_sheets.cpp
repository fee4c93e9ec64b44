/*
 * Lays the material rows out on sheets from top to bottom. material_sheets_build asks for the
 * ordered rows and feeds them to a SheetRun, which holds the sheet being filled, the next y and
 * the last heading written. Before each row, and before the totals, the space needed is checked
 * against kMaterialRowsBottom; when it falls short, the sheet is closed with a continuation note
 * and a new one is started. The totals cover the rows of all sheets and stand on the last one.
 */
#include "material/material_sheets.h"

#include <cmath>

#include "draw/title_block.h"
#include "lang/lookup.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "material/price_book.h"

namespace vd {

namespace {

constexpr float kRowPitch = 44.0f;
constexpr float kHeadingPitch = 38.0f;
constexpr float kRowNeed = 44.0f;
// kHeadingPitch plus kRowNeed (38 + 44), so a heading is not left at the bottom without a row
// under it.
constexpr float kRowWithHeadingNeed = 82.0f;
// Room for the closing block as a whole: the totals stand 40 below the rule and the price note
// another 46 lower, at 86.
constexpr float kClosingNeed = 100.0f;
constexpr std::size_t kDescriptionLimit = 156;

constexpr float kQuantityX = 100.0f;
constexpr float kDescriptionX = 300.0f;
constexpr float kPlacedX = 2200.0f;
constexpr float kNotPlacedX = 2700.0f;

std::string euro_text(float amount) { return "€ " + format_decimal(amount, 2); }

std::vector<MaterialColumnHeading> column_headings() {
    return {
        {kQuantityX, std::string(tr("material.aantal", "Aantal"))},
        {kDescriptionX, std::string(tr("material.omschrijving", "Omschrijving"))},
        {kPlacedX, std::string(tr("material.geplaatst", "Geplaatst"))},
        {kNotPlacedX, std::string(tr("material.niet_geplaatst", "Niet geplaatst"))},
    };
}

// Where the sheets grow: the finished ones, the one being filled, its next
// row position and the category whose heading stands last on it.
struct SheetRun {
    const Project& project;
    std::vector<MaterialColumnHeading> headings;
    std::vector<Sheet> done;
    Sheet current;
    float y = kMaterialRowsTop;
    std::string category;

    void start() { current = material_sheet_page(project, headings, done.size(), y); }

    // The finished sheet must be in done before start() runs, because start() takes done.size() as
    // the page index: with one sheet done, the next is headed "vervolg 2". start() also refills
    // the moved-from current and sets y back to the top.
    void continue_on_next_sheet() {
        y += 6.0f;
        push_text(current, kQuantityX, y,
                  std::string(tr("material.vervolg_volgende_blad", "Vervolg op het volgende blad")), 20.0f,
                  ShapeColour::Slate);
        done.push_back(std::move(current));
        start();
        category.clear();  // the heading is repeated on the new sheet
    }
};

}  // namespace

Sheet material_sheet_page(const Project& project, std::span<const MaterialColumnHeading> headings,
                          std::size_t index, float& first_row_y) {
    Sheet sheet;
    sheet_title_block(sheet, project, tr("material.materiaallijst", "MATERIAALLIJST"),
                      tr("material.blad_5", "Blad 5"));
    std::string heading = index == 0
                              ? std::string(tr("lview.materiaallijst", "Materiaallijst"))
                              : tr_values("material.materiaallijst_vervolg", "Materiaallijst (vervolg {})",
                                          static_cast<std::uint64_t>(index + 1));
    push_text(sheet, 100.0f, 130.0f, std::move(heading), 40.0f, ShapeColour::Ink, TextAlign::Left, true);
    for (std::size_t i = 0; i < headings.size() && i < 4; ++i)
        push_text(sheet, headings[i].first, 220.0f, headings[i].second, 24.0f, ShapeColour::Ink,
                  TextAlign::Left, true);
    push_line(sheet, 90.0f, 244.0f, 2880.0f, 244.0f, 2.0f, ShapeColour::Ink);
    first_row_y = kMaterialRowsTop;
    return sheet;
}

// Rounds for display only; the amounts are computed from the unrounded quantity, so 12.6 m prints
// as "13 m" but is priced as 12.6. An infinite quantity has no integer form and gives "0".
std::string material_quantity_text(const MaterialRow& row) {
    if (row.unit == "m") return format_decimal(row.quantity, 0) + " m";
    const double whole = std::round(static_cast<double>(row.quantity));
    if (!std::isfinite(whole)) return "0";
    return std::to_string(static_cast<long long>(whole));
}

std::vector<Sheet> material_sheets_build(const Project& project) {
    const std::vector<MaterialRow> rows = material_rows_build(project);
    SheetRun run{project, column_headings(), {}, {}, kMaterialRowsTop, {}};
    run.start();
    bool any_book_price = false;
    for (const MaterialRow& row : rows) {
        const bool new_category = row.category != run.category;
        const float need = new_category ? kRowWithHeadingNeed : kRowNeed;
        // With a single category the first heading brings y from 280 to 318, and 32 rows bring it
        // to 1726. Row 33 would need 1770, past 1760, so it goes to the next sheet.
        if (run.y + need > kMaterialRowsBottom) run.continue_on_next_sheet();
        // Compared afresh instead of using new_category, since a page break just cleared
        // run.category and the heading must then be repeated within the same category.
        if (row.category != run.category) {
            push_text(run.current, kDescriptionX, run.y, std::string(tr_dutch_text(row.category)), 22.0f,
                      ShapeColour::Slate, TextAlign::Left, true);
            run.category = row.category;
            run.y += kHeadingPitch;
        }
        const bool own = project.prices.contains(row.price_key);
        // One row without an own price is enough to show the price note under the totals.
        any_book_price = any_book_price || !own;
        const PricePair unit = material_unit_price(project, row);
        Sheet& s = run.current;
        push_text(s, kQuantityX, run.y, material_quantity_text(row), 24.0f, ShapeColour::Ink);
        push_text(s, kDescriptionX, run.y, truncate_text(row.description, kDescriptionLimit), 24.0f,
                  ShapeColour::Ink);
        push_text(s, kPlacedX, run.y, euro_text(unit.placed * row.quantity), 24.0f, ShapeColour::Ink);
        push_text(s, kNotPlacedX, run.y, euro_text(unit.not_placed * row.quantity), 24.0f, ShapeColour::Ink);
        push_line(s, 90.0f, run.y + 22.0f, 2880.0f, run.y + 22.0f, 0.8f, ShapeColour::Mist);
        run.y += kRowPitch;
    }
    if (run.y + kClosingNeed > kMaterialRowsBottom) run.continue_on_next_sheet();

    const PricePair totals = material_totals(project.prices, rows);
    Sheet& s = run.current;
    push_line(s, 90.0f, run.y, 2880.0f, run.y, 2.0f, ShapeColour::Ink);
    run.y += 40.0f;
    push_text(s, kDescriptionX, run.y, std::string(tr("material.totaal", "TOTAAL")), 26.0f, ShapeColour::Ink,
              TextAlign::Left, true);
    push_text(s, kPlacedX, run.y, euro_text(totals.placed), 26.0f, ShapeColour::Ink, TextAlign::Left, true);
    push_text(s, kNotPlacedX, run.y, euro_text(totals.not_placed), 26.0f, ShapeColour::Ink, TextAlign::Left,
              true);
    if (!rows.empty() && any_book_price)
        push_text(s, kDescriptionX, run.y + 46.0f,
                  tr_values("material.prijzen_zonder_eigen_invulling",
                            "Prijzen zonder eigen invulling: gemiddelde Belgische richtprijzen, prijspeil {}, "
                            "excl. btw.",
                            tr("material.prijspeil", "december 2026")),
                  20.0f, ShapeColour::Slate);
    run.done.push_back(std::move(run.current));
    // A member of a local object is not moved implicitly on return, so without std::move the
    // sheets would be copied.
    return std::move(run.done);
}

// front() is valid because the build pushes the current sheet at the end even for a project
// without rows. All sheets are built and the others dropped.
Sheet material_sheet_first(const Project& project) { return material_sheets_build(project).front(); }

}  // namespace vd
