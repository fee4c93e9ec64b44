// The URL scheme's registration as the desktop sees it: the desktop entry,
// the default application in mimeapps.list (the user's other choices kept),
// the refresh of the desktop database, and xdg-open reaching the program.
#include "app/url_scheme.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <string>

#include "platform/file_io.h"
#include "platform/process.h"
#include "temp_folder.h"

namespace vd {
namespace {

using testing::EnvGuard;
using testing::TempFolder;

constexpr const char* kLine = "x-scheme-handler/velduran=velduran-url.desktop;\n";

void write_program(const std::filesystem::path& file, const std::string& text) {
    ASSERT_TRUE(platform::write_file_atomic(file, text));
    ::chmod(file.c_str(), 0755);
}

TEST(UrlScheme, ExecLineQuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* program;
        const char* exec;
    };
    const Case cases[] = {
        {"/home/an/velduran/build/src/app/velduran", "Exec=/home/an/velduran/build/src/app/velduran %u\n"},
        {"/opt/Velduran-1.2/bin/velduran+test", "Exec=/opt/Velduran-1.2/bin/velduran+test %u\n"},
        {"/home/\xC3\xA9lise/velduran", "Exec=/home/\xC3\xA9lise/velduran %u\n"},
        {"/home/an/Mijn programma's/velduran", "Exec=\"/home/an/Mijn programma's/velduran\" %u\n"},
        {"/tmp/$HOME/100%/velduran", "Exec=\"/tmp/\\$HOME/100%%/velduran\" %u\n"},
    };
    for (const Case& c : cases) {
        const std::string entry = url_scheme_desktop_entry(c.program);
        EXPECT_NE(entry.find(c.exec), std::string::npos) << entry;
    }
}

TEST(UrlScheme, MimeappsGetsTheDefaultAndKeepsEverythingElse) {
    struct Case {
        const char* before;
        std::string after;
    };
    const std::string line = kLine;
    const Case cases[] = {
        {"", "[Default Applications]\n" + line},
        // Added after the group's last entry, before the blank line that
        // ends it; the other groups untouched.
        {"[Default Applications]\ntext/html=firefox.desktop\n\n[Added Associations]\nimage/png=gimp.desktop;\n",
         "[Default Applications]\ntext/html=firefox.desktop\n" + line + "\n[Added Associations]\nimage/png=gimp.desktop;\n"},
        // The same key in another group is no default; no final newline.
        {"[Added Associations]\nx-scheme-handler/velduran=ander.desktop;",
         "[Added Associations]\nx-scheme-handler/velduran=ander.desktop;\n\n[Default Applications]\n" + line},
        // A default pointing elsewhere is replaced in place, a repeated one dropped.
        {"[Default Applications]\nx-scheme-handler/velduran = ander.desktop;\ntext/html=firefox.desktop\n"
         "x-scheme-handler/velduran=oud.desktop\n",
         "[Default Applications]\n" + line + "text/html=firefox.desktop\n"},
        {"# eigen keuzes\n[Default Applications]\n", "# eigen keuzes\n[Default Applications]\n" + line},
        {"[Default Applications]\r\ntext/plain=gedit.desktop\r\n",
         "[Default Applications]\r\ntext/plain=gedit.desktop\r\n" + line},
    };
    for (const Case& c : cases) {
        const std::string after = mimeapps_with_scheme_default(c.before);
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(mimeapps_with_scheme_default(after), after) << c.before;
    }
}

TEST(UrlScheme, RegistrationWritesTheEntryAndTheDefaultAndRefreshesTheDatabase) {
    TempFolder folder;
    const auto apps = folder.path() / "data" / "applications";
    const auto config = folder.path() / "config";
    const auto bin = folder.path() / "bin";
    const auto log = folder.path() / "database.log";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(config);
    // A stand-in for the desktop tool that notes what it was asked.
    write_program(bin / "update-desktop-database", "#!/bin/sh\necho \"$@\" >> '" + log.string() + "'\n");
    EnvGuard env;
    env.set("PATH", bin.string() + ":/usr/bin:/bin");
    const std::string others = "[Default Applications]\ntext/html=firefox.desktop\n\n[Added Associations]\n"
                               "image/png=gimp.desktop;\n";
    ASSERT_TRUE(platform::write_file_atomic(config / "mimeapps.list", others));

    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::Written);
    EXPECT_EQ(platform::read_file(apps / kDesktopEntryName), url_scheme_desktop_entry("/opt/velduran/bin/velduran"));
    EXPECT_EQ(platform::read_file(config / "mimeapps.list"), mimeapps_with_scheme_default(others));
    EXPECT_EQ(platform::read_file(log), apps.string() + "\n");

    // Nothing to do the second time: the tool is not run again.
    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::AlreadyThere);
    EXPECT_EQ(platform::read_file(log), apps.string() + "\n");

    // Another program took the scheme over in mimeapps.list: it is taken back
    // without touching the entry, so without running the tool.
    ASSERT_TRUE(platform::write_file_atomic(config / "mimeapps.list",
                                            "[Default Applications]\nx-scheme-handler/velduran=ander.desktop;\n"));
    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::Written);
    EXPECT_EQ(platform::read_file(config / "mimeapps.list"), "[Default Applications]\n" + std::string(kLine));
    EXPECT_EQ(platform::read_file(log), apps.string() + "\n");
}

TEST(UrlScheme, WithoutTheDatabaseToolAndWithFreshFolders) {
    TempFolder folder;
    const auto apps = folder.path() / "data" / "applications";
    const auto config = folder.path() / "config";
    EnvGuard env;
    env.set("PATH", (folder.path() / "leeg").string());
    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::Written);
    EXPECT_TRUE(std::filesystem::exists(apps / kDesktopEntryName));
    EXPECT_EQ(platform::read_file(config / "mimeapps.list"), "[Default Applications]\n" + std::string(kLine));
}

TEST(UrlScheme, AMimeappsListThatCannotBeReadIsLeftAlone) {
    TempFolder folder;
    const auto apps = folder.path() / "applications";
    const auto config = folder.path() / "config";
    std::filesystem::create_directories(config / "mimeapps.list");  // no file that can be read
    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::Failed);
    EXPECT_TRUE(std::filesystem::is_directory(config / "mimeapps.list"));
}

TEST(UrlScheme, AMimeappsListThatIsALinkStaysALink) {
    TempFolder folder;
    const auto apps = folder.path() / "applications";
    const auto config = folder.path() / "config";
    const auto kept = folder.path() / "instellingen" / "mimeapps.list";
    std::filesystem::create_directories(kept.parent_path());
    std::filesystem::create_directories(config);
    ASSERT_TRUE(platform::write_file_atomic(kept, "[Default Applications]\ntext/html=firefox.desktop\n"));
    std::filesystem::create_symlink(kept, config / "mimeapps.list");
    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(config / "mimeapps.list"));
    EXPECT_EQ(platform::read_file(kept), "[Default Applications]\ntext/html=firefox.desktop\n" + std::string(kLine));
}

// The desktop's own opener, as a web page's velduran: link reaches it: with
// no known desktop, xdg-open finds the default in mimeapps.list and starts
// the entry's program with the address.
TEST(UrlScheme, XdgOpenReachesTheProgram) {
    const std::array<std::string, 1> version = {"--version"};
    if (!platform::run_program_quietly("xdg-open", version)) GTEST_SKIP() << "xdg-open is not installed";
    TempFolder folder;
    const auto data = folder.path() / "data";
    const auto config = folder.path() / "config";
    const auto program = folder.path() / "velduran";
    const auto log = folder.path() / "opened.log";
    write_program(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log.string() + "'\n");
    EnvGuard env;
    env.set("XDG_DATA_HOME", data.string());
    env.set("XDG_CONFIG_HOME", config.string());
    env.set("XDG_DATA_DIRS", (folder.path() / "geen").string());
    env.set("XDG_CONFIG_DIRS", (folder.path() / "geen").string());
    env.set("DISPLAY", ":97");  // only looked at, never connected to
    for (const char* name : {"WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "BROWSER"})
        env.set(name, std::nullopt);
    ASSERT_EQ(register_url_scheme_in(data / "applications", config, program), Registration::Written);

    const std::array<std::string, 1> url = {"velduran://open?example=woning"};
    EXPECT_EQ(platform::run_program_quietly("xdg-open", url), 0);
    EXPECT_EQ(platform::read_file(log).value_or(""), "velduran://open?example=woning\n");
}

}  // namespace
}  // namespace vd
