/*
 * Sorts the program's arguments into a file, an example and an account project, and keeps the last
 * two until the window can act on them. `parse_command_line` tries an argument as a scheme request
 * before taking it as an option or a file; `apply_start_requests` then moves the requests into two
 * locked slots, which the take functions empty. The parsing helpers return views into the caller's
 * text, so that text must outlive them; results are copied into strings at the end.
 */
#include "app/command_line.h"

#include <mutex>

namespace vd {

namespace {

// Written out because `std::isspace` depends on the locale and is undefined for negative `char`
// values, which UTF-8 bytes can be.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Changes A to Z alone; bytes of multi-byte characters pass through untouched.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignore_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Spaces go first, then quotes, so spaces inside the quotes stay. Quotes need not be paired: each
// end is stripped on its own.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

std::string_view without_trailing_slashes(std::string_view s) {
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return s;
}

// The part after "://" when the scheme sits right before it at the start.
std::optional<std::string_view> after_scheme(std::string_view text) {
    // The scheme has 8 characters, so "://" must be found at exactly 8. Text in front of the
    // scheme moves it further and is refused, as is a text without "://".
    const std::size_t at = text.find("://");
    if (at != kUrlScheme.size() || !equals_ignore_case(text.substr(0, at), kUrlScheme)) return std::nullopt;
    return text.substr(at + 3);
}

// The value of the first pair named exactly `name` (pairs without "=" are
// skipped; values are taken literally, without percent-decoding).
std::optional<std::string_view> query_value(std::string_view query, std::string_view name) {
    // Each round cuts off one pair up to "&", so the loop ends. The split is at the first "=":
    // "project=a=b" gives "a=b", and "project=" gives an empty value, not a missing one.
    for (;;) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (eq != std::string_view::npos && pair.substr(0, eq) == name) return pair.substr(eq + 1);
        if (amp == std::string_view::npos) return std::nullopt;
        query.remove_prefix(amp + 1);
    }
}

bool valid_project_id(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_';
        if (!ok) return false;
    }
    return true;
}

// Reached through `put` and `take`, which hold the mutex for the whole access.
struct Slot {
    std::mutex mutex;
    std::optional<std::string> value;
};

// A local static is built on first use, and the language makes that safe between threads.
Slot& example_slot() {
    static Slot slot;
    return slot;
}

Slot& cloud_slot() {
    static Slot slot;
    return slot;
}

// Replaces whatever was waiting; an empty value clears the slot.
void put(Slot& slot, std::optional<std::string> value) {
    std::lock_guard lock(slot.mutex);
    slot.value = std::move(value);
}

std::optional<std::string> take(Slot& slot) {
    std::lock_guard lock(slot.mutex);
    std::optional<std::string> out = std::move(slot.value);
    // A moved-from optional still counts as filled, so without this the next take would return a
    // leftover string.
    slot.value.reset();
    return out;
}

}  // namespace

std::optional<std::string> example_request(std::string_view arg) {
    const std::optional<std::string_view> rest = after_scheme(trimmed(arg));
    if (!rest) return std::nullopt;
    const std::size_t question = rest->find('?');
    if (question == std::string_view::npos) return std::nullopt;
    if (!equals_ignore_case(without_trailing_slashes(rest->substr(0, question)), "open")) return std::nullopt;
    const std::optional<std::string_view> value = query_value(rest->substr(question + 1), "example");
    if (!value) return std::nullopt;
    const std::string_view key = without_trailing_slashes(*value);
    if (equals_ignore_case(key, "woning")) return std::string("woning");
    if (equals_ignore_case(key, "zaak")) return std::string("zaak");
    return std::nullopt;
}

bool has_scheme(std::string_view arg) { return after_scheme(trimmed(arg)).has_value(); }

std::optional<std::string> cloud_project_request(std::string_view arg) {
    const std::optional<std::string_view> rest = after_scheme(trimmed(arg));
    if (!rest) return std::nullopt;
    const std::size_t question = rest->find('?');
    const std::string_view path = rest->substr(0, question);
    const std::string_view query = question == std::string_view::npos ? std::string_view() : rest->substr(question + 1);
    if (!equals_ignore_case(without_trailing_slashes(path), "open")) return std::nullopt;
    const std::optional<std::string_view> value = query_value(query, "project");
    if (!value) return std::nullopt;
    const std::string_view id = without_trailing_slashes(*value);
    if (!valid_project_id(id)) return std::nullopt;
    return std::string(id);
}

// The order of the tests matters. An example request also has the scheme, so it must be tried
// first or it would clear the account project. A scheme argument with an unknown example lands in
// the second branch and does clear it. For "a", "--x", "b" the file is "b".
StartRequests parse_command_line(std::span<const std::string_view> args) {
    StartRequests out;
    for (std::string_view arg : args) {
        if (std::optional<std::string> example = example_request(arg)) {
            out.example = std::move(example);
        } else if (has_scheme(arg)) {
            out.cloud_project_given = true;
            out.cloud_project = cloud_project_request(arg);
        } else if (arg.size() >= 2 && arg.substr(0, 2) == "--") {
            continue;
        } else {
            out.file = std::string(arg);
        }
    }
    return out;
}

void set_pending_example(std::optional<std::string> key) { put(example_slot(), std::move(key)); }
std::optional<std::string> take_pending_example() { return take(example_slot()); }
void set_pending_cloud_project(std::optional<std::string> id) { put(cloud_slot(), std::move(id)); }
std::optional<std::string> take_pending_cloud_project() { return take(cloud_slot()); }

// A given but invalid project is written as empty and so clears a waiting one, while an absent
// example leaves its slot alone. The file has no slot and stays with the caller.
void apply_start_requests(const StartRequests& requests) {
    if (requests.example) set_pending_example(requests.example);
    if (requests.cloud_project_given) set_pending_cloud_project(requests.cloud_project);
}

}  // namespace vd
