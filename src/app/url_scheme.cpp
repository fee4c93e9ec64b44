#include "app/url_scheme.h"

#include <cstdlib>
#include <system_error>

#include "app/data_dir.h"
#include "platform/file_io.h"

namespace vd {

namespace {

// Exec lines quote arguments in double quotes, escaping `"`, `` ` ``, `$`
// and `\`; a literal `%` is written `%%` so it is no field code.
std::string quoted_exec_argument(std::string_view text) {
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

}  // namespace

std::string url_scheme_desktop_entry(const std::filesystem::path& program) {
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=Velduran\n";
    text += "Exec=" + quoted_exec_argument(program.string()) + " %u\n";
    text += "MimeType=x-scheme-handler/velduran;\n";
    text += "NoDisplay=true\n";
    text += "Terminal=false\n";
    return text;
}

std::optional<std::filesystem::path> user_applications_folder() {
    if (auto data = absolute_env("XDG_DATA_HOME")) return *data / "applications";
    if (auto home = absolute_env("HOME")) return *home / ".local" / "share" / "applications";
    return std::nullopt;
}

Registration register_url_scheme_in(const std::filesystem::path& folder, const std::filesystem::path& program) {
    const std::filesystem::path file = folder / kDesktopEntryName;
    const std::string text = url_scheme_desktop_entry(program);
    if (platform::read_file(file) == text) return Registration::AlreadyThere;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return platform::write_file_atomic(file, text) ? Registration::Written : Registration::Failed;
}

Registration register_url_scheme() {
    if (is_packaged_app()) return Registration::Skipped;
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return Registration::Skipped;
    const std::optional<std::filesystem::path> folder = user_applications_folder();
    if (!folder) return Registration::Skipped;
    return register_url_scheme_in(*folder, program);
}

}  // namespace vd
