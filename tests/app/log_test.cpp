// The log: line format, escaping, rotation, a missing folder, threads.
#include "app/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "app/temp_folder.h"

namespace vd {
namespace {

namespace fs = std::filesystem;
using vd::testing::EnvGuard;
using vd::testing::TempFolder;

constexpr std::int64_t kNewYear2027 = 1798761600;  // 2027-01-01 00:00:00 UTC

// Binary mode keeps line feeds as they stand in the file, so sizes and texts can be compared byte
// for byte.
std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits at line feeds and leaves them out of the lines. The text must end in one: for "a\nb\n"
// the last start is 4, equal to the size, while "a\nb" stops at 2 and fails the check. Empty text
// passes and gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    EXPECT_EQ(start, text.size()) << "the file ends in a line feed";
    return lines;
}

struct StampCase {
    std::int64_t seconds;
    const char* stamp;
};

TEST(FormatLogLine, UtcStamp) {
    // The second case is 14:05:59, so rounding would show 14:06. Times before 1970 are held at 0,
    // and from the year 10000 the stamp simply grows by one digit.
    const StampCase cases[] = {
        {kNewYear2027 + 59, "2027-01-01 00:00 "},     // seconds dropped, not rounded
        {1797516359, "2026-12-17 14:05 "},
        {1835481599, "2028-02-29 23:59 "},            // leap day
        {951868800, "2000-03-01 00:00 "},
        {0, "1970-01-01 00:00 "},
        {-1, "1970-01-01 00:00 "},                    // before 1970 counts as 1970
        {-86400 * 400, "1970-01-01 00:00 "},
        {253402300799, "9999-12-31 23:59 "},
        {253402300800, "10000-01-01 00:00 "},
    };
    for (const StampCase& c : cases) {
        EXPECT_EQ(format_log_line("m", c.seconds), std::string(c.stamp) + "m\n") << c.seconds;
    }
    EXPECT_EQ(format_log_line("taal fr: sleutel panels.taal ontbreekt; de Nederlandse tekst wordt getoond",
                              1797516359),
              "2026-12-17 14:05 taal fr: sleutel panels.taal ontbreekt; de Nederlandse tekst "
              "wordt getoond\n");
}

struct EscapeCase {
    std::string message;
    std::string written;
};

TEST(FormatLogLine, OneEventStaysOneLineOfUtf8) {
    const EscapeCase cases[] = {
        {"a\nb", "a\\nb"},
        {"a\r\nb", "a\\r\\nb"},
        {"a\tb", "a\\tb"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"a\x1b[0m", "a\\x1b[0m"},
        {"a\x7f", "a\\x7f"},
        {"a\u0085b", "a\\u0085b"},                 // C1 control (next line)
        {"a\u2028b\u2029", "a\\u2028b\\u2029"},    // line and paragraph separators
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"bad \xff byte", "bad \\xff byte"},
        {"cut \xc3", "cut \\xc3"},
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"C:\\talen\\fr.json", "C:\\talen\\fr.json"},  // backslashes stay
        {"", ""},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(format_log_line(c.message, 0), "1970-01-01 00:00 " + c.written + "\n")
            << c.written;
    }
}

TEST(LogLineIn, AppendsLinesAndKeepsMessagesInMemory) {
    TempFolder folder;
    log_line_in(folder.path(), "eerste", kNewYear2027);
    log_line_in(folder.path(), "tweede\nregel", kNewYear2027 + 3600);
    EXPECT_EQ(read_file(folder.path() / "logboek.txt"),
              "2027-01-01 00:00 eerste\n2027-01-01 01:00 tweede\\nregel\n");
    const std::vector<std::string> session = session_log();
    // The session log is shared by the whole process, so earlier tests may have left messages in
    // it. Only the last two entries are known here, and the size check guards the index below.
    ASSERT_GE(session.size(), 2u);
    EXPECT_EQ(session[session.size() - 2], "eerste");
    EXPECT_EQ(session.back(), "tweede\nregel") << "kept as given";
}

TEST(LogLineIn, RotatesOnlyAboveTheThreshold) {
    TempFolder folder;
    const fs::path log = folder.path() / "logboek.txt";
    const fs::path previous = folder.path() / "logboek-vorig.txt";
    // The unnamed stream is closed at the end of this statement, so all bytes are on disk before
    // the log looks at the file size.
    std::ofstream(log, std::ios::binary) << std::string(1'000'000, 'x');

    log_line_in(folder.path(), "nog erbij", kNewYear2027);
    // The size is tested before the new line is added. The first call finds exactly 1,000,000
    // bytes and appends 27 more; the second finds 1,000,027, moves the file aside and starts a
    // fresh one.
    const std::string line = format_log_line("nog erbij", kNewYear2027);
    EXPECT_FALSE(fs::exists(previous)) << "exactly 1,000,000 bytes stays";
    EXPECT_EQ(fs::file_size(log), 1'000'000 + line.size());

    log_line_in(folder.path(), "nieuw", kNewYear2027);
    EXPECT_EQ(fs::file_size(previous), 1'000'000 + line.size());
    EXPECT_EQ(read_file(log), format_log_line("nieuw", kNewYear2027));
}

TEST(LogLineIn, RotationReplacesTheOlderPreviousLog) {
    TempFolder folder;
    const fs::path log = folder.path() / "logboek.txt";
    const fs::path previous = folder.path() / "logboek-vorig.txt";
    // One byte above the threshold, so the very first call rotates. The older previous log has to
    // give way, which a rename that refuses an existing target would not manage.
    std::ofstream(log, std::ios::binary) << std::string(1'000'001, 'y');
    std::ofstream(previous, std::ios::binary) << "oud vorig logboek\n";

    log_line_in(folder.path(), "nieuw", kNewYear2027);
    EXPECT_EQ(read_file(previous), std::string(1'000'001, 'y'));
    EXPECT_EQ(read_file(log), "2027-01-01 00:00 nieuw\n");
}

TEST(LogLineIn, MissingFolderIsNotCreated) {
    TempFolder parent;
    // Neither of these two levels exists. Logging must not create them, yet the message still has
    // to reach memory.
    const fs::path folder = parent.path() / "Velduran" / "klant";
    log_line_in(folder, "verloren", kNewYear2027);
    EXPECT_FALSE(fs::exists(parent.path() / "Velduran"));
    EXPECT_EQ(session_log().back(), "verloren");
}

TEST(LogLine, WritesIntoTheDataFolderOnceItExists) {
    TempFolder data;
    EnvGuard env;
    env.set("XDG_DATA_HOME", data.path().string());
    const fs::path klant = data.path() / "Velduran" / "klant";

    log_line("voor de map bestaat");
    EXPECT_FALSE(fs::exists(data.path() / "Velduran"));
    EXPECT_EQ(session_log().back(), "voor de map bestaat");

    fs::create_directories(klant);
    log_line("taal de niet gevonden; Nederlands blijft");
    // The message from before the folder existed is not written afterwards: it stays in memory
    // only, so the file holds just one line.
    const std::vector<std::string> lines = lines_of(read_file(klant / "logboek.txt"));
    ASSERT_EQ(lines.size(), 1u);
    // log_line takes the time from the clock, so the stamp can only be checked by its shape.
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d taal de niet gevonden; Nederlands blijft)")))
        << lines[0];

    // With both variables gone, the message must still be kept in memory.
    env.set("XDG_DATA_HOME", std::nullopt);
    env.set("HOME", std::nullopt);
    log_line("zonder map");
    EXPECT_EQ(session_log().back(), "zonder map");
}

// A text drawn every frame reports its trouble every frame: the log takes it
// once per run, in the file and in memory, and still takes other messages.
TEST(LogLine, ARepeatedMessageIsLoggedOnce) {
    TempFolder data;
    EnvGuard env;
    env.set("XDG_DATA_HOME", data.path().string());
    const fs::path klant = data.path() / "Velduran" / "klant";
    fs::create_directories(klant);
    for (int frame = 0; frame < 500; ++frame) log_line("taal fr: sleutel x: waarden niet over te zetten");
    log_line("taal fr: sleutel y: waarden niet over te zetten");
    // Another message came in between, so comparing with only the last message would not be enough
    // to stop this repeat.
    log_line("taal fr: sleutel x: waarden niet over te zetten");
    const std::vector<std::string> lines = lines_of(read_file(klant / "logboek.txt"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("sleutel x"), std::string::npos);
    EXPECT_NE(lines[1].find("sleutel y"), std::string::npos);
    const std::vector<std::string> session = session_log();
    EXPECT_EQ(std::count(session.begin(), session.end(), "taal fr: sleutel x: waarden niet over te zetten"), 1);
}

// An unattended run keeps its log in memory: the user's data folder gets
// nothing. A run with a folder of its own writes there.
TEST(LogLine, GoesWhereTheRunChose) {
    TempFolder data;
    TempFolder own;
    EnvGuard env;
    env.set("XDG_DATA_HOME", data.path().string());
    const fs::path klant = data.path() / "Velduran" / "klant";
    fs::create_directories(klant);

    // Nullopt means memory only, even though the data folder exists and could be written to.
    set_log_folder(std::nullopt);
    log_line("onbewaakte run: alleen in het geheugen");
    EXPECT_FALSE(fs::exists(klant / "logboek.txt"));
    EXPECT_EQ(session_log().back(), "onbewaakte run: alleen in het geheugen");

    set_log_folder(own.path());
    log_line("in de eigen map van de run");
    EXPECT_FALSE(fs::exists(klant / "logboek.txt"));
    EXPECT_EQ(lines_of(read_file(own.path() / "logboek.txt")).size(), 1u);

    // The chosen folder outlives this test, so this call also puts the log back for tests that run
    // later in the same process.
    log_into_data_folder();
    log_line("weer in de gegevensmap");
    EXPECT_EQ(lines_of(read_file(klant / "logboek.txt")).size(), 1u);
}

TEST(LogLineIn, TheMemoryKeepsOnlyTheNewestMessages) {
    TempFolder folder;
    // Logging 500 more than memory holds pushes out whatever earlier tests left, so the exact size
    // and both ends are known: the oldest message kept is "melding 500".
    const std::size_t total = kSessionLogKept + 500;
    for (std::size_t i = 0; i < total; ++i) log_line_in(folder.path(), "melding " + std::to_string(i), kNewYear2027);
    const std::vector<std::string> session = session_log();
    ASSERT_EQ(session.size(), kSessionLogKept);
    EXPECT_EQ(session.front(), "melding " + std::to_string(total - kSessionLogKept));
    EXPECT_EQ(session.back(), "melding " + std::to_string(total - 1));
    // The file has them all.
    EXPECT_EQ(lines_of(read_file(folder.path() / "logboek.txt")).size(), total);
}

// Several threads log at once, across a rotation. Every line must arrive
// whole, exactly once, and the file must be moved aside only once: a second
// rotation would move the fresh file over the previous log and lose it.
TEST(LogLineIn, ConcurrentLinesStayWholeAcrossOneRotation) {
    TempFolder folder;
    const fs::path log = folder.path() / "logboek.txt";
    const fs::path previous = folder.path() / "logboek-vorig.txt";
    // Each filler line is 100 bytes, so 9,990 of them end 1,000 bytes below the threshold. The
    // threads' lines are 74 to 76 bytes: the fourteenth passes the threshold and the next call
    // rotates. All 2,000 lines together stay under 152,000 bytes, so the fresh file cannot reach a
    // second rotation.
    const std::string filler_line = std::string(99, 'f') + "\n";
    {
        // The block closes the stream before the threads start; otherwise buffered filler could be
        // missing from the size they see, or land between their lines.
        std::ofstream out(log, std::ios::binary);
        for (int i = 0; i < 9'990; ++i) out << filler_line;  // 999,000 bytes
    }

    constexpr int kThreads = 8;
    constexpr int kLinesPerThread = 250;
    const std::string payload(40, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it while the threads
        // run. The rest can be shared by reference, since all threads are joined before it goes
        // out of scope.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLinesPerThread; ++i) {
                log_line_in(folder.path(),
                            "draad " + std::to_string(t) + " regel " + std::to_string(i) + " " + payload,
                            kNewYear2027);
            }
        });
    }
    for (std::thread& th : threads) th.join();

    const std::string old_text = read_file(previous);
    ASSERT_EQ(old_text.substr(0, filler_line.size() * 9'990).find_first_not_of("f\n"),
              std::string::npos)
        << "the previous log starts with the filler: rotated only once";

    // Two lines mixed together or a line cut short fails this match. One digit is enough for the
    // thread number, which runs from 0 to 7.
    const std::regex whole(R"(2027-01-01 00:00 draad (\d) regel (\d+) p{40})");
    std::vector<std::vector<int>> seen(kThreads, std::vector<int>(kLinesPerThread, 0));
    int filler = 0;
    // Threads may reach the log in any order, so it is unknown which lines end up in which file.
    // Both files are therefore counted together.
    for (const std::string& text : {old_text, read_file(log)}) {
        for (const std::string& line : lines_of(text)) {
            if (line == filler_line.substr(0, 99)) {
                ++filler;
                continue;
            }
            std::smatch m;
            ASSERT_TRUE(std::regex_match(line, m, whole)) << line;
            // Counting instead of marking shows both kinds of error: 0 is a lost line and 2 is one
            // written twice.
            ++seen[static_cast<std::size_t>(std::stoi(m[1]))][static_cast<std::size_t>(std::stoi(m[2]))];
        }
    }
    EXPECT_EQ(filler, 9'990);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLinesPerThread; ++i) {
            EXPECT_EQ(seen[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)], 1)
                << "thread " << t << " line " << i;
        }
    }
}

}  // namespace
}  // namespace vd
