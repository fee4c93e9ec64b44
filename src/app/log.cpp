#include "app/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <unordered_set>

#include "app/data_dir.h"

namespace vd {

namespace {

// One mutex covers the session's memory and the file: the size check, the
// move aside and the append of one line happen together, so two threads can
// never both rotate or interleave within a line.
std::mutex& log_mutex() {
    static std::mutex m;
    return m;
}

// The newest messages of the run, at most kSessionLogKept.
std::deque<std::string>& session_lines() {
    static std::deque<std::string> lines;
    return lines;
}

void remember_locked(std::string_view message) {
    std::deque<std::string>& lines = session_lines();
    lines.emplace_back(message);
    while (lines.size() > kSessionLogKept) lines.pop_front();
}

// Hashes of the messages `log_line` has logged in this run. Past this many
// the set starts afresh: a message may then be logged once more, but the
// set stays small however many different messages a run has.
constexpr std::size_t kReportedKept = 4096;

std::unordered_set<std::size_t>& reported_messages() {
    static std::unordered_set<std::size_t> reported;
    return reported;
}

// The folder the program's log goes to, when the program chose one at
// start; until then, the data folder.
struct LogFolder {
    bool chosen = false;
    std::optional<std::filesystem::path> folder;
};

LogFolder& log_folder_choice() {
    static LogFolder choice;
    return choice;
}

std::optional<std::filesystem::path> current_log_folder() {
    {
        std::lock_guard<std::mutex> lock(log_mutex());
        const LogFolder& choice = log_folder_choice();
        if (choice.chosen) return choice.folder;
    }
    return data_dir();
}

// True the first time `message` is seen in this run.
bool first_report(std::string_view message) {
    const std::size_t hash = std::hash<std::string_view>{}(message);
    std::lock_guard<std::mutex> lock(log_mutex());
    std::unordered_set<std::size_t>& reported = reported_messages();
    if (reported.contains(hash)) return false;
    if (reported.size() >= kReportedKept) reported.clear();
    reported.insert(hash);
    return true;
}

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Days since 1970-01-01 to the proleptic Gregorian calendar.
CivilDate civil_from_days(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), static_cast<unsigned>(m), static_cast<unsigned>(d)};
}

void append_hex_escape(std::string& out, char kind, unsigned value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "\\%c%0*x", kind, digits, value);
    out += buf;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when
// its first byte does not begin one (stray continuation byte, overlong form,
// surrogate, cut-off sequence, value above U+10FFFF).
std::size_t utf8_sequence_length(std::string_view s, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t len = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        if ((b & 0xC0u) != 0x80u) return 0;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Copies the message so that one event stays one line of valid UTF-8: line
// feed, carriage return and tab become \n, \r and \t; other control
// characters (C0, DEL, C1) and the Unicode line and paragraph separators
// become \xNN or \uNNNN; a byte that is not part of well-formed UTF-8
// becomes \xNN. A backslash is kept as it is, so that paths read naturally.
void append_escaped(std::string& out, std::string_view message) {
    for (std::size_t i = 0; i < message.size();) {
        const auto u = static_cast<unsigned char>(message[i]);
        if (u < 0x80) {
            if (u == '\n') {
                out += "\\n";
            } else if (u == '\r') {
                out += "\\r";
            } else if (u == '\t') {
                out += "\\t";
            } else if (u < 0x20 || u == 0x7f) {
                append_hex_escape(out, 'x', u, 2);
            } else {
                out += static_cast<char>(u);
            }
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = utf8_sequence_length(message.substr(i), cp);
        if (len == 0) {
            append_hex_escape(out, 'x', u, 2);
            ++i;
        } else if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) {
            append_hex_escape(out, 'u', static_cast<unsigned>(cp), 4);
            i += len;
        } else {
            out.append(message.substr(i, len));
            i += len;
        }
    }
}

std::int64_t now_unix_seconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::int64_t s = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    return s < 0 ? 0 : s;
}

void write_line_locked(const std::filesystem::path& folder, const std::string& line) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;  // never created here
    const std::filesystem::path file = folder / kLogFileName;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > kLogRotateBytes) {
        std::filesystem::rename(file, folder / kLogPreviousFileName, ec);  // failure ignored
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // One write normally takes the whole line; a short write (a signal, a
    // nearly full disk) continues with the rest, still under the lock.
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

std::string format_log_line(std::string_view message, std::int64_t unix_seconds) {
    if (unix_seconds < 0) unix_seconds = 0;
    const std::int64_t days = unix_seconds / 86400;
    const std::int64_t secs = unix_seconds % 86400;
    const CivilDate date = civil_from_days(days);
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04lld-%02u-%02u %02d:%02d ",
                  static_cast<long long>(date.year), date.month, date.day,
                  static_cast<int>(secs / 3600), static_cast<int>(secs % 3600 / 60));
    std::string line = stamp;
    line.reserve(line.size() + message.size() + 1);
    append_escaped(line, message);
    line += '\n';
    return line;
}

void log_line_in(const std::filesystem::path& folder, std::string_view message,
                 std::int64_t unix_seconds) {
    try {
        const std::string line = format_log_line(message, unix_seconds);
        std::lock_guard<std::mutex> lock(log_mutex());
        remember_locked(message);
        write_line_locked(folder, line);
    } catch (...) {
        // Logging never disturbs its caller.
    }
}

void log_line(std::string_view message) {
    std::optional<std::filesystem::path> dir;
    try {
        // Checked before anything else: a repeat, which may come every
        // frame, costs one look-up.
        if (!first_report(message)) return;
        dir = current_log_folder();
    } catch (...) {
    }
    if (dir) {
        log_line_in(*dir, message, now_unix_seconds());
        return;
    }
    try {
        std::lock_guard<std::mutex> lock(log_mutex());
        remember_locked(message);
    } catch (...) {
    }
}

void set_log_folder(std::optional<std::filesystem::path> folder) {
    std::lock_guard<std::mutex> lock(log_mutex());
    log_folder_choice() = LogFolder{true, std::move(folder)};
}

void log_into_data_folder() {
    std::lock_guard<std::mutex> lock(log_mutex());
    log_folder_choice() = LogFolder{};
}

std::vector<std::string> session_log() {
    std::lock_guard<std::mutex> lock(log_mutex());
    const std::deque<std::string>& lines = session_lines();
    return std::vector<std::string>(lines.begin(), lines.end());
}

}  // namespace vd
