#include "app/url_scheme.h"

#include <cstdlib>
#include <span>
#include <system_error>
#include <vector>

#include "app/data_dir.h"
#include "model/text_util.h"
#include "platform/file_io.h"
#include "platform/process.h"

namespace vd {

namespace {

// Characters an Exec argument may hold unquoted. A plain path is written
// as it is: the desktop's generic opener (xdg-open without a known desktop)
// takes the Exec line's first word literally, quotes and all.
bool plain_exec_character(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) return true;  // UTF-8 of a non-ASCII name
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("/._-+,@=:").find(c) != std::string_view::npos;
}

// Other arguments are quoted in double quotes, escaping `"`, `` ` ``, `$`
// and `\`; a literal `%` is written `%%` so it is no field code.
std::string exec_argument(std::string_view text) {
    bool plain = !text.empty();
    for (char c : text) plain = plain && plain_exec_character(c);
    if (plain) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return out;
}

std::optional<std::filesystem::path> absolute_env(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

bool is_group_header(std::string_view trimmed) {
    return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

std::string_view key_of(std::string_view trimmed) {
    const std::size_t eq = trimmed.find('=');
    return eq == std::string_view::npos ? std::string_view{} : trim_ws(trimmed.substr(0, eq));
}

// The file a mimeapps.list link names: desktop settings kept in a folder of
// their own stay there when the file is written anew.
std::optional<std::filesystem::path> mimeapps_file(const std::filesystem::path& config) {
    std::filesystem::path file = config / "mimeapps.list";
    std::error_code ec;
    if (!std::filesystem::is_symlink(file, ec)) return file;
    file = std::filesystem::canonical(file, ec);
    if (ec) return std::nullopt;
    return file;
}

bool register_default(const std::filesystem::path& config, bool& wrote) {
    const std::optional<std::filesystem::path> file = mimeapps_file(config);
    if (!file) return false;
    const std::optional<std::string> old = platform::read_file(*file);
    std::error_code ec;
    // One that is there but cannot be read holds the user's other choices.
    if (!old && std::filesystem::symlink_status(*file, ec).type() != std::filesystem::file_type::not_found)
        return false;
    const std::string text = mimeapps_with_scheme_default(old.value_or(std::string{}));
    if (old == text) return true;
    std::filesystem::create_directories(config, ec);
    if (!platform::write_file_atomic(*file, text)) return false;
    wrote = true;
    return true;
}

}  // namespace

std::string url_scheme_desktop_entry(const std::filesystem::path& program) {
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=Velduran\n";
    text += "Exec=" + exec_argument(program.string()) + " %u\n";
    text += "MimeType=" + std::string(kSchemeMimeType) + ";\n";
    text += "NoDisplay=true\n";
    text += "Terminal=false\n";
    return text;
}

std::string mimeapps_with_scheme_default(std::string_view mimeapps) {
    const std::string entry = std::string(kSchemeMimeType) + "=" + std::string(kDesktopEntryName) + ";";
    std::vector<std::string_view> lines;
    while (!mimeapps.empty()) {
        const std::size_t nl = mimeapps.find('\n');
        lines.push_back(mimeapps.substr(0, nl));
        mimeapps.remove_prefix(nl == std::string_view::npos ? mimeapps.size() : nl + 1);
    }
    std::vector<std::string_view> out;
    out.reserve(lines.size() + 3);
    bool in_defaults = false;
    bool first_defaults = false;  // inside the first [Default Applications] group
    bool placed = false;
    std::optional<std::size_t> insert_at;  // after that group's last line
    for (std::string_view line : lines) {
        const std::string_view t = trim_ws(line);
        if (is_group_header(t)) {
            in_defaults = t == "[Default Applications]";
            first_defaults = in_defaults && !insert_at;
            out.push_back(line);
            if (first_defaults) insert_at = out.size();
            continue;
        }
        if (in_defaults && key_of(t) == kSchemeMimeType) {
            // The first one is replaced; a repeated one would only confuse.
            if (!placed) out.push_back(entry);
            placed = true;
            continue;
        }
        out.push_back(line);
        if (first_defaults && !t.empty()) insert_at = out.size();
    }
    if (!placed) {
        if (insert_at) {
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(*insert_at), entry);
        } else {
            if (!out.empty() && !trim_ws(out.back()).empty()) out.push_back({});
            out.push_back("[Default Applications]");
            out.push_back(entry);
        }
    }
    std::string text;
    for (std::string_view line : out) {
        text += line;
        text += '\n';
    }
    return text;
}

std::optional<std::filesystem::path> user_applications_folder() {
    if (auto data = absolute_env("XDG_DATA_HOME")) return *data / "applications";
    if (auto home = absolute_env("HOME")) return *home / ".local" / "share" / "applications";
    return std::nullopt;
}

std::optional<std::filesystem::path> user_config_folder() {
    if (auto config = absolute_env("XDG_CONFIG_HOME")) return *config;
    if (auto home = absolute_env("HOME")) return *home / ".config";
    return std::nullopt;
}

Registration register_url_scheme_in(const std::filesystem::path& applications, const std::filesystem::path& config,
                                    const std::filesystem::path& program) {
    bool wrote = false;
    const std::filesystem::path file = applications / kDesktopEntryName;
    const std::string text = url_scheme_desktop_entry(program);
    if (platform::read_file(file) != text) {
        std::error_code ec;
        std::filesystem::create_directories(applications, ec);
        if (!platform::write_file_atomic(file, text)) return Registration::Failed;
        wrote = true;
        // Openers that look the scheme up in the folder's cache rather than
        // in mimeapps.list find the new entry there; without the tool they
        // still have mimeapps.list.
        const std::string folder = applications.string();
        (void)platform::run_program_quietly("update-desktop-database", std::span(&folder, 1));
    }
    if (!register_default(config, wrote)) return Registration::Failed;
    return wrote ? Registration::Written : Registration::AlreadyThere;
}

Registration register_url_scheme() {
    if (is_packaged_app()) return Registration::Skipped;
    const std::optional<std::filesystem::path> program = platform::executable_path();
    if (!program) return Registration::Skipped;
    const std::optional<std::filesystem::path> applications = user_applications_folder();
    const std::optional<std::filesystem::path> config = user_config_folder();
    if (!applications || !config) return Registration::Skipped;
    return register_url_scheme_in(*applications, *config, *program);
}

}  // namespace vd
