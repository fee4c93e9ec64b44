// Helpers shared by the translation tests: small tables, temporary folders
// and a look at the session log.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/log.h"
#include "lang/language_table.h"

namespace vd::test {

inline LanguageTable make_table(std::string code,
                                std::initializer_list<std::pair<const char*, const char*>> rows) {
    LanguageTable table;
    table.code = code;
    for (const auto& [key, text] : rows) table.entries.emplace(key, text);
    const std::string* name = table_lookup(table, kLanguageNameKey);
    table.name = name != nullptr ? *name : table.code;
    return table;
}

// How often the message appears in this run's log.
inline std::size_t log_count(std::string_view message) {
    const auto lines = session_log();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), message));
}

// The log lines written since `mark` (a size of session_log()).
inline std::vector<std::string> log_since(std::size_t mark) {
    auto lines = session_log();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())));
    return lines;
}

// A fresh, empty folder for the running test.
inline std::filesystem::path fresh_folder(std::string_view name) {
    const char* base = std::getenv("VELDURAN_TEST_TMP");
    std::filesystem::path root = base != nullptr ? base : std::filesystem::temp_directory_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = root / ("lang-" + std::to_string(::getpid())) /
                                (std::string(info->test_suite_name()) + "." + info->name()) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void write_file(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace vd::test
