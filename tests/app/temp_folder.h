// A fresh, empty folder for one test, removed again afterwards, and a guard
// that restores environment variables a test changes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace vd::testing {

class TempFolder {
public:
    TempFolder() {
        // The variable moves the test folders to another root; without it they go under the
        // system's temporary directory.
        const char* base = std::getenv("VELDURAN_TEST_TMP");
        const std::filesystem::path root =
            base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter separates
        // several folders within one test. The first folder of a test named GroupLabels in process
        // 1234 is "GroupLabels-1234-0".
        path_ = root / (std::string(info != nullptr ? info->name() : "test") + "-" +
                        std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so an earlier run that was cut short may have left a folder of
        // this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overloads keep filesystem errors from throwing out of the destructor.
        std::error_code ec;
        // Read-only folders made by a test must become writable to be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // Changing permissions follows a symlink, which could alter a directory outside this
            // folder. The change comes before the increment, which is what opens the directory.
            if (it->is_directory(ec) && !it->is_symlink(ec)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
            }
        }
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the first owner still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets or clears environment variables for the length of a test.
class EnvGuard {
public:
    ~EnvGuard() {
        // Newest first, so that a variable set twice ends at its oldest value: unset, then "1",
        // then "2" goes back to "1" and then to unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->value) {
                ::setenv(it->name.c_str(), it->value->c_str(), 1);
            } else {
                ::unsetenv(it->name.c_str());
            }
        }
    }

    void set(const std::string& name, const std::optional<std::string>& value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    struct Saved {
        std::string name;
        // Empty means the variable did not exist, which differs from existing with an empty text.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved_;
};

}  // namespace vd::testing
