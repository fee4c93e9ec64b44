// velduran-langgen: skip file (defines the lookups, holds no call sites)
#include "lang/lookup.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/log.h"
#include "lang/builtin_table.h"
#include "lang/language_state.h"

namespace vd {

namespace {

// MissingKeySet: "<code>:<key>" for every key reported so far.
struct MissingKeySet {
    std::mutex lock;
    std::unordered_set<std::string> reported;
};

MissingKeySet& missing_keys() {
    static MissingKeySet* const set = new MissingKeySet();
    return *set;
}

// ReverseDictionary: Dutch text to key over the built-in table. Both sides
// are views of the built-in table, which lives for the run. Where several
// keys share a Dutch text, the first met in the table's iteration order
// stays.
using ReverseDictionary = std::unordered_map<std::string_view, std::string_view>;

const ReverseDictionary& reverse_dictionary() {
    static const ReverseDictionary dictionary = [] {
        ReverseDictionary map;
        const LanguageTable& dutch = builtin_table();
        map.reserve(dutch.entries.size());
        for (const auto& [key, text] : dutch.entries) map.try_emplace(text, key);
        return map;
    }();
    return dictionary;
}

}  // namespace

void report_missing_key(std::string_view code, std::string_view key) {
    // The same key is drawn every frame: the probe text is formed in a
    // buffer of the thread that only grows, so a repeat costs no allocation.
    thread_local std::string probe;
    probe.assign(code);
    probe += ':';
    probe += key;
    bool is_new = false;
    {
        MissingKeySet& set = missing_keys();
        std::lock_guard lock(set.lock);
        if (set.reported.find(probe) == set.reported.end()) {
            set.reported.insert(probe);
            is_new = true;
        }
    }
    // Logged after the set's mutex is released: the log writer takes its own.
    if (is_new) {
        std::string line = "taal ";
        line += code;
        line += ": sleutel ";
        line += key;
        line += " ontbreekt; de Nederlandse tekst wordt getoond";
        log_line(line);
    }
}

std::string_view tr_default(std::string_view key, std::string_view dutch) {
    const LanguageTable* table = current_language_table();
    if (table == nullptr) return dutch;
    if (const std::string* text = table_lookup(*table, key)) return *text;
    report_missing_key(table->code, key);
    return dutch;
}

std::string_view kit_translate(std::string_view key) {
    const std::string* dutch = table_lookup(builtin_table(), key);
    if (dutch == nullptr) return key;
    const LanguageTable* table = current_language_table();
    if (table == nullptr) return *dutch;
    if (const std::string* text = table_lookup(*table, key)) return *text;
    report_missing_key(table->code, key);
    return *dutch;
}

std::string_view tr_dutch_text(std::string_view dutch) {
    const LanguageTable* table = current_language_table();
    if (table == nullptr) return dutch;
    const ReverseDictionary& reverse = reverse_dictionary();
    const auto it = reverse.find(dutch);
    if (it == reverse.end()) return dutch;
    if (const std::string* text = table_lookup(*table, it->second)) return *text;
    report_missing_key(table->code, it->second);
    return dutch;
}

}  // namespace vd
