// The data folder: the portable folder beside the program and the per-user
// folder from the environment.
#include "app/data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/temp_folder.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using vd::testing::EnvGuard;
using vd::testing::TempFolder;

// Gives bare names in no fixed order, so callers look only at the count or at emptiness. A folder
// that does not exist throws, which fails the test.
std::vector<fs::path> entries(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    return out;
}

void write_file(const fs::path& file, const std::string& content) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and complete for the next one.
    std::ofstream(file, std::ios::binary) << content;
}

// Whether a file can really be created in `folder` (root ignores the mode).
bool can_create_in(const fs::path& folder) {
    const fs::path probe = folder / "probe";
    std::ofstream out(probe);
    const bool ok = out.good();
    out.close();
    // Closed before it is removed, so nothing stays in the folder under test. If the file could
    // not be created, remove just returns false.
    fs::remove(probe);
    return ok;
}

TEST(PortableDataDir, WritableFolderWithoutKlant) {
    TempFolder program;
    fs::create_directory(program.path() / "Velduran-gegevens");
    // The second argument tells whether the program is packaged. Only Velduran-gegevens has to
    // exist beforehand; the klant folder inside it is made by the lookup.
    const std::optional<Path> dir = portable_data_dir_at(program.path(), false);
    const Path klant = program.path() / "Velduran-gegevens" / "klant";
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, klant);
    EXPECT_TRUE(fs::is_directory(klant));
    EXPECT_TRUE(entries(klant).empty()) << "the test write leaves nothing behind";
}

TEST(PortableDataDir, ExistingKlantAndItsFilesAreKept) {
    TempFolder program;
    const Path klant = program.path() / "Velduran-gegevens" / "klant";
    fs::create_directories(klant);
    write_file(klant / "voorkeuren.json", "{}");
    // A user's file with this name must survive the check for write access as well. The count of
    // two below shows that nothing was deleted and that no test file was left beside the existing
    // ones.
    write_file(klant / ".schrijftest", "old");
    EXPECT_EQ(portable_data_dir_at(program.path(), false), klant);
    EXPECT_EQ(entries(klant).size(), 2u);
}

TEST(PortableDataDir, LinkToAFolderCounts) {
    TempFolder program;
    TempFolder elsewhere;
    // The link leads to a folder outside the program folder, so finding klant under elsewhere
    // proves that the link was followed and not replaced.
    fs::create_directory_symlink(elsewhere.path(), program.path() / "Velduran-gegevens");
    const std::optional<Path> dir = portable_data_dir_at(program.path(), false);
    ASSERT_TRUE(dir.has_value());
    EXPECT_TRUE(fs::is_directory(elsewhere.path() / "klant"));
}

TEST(PortableDataDir, KlantThatIsAFileIsNotUsed) {
    TempFolder program;
    fs::create_directory(program.path() / "Velduran-gegevens");
    // The name klant is taken by a plain file, so the folder cannot be made; the result is an
    // empty optional, and the caller can fall back to another folder.
    write_file(program.path() / "Velduran-gegevens" / "klant", "not a folder");
    EXPECT_FALSE(portable_data_dir_at(program.path(), false).has_value());
}

TEST(PortableDataDir, ReadOnlyFolderIsNotUsed) {
    TempFolder program;
    const Path klant = program.path() / "Velduran-gegevens" / "klant";
    fs::create_directories(klant);
    // Without the write bit the folder can still be listed and entered, so a test for existence
    // would accept it; only trying to write shows that it cannot serve.
    fs::permissions(klant, fs::perms::owner_read | fs::perms::owner_exec);
    // For root the mode has no effect and the lookup would rightly accept the folder, so the test
    // is skipped instead of failing.
    if (can_create_in(klant)) GTEST_SKIP() << "running with rights that ignore the folder mode";
    EXPECT_FALSE(portable_data_dir_at(program.path(), false).has_value());
}

TEST(PortableDataDir, ReadOnlyFolderWithoutKlantIsNotUsed) {
    TempFolder program;
    const Path portable = program.path() / "Velduran-gegevens";
    fs::create_directories(portable);
    // Here the parent is locked before klant exists, so it is the creation of the folder that
    // fails and not the test write inside it.
    fs::permissions(portable, fs::perms::owner_read | fs::perms::owner_exec);
    if (can_create_in(portable)) GTEST_SKIP() << "running with rights that ignore the folder mode";
    EXPECT_FALSE(portable_data_dir_at(program.path(), false).has_value());
    EXPECT_FALSE(fs::exists(portable / "klant"));
}

TEST(PortableDataDir, IgnoredWhenPackaged) {
    TempFolder program;
    fs::create_directory(program.path() / "Velduran-gegevens");
    // The flag alone decides: the folder is present and writable, yet it is refused, and not even
    // klant is created in it.
    EXPECT_FALSE(portable_data_dir_at(program.path(), true).has_value());
    EXPECT_TRUE(entries(program.path() / "Velduran-gegevens").empty()) << "no test write";
}

TEST(PortableDataDir, FileNamedLikeTheFolderIsIgnored) {
    TempFolder program;
    write_file(program.path() / "Velduran-gegevens", "a file");
    EXPECT_FALSE(portable_data_dir_at(program.path(), false).has_value());
}

TEST(PortableDataDir, MissingFolder) {
    TempFolder program;
    EXPECT_FALSE(portable_data_dir_at(program.path(), false).has_value());
    // The lookup does not create Velduran-gegevens itself, so portable use starts only where that
    // folder already lies beside the program.
    EXPECT_TRUE(entries(program.path()).empty());
}

// One state of the environment. No value means that the variable is not set, which differs from
// set but empty; no expected value means that no folder can be found.
struct EnvCase {
    const char* name;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::optional<std::string> expected;
};

TEST(DataDirFromEnv, XdgThenHome) {
    // An empty or relative value counts as not set. With XDG_DATA_HOME "data" and HOME "/home/u"
    // the lookup passes over the first and gives /home/u/.local/share/Velduran/klant; a relative
    // HOME leaves nothing to fall back on.
    const EnvCase cases[] = {
        {"xdg and home", "/x/data", "/home/u", "/x/data/Velduran/klant"},
        {"only xdg", "/x/data", std::nullopt, "/x/data/Velduran/klant"},
        {"only home", std::nullopt, "/home/u", "/home/u/.local/share/Velduran/klant"},
        {"empty xdg", "", "/home/u", "/home/u/.local/share/Velduran/klant"},
        {"relative xdg", "data", "/home/u", "/home/u/.local/share/Velduran/klant"},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
        {"empty home", std::nullopt, "", std::nullopt},
        {"relative home", std::nullopt, "u", std::nullopt},
    };
    for (const EnvCase& c : cases) {
        // Each case sets or clears both variables, so neither the previous case nor the user's
        // real environment can decide the outcome.
        EnvGuard env;
        env.set("XDG_DATA_HOME", c.xdg);
        env.set("HOME", c.home);
        const std::optional<Path> expected =
            c.expected ? std::optional<Path>(*c.expected) : std::nullopt;
        // The roaming and the local folder are the same place here, so both kinds must give the
        // same path.
        EXPECT_EQ(data_dir_from_env(UserFolder::Roaming), expected) << c.name;
        EXPECT_EQ(data_dir_from_env(UserFolder::Local), expected) << c.name;
    }
}

TEST(DataDir, PerUserFolderAndItsFilesWithoutCreatingAnything) {
    // No `Velduran-gegevens` lies beside the test program, so the per-user
    // folder serves; it is read from the environment on every call.
    TempFolder data;
    EnvGuard env;
    env.set("XDG_DATA_HOME", data.path().string());
    const Path klant = data.path() / "Velduran" / "klant";
    EXPECT_EQ(data_dir(), klant);
    EXPECT_EQ(prefs_path(), klant / "voorkeuren.json");
    EXPECT_EQ(autosave_path(), klant / "autosave.velduran");
    EXPECT_TRUE(entries(data.path()).empty()) << "asking never creates the folder";

    env.set("XDG_DATA_HOME", std::nullopt);
    // With neither variable set there is no place for user files at all, and the file paths pass
    // that on as empty optionals instead of giving a relative path.
    env.set("HOME", std::nullopt);
    EXPECT_FALSE(data_dir().has_value());
    EXPECT_FALSE(prefs_path().has_value());
    EXPECT_FALSE(autosave_path().has_value());
}

// The extension is given without a leading dot.
TEST(DataDir, LegacyExtension) { EXPECT_EQ(legacy_extension(), "quorintabe"); }

}  // namespace
}  // namespace vd
