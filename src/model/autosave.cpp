#include "model/autosave.h"

#include <system_error>

#include "app/data_dir.h"
#include "json/value.h"
#include "platform/file_io.h"
#include "utf8/utf8.h"

namespace vd {

namespace fs = std::filesystem;

bool write_autosave(const Project& project, const fs::path& file, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // A folder that could not be made shows up as the write's own failure.
    return platform::write_file_atomic(file, project_autosave_text(project), error);
}

bool autosave_project(const Project& project, std::string* error) {
    const std::optional<fs::path> path = autosave_path();
    if (!path) {
        if (error) *error = "no data folder";
        return false;
    }
    return write_autosave(project, *path, error);
}

ProjectRead project_from_autosave_text(std::string_view text) {
    json::Value tree;
    json::Error error;
    if (!json::parse(text, tree, error)) return {std::nullopt, error.text()};
    if (tree.kind == json::Value::Kind::Object && json::find_member(tree, kVersionMarkerKey)) {
        return {std::nullopt, "autosave of a newer version"};
    }
    return project_from_value(tree);
}

namespace {

// The text of a file that exists, can be read and is UTF-8.
std::optional<std::string> read_utf8(const fs::path& file) {
    std::optional<std::string> text = platform::read_file(file);
    if (!text || !is_valid_utf8(*text)) return std::nullopt;
    return text;
}

fs::path legacy_path(const fs::path& file) {
    fs::path legacy = file;
    legacy.replace_extension("." + std::string(legacy_extension()));
    return legacy;
}

}  // namespace

fs::path autosave_aside_path(const fs::path& file) {
    const fs::path folder = file.parent_path();
    const std::string ext = file.extension().string();
    std::error_code ec;
    fs::path candidate = folder / ("autosave-niet-hersteld" + ext);
    for (int n = 2; fs::exists(candidate, ec) && n < 1000; ++n) {
        candidate = folder / ("autosave-niet-hersteld-" + std::to_string(n) + ext);
    }
    return candidate;
}

AutosaveRestore restore_autosave_from(const fs::path& file) {
    AutosaveRestore out;
    std::error_code ec;
    const bool main_exists = fs::exists(file, ec);

    std::optional<std::string> text = read_utf8(file);
    fs::path source = file;
    if (!text) {
        source = legacy_path(file);
        text = read_utf8(source);
    }
    if (text) {
        ProjectRead read = project_from_autosave_text(*text);
        if (read) {
            take_over_read_project(*read.project);
            out.project = std::move(read.project);
            out.source = source;
        }
    }
    // The next exit writes `file`: unless it is what was restored, keep it.
    if (main_exists && out.source != file) {
        const fs::path aside = autosave_aside_path(file);
        fs::rename(file, aside, ec);
        if (!ec) out.moved_aside = aside;
    }
    return out;
}

AutosaveRestore restore_autosave() {
    const std::optional<fs::path> path = autosave_path();
    if (!path) return {};
    return restore_autosave_from(*path);
}

}  // namespace vd
