// The project document as a whole: its members, their omissions, round trips
// of every record in both written forms, the autosave file and its restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"
#include "model/autosave.h"
#include "model/defaults.h"
#include "model/project_file.h"
#include "platform/file_io.h"

namespace vd {
namespace {

namespace fs = std::filesystem;

// Holds just info, supply, rcds and next_id. Tests below drop the closing brace to append members,
// and cut the 14 characters of the next_id member out by position, so the text must keep ending in
// exactly this way.
constexpr std::string_view kMinimal =
    R"({"info": {"name": "n", "street": "s", "city": "c", "phone": "", "email": "", "installer": "",)"
    R"( "installer_address": "", "date": "01-01-2026", "notes": ""},)"
    R"( "supply": {"net": "N2x230", "amps": 40, "ean": "", "main_prot": {"kind": "Automaat", "curve": "C",)"
    R"( "amps": 40, "ka": 10}, "main_rcd_ma": 300, "main_rcd_type": "A", "main_rcd_amps": 40, "earth_ohm": 0,)"
    R"( "insulation_mohm": 0, "board_name": "Hoofdbord", "simultaneity": 0.5},)"
    R"( "rcds": [], "next_id": 1})";

// A project with something in every record and every optional member.
Project full_project() {
    // new_project must bring a plan with at least one floor, since floors.at(0) below throws on an
    // empty list.
    Project p = new_project();
    // Tab, newline, quotes, a non-ASCII letter and a slash put the escaping of strings to the test
    // in both written forms.
    p.info.name = "Tab\tLijn\n\"q\" é /";
    p.info.inspection_date = "02-02-2026";
    p.supply.feed_laying = Laying::OndergrondsInBuis;
    p.supply.simultaneity = 0.7f;
    Rcd g;
    g.id = 2;
    g.name = "Differentieel";
    g.ma = 30;
    g.parent = 1;
    g.letter = "R";
    g.poles = 2;
    Kring k;
    k.id = 3;
    k.name = "Stopcontacten";
    k.prot = {ProtectionKind::Rcbo, Curve::MA, 16, 4.5f, 300, RcdType::B};
    k.phase = Phase::Drie;
    // The length 0.1f has no exact binary value, which makes the two forms write it differently;
    // the round trip test searches for both spellings.
    k.cable = {"XVB", 2.5f, 0.1f, "Eca", Laying::Lucht};
    k.feeds = 9;
    k.unfed = true;
    Point pt;
    pt.id = 4;
    pt.kind = PointKind::Laadpaal;
    pt.power_w = 7400.0f;
    pt.place = Place{1, {10.5f, -3.0f}, 90.0f, 1.7f};
    pt.domo = 5;
    pt.drives = {6, 7};
    pt.dc6 = true;
    k.points.push_back(pt);
    g.kringen.push_back(k);
    p.rcds.push_back(g);
    // One above the highest id in the project, board 9. The take-over and restore tests lower this
    // counter and expect exactly 10 back, so a higher id added here changes their numbers.
    p.next_id = 10;
    p.checks_done = {true, false, true};
    p.risks.push_back({"Garage", {4, 1, 1, 1, 1, 1, 1, 1, 3}, "nota"});
    p.evac.items.push_back({1, EvacKind::Ehbo, {5.0f, 6.0f}, 45.0f, "hier"});
    p.evac.plan_floor = 0;
    p.evac.zoom = 1.25f;
    p.evac.shift = {0.0f, 3.5f};
    p.evac_others.push_back(evac_default());
    p.evac_index = 1;
    Floor& f = p.plan.floors.at(0);
    f.rooms.push_back({11, "Keuken", {100.0f, 200.0f, 400.0f, 500.0f}});
    f.walls.push_back({12, {1.0f, 2.0f}, {3.0f, 4.0f}});
    f.openings.push_back({13, OpeningKind::Poort, {5.0f, 5.0f}, -90.0f, 300.0f, 0.0f, 1, true});
    f.marks.push_back({14, {MarkKindVariant::Ander, 147}, {7.0f, 8.0f}, 0.0f, "M", 2.0f});
    f.texts.push_back({15, {9.0f, 9.0f}, "Tekst", 45.0f, 90.0f, true});
    f.pictures.push_back({16, "a.png", {1.0f, 1.0f}, 300.0f, 150.0f, 720.0f, true, false});
    f.bg_rect = Rect4{0.0f, 0.0f, 2970.0f, 2100.0f};
    f.scale = 100;
    Floor second;
    second.name = "Verdieping";
    p.plan.floors.push_back(second);
    // The plan counts its ids apart from the project: the elements 11 to 16 above lead to 17 here
    // and do not raise the project's own counter of 10.
    p.plan.next_id = 17;
    // One key is a prefix of another and two differ only in case, so byte order (Kab, Kabel,
    // kabel) can be told from an order that ignores case.
    p.prices = {{"kabel", {1.5f, 2.0f}}, {"Kabel", {0.3f, 0.7f}}, {"Kab", {0.1f, 0.2f}}};
    p.boards.push_back({9, "Onderbord", "Kelder"});
    p.project_id = "abc";
    p.source_project_id = "def";
    p.example = ExampleMark{"a", "b", "c"};
    Point loose;
    loose.id = 8;
    p.loose.push_back(loose);
    return p;
}

TEST(ProjectFileDocument, EveryRecordRoundTripsInBothForms) {
    const Project p = full_project();
    const std::string pretty = project_json_text(p);
    // Writing the same project twice must give the same bytes.
    EXPECT_EQ(pretty, project_json_text(p));
    ProjectRead read = project_from_json(pretty);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.project, p);
    // Comparing the texts as well as the projects also catches a difference that operator== would
    // not see.
    EXPECT_EQ(project_json_text(*read.project), pretty);

    const std::string autosave = project_autosave_text(p);
    // The project name contains a line break, so this also shows that it is written as an escape
    // and not as a raw newline.
    EXPECT_EQ(autosave.find('\n'), std::string::npos);
    ProjectRead restored = project_from_autosave_text(autosave);
    ASSERT_TRUE(restored) << restored.error;
    EXPECT_EQ(*restored.project, p);
    // The autosave writes the float widened to a double, 0.10000000149011612, while the pretty
    // form uses the short 0.1. Both read back as the same float, as the comparisons above require.
    EXPECT_NE(autosave.find("\"length_m\":0.10000000149011612"), std::string::npos);
    EXPECT_NE(pretty.find("\"length_m\": 0.1,"), std::string::npos);
}

TEST(ProjectFileDocument, MembersStandInTableOrderAndPricesInByteOrder) {
    const std::string s = project_autosave_text(full_project());
    // The quotes are part of each key: with them "project_id" does not match inside
    // "source_project_id". The first price is joined to "prices" to show that nothing stands
    // before "Kab".
    const char* keys[] = {"\"info\":", "\"supply\":", "\"rcds\":", "\"next_id\":10", "\"checks_done\":",
                          "\"risks\":", "\"evac\":", "\"evac_others\":", "\"evac_index\":", "\"plan\":",
                          "\"prices\":{\"Kab\":", "\"Kabel\":", "\"kabel\":", "\"boards\":",
                          "\"project_id\":", "\"source_project_id\":", "\"example\":", "\"loose\":"};
    std::size_t at = 0;
    for (const char* key : keys) {
        // The search starts at the previous hit, so a member written before its predecessor is not
        // found and the test names it.
        const std::size_t found = s.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
}

TEST(ProjectFileDocument, AMinimalDocumentReadsWithDefaultsAndWritesTwelveMembers) {
    ProjectRead read = project_from_json(kMinimal);
    ASSERT_TRUE(read) << read.error;
    const Project& p = *read.project;
    EXPECT_EQ(p.plan, plan_default());
    EXPECT_EQ(p.evac, evac_default());
    EXPECT_EQ(p.evac_index, 0u);
    EXPECT_TRUE(p.prices.empty());
    EXPECT_FALSE(p.source_project_id);
    EXPECT_FALSE(p.example);
    json::Value tree;
    json::Error error;
    ASSERT_TRUE(json::parse(project_json_text(p), tree, error));
    // Twelve of the sixteen members are written even when the input lacked them, up to and
    // including boards. The remaining four, project_id, source_project_id, example and loose, are
    // left out while they are empty.
    EXPECT_EQ(tree.members.size(), 12u);
    EXPECT_EQ(tree.members.back().first, "boards");
}

TEST(ProjectFileDocument, MembersThatAreReadAsTheyStand) {
    const std::string with = std::string(kMinimal.substr(0, kMinimal.size() - 1));
    // Values are taken without a check on their sense: evac_index 9 stays although no such plan
    // exists, and thirteen checks are kept. A key repeated inside prices takes its last value,
    // unlike a repeated member of the document, which is an error.
    ProjectRead read = project_from_json(
        with + R"(, "prices": {"b": [1, 2], "a": [3, 4], "b": [5, 6]}, "project_id": "",)"
               R"( "checks_done": [true, false, true, true, false, false, false, false, false, false, false, false, true],)"
               R"( "evac_index": 9, "_velduran_versie": 3})");
    ASSERT_TRUE(read) << read.error;
    const Project& p = *read.project;
    ASSERT_EQ(p.prices.size(), 2u);
    EXPECT_EQ(p.prices.at("b"), (PricePair{5.0f, 6.0f}));
    EXPECT_EQ(p.checks_done.size(), 13u);
    EXPECT_EQ(p.evac_index, 9u);
    const std::string written = project_json_text(p);
    // The bare name also occurs in "source_project_id", so this one search shows that neither
    // member is written.
    EXPECT_EQ(written.find("project_id"), std::string::npos);
    EXPECT_EQ(written.find("_velduran_versie"), std::string::npos);
    EXPECT_LT(written.find("\"a\": ["), written.find("\"b\": ["));
}

struct DocumentFault {
    std::string text;
    std::string error;
};

TEST(ProjectFileDocument, DocumentFaults) {
    // Cuts the comma, the space and the whole next_id member, so that the rest is still valid JSON
    // and only the missing field is at fault.
    const std::string no_next_id = std::string(kMinimal).replace(std::string(kMinimal).find(", \"next_id\": 1"), 14, "");
    const std::string with = std::string(kMinimal.substr(0, kMinimal.size() - 1));
    const DocumentFault cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"  \n ", "EOF while parsing a value at line 2 column 1"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"5", "invalid type: integer `5`, expected struct Project at line 1 column 1"},
        {"null", "invalid type: null, expected struct Project at line 1 column 4"},
        {"[1, 2, 3]", "invalid type: integer `1`, expected struct Info at line 1 column 2"},
        {"[]", "invalid length 0, expected struct Project with 16 elements at line 1 column 2"},
        {no_next_id, "missing field `next_id`"},
        {with + ", \"evac_index\": null}", "invalid type: null, expected usize"},
        {with + ", \"project_id\": null}", "invalid type: null, expected a string"},
        {with + ", \"boards\": [], \"boards\": []}", "duplicate field `boards`"},
        {with + ", \"boards\": {}}", "invalid type: map, expected a sequence"},
        {std::string(kMinimal) + " x", "trailing characters"},
    };
    // Positions are checked where the rule is the document's own; elsewhere
    // the message.
    for (const DocumentFault& c : cases) {
        const std::string error = project_from_json(c.text).error;
        // An expected text that names a position is compared whole. Otherwise the position is cut
        // from the actual message first; if it has none, rfind gives npos and substr keeps the
        // full message.
        if (c.error.find(" at line ") != std::string::npos) {
            EXPECT_EQ(error, c.error) << c.text;
        } else {
            EXPECT_EQ(error.substr(0, error.rfind(" at line ")), c.error) << c.text;
        }
    }
    // A missing member is reported at the document's closing brace.
    EXPECT_EQ(project_from_json(no_next_id).error,
              "missing field `next_id` at line 1 column " + std::to_string(no_next_id.size()));
    // White space after the document is fine, in contrast to the " x" among the faults.
    EXPECT_TRUE(project_from_json(std::string(kMinimal) + " \n\r\t"));
    // For source_project_id and example null means absent, while project_id refuses it above. An
    // unknown member such as codes is skipped.
    EXPECT_TRUE(project_from_json(with + R"(, "source_project_id": null, "example": null, "codes": [1]})"));
    EXPECT_TRUE(project_from_json(with + R"(, "_velduran_versie": 9})"));
}

TEST(ProjectFileDocument, TheArrayFormOfTheDocument) {
    // Members go by position in the array form, so the empty strings hold the places of the fields
    // before "d".
    const std::string info = R"(["n","s","c","","","","","","","","","","","","d",""])";
    const std::string supply =
        R"(["N2x230",40,"",{"kind":"Geen","curve":"C","amps":40,"ka":6},300,"A",40,0,0,"H",0.5])";
    // The same four members as in kMinimal; what follows them may be left out and takes its
    // default.
    const std::string four = "[" + info + "," + supply + ",[],7]";
    ProjectRead read = project_from_json(four);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.project->next_id, 7u);
    // Without next_id the array is one short of what is required. The error stands at the closing
    // bracket, the last of the 143 characters.
    EXPECT_EQ(project_from_json("[" + info + "," + supply + ",[]]").error,
              "invalid length 3, expected struct Project with 16 elements at line 1 column 143");
    // All sixteen members and one extra 1. Reading from text stops after the sixteenth and finds
    // something left over, while reading from a parsed tree knows the length beforehand, so the
    // two messages differ.
    std::string seventeen = "[" + info + "," + supply +
                            ",[],7,[],[],[\"t\",\"\",1,[],1],[],0,[[],50,1],{},[],\"\",null,null,[],1]";
    EXPECT_EQ(project_from_json(seventeen).error.substr(0, 19), "trailing characters");
    json::Value tree;
    json::Error error;
    ASSERT_TRUE(json::parse(seventeen, tree, error));
    EXPECT_EQ(project_from_value(tree).error, "invalid length 17, expected fewer elements in array");
}

// ---------------------------------------------------------------------------
// Take-over and sizes
// ---------------------------------------------------------------------------

TEST(ProjectFileDocument, TakeOverClearsNonFiniteNumbersAndRaisesCounters) {
    Project p = full_project();
    // Set below the ids in use, so that the counter has to be raised past board 9.
    p.next_id = 1;
    p.rcds[0].kringen[0].points[0].power_w = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(take_over_read_project(p));
    EXPECT_EQ(p.rcds[0].kringen[0].points[0].power_w, 0.0f);
    EXPECT_EQ(p.next_id, 10u);
    // The return value tells whether something was changed: a second take-over finds finite
    // numbers and a sufficient counter and leaves the project alone.
    EXPECT_FALSE(take_over_read_project(p));
}

TEST(ProjectFileDocument, RelativeSymbolSizesAreMadeAbsoluteOnce) {
    Project p = full_project();
    p.plan.abs_sizes = false;
    p.plan.sym_size = 2.0f;
    // Relative sizes are multiplied by sym_size: 1 times 2 gives 2 for the point. The mark's 5
    // times 2 would be 10 and is held at the upper limit of 6.
    p.rcds[0].kringen[0].points[0].place->size = 1.0f;
    p.plan.floors[0].marks[0].size = 5.0f;
    EXPECT_TRUE(make_symbol_sizes_absolute(p));
    EXPECT_EQ(p.rcds[0].kringen[0].points[0].place->size, 2.0f);
    EXPECT_EQ(p.plan.floors[0].marks[0].size, 6.0f);
    EXPECT_TRUE(p.plan.abs_sizes);
    EXPECT_EQ(p.plan.sym_size, 2.0f);
    // abs_sizes is now set and stops a second multiplication, which would turn the point's 2 into
    // 4.
    EXPECT_FALSE(make_symbol_sizes_absolute(p));
    EXPECT_EQ(p.rcds[0].kringen[0].points[0].place->size, 2.0f);
}

TEST(ProjectFileDocument, SavePathsOfLegacyAndForeignFiles) {
    EXPECT_EQ(project_save_path("/a/b.velduran"), fs::path("/a/b.velduran"));
    // The legacy extension is replaced, but any other is kept with the project's own added behind
    // it, so saving does not write over the foreign b.json.
    EXPECT_EQ(project_save_path("/a/b.quorintabe"), fs::path("/a/b.velduran"));
    EXPECT_EQ(project_save_path("/a/b.json"), fs::path("/a/b.json.velduran"));
    EXPECT_EQ(project_save_path("/a/b"), fs::path("/a/b.velduran"));
}

// ---------------------------------------------------------------------------
// The autosave file
// ---------------------------------------------------------------------------

class AutosaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder, so tests of this class that run side by side do
        // not touch each other's files.
        dir_ = fs::temp_directory_path() /
               ("vd_autosave_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since old copies would shift the
        // numbering the tests check.
        fs::remove_all(dir_);
        // The folder "sub" is not made here: put creates it, and a test that calls write_autosave
        // first relies on that function to do so.
        file_ = dir_ / "sub" / "autosave.velduran";
    }
    void TearDown() override { fs::remove_all(dir_); }
    // A failed ASSERT in this helper leaves only the helper; the calling test is marked as failed
    // but runs on.
    void put(const fs::path& path, std::string_view bytes) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(platform::write_file_atomic(path, bytes));
    }
    fs::path dir_;
    fs::path file_;
};

TEST_F(AutosaveFile, WrittenAndRestored) {
    Project p = full_project();
    p.next_id = 2;  // lags behind its ids: the restore raises it
    ASSERT_TRUE(write_autosave(p, file_));
    const AutosaveRestore r = restore_autosave_from(file_);
    ASSERT_TRUE(r.project);
    EXPECT_EQ(r.source, file_);
    EXPECT_FALSE(r.moved_aside);
    EXPECT_EQ(r.project->next_id, 10u);
    // A successful restore leaves the autosave where it was; only one that cannot be restored is
    // moved.
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(AutosaveFile, AFailedWriteKeepsTheOldFile) {
    put(file_, "old");
    fs::create_directories(dir_ / "blocked");
    // A folder in the way of the file: the write fails and says so.
    std::string error;
    EXPECT_FALSE(write_autosave(full_project(), dir_ / "blocked", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(platform::read_file(file_), "old");
}

TEST_F(AutosaveFile, AnUnrestorableAutosaveIsMovedAside) {
    const std::string_view bad[] = {
        "{\"info\":",                                  // cut off
        "{\"_velduran_versie\": 2, \"info\": {}}",     // a newer version
        "\xff\xfe",                                     // not UTF-8
        "[]",                                           // no project
    };
    for (std::string_view bytes : bad) {
        // Starting each round with an empty folder keeps the expected name free of a number; a
        // copy from the round before would lead to "-2".
        fs::remove_all(dir_);
        put(file_, bytes);
        const AutosaveRestore r = restore_autosave_from(file_);
        EXPECT_FALSE(r.project);
        ASSERT_TRUE(r.moved_aside);
        EXPECT_EQ(r.moved_aside->filename(), "autosave-niet-hersteld.velduran");
        EXPECT_EQ(platform::read_file(*r.moved_aside), std::string(bytes));
        EXPECT_FALSE(fs::exists(file_));
    }
    // A second one does not replace the first.
    put(file_, "x");
    // The copy of the last round still stands in the folder, so this one gets the next number.
    const AutosaveRestore again = restore_autosave_from(file_);
    ASSERT_TRUE(again.moved_aside);
    EXPECT_EQ(again.moved_aside->filename(), "autosave-niet-hersteld-2.velduran");
}

TEST_F(AutosaveFile, KeptAsideOnceAndOnlyTheNewestCopies) {
    put(file_, "eerste");
    ASSERT_TRUE(keep_autosave_aside(file_));
    // The same bytes again: kept already, the file stays for the next write.
    put(file_, "eerste");
    // An empty result here means that a copy with these bytes exists already, not that something
    // failed.
    EXPECT_FALSE(keep_autosave_aside(file_));
    EXPECT_TRUE(fs::exists(file_));
    // Eleven more copies make twelve in all. Only the ten newest stay, so the one without a number
    // and number 2 go, and 3 to 12 remain.
    for (int i = 2; i <= 12; ++i) {
        put(file_, "kopie " + std::to_string(i));
        const std::optional<fs::path> aside = keep_autosave_aside(file_);
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->filename(), "autosave-niet-hersteld-" + std::to_string(i) + ".velduran");
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) kept.push_back(entry.path().filename().string());
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected;
    for (int i = 3; i <= 12; ++i) expected.push_back("autosave-niet-hersteld-" + std::to_string(i) + ".velduran");
    // The order of a directory listing is not specified, so both lists are sorted. Sorted as text,
    // "-10" comes before "-3", which is why the expected names need it too.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST_F(AutosaveFile, TheLegacyFileIsReadWhenTheAutosaveIsMissing) {
    put(dir_ / "sub" / "autosave.quorintabe", project_json_text(full_project()));
    const AutosaveRestore r = restore_autosave_from(file_);
    ASSERT_TRUE(r.project);
    // The source names the file actually read, so a caller can tell a legacy restore from a normal
    // one.
    EXPECT_EQ(r.source, dir_ / "sub" / "autosave.quorintabe");
    EXPECT_FALSE(r.moved_aside);
}

TEST_F(AutosaveFile, NoFileRestoresNothing) {
    const AutosaveRestore r = restore_autosave_from(file_);
    EXPECT_FALSE(r.project);
    // A missing autosave is an ordinary start, not a failed restore: there is nothing to set
    // aside.
    EXPECT_FALSE(r.moved_aside);
}

}  // namespace
}  // namespace vd
