#include "app/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "app/data_dir.h"

namespace vd {

namespace {

// One mutex covers the session list and the file: the size check, the move
// aside and the append of one line happen together, so two threads can never
// both rotate or interleave within a line.
std::mutex& log_mutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& session_lines() {
    static std::vector<std::string> lines;
    return lines;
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

void append_escaped(std::string& out, std::string_view message) {
    for (char c : message) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '\n') {
            out += "\\n";
        } else if (u == '\r') {
            out += "\\r";
        } else if (u == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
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
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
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
        session_lines().emplace_back(message);
        write_line_locked(folder, line);
    } catch (...) {
        // Logging never disturbs its caller.
    }
}

void log_line(std::string_view message) {
    std::optional<std::filesystem::path> dir;
    try {
        dir = data_dir();
    } catch (...) {
    }
    if (dir) {
        log_line_in(*dir, message, now_unix_seconds());
        return;
    }
    try {
        std::lock_guard<std::mutex> lock(log_mutex());
        session_lines().emplace_back(message);
    } catch (...) {
    }
}

std::vector<std::string> session_log() {
    std::lock_guard<std::mutex> lock(log_mutex());
    return session_lines();
}

}  // namespace vd
