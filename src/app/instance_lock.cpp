/*
 * Lets one instance hold a folder through a file lock, and passes the arguments of later starts to
 * it through text files in that folder. When acquire returns none, another holder has the lock;
 * hand_over then writes one file per start, with one argument a line. The holder collects them by
 * calling poll_handovers with its own clock.
 */
#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/file_io.h"

namespace vd {

std::optional<InstanceLock> InstanceLock::acquire(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = (folder / kLockFileName).string();
    // Without O_CLOEXEC a program started from this one would inherit the descriptor and could
    // keep the lock after this process ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock without a descriptor stands for "could not be tried"; none is returned only when the
    // lock is held elsewhere.
    if (fd < 0) return InstanceLock(-1);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held) return std::nullopt;
        return InstanceLock(-1);
    }
    return InstanceLock(fd);
}

// The source gives up its descriptor, or its destructor would close it and release the lock.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool hand_over(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        // A line break inside an argument would split it in two on reading, so that argument is
        // left out and the others still go.
        if (arg.find('\n') != std::string::npos || arg.find('\r') != std::string::npos) continue;
        text += arg;
        text += '\n';
    }
    // The time first, so that the file names sort in the order of the starts.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::string stamp = std::to_string(now);
    // Pads to 20 digits, so that text order equals number order: 16 digits get four zeros. The min
    // keeps the unsigned subtraction from wrapping.
    stamp.insert(0, 20 - std::min<std::size_t>(20, stamp.size()), '0');
    const std::string name = std::string(kHandoverPrefix) + stamp + "-" + std::to_string(::getpid()) + ".txt";
    return platform::write_file_atomic(folder / name, text);
}

std::vector<std::vector<std::string>> take_handovers(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kHandoverPrefix, 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".txt") {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::vector<std::string>> out;
    for (const auto& file : files) {
        const std::optional<std::string> text = platform::read_file(file);
        // Removed even when it could not be read, so that it does not come back at every poll.
        std::filesystem::remove(file, ec);
        if (!text) continue;
        std::vector<std::string> args;
        std::size_t start = 0;
        while (start < text->size()) {
            const std::size_t end = text->find('\n', start);
            if (end == std::string::npos) break;  // a cut-off last line is dropped
            args.push_back(text->substr(start, end - start));
            start = end + 1;
        }
        // A start without arguments still adds an empty list.
        out.push_back(std::move(args));
    }
    return out;
}

std::vector<std::vector<std::string>> poll_handovers(HandoverPoll& poll, const std::filesystem::path& folder,
                                                     double now) {
    if (now < poll.next) return {};
    // Counted from now, so a long pause leads to one look, not several in a row.
    poll.next = now + kHandoverPollSeconds;
    return take_handovers(folder);
}

}  // namespace vd
