/*
 * Converts the installer's details to and from JSON text and keeps them in a file in the data
 * folder. Reading and writing go through one table of keys and members, so both sides agree on the
 * names. Parsing fills a fresh record and gives up at the first error, so a caller gets a complete
 * result or none.
 */
#include "app/installer.h"

#include <array>
#include <system_error>
#include <vector>

#include "json/reader.h"
#include "json/writer.h"
#include "lang/tr.h"
#include "platform/file_io.h"

namespace vd {

namespace {

struct Field {
    std::string_view key;
    // A member pointer, so one table serves whichever Installer is being read or written.
    std::string Installer::*member;
};

// The order here is the order in the file. Renaming a key makes the reader skip the old one as
// unknown, and that detail then comes back empty from existing files.
constexpr std::array<Field, 8> kFields = {{
    {"company", &Installer::company},
    {"name", &Installer::name},
    {"street", &Installer::street},
    {"city", &Installer::city},
    {"phone", &Installer::phone},
    {"email", &Installer::email},
    {"vat", &Installer::vat},
    {"logo", &Installer::logo},
}};

}  // namespace

std::optional<Installer> installer_from_text(std::string_view text) {
    json::TextReader r(text);
    if (r.peek() != json::Token::Object || !r.enter_object()) return std::nullopt;
    Installer out;
    std::vector<std::string> seen;
    json::Cursor cursor;
    for (;;) {
        std::string_view key_view;
        bool more = false;
        if (!r.next_key(cursor, key_view, more)) return std::nullopt;
        if (!more) break;
        std::string key(key_view);
        // Unknown keys are remembered too, so a repeated one also makes the text unusable.
        for (const std::string& s : seen) {
            if (s == key) return std::nullopt;
        }
        seen.push_back(key);
        if (!r.colon()) return std::nullopt;
        const Field* field = nullptr;
        for (const Field& f : kFields) {
            if (f.key == key) field = &f;
        }
        const bool ok = field != nullptr ? r.read_string(out.*(field->member)) : r.skip_value();
        if (!ok) return std::nullopt;
    }
    if (!r.leave_object()) return std::nullopt;
    r.skip_whitespace();
    if (!r.at_end()) return std::nullopt;
    return out;
}

std::string installer_to_text(const Installer& installer) {
    std::string out;
    json::Writer w(out);
    w.begin_object();
    for (const Field& f : kFields) {
        w.key(f.key);
        w.string(installer.*(f.member));
    }
    w.end_object();
    return out;
}

std::optional<Installer> read_installer_at(const std::optional<std::filesystem::path>& data_folder) {
    if (!data_folder) return std::nullopt;
    const std::optional<std::string> text = platform::read_file(*data_folder / kInstallerFileName);
    if (!text) return std::nullopt;
    return installer_from_text(*text);
}

std::optional<std::string> save_installer_at(const std::optional<std::filesystem::path>& data_folder,
                                             const Installer& installer) {
    if (!data_folder) {
        return std::string(tr("wizard.geen_map_voor_instellingen", "geen map voor instellingen gevonden"));
    }
    std::error_code ec;
    std::filesystem::create_directories(*data_folder, ec);
    // A folder that already exists sets no error, so this returns only when it could not be
    // created.
    if (ec) return ec.message();
    std::string error;
    if (!platform::write_file_atomic(*data_folder / kInstallerFileName, installer_to_text(installer), &error)) {
        return error;
    }
    return std::nullopt;
}

}  // namespace vd
