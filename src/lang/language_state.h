// The process-wide state of the translation system: the current language
// (behind a read-write lock), the tables loaded so far and the language list,
// and each thread's override of the current language.
//
// The program has one instance, `global_language_state()`, which the public
// free functions use. Tests make instances of their own with fixed language
// folders and pass them to the overloads that take a state.
#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_table.h"

namespace vd {

// One entry of the language list that the settings panel offers.
struct LanguageChoice {
    std::string code;
    std::string name;  // the table's "taal.naam" text, or the code
};

struct LanguageState {
    // Where language files are looked for, in order. None: the program's
    // folders (`language_folders()`), asked afresh on every search.
    std::optional<std::vector<std::filesystem::path>> folders;

    // The Dutch table that loaded languages are checked against and whose
    // name heads the language list. Null: the built-in table.
    const LanguageTable* dutch = nullptr;

    // CurrentLanguage: the table of the current language; null is Dutch.
    // Only set_language writes it.
    mutable std::shared_mutex current_lock;
    const LanguageTable* current = nullptr;

    // LoadedTables: every table loaded, at most one per code, kept until the
    // state ends. A deque never moves its elements, so handed-out pointers
    // stay valid while it grows.
    std::mutex loaded_lock;
    std::deque<LanguageTable> loaded;

    // LanguageList: built once on first use.
    std::once_flag list_once;
    std::vector<LanguageChoice> list;
};

LanguageState& global_language_state();

// A thread's own choice of language, which wins over the current language
// while `active` is set; a null table is Dutch. The thread's override is
// never shared, so setting it takes no lock.
struct LanguageOverride {
    bool active = false;
    const LanguageTable* table = nullptr;
};

// The calling thread's override.
LanguageOverride& thread_language_override();

// Sets the calling thread's override for the lifetime of the object and puts
// the previous one back afterwards. `table` comes from load_language, or is
// null for Dutch.
class ScopedLanguageOverride {
public:
    explicit ScopedLanguageOverride(const LanguageTable* table)
        : saved_(thread_language_override()) {
        thread_language_override() = {true, table};
    }
    ~ScopedLanguageOverride() { thread_language_override() = saved_; }
    ScopedLanguageOverride(const ScopedLanguageOverride&) = delete;
    ScopedLanguageOverride& operator=(const ScopedLanguageOverride&) = delete;

private:
    LanguageOverride saved_;
};

// The calling thread's current table: its override when active, otherwise
// the current language read under the read lock. Null means Dutch.
const LanguageTable* current_language_table();
const LanguageTable* current_language_table(const LanguageState& state);

// The code of the calling thread's current language: the table's code, or
// "nl" for Dutch. The text lives for the run.
std::string_view current_language_code();
std::string_view current_language_code(const LanguageState& state);

}  // namespace vd
