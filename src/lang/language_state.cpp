#include "lang/language_state.h"

namespace vd {

LanguageState& global_language_state() {
    // Never destroyed: threads still drawing texts while the program exits
    // must not meet a destroyed lock or freed tables.
    static LanguageState* const state = new LanguageState();
    return *state;
}

LanguageOverride& thread_language_override() {
    thread_local LanguageOverride slot;
    return slot;
}

const LanguageTable* current_language_table(const LanguageState& state) {
    const LanguageOverride& own = thread_language_override();
    if (own.active) return own.table;
    std::shared_lock lock(state.current_lock);
    return state.current;
}

const LanguageTable* current_language_table() {
    return current_language_table(global_language_state());
}

std::string_view current_language_code(const LanguageState& state) {
    const LanguageTable* table = current_language_table(state);
    return table != nullptr ? std::string_view(table->code) : std::string_view("nl");
}

std::string_view current_language_code() { return current_language_code(global_language_state()); }

}  // namespace vd
