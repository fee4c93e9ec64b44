#include "app/data_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "platform/process.h"

namespace vd {

bool is_packaged_app() {
    static const bool packaged = platform::in_app_package();
    return packaged;
}

namespace {

// Writes "ok" into a new file of a unique name in `folder` and removes it
// again. The file is created exclusively and never through a link, so the
// test can neither be turned against a file that is already there nor clash
// with a second copy of the program starting beside this one. The name needs
// no randomness: the process id, the clock and a counter are unique enough,
// and a clash only costs another try.
bool test_write(const Path& folder) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        const std::string name = ".schrijftest-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(ticks) + "-" + std::to_string(counter++);
        const Path file = folder / name;
        const int fd =
            ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        ssize_t written = -1;
        do {
            written = ::write(fd, "ok", 2);
        } while (written < 0 && errno == EINTR);
        bool ok = written == 2;
        if (::close(fd) != 0) ok = false;
        ::unlink(file.c_str());  // a failed removal is ignored
        return ok;
    }
    return false;
}

// An environment variable that names a folder, when it is set to an absolute
// path. An empty or relative value is ignored, as the XDG rules ask: it would
// put the user's files wherever the program happened to be started.
std::optional<Path> absolute_folder_var(const char* name) {
    std::optional<std::string> value = platform::env_var(name);
    if (!value || value->empty()) return std::nullopt;
    Path folder(*value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

}  // namespace

std::optional<Path> portable_data_dir_at(const Path& program_folder, bool packaged) {
    if (packaged) return std::nullopt;
    std::error_code ec;
    const Path portable = program_folder / kPortableFolderName;
    if (!std::filesystem::is_directory(portable, ec) || ec) return std::nullopt;
    const Path klant = portable / kDataSubfolderName;
    std::filesystem::create_directories(klant, ec);
    if (ec || !std::filesystem::is_directory(klant, ec)) return std::nullopt;
    if (!test_write(klant)) return std::nullopt;
    return klant;
}

std::optional<Path> portable_data_dir_init() {
    static const std::optional<Path> portable = []() -> std::optional<Path> {
        try {
            const std::optional<Path> exe = platform::executable_path();
            if (!exe) return std::nullopt;
            if (is_packaged_app()) return std::nullopt;
            if (!exe->has_parent_path()) return std::nullopt;
            return portable_data_dir_at(exe->parent_path(), false);
        } catch (...) {
            // Out of memory while forming a path: the per-user folder serves.
            return std::nullopt;
        }
    }();
    return portable;
}

std::optional<Path> data_dir_from_env(UserFolder /*which*/) {
    // Linux keeps roaming and local application data in the same place.
    Path base;
    if (auto xdg = absolute_folder_var("XDG_DATA_HOME")) {
        base = std::move(*xdg);
    } else if (auto home = absolute_folder_var("HOME")) {
        base = *home / ".local" / "share";
    } else {
        return std::nullopt;
    }
    return base / kUserFolderName / kDataSubfolderName;
}

std::optional<Path> data_dir() {
    if (auto portable = portable_data_dir_init()) return portable;
    return data_dir_from_env(UserFolder::Roaming);
}

std::optional<Path> autosave_path() {
    auto dir = data_dir();
    if (!dir) return std::nullopt;
    return *dir / ("autosave." + std::string(kProjectExtension));
}

std::optional<Path> prefs_path() {
    auto dir = data_dir();
    if (!dir) return std::nullopt;
    return *dir / "voorkeuren.json";
}

std::string_view legacy_extension() { return "quorintabe"; }

}  // namespace vd
