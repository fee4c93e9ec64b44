// The form of an i18n key: a namespace from the list below, a full stop, and
// a name in snake_case (lower-case letters and digits, words joined by single
// underscores), for example "panels.naam_bord" or "voorbeeld.1ste_verdieping".
//
// constexpr and free of dependencies: the call sites check their keys at
// compile time with it, and the table generator (tools/langgen) checks the
// keys of the built-in table with the same rule.
#pragma once

#include <string_view>

namespace vd {

// The namespaces follow the program's modules and screens. A new namespace
// is added here and nowhere else.
inline constexpr std::string_view kKeyNamespaces[] = {
    "panels", "plan_ui", "symbols", "model",     "account", "dialogs",   "arei",
    "kringen", "scan_ui", "cloud",  "app",       "trik",    "wizard",    "tabs",
    "cover",  "safety",  "schema",  "guide",     "material", "edsimport", "limport",
    "cad",    "codes",   "plan",    "maatregel", "lfile",   "scan",      "lview",
    "updates", "desktop", "net",    "voorbeeld", "ui_parts", "recog",    "news",
    "kit",    "taal",
};

constexpr bool is_key_namespace(std::string_view name) {
    for (std::string_view ns : kKeyNamespaces)
        if (ns == name) return true;
    return false;
}

// Lower-case ASCII letters and digits in words joined by single underscores.
constexpr bool is_snake_case(std::string_view name) {
    if (name.empty() || name.front() == '_' || name.back() == '_') return false;
    char previous = '\0';
    for (char c : name) {
        const bool word_char = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!word_char && c != '_') return false;
        if (c == '_' && previous == '_') return false;
        previous = c;
    }
    return true;
}

constexpr bool is_valid_key(std::string_view key) {
    const std::size_t dot = key.find('.');
    if (dot == std::string_view::npos) return false;
    return is_key_namespace(key.substr(0, dot)) && is_snake_case(key.substr(dot + 1));
}

}  // namespace vd
