// The command line of the program: an optional file to open (the last plain
// argument) and the requests that the web version hands over through the
// `velduran:` URL scheme (an example house or a project in the account).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vd {

inline constexpr std::string_view kUrlScheme = "velduran";

// What one command line asks for, the arguments taken in order.
struct StartRequests {
    // "woning" or "zaak"; the last example request wins.
    std::optional<std::string> example;
    // Whether any scheme argument that was no example request came by; such
    // an argument sets `cloud_project` to its id or, without a valid id,
    // empties it again.
    bool cloud_project_given = false;
    std::optional<std::string> cloud_project;
    // The last plain argument that is not an option ("--..."), unchanged.
    std::optional<std::string> file;

    friend bool operator==(const StartRequests&, const StartRequests&) = default;
};

// Reads the arguments after the program's own name. Nothing is reported:
// a malformed request is dropped (or empties the account-project request).
StartRequests parse_command_line(std::span<const std::string_view> args);

// The example key of one argument when it is an example request.
std::optional<std::string> example_request(std::string_view arg);
// Whether the argument uses the scheme at all (after trimming).
bool has_scheme(std::string_view arg);
// The account-project id of a scheme argument, when the path is "open" and
// the id has 1 to 64 letters, digits, "-" or "_".
std::optional<std::string> cloud_project_request(std::string_view arg);

// The two process-wide hand-over slots, each behind its own lock: written at
// start, emptied by the first frame.
void set_pending_example(std::optional<std::string> key);
std::optional<std::string> take_pending_example();
void set_pending_cloud_project(std::optional<std::string> id);
std::optional<std::string> take_pending_cloud_project();

// Puts the requests of a parsed command line into the slots.
void apply_start_requests(const StartRequests& requests);

}  // namespace vd
