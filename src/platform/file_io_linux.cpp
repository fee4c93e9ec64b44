/*
 * Reads and writes whole files with plain system calls, retrying those a signal interrupts. A
 * write goes through write_all into a new temporary file, is synced and closed, and only then
 * renamed over the target, so every failure before the rename leaves the target as it was.
 * write_file_if_changed puts a read and a comparison in front of that.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace vd::platform {

namespace {

// Takes the error number as an argument because clean-up calls made before it may overwrite errno.
void set_error(std::string* error, const char* what, int err) {
    if (error != nullptr) *error = std::string(what) + ": " + std::strerror(err);
}

// One write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the
// remaining 6. On false, errno still holds the reason.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the file read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // grows or reports size 0 is still read whole.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // The temporary file sits in the target's folder so the rename stays on
    // one file system and is atomic. O_EXCL with a pid-and-counter name keeps
    // two writers (or a planted link) from sharing it.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = path;
    // With process id 812, the first write to plan.txt uses plan.txt.tmp-812-0.
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        set_error(error, "cannot create file", errno);
        return false;
    }
    // The sync must come before the rename, or a crash could leave the new name on data that never
    // reached the disk.
    if (!write_all(fd, bytes) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        set_error(error, "cannot write file", err);
        return false;
    }
    // Closing can still report a delayed write error, so it is checked before the old file is
    // replaced.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        set_error(error, "cannot write file", err);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        set_error(error, "cannot replace file", err);
        return false;
    }
    return true;
}

bool write_file_if_changed(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // A missing or unreadable old file counts as changed and is written.
    if (const auto old = read_file(path); old && *old == bytes) return true;
    return write_file_atomic(path, bytes, error);
}

}  // namespace vd::platform
