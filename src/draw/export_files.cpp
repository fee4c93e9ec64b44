/*
 * Builds the fuse list, a single sheet or a set of sheets as file content, hands that to the
 * atomic file writer and turns the result into a translated status line. The three writers share
 * no state and take the same path: missing input is refused first where it can occur, then the
 * content is built and written, and the outcome carries either the writer's error text or the
 * path.
 */
#include "draw/export_files.h"

#include "draw/fuse_csv.h"
#include "draw/svg_export.h"
#include "draw/watermark.h"
#include "lang/tr.h"
#include "platform/file_io.h"

namespace vd {

namespace {

// u8string gives char8_t units, which std::string does not accept, so the UTF-8 bytes are copied
// one by one into plain chars for the status text.
std::string path_text(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

}  // namespace

ExportOutcome write_fuse_list_csv(const Project& project, const std::filesystem::path& path) {
    std::string error;
    if (!platform::write_file_atomic(path, fuse_list_csv(project), &error))
        return {false, tr_values("app.bewaren_mislukt", "Bewaren mislukt: {}", error)};
    return {true, tr_values("app.zekeringlijst_bewaard", "Zekeringlijst bewaard: {}", path_text(path))};
}

ExportOutcome write_sheet_svg(const Project& project, std::optional<Sheet> sheet,
                              const std::filesystem::path& path) {
    if (!sheet)
        return {false, std::string(tr("app.kies_eerst_blad_met", "Kies eerst een blad met een tekening."))};
    // The sheet was passed by value, so a watermark added here lands on this function's own copy
    // and not on the caller's sheet.
    example_watermark(project, std::span<Sheet>(&*sheet, 1));
    std::string error;
    if (!platform::write_file_atomic(path, sheet_svg(*sheet), &error))
        return {false, tr_values("app.svg_mislukt", "SVG mislukt: {}", error)};
    return {true, tr_values("app.svg_gemaakt", "SVG gemaakt: {}", path_text(path))};
}

ExportOutcome write_document_pdf(std::span<const Sheet> sheets, const PdfMeta& meta,
                                 const std::filesystem::path& path) {
    if (sheets.empty())
        return {false, std::string(tr("dialogs.geen_bladen_gekozen", "Kies minstens één blad om te exporteren."))};
    std::string error;
    if (!platform::write_file_atomic(path, pdf_write(sheets, meta), &error))
        return {false, tr_values("dialogs.pdf_mislukt", "PDF mislukt: {}", error)};
    return {true, tr_values("dialogs.pdf_gemaakt", "PDF gemaakt: {}", path_text(path))};
}

}  // namespace vd
