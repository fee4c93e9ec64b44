/*
 * Writes the open project to the autosave file, reads it back at start-up, and moves a file that
 * did not restore out of the way of the next write. Reading goes from bytes through a UTF-8 check
 * and the JSON tree to a project that is then taken over. Copies moved aside carry their order in
 * their file names alone, so the folder is listed again each time a number is needed.
 */
#include "model/autosave.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

ProjectRead project_from_autosave_text(std::string_view text) {
    json::Value tree;
    json::Error error;
    if (!json::parse(text, tree, error)) return {std::nullopt, error.text()};
    // The marker is looked for before the records are read, so a marked file is refused with this
    // message and not with whatever its records would fail on.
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

// Swaps the last extension only; folder and stem stay the same, so the result lies beside `file`.
fs::path legacy_path(const fs::path& file) {
    fs::path legacy = file;
    legacy.replace_extension("." + std::string(legacy_extension()));
    return legacy;
}

constexpr std::string_view kAsideStem = "autosave-niet-hersteld";

// The number of a copy moved aside from an autosave with extension `ext`:
// 1 for the name without a number, n for "-n"; none for any other name.
std::optional<std::uint64_t> aside_number(const std::string& name, const std::string& ext) {
    // Keeps stem and extension from overlapping in a short name, and the length subtraction below
    // from wrapping around.
    if (name.size() < kAsideStem.size() + ext.size()) return std::nullopt;
    if (name.compare(0, kAsideStem.size(), kAsideStem) != 0) return std::nullopt;
    if (name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return std::nullopt;
    const std::string_view middle =
        std::string_view(name).substr(kAsideStem.size(), name.size() - kAsideStem.size() - ext.size());
    if (middle.empty()) return 1;
    // A dash and at most 18 digits: "-12" gives 12, a lone "-" is refused, and the largest number
    // still fits 64 bits with room to add one.
    if (middle.size() < 2 || middle.size() > 19 || middle[0] != '-') return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : middle.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return n;
}

// The copies moved aside from `file` in its folder, oldest (lowest number)
// first.
std::vector<std::pair<std::uint64_t, fs::path>> aside_copies(const fs::path& file) {
    std::vector<std::pair<std::uint64_t, fs::path>> copies;
    const std::string ext = file.extension().string();
    std::error_code ec;
    fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec);
    // A folder that cannot be listed ends the loop without throwing, and the copies found up to
    // then are returned.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (const auto n = aside_number(it->path().filename().string(), ext)) copies.emplace_back(*n, it->path());
    }
    // Pairs compare by number first, so 10 comes after 9, which sorting the names as text would
    // not give.
    std::sort(copies.begin(), copies.end());
    return copies;
}

fs::path aside_name(const fs::path& file, std::uint64_t number) {
    const std::string ext = file.extension().string();
    const std::string name = number <= 1 ? std::string(kAsideStem) + ext
                                         : std::string(kAsideStem) + "-" + std::to_string(number) + ext;
    return file.parent_path() / name;
}

void remove_oldest_copies(std::vector<std::pair<std::uint64_t, fs::path>>& copies) {
    std::error_code ec;
    // Needs the list sorted oldest first. An entry leaves the list even when its file could not be
    // removed, so the loop ends in any case.
    while (copies.size() > kAutosaveCopiesKept) {
        fs::remove(copies.front().second, ec);
        copies.erase(copies.begin());
    }
}

}  // namespace

fs::path autosave_aside_path(const fs::path& file) {
    const auto copies = aside_copies(file);
    return aside_name(file, copies.empty() ? 1 : copies.back().first + 1);
}

// Compares, renames, then prunes. None means that `file` was missing, already kept as a copy, or
// could not be renamed.
std::optional<fs::path> keep_autosave_aside(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    auto copies = aside_copies(file);
    // The same bytes kept once are enough: a session that changed nothing
    // must not add a copy each time it ends.
    if (const std::optional<std::string> bytes = platform::read_file(file)) {
        for (const auto& copy : copies) {
            // A copy that cannot be read gives an empty optional, which does not equal `bytes`, so
            // it does not count as a match.
            if (platform::read_file(copy.second) == bytes) {
                remove_oldest_copies(copies);
                return std::nullopt;
            }
        }
    }
    const std::uint64_t next = copies.empty() ? 1 : copies.back().first + 1;
    const fs::path target = aside_name(file, next);
    fs::rename(file, target, ec);
    // The new copy joins the list at its newest end before pruning: with ten kept already it makes
    // eleven, and the oldest goes.
    if (!ec) copies.emplace_back(next, target);
    remove_oldest_copies(copies);
    if (ec) return std::nullopt;
    return target;
}

AutosaveRestore read_autosave_from(const fs::path& file) {
    AutosaveRestore out;
    std::optional<std::string> text = read_utf8(file);
    fs::path source = file;
    // The legacy file is tried only when the text itself is unavailable. A main file that is valid
    // UTF-8 but does not parse gives no project here.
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
    return out;
}

AutosaveRestore restore_autosave_from(const fs::path& file) {
    std::error_code ec;
    const bool main_exists = fs::exists(file, ec);
    AutosaveRestore out = read_autosave_from(file);
    // The next exit writes `file`: unless it is what was restored, keep it.
    if (main_exists && out.source != file) out.moved_aside = keep_autosave_aside(file);
    return out;
}

bool autosave_holds(const fs::path& file, const Project& project) {
    std::optional<std::string> text = read_utf8(file);
    if (!text) return false;
    ProjectRead read = project_from_autosave_text(*text);
    if (!read) return false;
    // The same take-over that a restore applies, so the comparison is with the project as a
    // restore would have given it.
    take_over_read_project(*read.project);
    read.project->project_id = project.project_id;
    return project_autosave_text(*read.project) == project_autosave_text(project);
}

}  // namespace vd
