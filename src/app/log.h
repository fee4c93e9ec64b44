// The log: events the user does not see directly (the translation system's
// missing keys and unreadable language files), one line each, appended to
// "logboek.txt" in the data folder; the newest are kept in memory for the
// session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

inline constexpr std::uintmax_t kLogRotateBytes = 1'000'000;
inline constexpr std::string_view kLogFileName = "logboek.txt";
inline constexpr std::string_view kLogPreviousFileName = "logboek-vorig.txt";

// How many of the run's newest messages the session log keeps in memory.
inline constexpr std::size_t kSessionLogKept = 1000;

// Appends the message to the session log and, when there is a data folder
// that exists, to its log file; once per run: the same message again is
// left out, since what a frame draws comes back every frame. Never fails
// towards the caller; callable from any thread.
void log_line(std::string_view message);

// Where log_line writes from now on: `folder`, or only the memory copy when
// none (an unattended run leaves the user's files alone). Without a call,
// the data folder.
void set_log_folder(std::optional<std::filesystem::path> folder);
// Back to the data folder, as before any choice.
void log_into_data_folder();

// Writes the message into `folder` instead of the data folder, every time it
// is called (used by log_line and by tests). `unix_seconds` is the time of
// the event.
void log_line_in(const std::filesystem::path& folder, std::string_view message,
                 std::int64_t unix_seconds);

// The newest messages logged in this run (at most kSessionLogKept), oldest
// first, as given.
std::vector<std::string> session_log();

// The line written for a message at a time: "YYYY-MM-DD HH:MM message\n" in
// UTC, a time before 1970 counting as 1970-01-01 00:00. Control characters in
// the message are escaped (a line feed becomes the two characters \n) so that
// one event stays one line, and bytes that are not UTF-8 are escaped so that
// the file stays UTF-8.
std::string format_log_line(std::string_view message, std::int64_t unix_seconds);

}  // namespace vd
