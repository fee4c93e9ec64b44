// The generator of the built-in Dutch table, run on small source trees: what
// it collects, and the faults that must stop the build with file and line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lang_test_support.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    // Stays -1 when the tool did not exit normally, for instance when a signal ended it, so it
    // cannot be mistaken for exit code 0 or 1.
    int status = -1;
    // Empty when the tool wrote no nl.json.
    std::string table;
    std::string errors;
};

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Single quotes keep the shell from splitting or expanding a path with spaces or special
// characters. The path itself must contain no single quote.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Writes the files (path relative to a fresh root, text) and runs the tool.
ToolRun run_langgen(std::initializer_list<std::pair<const char*, std::string>> files,
                std::string extra = R"({"taal.naam": "Nederlands"})") {
    // The folder is emptied on every call, so a test can run the tool repeatedly without finding
    // an nl.json from an earlier run. For the same reason all results are read into the ToolRun
    // before returning.
    const fs::path root = test::fresh_folder("tree");
    for (const auto& [name, text] : files) test::write_file(root / "src" / name, text);
    test::write_file(root / "nl_extra.json", extra);
    // Sources lie under src while the base is its parent, which is why messages name a file as
    // src/a.cpp.
    const std::string command = std::string(VELDURAN_LANGGEN) + " --out " + quoted(root / "nl.json") +
                                " --extra " + quoted(root / "nl_extra.json") + " --root " +
                                quoted(root / "src") + " --base " + quoted(root) + " 2> " +
                                quoted(root / "errors.txt");
    ToolRun run;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked first.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (fs::exists(root / "nl.json")) run.table = read_all(root / "nl.json");
    // The shell creates this file for the redirection, even when the tool prints nothing.
    run.errors = read_all(root / "errors.txt");
    return run;
}

// The keys of tr_numbered and kit_translate carry no Dutch text at the call, so the kept file
// supplies it. The key panels.naam_bord occurs in two files with the same text, which is allowed
// and gives one entry. Without its marker, skip.h would be a fault, as its tr( is not followed by
// a literal key.
TEST(Langgen, CollectsTheCallSites) {
    const ToolRun run = run_langgen({
        {"a.cpp", R"cpp(
#include "lang/tr.h"
// tr("panels.in_commentaar", dutch) is not a call: comments are skipped.
/* tr(x, y) neither */
constexpr int kMillion = 1'000'000;  // digit separators are no char literals
const char* kQuote = "tr(\"panels.in_tekst\", x)";
void f(const Obj& o, int n) {
    tr("panels.naam_bord", "Naam van het bord");
    vd::tr("panels.aaneen", "Twee " "delen"
           " en drie");
    tr_values("kringen.van", "{n} van {m}", n, o.m());
    o.tr(n);  // someone else's tr
    other::tr(n, n);
    tr(kRows[n]);
    tr_default("panels.escapes", "tab\there \"q\" \u00e9\x41\101 \\ \?");
    tr("panels.rauw", R"x(rauw "met" \n)x");
    tr_numbered("arei.bekend", n);
    kit_translate("kit.inzoomen");
    tr_args(key_from_table, joined);  // a key from elsewhere is not checked
}
constexpr TrText kRows[] = {tr_text("model.stopcontact", "Stopcontact")};
)cpp"},
        {"sub/b.h", "inline auto g() { return tr(\"panels.naam_bord\", \"Naam van het bord\"); }\n"},
        {"skip.h", "// velduran-langgen: skip file\nstd::string_view tr(TrKey key, DutchText d);\n"},
    }, R"({"taal.naam": "Nederlands", "arei.bekend": "Bekend {0}", "kit.inzoomen": "Inzoomen"})");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.table, R"({
  "arei.bekend": "Bekend {0}",
  "kit.inzoomen": "Inzoomen",
  "kringen.van": "{n} van {m}",
  "model.stopcontact": "Stopcontact",
  "panels.aaneen": "Twee delen en drie",
  "panels.escapes": "tab\there \"q\" éAA \\ ?",
  "panels.naam_bord": "Naam van het bord",
  "panels.rauw": "rauw \"met\" \\n",
  "taal.naam": "Nederlands"
})");
}

TEST(Langgen, Faults) {
    struct Case {
        const char* source;
        const char* message;  // expected in the tool's error output
    };
    const Case cases[] = {
        {"\n\ntr(\"panels.x\", name);", "a.cpp:3: error: tr: the Dutch text must be a string literal"},
        {"tr(key, \"Tekst\");", "a.cpp:1: error: tr: the key must be a string literal"},
        {"tr(\"panels.x\", \"Een\" + s);", "a.cpp:1: error: tr: the Dutch text must be string literals only"},
        {"tr_values(\"panels.x\", text, n);", "a.cpp:1: error: tr_values: the Dutch text must be a string literal"},
        {"tr(\"onbekend.x\", \"Een\");", "a.cpp:1: error: the key \"onbekend.x\" is not"},
        {"tr(\"panels.Naam\", \"Een\");", "the key \"panels.Naam\" is not"},
        {"tr(\"panels\", \"Een\");", "the key \"panels\" is not"},
        {"tr(\"panels.dubbel__streep\", \"Een\");", "the key \"panels.dubbel__streep\" is not"},
        {"tr(\"panels.x\", \"a\\qb\");", "a.cpp:1: error: tr: the Dutch text cannot be read: the unknown escape \\q"},
        {"tr(\"panels.x\", \"open\n\");", "a.cpp:1: error: tr: the Dutch text cannot be read: a string literal that does not end on its line"},
        {"tr(\"panels.x\", u8\"Een\");", "a.cpp:1: error: tr: the Dutch text has the prefix u8"},
        {"tr(\"panels.x\", \"\\xff\");", "a.cpp:1: error: tr: the Dutch text is not valid UTF-8"},
        {"tr(\"panels.x\", \"\\x123\");", "a hex escape above \\xff"},
        {"tr_numbered(\"arei.onbekend\", 1);", "a.cpp:1: error: the key \"arei.onbekend\" has no Dutch text: add it to nl_extra.json"},
        {"kit_translate(\"kit.nieuw\");", "a.cpp:1: error: the key \"kit.nieuw\" has no Dutch text"},
    };
    for (const Case& c : cases) {
        const ToolRun run = run_langgen({{"a.cpp", c.source}});
        EXPECT_EQ(run.status, 1) << c.source;
        // Compared as a substring, so a case may leave out the position or the end of a message.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.source << "\n" << run.errors;
        // A fault must leave no table at all, or a later build step could pick up an incomplete
        // one.
        EXPECT_TRUE(run.table.empty()) << c.source;
    }
}

TEST(Langgen, OneKeyOneDutchText) {
    const ToolRun run = run_langgen({
        {"a.cpp", "tr(\"panels.x\", \"Een\");"},
        {"b/c.cpp", "\ntr(\"panels.x\", \"Eén\");"},
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("src/b/c.cpp:2: error: the key \"panels.x\" has the Dutch text \"Eén\" "
                              "here but \"Een\" at src/a.cpp:1"),
              std::string::npos)
        << run.errors;
}

TEST(Langgen, KeptFileMustAgreeWithTheCallSites) {
    // The kept file cannot override a call site: two different texts for one key are a fault here
    // too.
    const ToolRun conflict = run_langgen({{"a.cpp", "tr(\"panels.x\", \"Een\");"}},
                                     R"({"panels.x": "Anders"})");
    EXPECT_EQ(conflict.status, 1);
    EXPECT_NE(conflict.errors.find("nl_extra.json: error: the key \"panels.x\" has the Dutch text"),
              std::string::npos)
        << conflict.errors;

    // With no source files the src folder is not even created, so the fault reported must be the
    // one in the kept file.
    const ToolRun not_text = run_langgen({}, R"({"panels.x": 5})");
    EXPECT_EQ(not_text.status, 1);
    EXPECT_NE(not_text.errors.find("the value of \"panels.x\" is not a text"), std::string::npos);

    // The JSON stops after the colon. The expected text ends before the column number, which the
    // test leaves open.
    const ToolRun broken = run_langgen({}, R"({"panels.x": )");
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.errors.find("nl_extra.json: error: EOF while parsing a value at line 1 column"),
              std::string::npos)
        << broken.errors;

    // Kept keys follow the same spelling rule as keys in the sources: the capital P is refused.
    const ToolRun bad_key = run_langgen({}, R"({"Panels.x": "Een"})");
    EXPECT_EQ(bad_key.status, 1);
    EXPECT_NE(bad_key.errors.find("the key \"Panels.x\" is not"), std::string::npos);
}

}  // namespace
}  // namespace vd
