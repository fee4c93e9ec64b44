/*
 * Answers questions about the own process from /proc and the environment, and starts other
 * programs. Both ways of starting go through spawn and wait_for: start_program leaves the waiting
 * to a detached thread and returns at once, while run_program_quietly waits itself and turns the
 * status into an exit code.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace vd::platform {

namespace {

// posix_spawnp's result: 0 with the child's id, or the error number.
int spawn(const std::string& program, std::span<const std::string> args, const posix_spawn_file_actions_t* actions,
          pid_t& pid) {
    // argv needs writable, terminated strings, hence the copies. Pointers are taken only once
    // `owned` is complete, since growing it could move the text of short strings. For arguments a
    // and b, argv is program, a, b, null.
    std::vector<std::string> owned;
    owned.reserve(args.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    return posix_spawnp(&pid, program.c_str(), actions, nullptr, argv.data(), environ);
}

int wait_for(pid_t pid) {
    int status = 0;
    // A signal may interrupt the wait, which then starts over; any other failure gives -1.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

}  // namespace

std::optional<std::filesystem::path> executable_path() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || p.empty()) return std::nullopt;
    return p;
}

std::optional<std::string> env_var(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr) return std::nullopt;
    // Copied, because a later change to the environment may invalidate the pointer.
    return std::string(v);
}

bool in_app_package() {
    // Flatpak sets FLATPAK_ID and mounts /.flatpak-info in the sandbox;
    // Snap sets SNAP and SNAP_NAME for a confined program.
    if (env_var("FLATPAK_ID")) return true;
    std::error_code ec;
    // With `ec` given, a failed lookup counts as absent instead of throwing.
    if (std::filesystem::exists("/.flatpak-info", ec)) return true;
    if (env_var("SNAP") && env_var("SNAP_NAME")) return true;
    return false;
}

std::string start_program(const std::string& program, std::span<const std::string> args) {
    pid_t pid = 0;
    const int rc = spawn(program, args, nullptr, pid);
    // posix_spawnp returns its error number, so the reason comes from `rc`, not errno.
    if (rc != 0) return "cannot start " + program + ": " + std::strerror(rc);
    // Reaped when it ends, so that no zombie is left.
    std::thread([pid] { wait_for(pid); }).detach();
    return {};
}

std::optional<int> run_program_quietly(const std::string& program, std::span<const std::string> args) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    // These redirections take effect in the child only; its standard input stays inherited.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = spawn(program, args, &actions, pid);
    // Released before `rc` is examined, so both outcomes free it.
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    const int status = wait_for(pid);
    // A program that exits with 3 yields 3; one killed by a signal has no exit status and yields
    // none.
    if (status < 0 || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace vd::platform
