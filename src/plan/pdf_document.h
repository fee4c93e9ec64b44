// The exported document as a whole: the list of parts the PDF export
// dialog offers, and the sheets of the chosen parts in document order with
// the cover's table of contents, the page labels and the example watermark.
//
// It sits above every sheet builder (plan, diagrams, fuse list, material,
// compliance and risk sheets) and is the one place that knows their order,
// so the dialog and velduran-check write the same document.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "draw/pdf_writer.h"
#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

struct PdfPart {
    std::int64_t kind = 0;   // 0 cover, 1 floor, 2 single-line, 3 multi-wire, 4 fuse list,
                             // 5 material, 6 compliance, 7 risk analysis, 8 evacuation
    std::int64_t floor = 0;  // kind 1 only: position in the plan's floor list
    std::string label;
    bool checked = false;

    friend bool operator==(const PdfPart&, const PdfPart&) = default;
};

// No rooms, no walls and no circuit point placed on it.
bool floor_is_empty(const Project& project, std::size_t floor);

// The parts the dialog offers, in document order, with their default ticks.
std::vector<PdfPart> pdf_parts_list(const Project& project);

// The sheets of the checked parts in list order (the cover first when it is
// checked, with the contents of the others), watermarked and labelled
// "Blad n van m". Parts whose sheets this build cannot make yet (the
// evacuation plans) add nothing.
std::vector<Sheet> pdf_document_sheets(const Project& project, std::span<const PdfPart> parts);

// The complete document: every part of the list, empty floors left out.
std::vector<Sheet> pdf_complete_document(const Project& project);

// Title, subject and author of the document.
PdfMeta pdf_document_meta(const Project& project);

}  // namespace vd
