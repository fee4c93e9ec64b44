// Whole-file reading and writing.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_io.h"

namespace fs = std::filesystem;
using vd::platform::read_file;
using vd::platform::write_file_atomic;

namespace {

// The process id in the path keeps runs at the same time apart. Removing the folder first clears
// what an earlier run with the same id left, so the entry counts start from zero.
fs::path fresh_folder(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("velduran-file-io-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::size_t entries_in(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

}  // namespace

TEST(FileIo, WriteReplacesWholeAndLeavesNoTemporary) {
    const fs::path dir = fresh_folder("replace");
    const fs::path file = dir / "a.json";
    ASSERT_TRUE(write_file_atomic(file, "first, longer content"));
    // The length is given because the text holds a zero byte, where a plain literal would end: 6
    // letters, the zero and the x make 8.
    ASSERT_TRUE(write_file_atomic(file, std::string("second\0x", 8)));
    EXPECT_EQ(read_file(file), std::string("second\0x", 8));
    EXPECT_EQ(entries_in(dir), 1u);
}

TEST(FileIo, FailedWriteKeepsTheOldFileAndReportsWhy) {
    const fs::path dir = fresh_folder("fail");
    std::string error;
    // The parent folder does not exist and is not created, so the write fails.
    EXPECT_FALSE(write_file_atomic(dir / "missing" / "a.json", "x", &error));
    EXPECT_FALSE(error.empty());

    // A folder in the way of the rename: the write fails, nothing is left over.
    fs::create_directories(dir / "taken" / "inside");
    EXPECT_FALSE(write_file_atomic(dir / "taken", "x", &error));
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
    EXPECT_EQ(entries_in(dir), 1u);
}

TEST(FileIo, ReadRefusesMissingFilesAndFolders) {
    const fs::path dir = fresh_folder("read");
    EXPECT_FALSE(read_file(dir / "none"));
    EXPECT_FALSE(read_file(dir));
    ASSERT_TRUE(write_file_atomic(dir / "empty", ""));
    // An empty file reads as an empty string, distinct from the missing value of a failed read.
    EXPECT_EQ(read_file(dir / "empty"), std::string());
}
