/*
 * Finds, reads and parses language files, keeps the loaded tables and switches the current
 * language. A requested code is normalised, looked up among the loaded tables, then searched for
 * in each language folder and last among the packed languages. set_language stores a pointer to a
 * loaded table, so entries of state.loaded must not be moved or removed. The language list uses
 * the same file search but parses into temporary tables and keeps only code and name.
 */
#include "lang/language_files.h"

#include <algorithm>
#include <system_error>

#include "app/data_dir.h"
#include "app/log.h"
#include "lang/builtin_table.h"
#include "lang/templates.h"
#include "pack/packed_items.h"
#include "platform/file_io.h"
#include "platform/process.h"
#include "utf8/utf8.h"

namespace vd {

namespace {

constexpr std::string_view kLanguageFolderName = "talen";
constexpr std::string_view kLanguageFileExtension = ".json";

// Compared by hand, so the result depends neither on the locale nor on the sign of a char, as it
// would with std::isspace on a UTF-8 byte.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool is_code_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Trimmed of white space at both ends, ASCII letters lower-cased.
std::string trimmed_lower_case(std::string_view code) {
    while (!code.empty() && is_blank(code.front())) code.remove_prefix(1);
    while (!code.empty() && is_blank(code.back())) code.remove_suffix(1);
    std::string out(code);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Returned by value, since the program's own folders are put together anew on each call. A
// range-for over the result keeps it alive until the loop ends.
std::vector<std::filesystem::path> folders_of(const LanguageState& state) {
    return state.folders ? *state.folders : language_folders();
}

// The whole file when it can be read and is UTF-8; none otherwise.
std::optional<std::string> read_text_file(const std::filesystem::path& path) {
    std::optional<std::string> text = platform::read_file(path);
    if (!text || !is_valid_utf8(*text)) return std::nullopt;
    return text;
}

void log_not_found(std::string_view code) {
    std::string line = "taal ";
    line += code;
    line += " niet gevonden; Nederlands blijft";
    log_line(line);
}

void log_unreadable(std::string_view code, std::string_view error) {
    std::string line = "taalbestand ";
    line += code;
    line += ".json niet leesbaar: ";
    line += error;
    log_line(line);
}

bool same_placeholders(std::string_view a, std::string_view b) {
    return template_placeholders(a) == template_placeholders(b);
}

const LanguageTable& dutch_of(const LanguageState& state) {
    return state.dutch != nullptr ? *state.dutch : builtin_table();
}

// The checks of a new table against Dutch; logged, never rejecting.
void check_against_dutch(const LanguageTable& dutch, const LanguageTable& table) {
    std::size_t missing = 0;
    for (const auto& entry : dutch.entries)
        if (table.entries.find(entry.first) == table.entries.end()) ++missing;
    if (missing > 0) {
        log_line("taal " + table.code + ": " + std::to_string(missing) +
                 " sleutels ontbreken; daar staat de Nederlandse tekst");
    }

    std::vector<std::string_view> differing;
    for (const auto& [key, text] : table.entries) {
        const std::string* dutch_text = table_lookup(dutch, key);
        // A key that Dutch does not have is passed over here and not counted as missing above, so
        // extra keys go unlogged.
        if (dutch_text != nullptr && !same_placeholders(*dutch_text, text)) differing.push_back(key);
    }
    if (!differing.empty()) {
        // Sorted so that the log line does not depend on the order in which the container yields
        // its keys.
        std::sort(differing.begin(), differing.end());
        std::string line = "taal " + table.code + ": andere waarden ({..}) dan in het Nederlands bij ";
        for (std::size_t i = 0; i < differing.size(); ++i) {
            if (i > 0) line += ", ";
            line += differing[i];
        }
        log_line(line);
    }
}

// The code of a directory entry offered as a language file, or none: the
// name must end in exactly ".json" with something before it, be UTF-8, and
// give a valid code.
std::optional<std::string> code_of_file_name(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The last full stop counts: "Es.json" gives "es", while "a.b.json" has the stem "a.b", which
    // the code check refuses. The extension is compared exactly, so "es.JSON" is no language file.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    if (std::string_view(name).substr(dot) != kLanguageFileExtension) return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, dot);
    if (!is_valid_utf8(stem)) return std::nullopt;
    return normalize_language_code(stem);
}

// The list offers "Es.json" as "es"; on a file system that tells case apart
// "es.json" does not find it, so the folder is searched for the file whose
// name gives that code (the first in byte order when several do). An empty
// path when there is none.
std::filesystem::path file_named_in_other_case(const std::filesystem::path& folder,
                                               std::string_view code) {
    std::filesystem::path found;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return found;
    // Neither opening nor stepping throws with an error code. A listing that fails halfway ends
    // the loop, and the best match so far is returned.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const auto file_code = code_of_file_name(it->path());
        // Directory order is unspecified; taking the smallest path gives the same file on every
        // run.
        if (file_code && *file_code == code && (found.empty() || it->path() < found))
            found = it->path();
    }
    return found;
}

// Runs inside the call_once of init_language_list, which is why it fills state.list without a
// lock. It must not call init_language_list itself, or it would wait for its own end.
void build_language_list(LanguageState& state) {
    std::vector<LanguageChoice>& list = state.list;
    list.push_back({"nl", dutch_of(state).name});

    const auto listed = [&](std::string_view code) {
        return std::any_of(list.begin(), list.end(),
                           [&](const LanguageChoice& c) { return c.code == code; });
    };
    // The table is parsed only to learn its display name.
    const auto offer = [&](const std::string& code) {
        // Checked before reading, so a code found in both folders is parsed once, and an "nl.json"
        // is never offered because "nl" is already listed. A file that does not parse stays
        // unlisted, so meeting its code again tries and logs it again.
        if (listed(code)) return;
        // Searches all folders from the first, so the name comes from the text that load_language
        // would pick, not necessarily from the file just met.
        const auto text = language_file_text(state, code);
        if (!text) return;
        LanguageTable table;
        std::string error;
        if (!parse_language_table(code, *text, table, error)) {
            log_unreadable(code, error);
            return;
        }
        list.push_back({code, table.name});
    };

    // Offered before the folders are walked, which puts French second and lists it even when no
    // folder holds a file for it.
    offer("fr");
    for (const std::filesystem::path& folder : folders_of(state)) {
        std::error_code ec;
        std::filesystem::directory_iterator it(folder, ec);
        if (ec) continue;
        for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
            if (ec) break;
            if (const auto code = code_of_file_name(it->path())) offer(*code);
        }
    }
}

}  // namespace

std::vector<std::filesystem::path> language_folders() {
    std::vector<std::filesystem::path> folders;
    if (const auto exe = platform::executable_path(); exe && exe->has_parent_path())
        folders.push_back(exe->parent_path() / kLanguageFolderName);
    if (const auto data = data_dir()) folders.push_back(*data / kLanguageFolderName);
    return folders;
}

std::optional<std::string> normalize_language_code(std::string_view code) {
    std::string out = trimmed_lower_case(code);
    // The test for empty is needed because all_of is true for an empty range.
    if (out.empty() || !std::all_of(out.begin(), out.end(), is_code_char)) return std::nullopt;
    return out;
}

std::optional<std::string> language_file_text(const LanguageState& state, std::string_view code) {
    // Checked here too: this is the one place where a code becomes a path.
    const auto valid = normalize_language_code(code);
    // Refuses a code that is valid but not yet normalised, such as "ES" or " es"; callers must
    // normalise first.
    if (!valid || *valid != code) return std::nullopt;
    const std::string file_name = std::string(code) + std::string(kLanguageFileExtension);
    for (const std::filesystem::path& folder : folders_of(state)) {
        // Both spellings are tried in one folder before the next, so "Es.json" in the first folder
        // wins over "es.json" in the second. The second attempt also runs when the exact file
        // exists but is unreadable.
        if (auto text = read_text_file(folder / file_name)) return text;
        if (auto text = read_text_file(file_named_in_other_case(folder, code))) return text;
    }
    return unpack_language(code);
}

std::optional<std::string> language_file_text(std::string_view code) {
    return language_file_text(global_language_state(), code);
}

const LanguageTable* load_language(LanguageState& state, std::string_view raw_code) {
    const auto code = normalize_language_code(raw_code);
    // Held to the end, reading and logging included (order: tables, then log).
    std::lock_guard lock(state.loaded_lock);
    if (!code) {
        log_not_found(trimmed_lower_case(raw_code));
        return nullptr;
    }
    // A second thread that asked for the same new code waits at the lock and then finds the table
    // here, which keeps one table per code. Failures are not remembered: the next request searches
    // the folders again.
    for (const LanguageTable& table : state.loaded)
        if (table.code == *code) return &table;

    const auto text = language_file_text(state, *code);
    if (!text) {
        log_not_found(*code);
        return nullptr;
    }
    LanguageTable table;
    std::string error;
    // Parsed under the normalised code, which becomes table.code and is what the search above
    // compares with.
    if (!parse_language_table(*code, *text, table, error)) {
        log_unreadable(*code, error);
        return nullptr;
    }
    check_against_dutch(dutch_of(state), table);
    state.loaded.push_back(std::move(table));
    return &state.loaded.back();
}

const LanguageTable* load_language(std::string_view code) {
    return load_language(global_language_state(), code);
}

bool set_language(LanguageState& state, std::string_view raw_code) {
    // Only trimmed and lower-cased, since normalising would give none for both blank and invalid
    // input. Here "  " becomes "" and means Dutch, while "../x" goes on to load_language, which
    // logs and refuses it.
    const std::string code = trimmed_lower_case(raw_code);
    const LanguageTable* table = nullptr;
    if (!code.empty() && code != "nl") {
        // Loaded before the write lock is taken: the two locks are never
        // held together.
        table = load_language(state, code);
        if (table == nullptr) return false;
    }
    // Only the pointer is changed under this lock, so threads reading the current language never
    // wait for a file to be read.
    std::unique_lock lock(state.current_lock);
    state.current = table;
    return true;
}

bool set_language(std::string_view code) { return set_language(global_language_state(), code); }

const std::vector<LanguageChoice>& init_language_list(LanguageState& state) {
    // Later callers return the list without a lock, which holds only as long as nothing changes it
    // after this call.
    std::call_once(state.list_once, [&] { build_language_list(state); });
    return state.list;
}

const std::vector<LanguageChoice>& init_language_list() {
    return init_language_list(global_language_state());
}

}  // namespace vd
