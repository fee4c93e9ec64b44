// Writing the exports to files, with the status line the user sees. The
// file is written whole (a temporary file beside it, then renamed), so a
// failed export never leaves a damaged file; an export with nothing in it
// is refused instead of being written and reported as made.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "draw/pdf_writer.h"
#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

struct ExportOutcome {
    bool ok = false;
    std::string status;  // translated, for the status line
};

// The fuse list as CSV ("Zekeringlijst bewaard: {}" / "Bewaren mislukt: {}").
ExportOutcome write_fuse_list_csv(const Project& project, const std::filesystem::path& path);

// One sheet as SVG, with the example watermark when the project is the
// unchanged example. Without a sheet: "Kies eerst een blad met een tekening."
ExportOutcome write_sheet_svg(const Project& project, std::optional<Sheet> sheet,
                              const std::filesystem::path& path);

// The sheets as one PDF document; the caller has labelled and watermarked
// them. An empty list is refused and nothing is written.
ExportOutcome write_document_pdf(std::span<const Sheet> sheets, const PdfMeta& meta,
                                 const std::filesystem::path& path);

}  // namespace vd
