// The JSON forms of the project records: one table per record (key, whether
// it is required, its value form, when the writer leaves it out) drives all
// four operations, so a key, a default or an omission is stated once (the
// engine that walks the tables is model/record_engine.h; the preferences
// use it too):
//
//   - reading from JSON text (project files, account copies, examples), with
//     the pull reader's messages and positions;
//   - reading from a parsed value tree (the autosave restore), the same
//     rules without positions;
//   - writing the pretty project file;
//   - writing the compact autosave, the "value form": the same keys in the
//     same order, every single-precision number shown by the digits of its
//     double widening (0.1f as 0.10000000149011612).
//
// The value form is written straight to compact text instead of first
// building a tree and printing that: the bytes are the same, and the
// autosave runs on the UI thread at exit, where a second copy of a large
// project is time the user waits.
//
// Readers check form only: they never repair a value. A number beyond single
// precision reads as infinite, an id may exceed its counter; the take-over
// of a read project (`take_over_read_project`) puts such things right.
// Writers never write a non-finite number as null (no reader would accept
// it): a non-finite value is written as the value `clear_non_finite` would
// put in its place, so the file reads back as the taken-over project would.
//
// A record's defaults for absent keys are the file's, which differ from the
// in-memory defaults of a new record in places (a point without "earthed"
// is earthed; an `Info` without "build_year" is from 2000).
#pragma once

#include <optional>
#include <string_view>

#include "json/reader.h"
#include "json/value.h"
#include "json/writer.h"
#include "model/project.h"

namespace vd {

// How single-precision numbers are written: the file's shortest single form,
// or the autosave's double widening.
enum class FloatForm : unsigned char { Single, Widened };

// One record from the text reader at its current position, in object or
// array form; leaves the reader just behind it. On failure the reader holds
// the message and position, and `out` is unspecified.
template <class R>
bool record_from_json(json::TextReader& reader, R& out);

// One record from a parsed value, which the call may take texts from. On
// failure `error` holds the message (no position).
template <class R>
bool record_from_value(json::Value& value, R& out, json::Error& error);

// One record as a JSON object at the writer's position (after a key, in an
// array, or as a document).
template <class R>
void write_record_json(json::Writer& writer, const R& record, FloatForm form);

// The records these are instantiated for: Project, Info, Supply, Protection,
// Cable, Rcd, Kring, Point, Place, SubBoard, RoomRisk, ExampleMark, Plan,
// Floor, Room, Wall, Opening, Mark, PlanText, PlanPicture, Evac, EvacItem.

// Entry writers that the preferences share with the project file: the key
// and the value.
void write_protection_json(json::Writer& writer, std::string_view key, const Protection& prot,
                           FloatForm form = FloatForm::Single);
void write_laying_json(json::Writer& writer, std::string_view key, const std::optional<Laying>& laying);
void write_rcd_type_json(json::Writer& writer, std::string_view key, RcdType type);

// A protection in object or array form (the circuit presets of the
// preferences hold one each).
inline bool protection_from_json(json::TextReader& reader, Protection& out) {
    return record_from_json(reader, out);
}
inline bool protection_from_value(json::Value& value, Protection& out, json::Error& error) {
    return record_from_value(value, out, error);
}

// An optional laying: null gives none, else a variant name.
bool laying_from_json(json::TextReader& reader, std::optional<Laying>& out);
bool laying_from_value(const json::Value& value, std::optional<Laying>& out, json::Error& error);

}  // namespace vd
