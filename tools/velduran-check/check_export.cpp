// velduran-check export-pdf IN OUT: every sheet the program can build so far,
// framed, labelled and watermarked as the export dialog does, as one PDF.
// velduran-check export-svg IN SHEET OUT: one of those sheets (SHEET is its
// number, 1 for the first) as SVG.
// velduran-check export-csv IN OUT: the fuse list as CSV.
//
// The project is taken over as the open flow does (link repair and the like)
// so that the output is what a user would get. An export with nothing to
// write is refused instead of leaving an empty file behind.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "draw/fuse_csv.h"
#include "draw/fuse_sheet.h"
#include "draw/page_labels.h"
#include "draw/pdf_writer.h"
#include "draw/svg_export.h"
#include "draw/watermark.h"
#include "lang/language_files.h"
#include "model/project_file.h"
#include "plan/pdf_document.h"
#include "platform/file_io.h"
#include "safety/arei.h"
#include "safety/arei_sheet.h"
#include "safety/risk_sheet.h"
#include "schema/schema_sheets.h"

namespace vd::check {

namespace {

// The document's sheets in order, labelled and watermarked: the complete
// document the program's PDF export writes.
std::vector<Sheet> document_sheets(const Project& project) { return pdf_complete_document(project); }

int write_export(std::string_view path, const std::string& bytes) {
    if (bytes.empty()) {
        std::cerr << "nothing to export\n";
        return 1;
    }
    return write_output(path, bytes);
}

}  // namespace

int export_pdf(Args args) {
    if (args.size() != 2) return usage();
    const std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;
    const std::vector<Sheet> sheets = document_sheets(*project);
    if (sheets.empty()) {
        std::cerr << "nothing to export\n";
        return 1;
    }
    const PdfMeta meta = pdf_document_meta(*project);
    const int rc = write_export(args[1], pdf_write(sheets, meta));
    if (rc == 0) std::cout << sheets.size() << " sheets\n";
    return rc;
}

int export_svg(Args args) {
    if (args.size() != 3) return usage();
    std::size_t number = 0;
    const auto [ptr, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), number);
    if (ec != std::errc() || ptr != args[1].data() + args[1].size() || number == 0) {
        std::cerr << "sheet number expected: " << args[1] << "\n";
        return 2;
    }
    const std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;
    std::vector<Sheet> sheets = document_sheets(*project);
    if (number > sheets.size()) {
        std::cerr << "no sheet " << number << " (the document has " << sheets.size() << ")\n";
        return 1;
    }
    return write_export(args[2], sheet_svg(sheets[number - 1]));
}

int export_csv(Args args) {
    if (args.size() != 2) return usage();
    const std::optional<Project> project = read_project_file(args[0], ProjectUse::AsOpened);
    if (!project) return 1;
    return write_export(args[1], fuse_list_csv(*project));
}

}  // namespace vd::check
