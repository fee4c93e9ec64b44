/*
 * Decides how a chosen file is read, puts a loaded project into the App and writes the open
 * project back. open_file sorts the file by extension and content, checks and parses it, and only
 * then calls set_project, which resets what belonged to the previous project. Saving goes through
 * save_target, which settles the final name before a byte is written. Results and failures reach
 * the user as text in app.status. The ids made here tell projects apart, and prepare_save_as gives
 * a copy its own.
 */
#include "app/project_io.h"

#include <unicode/uchar.h>

#include <random>
#include <system_error>

#include "app/data_dir.h"
#include "app/undo.h"
#include "lang/tr.h"
#include "material/material_rows.h"
#include "model/powers.h"
#include "model/project_file.h"
#include "platform/file_io.h"
#include "utf8/utf8.h"

namespace vd {

namespace {

// Changes ASCII letters only, so the bytes of other UTF-8 characters stay intact and the result
// does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// substr stops at the end of s, so a text shorter than the prefix compares as unequal.
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Letters and digits of any script (alphabetic or numeric in Unicode's
// tables), which is what a file name may keep: no separator, quote or
// control character gets through.
bool is_letter_or_digit(std::uint32_t cp) {
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    const auto c = static_cast<UChar32>(cp);
    if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return true;
    // Digits are not alphabetic in Unicode's sense, so the category is tested as well: a
    // superscript two is an "other number" and stays.
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string status_cannot_open(std::string_view name, std::string_view error) {
    return tr_values("app.kon_niet_openen", "Kon {} niet openen: {}", name, error);
}

std::string status_cannot_import(std::string_view name) {
    return tr_values("app.kan_velduran_nog_niet",
                     "{} kan Velduran (nog) niet importeren. Lukt het met een PDF of foto van het plan? Kies dan "
                     "Importeren vanuit scan.",
                     name);
}

// The system's reason why a file could not be read.
std::string read_error_text(const std::filesystem::path& path) {
    // Called after a read has failed, to work out a reason from the file's status. When the status
    // is readable and the path is no folder, refused permission is taken as the reason.
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (ec) return ec.message();
    if (std::filesystem::is_directory(st)) return std::make_error_code(std::errc::is_a_directory).message();
    return std::make_error_code(std::errc::permission_denied).message();
}

// The extension rule of saving, by the path's own extension in any case.
std::filesystem::path with_project_extension(const std::filesystem::path& chosen) {
    const std::string ext = path_extension(chosen);
    if (ext == kProjectExtension) return chosen;
    std::filesystem::path out = chosen;
    if (ext == legacy_extension()) {
        out.replace_extension("." + std::string(kProjectExtension));
    } else {
        // Added after the whole name instead of replacing its last part, so "plan.v2" becomes
        // "plan.v2.velduran" and keeps what the user typed.
        out += "." + std::string(kProjectExtension);
    }
    return out;
}

std::string head_of(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = platform::read_file(path);
    // An unreadable file gives an empty head, which leaves the choice of reader to the extension;
    // open_file then reports the read error itself.
    return bytes ? bytes->substr(0, 1024) : std::string();
}

}  // namespace

std::string path_extension(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (name == "..") return {};
    const std::size_t dot = name.rfind('.');
    // "plan.old.EDS" gives "eds", while ".eds" gives nothing because its only full stop is at
    // position 0.
    if (dot == std::string::npos || dot == 0) return {};
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) c = lower(c);
    return ext;
}

bool is_scan_content(std::string_view head) {
    static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    // The two TIFF signatures contain a zero byte, so their length of 4 is given; made from the
    // bare literal, the view would end before that byte.
    if (starts_with(head, kPng) || starts_with(head, "BM") || starts_with(head, "\xFF\xD8\xFF") ||
        starts_with(head, std::string_view("II*\0", 4)) || starts_with(head, std::string_view("MM\0*", 4))) {
        return true;
    }
    // Searched for instead of tested at the start, because other bytes may come before the mark.
    // The whole mark must lie within the 1024 bytes.
    return head.substr(0, 1024).find("%PDF-") != std::string_view::npos;
}

OpenKind open_kind(const std::filesystem::path& path, std::string_view head) {
    const std::string ext = path_extension(path);
    if (ext == "eds") return OpenKind::Eds;
    if (ext == "trik") return OpenKind::Trik;
    // The content test stands between the extension tests: a PNG named "x.lsti" is a scan, but one
    // named "x.eds" still counts as an EDS file.
    if (is_scan_content(head)) return OpenKind::Scan;
    if (ext == "lsti" || ext == "lstij" || ext == "lstj" || ext == "lstjo") return OpenKind::Listrik;
    return OpenKind::Project;
}

std::string project_file_stem(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t start = i;
        const std::uint32_t cp = next_code_point(name, i);
        if (cp == ' ' || cp == '-' || (cp != 0xFFFD && is_letter_or_digit(cp))) {
            // A kept character is copied with its original bytes; a refused one becomes a single
            // "_", however many bytes it had. "Jan/Piet & Co" gives "Jan_Piet _ Co".
            out.append(name.substr(start, i - start));
        } else {
            out.push_back('_');
        }
    }
    std::size_t b = 0, e = out.size();
    while (b < e && is_space(out[b])) ++b;
    while (e > b && is_space(out[e - 1])) --e;
    out = out.substr(b, e - b);
    // Only an empty or blank name ends here with nothing left; "//" has already become "__" and is
    // kept.
    return out.empty() ? std::string("installatie") : out;
}

std::string file_name_text(const std::filesystem::path& path) {
    return lenient_utf8(path.filename().string());
}

// Zero takes the plural.
std::string count_phrase(std::size_t n, std::string_view singular, std::string_view plural) {
    return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

std::string project_id_from_bytes(std::array<std::uint8_t, 16> bytes) {
    // Sets the UUID version in the high half of byte 6 and the variant in the top two bits of byte
    // 8: 0xFF becomes 0x4F and 0xBF. The other bits stay random.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits, 36 characters in
        // all.
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0F]);
    }
    return out;
}

std::string new_project_id() {
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(source() & 0xFFu);
    return project_id_from_bytes(bytes);
}

std::size_t set_project(App& app, Project project, std::optional<std::filesystem::path> path) {
    // Must come before the move below, which overwrites the project the snapshot is meant to keep.
    push_undo(app);
    app.project = std::move(project);
    // Files from older versions and other programs carry points without a
    // power, and own prices keyed by the texts of another language: the
    // loads and the material list need both put right, and the user needs
    // to save the result, so either makes the project changed.
    const std::size_t estimated = fill_missing_powers(app.project.rcds);
    const std::size_t rekeyed = material_prices_rekey(app.project);
    app.file_path = std::move(path);
    app.changed = estimated > 0 || rekeyed > 0;
    // Selections and the floor index refer to the replaced project and may point at nothing in the
    // new one.
    app.selection = Selection{};
    app.centre_tab = CentreTab::SingleLine;
    app.current_floor = 0;
    app.plan_selection.reset();
    app.plan_multi_selection.clear();
    // The plan of another project is fitted anew.
    app.canvas_views[static_cast<std::size_t>(CanvasSlot::Plan)].fit_requested = true;
    // Comes after app.changed is set, so a new id alone does not mark the project as changed, and
    // before the frame copy, so the copy has the same id.
    if (app.project.project_id.empty()) app.project.project_id = new_project_id();
    // The comparison at the end of this frame would otherwise see the
    // replaced project as an edit and mark it changed.
    app.frame_copy = app.project;
    return estimated;
}

// Each check that fails sets the status and returns before set_project is reached, so nothing else
// in the App has been touched by then.
void open_file(App& app, const std::filesystem::path& path) {
    const std::string name = file_name_text(path);
    const OpenKind kind = open_kind(path, head_of(path));
    if (kind != OpenKind::Project) {
        // Readers of other programs' files and of scans come with their own
        // screens; until those exist the file is refused, not misread.
        app.status = status_cannot_import(name);
        return;
    }
    const std::optional<std::string> bytes = platform::read_file(path);
    if (!bytes) {
        app.status = status_cannot_open(name, read_error_text(path));
        return;
    }
    // Tested before parsing, so that the message names the encoding fault instead of a JSON error
    // that follows from it.
    if (const Utf8Fault fault = first_utf8_fault(*bytes); fault.at != std::string_view::npos) {
        app.status = status_cannot_open(name, utf8_fault_text(fault));
        return;
    }
    ProjectRead read = project_from_json(*bytes);
    if (!read) {
        app.status = status_cannot_open(name, read.error);
        return;
    }
    // Done before set_project, which moves the project into the App and copies it for the frame
    // comparison.
    take_over_read_project(*read.project);
    const std::size_t estimated = set_project(app, std::move(*read.project), path);
    // The noun and the verb follow the count: 1 gives "verbruiker" with "kreeg", 2 gives
    // "verbruikers" with "kregen".
    if (estimated == 0) {
        app.status = tr_values("app.geopend", "Geopend: {}", name);
    } else {
        app.status = tr_values("app.geopend_zonder_vermogen_geschatte",
                               "Geopend: {} - {} zonder vermogen {} een geschatte waarde (nakijken en bewaren)", name,
                               count_phrase(estimated, tr("app.verbruiker", "verbruiker"),
                                            tr("app.verbruikers", "verbruikers")),
                               estimated == 1 ? tr("app.kreeg", "kreeg") : tr("app.kregen", "kregen"));
    }
}

void import_file(App& app, const std::filesystem::path& path) {
    const std::optional<std::string> bytes = platform::read_file(path);
    const OpenKind kind = open_kind(path, bytes ? std::string_view(*bytes).substr(0, 1024) : std::string_view());
    if (kind != OpenKind::Project) {
        // open_file finds the same kind again and sets the refusal text.
        open_file(app, path);
        return;
    }
    // The parsed result serves only as a test and is dropped; open_file reads the file again and
    // does the real loading. Content that fails gets the import message below, not the parser's
    // error.
    if (bytes && is_valid_utf8(*bytes) && project_from_json(*bytes)) {
        open_file(app, path);
        return;
    }
    app.status = status_cannot_import(file_name_text(path));
}

std::optional<std::filesystem::path> save_target(const std::filesystem::path& chosen,
                                                 const std::optional<std::filesystem::path>& own_file) {
    std::filesystem::path target = with_project_extension(chosen);
    // The user picked this very name, so an existing file there is no obstacle. The check below
    // concerns only a name that was altered here: choosing "plan" gives none when another
    // "plan.velduran" exists.
    if (target == chosen) return target;
    if (own_file && *own_file == target) return target;
    std::error_code ec;
    // When the check itself fails, the answer is unknown and counts as "exists".
    if (std::filesystem::exists(target, ec) || ec) return std::nullopt;
    return target;
}

void prepare_save_as(App& app) {
    // A project without a file has no earlier saved copy to be told apart from, so it keeps its
    // id.
    if (!app.file_path) return;
    std::string old = std::move(app.project.project_id);
    app.project.project_id = new_project_id();
    // An existing source stays: saving A as B and then B as C leaves A as the source of both.
    if (!app.project.source_project_id && !old.empty()) app.project.source_project_id = std::move(old);
}

bool save_project_to(App& app, const std::filesystem::path& chosen) {
    const std::optional<std::filesystem::path> target = save_target(chosen, app.file_path);
    if (!target) {
        // save_target returned no path, so the altered name is worked out again for the message.
        app.status = tr_values("app.opslaan_mislukt", "Opslaan mislukt: {}",
                               tr_values("app.bestaat_al_kies_andere_naam", "{} bestaat al; kies een andere naam",
                                         file_name_text(with_project_extension(chosen))));
        return false;
    }
    const std::string text = project_json_text(app.project);
    std::string error;
    if (!platform::write_file_atomic(*target, text, &error)) {
        app.status = tr_values("app.opslaan_mislukt", "Opslaan mislukt: {}", error);
        return false;
    }
    app.status = tr_values("app.opgeslagen", "Opgeslagen: {}", target->string());
    // The file and the changed mark are updated only after the write succeeded. The stored path is
    // the target, not the chosen name, so a later save recognises it as the project's own file.
    app.file_path = *target;
    app.changed = false;
    return true;
}

}  // namespace vd
