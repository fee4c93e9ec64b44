// The PDF writer: a list of sheets becomes a complete PDF 1.4 document, one
// page per sheet, drawn with the standard Type 1 fonts (nothing embedded),
// pictures re-encoded as JPEG and the product logo as vector paths.
//
// The writer builds the whole file in memory and never fails: a picture that
// cannot be read is drawn as a grey frame, a shape with a coordinate that is
// not a finite number is left out, and a negative stroke width counts as 0.
// Writing the bytes to a file is the caller's business.
#pragma once

#include <ctime>
#include <span>
#include <string>

#include "draw/sheet.h"

namespace vd {

// The document information dictionary.
struct PdfMeta {
    std::string title;
    std::string subject;  // left out when blank
    std::string author;   // left out when blank
};

// Points per sheet unit (72 / 254): A4 landscape is 841.89 x 595.28 pt.
inline constexpr double kPdfPointsPerUnit = 0.28346458;

std::string pdf_write(std::span<const Sheet> sheets, const PdfMeta& meta);

// As above with the creation time given, so that the output can be compared
// byte for byte.
std::string pdf_write(std::span<const Sheet> sheets, const PdfMeta& meta, std::time_t now);

// The bytes a text becomes for the base, Symbol and ZapfDingbats fonts: the
// runs of one Text shape as "/F1 12.00 Tf (...) Tj " pieces.
std::string pdf_text_runs(std::string_view text, bool bold, double font_size);

}  // namespace vd
