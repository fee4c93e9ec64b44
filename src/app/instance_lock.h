// One running program per data folder. A second start does not race the
// first for the autosave and the preferences: it hands its command line
// (a file to open, a URL request) to the running program through a file in
// the data folder and ends; the running program takes such hand-overs in
// its frame loop.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

inline constexpr std::string_view kLockFileName = "velduran.lock";
inline constexpr std::string_view kHandoverPrefix = "overdracht-";

// Holds the data folder's lock for as long as it lives. The lock is the
// system's advisory lock on the lock file, so a program that crashed
// leaves no stale lock behind.
class InstanceLock {
public:
    // The lock, or none when another running program holds it. A folder in
    // which no lock file can be made gives a lock that holds nothing: the
    // program then runs alone as before.
    static std::optional<InstanceLock> acquire(const std::filesystem::path& folder);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// Writes the arguments (one per line; arguments holding a line break are
// left out) as a hand-over file of its own, whole. False when it could not.
bool hand_over(const std::filesystem::path& folder, const std::vector<std::string>& args);

// Takes every waiting hand-over, oldest first, removing the files.
std::vector<std::vector<std::string>> take_handovers(const std::filesystem::path& folder);

// The running program looks for hand-overs this often, whether or not it
// draws: a window left alone draws nothing, and a second start must still
// reach it.
inline constexpr double kHandoverPollSeconds = 0.5;

// When the next look is due, in seconds of the caller's clock.
struct HandoverPoll {
    double next = 0.0;
};

// The waiting hand-overs when a look is due at `now` (the next one then
// falls `kHandoverPollSeconds` later), else none without touching the folder.
std::vector<std::vector<std::string>> poll_handovers(HandoverPoll& poll, const std::filesystem::path& folder,
                                                     double now);

}  // namespace vd
