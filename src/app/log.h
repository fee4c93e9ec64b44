// The log: events the user does not see directly (the translation system's
// missing keys and unreadable language files), one line each, appended to
// "logboek.txt" in the data folder and kept in memory for the session.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

inline constexpr std::uintmax_t kLogRotateBytes = 1'000'000;
inline constexpr std::string_view kLogFileName = "logboek.txt";
inline constexpr std::string_view kLogPreviousFileName = "logboek-vorig.txt";

// Appends the message to the session log and, when there is a data folder
// that exists, to its log file. Never fails towards the caller; callable from
// any thread.
void log_line(std::string_view message);

// The same, writing into `folder` instead of the data folder (used by
// log_line and by tests). `unix_seconds` is the time of the event.
void log_line_in(const std::filesystem::path& folder, std::string_view message,
                 std::int64_t unix_seconds);

// Every message logged in this run, in order, as given.
std::vector<std::string> session_log();

// The line written for a message at a time: "YYYY-MM-DD HH:MM message\n" in
// UTC, a time before 1970 counting as 1970-01-01 00:00. Control characters in
// the message are escaped (a line feed becomes the two characters \n) so that
// one event stays one line, and bytes that are not UTF-8 are escaped so that
// the file stays UTF-8.
std::string format_log_line(std::string_view message, std::int64_t unix_seconds);

}  // namespace vd
