/*
 * Checks how files are recognised, named, saved, opened and imported, and what each step leaves in
 * the App. Opening replaces the project and records an undo step; it can also fill in missing
 * powers and move prices to their Dutch row texts, which marks the project as changed. A failed
 * open must leave the project, path and undo list alone. Most tests write a real file in a
 * temporary folder, open it in a fresh App and compare the status text.
 */
#include "app/project_io.h"

#include <gtest/gtest.h>

#include "app/undo.h"
#include "lang/language_files.h"
#include "material/material_rows.h"
#include "model/defaults.h"
#include "model/project_file.h"
#include "platform/file_io.h"
#include "foreign_price.h"
#include "temp_folder.h"

namespace vd {
namespace {

TEST(ProjectIo, ExtensionsAndReaders) {
    struct Case {
        const char* path;
        std::string_view head;
        std::string ext;
        OpenKind kind;
    };
    // The extension comes back in lowercase and without its dot, and a name that only starts with
    // a dot has none. Content decides only for project extensions or a missing one: a PDF named
    // .velduran opens as a scan, while .eds stays Eds.
    const Case cases[] = {
        {"a/huis.velduran", "{", "velduran", OpenKind::Project},
        {"huis.JSON", "{", "json", OpenKind::Project},
        {"oud.quorintabe", "{", "quorintabe", OpenKind::Project},
        {"scan.velduran", "%PDF-1.7", "velduran", OpenKind::Scan},
        {"x.eds", "%PDF-", "eds", OpenKind::Eds},  // the extension wins over the content
        {"x.Trik", "", "trik", OpenKind::Trik},
        {"x.LSTJ", "", "lstj", OpenKind::Listrik},
        {"foto", "\x89PNG\r\n\x1a\n....", "", OpenKind::Scan},
        {".velduran", "{", "", OpenKind::Project},
        {"..", "", "", OpenKind::Project},
        {"a.b.lstjo", "", "lstjo", OpenKind::Listrik},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(path_extension(c.path), c.ext) << c.path;
        EXPECT_EQ(open_kind(c.path, c.head), c.kind) << c.path;
    }
    // The marker may come after other bytes, but only near the start: here it is found when it
    // ends at byte 1,005 and ignored when it ends at byte 1,025.
    EXPECT_TRUE(is_scan_content(std::string(1000, ' ') + "%PDF-"));
    EXPECT_FALSE(is_scan_content(std::string(1020, ' ') + "%PDF-"));
}

TEST(ProjectIo, FileStemIsSafe) {
    struct Case {
        std::string_view name;
        std::string stem;
    };
    // Letters and digits of any script stay, and other characters become one underscore each,
    // counted by character: the euro sign and arrow take six bytes but give two. Dots are replaced
    // too, so ".." cannot point to a parent folder. Outer spaces are trimmed, and a name with
    // nothing left becomes "installatie".
    const Case cases[] = {
        {"Jan / Peeters", "Jan _ Peeters"},
        {"", "installatie"},
        {"   ", "installatie"},
        {"..", "__"},
        {"Café Ça-va 12", "Café Ça-va 12"},
        {"a\\b:c*d?\"e<f>|", "a_b_c_d__e_f__"},
        {"  Naam  ", "Naam"},
        {"x\xff", "x_"},
        {"Ωhm€→ 日本 ²", "Ωhm__ 日本 ²"},
        {"a\u00a0b\u200bc", "a_b_c"},
    };
    for (const Case& c : cases) EXPECT_EQ(project_file_stem(c.name), c.stem) << c.name;
}

TEST(ProjectIo, SmallTexts) {
    EXPECT_EQ(count_phrase(1, "verbruiker", "verbruikers"), "1 verbruiker");
    EXPECT_EQ(count_phrase(3, "verbruiker", "verbruikers"), "3 verbruikers");
    EXPECT_EQ(file_name_text("/a/b/huis.velduran"), "huis.velduran");
    EXPECT_EQ(file_name_text("/a/b/"), "");
    std::array<std::uint8_t, 16> bytes{};
    bytes.fill(0xFF);
    // Two bytes are partly fixed to mark a version 4 UUID. With all bits set, the third group
    // starts with 4 instead of f and the fourth with b.
    EXPECT_EQ(project_id_from_bytes(bytes), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    const std::string id = new_project_id();
    EXPECT_EQ(id.size(), 36u);
    // Index 14 is the version digit: eight digits, a dash, four digits and a dash come before it.
    EXPECT_EQ(id[14], '4');
}

TEST(ProjectIo, SaveTargetFollowsTheExtensionRuleWithoutOverwriting) {
    testing::TempFolder folder;
    const auto dir = folder.path();
    struct Case {
        std::string chosen;
        std::optional<std::string> target;
    };
    ASSERT_TRUE(platform::write_file_atomic(dir / "bezet.txt.velduran", "andere"));
    // The project's own extension is kept as typed, the .quorintabe one is replaced, and any other
    // gets .velduran added after it.
    const Case cases[] = {
        {"a.velduran", "a.velduran"},
        {"a.VelDuran", "a.VelDuran"},
        {"a.QUORINTABE", "a.velduran"},
        {"a", "a.velduran"},
        {"a.json", "a.json.velduran"},
        {"bezet.txt", std::nullopt},  // would overwrite a file not chosen
    };
    for (const Case& c : cases) {
        const auto got = save_target(dir / c.chosen, std::nullopt);
        if (c.target) {
            EXPECT_EQ(got, dir / *c.target) << c.chosen;
        } else {
            EXPECT_EQ(got, std::nullopt) << c.chosen;
        }
    }
    // The project's own file may be written again.
    EXPECT_EQ(save_target(dir / "bezet.txt", dir / "bezet.txt.velduran"), dir / "bezet.txt.velduran");
}

// Starts without a file path or undo steps, which the tests below rely on.
App fresh() {
    App app;
    app.project = new_project();
    return app;
}

TEST(ProjectIo, SaveThenOpenRoundTrip) {
    testing::TempFolder folder;
    App app = fresh();
    app.project.info.name = "Klant";
    app.changed = true;
    ASSERT_TRUE(save_project_to(app, folder.path() / "klant"));
    const auto path = folder.path() / "klant.velduran";
    EXPECT_EQ(app.file_path, path);
    EXPECT_FALSE(app.changed);
    EXPECT_EQ(app.status, "Opgeslagen: " + path.string());
    EXPECT_EQ(platform::read_file(path), project_json_text(app.project));

    App other = fresh();
    // This selection belongs to the project being replaced. Opening must clear it, or it could
    // point to an unrelated item with the same id.
    other.selection = Selection{SelectionKind::Point, 3};
    // Opening happens in the middle of a frame, so the snapshot is taken first and the frame is
    // closed after the checks.
    begin_frame_snapshot(other);
    open_file(other, path);
    EXPECT_EQ(other.status, "Geopend: klant.velduran");
    EXPECT_EQ(other.project.info.name, "Klant");
    EXPECT_EQ(other.file_path, path);
    EXPECT_EQ(other.selection, Selection{});
    EXPECT_EQ(other.centre_tab, CentreTab::SingleLine);
    EXPECT_FALSE(other.project.project_id.empty());
    EXPECT_EQ(other.undo.undo_snapshots.size(), 1u);
    // A project just opened is not shown as changed at the end of its frame.
    end_frame_snapshot(other, FrameInput{1.0, true});
    EXPECT_FALSE(other.changed);
}

// A project file as older versions and other programs write it: appliances
// without a power, and own prices keyed by another language's texts.
Project project_with_points(std::vector<Point> points) {
    Project p = new_project();
    Rcd group;
    group.id = p.next_id++;
    Kring circuit;
    circuit.id = p.next_id++;
    circuit.name = "Keuken";
    for (Point& pt : points) pt.id = p.next_id++;
    circuit.points = std::move(points);
    group.kringen.push_back(std::move(circuit));
    p.rcds.push_back(std::move(group));
    return p;
}

Point point_of(PointKind kind, float power, std::string note = {}) {
    Point pt;
    pt.kind = kind;
    pt.power_w = power;
    pt.note = std::move(note);
    return pt;
}

TEST(ProjectIo, OpeningEstimatesMissingPowersAndMarksTheProjectChanged) {
    struct Case {
        const char* file;
        std::vector<Point> points;
        std::vector<float> powers;  // after opening
        const char* status;
    };
    // A power of zero or less counts as missing, so -5 is replaced while 200 stays. The note
    // steers the estimate: "Pomp vijver" gives 750 and an empty note 1000. The status counts the
    // estimated points only, three of the four in the first case, and its verb follows singular or
    // plural.
    const Case cases[] = {
        {"drie.velduran",
         {point_of(PointKind::Toestel, 0.0f, "Pomp vijver"), point_of(PointKind::Toestel, 0.0f),
          point_of(PointKind::Toestel, -5.0f, "Inbraakalarm"), point_of(PointKind::Toestel, 200.0f)},
         {750.0f, 1000.0f, 30.0f, 200.0f},
         "Geopend: drie.velduran - 3 verbruikers zonder vermogen kregen een geschatte waarde (nakijken en bewaren)"},
        {"een.velduran",
         {point_of(PointKind::Toestel, 0.0f, "Videoparlofoon"), point_of(PointKind::Toestel, 100.0f)},
         {20.0f, 100.0f},
         "Geopend: een.velduran - 1 verbruiker zonder vermogen kreeg een geschatte waarde (nakijken en bewaren)"},
        {"vol.velduran", {point_of(PointKind::Toestel, 100.0f)}, {100.0f}, "Geopend: vol.velduran"},
    };
    testing::TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder.path() / c.file;
        ASSERT_TRUE(platform::write_file_atomic(path, project_json_text(project_with_points(c.points))));
        App app = fresh();
        begin_frame_snapshot(app);
        open_file(app, path);
        EXPECT_EQ(app.status, c.status);
        const std::vector<Point>& read = app.project.rcds.at(0).kringen.at(0).points;
        ASSERT_EQ(read.size(), c.powers.size()) << c.file;
        for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].power_w, c.powers[i]) << c.file << " " << i;
        // Only the last case has a single point, and it is also the one where nothing needs an
        // estimate.
        const bool estimated = c.powers.size() != 1;
        EXPECT_EQ(app.changed, estimated) << c.file;
        end_frame_snapshot(app, FrameInput{1.0, true});
        EXPECT_EQ(app.changed, estimated) << c.file << ": the end of the frame keeps the mark";
    }
}

TEST(ProjectIo, OpeningMatchesOwnPricesOfAnotherLanguageToTheDutchRows) {
    Project p = project_with_points({point_of(PointKind::Contactdoos, 300.0f)});
    const auto [french, dutch] = testing::add_price_under_french_text(p);
    // An empty key would make the checks below meaningless, so the test stops here.
    ASSERT_FALSE(french.empty());

    testing::TempFolder folder;
    const auto path = folder.path() / "prijzen.velduran";
    ASSERT_TRUE(platform::write_file_atomic(path, project_json_text(p)));
    App app = fresh();
    open_file(app, path);
    EXPECT_EQ(app.status, "Geopend: prijzen.velduran");
    // The price is moved, not copied: the French key must be gone and the Dutch one must hold the
    // same pair. As the project now differs from its file, it counts as changed.
    EXPECT_EQ(app.project.prices.count(french), 0u);
    EXPECT_EQ(app.project.prices.at(dutch), (PricePair{30.0f, 20.0f}));
    EXPECT_TRUE(app.changed);
}

TEST(ProjectIo, FailedOpenKeepsTheProject) {
    testing::TempFolder folder;
    ASSERT_TRUE(platform::write_file_atomic(folder.path() / "kapot.velduran", "{\"info\": 5}"));
    // The opening characters take up indexes 0 to 5, so the bad byte is at 6. A byte FF can never
    // occur in UTF-8, while the C3 in the next file starts a two-byte character that the end of
    // the text cuts off, hence the two different messages.
    ASSERT_TRUE(platform::write_file_atomic(folder.path() / "bin.velduran", "{\"a\":\"\xff\"}"));
    ASSERT_TRUE(platform::write_file_atomic(folder.path() / "kort.velduran", "{\"a\":\"\xc3"));
    App app = fresh();
    app.project.info.name = "Blijft";
    const std::pair<const char*, const char*> cases[] = {
        {"kapot.velduran", "Kon kapot.velduran niet openen: "},
        {"bin.velduran", "Kon bin.velduran niet openen: invalid utf-8 sequence of 1 bytes from index 6"},
        {"kort.velduran", "Kon kort.velduran niet openen: incomplete utf-8 byte sequence from index 6"},
        {"weg.velduran", "Kon weg.velduran niet openen: "},
    };
    for (const auto& [file, status] : cases) {
        // The same App goes through all the cases, so anything a failed open left behind would
        // also show up in the next one.
        open_file(app, folder.path() / file);
        EXPECT_EQ(app.status.substr(0, std::string_view(status).size()), status) << app.status;
        EXPECT_EQ(app.project.info.name, "Blijft");
        EXPECT_TRUE(app.undo.undo_snapshots.empty());
        EXPECT_FALSE(app.file_path);
    }
    // The status is still that of the last case, the file that does not exist. It must give a
    // cause after the fixed opening words.
    EXPECT_GT(app.status.size(), std::string_view(cases[3].second).size());
}

TEST(ProjectIo, ImportOfAnUnknownTextFile) {
    testing::TempFolder folder;
    ASSERT_TRUE(platform::write_file_atomic(folder.path() / "notities.txt", "gewoon tekst"));
    App app = fresh();
    import_file(app, folder.path() / "notities.txt");
    EXPECT_EQ(app.status.substr(0, 40), "notities.txt kan Velduran (nog) niet imp");
    EXPECT_TRUE(app.undo.undo_snapshots.empty());
}

TEST(ProjectIo, SaveAsGivesANewIdAndKeepsTheFirstSource) {
    App app = fresh();
    app.project.project_id = "eerste";
    prepare_save_as(app);  // no file yet: nothing changes
    EXPECT_EQ(app.project.project_id, "eerste");
    // Only the presence of a path matters here; nothing is read from or written to it.
    app.file_path = "/tmp/x.velduran";
    prepare_save_as(app);
    EXPECT_NE(app.project.project_id, "eerste");
    EXPECT_EQ(app.project.source_project_id, "eerste");
    // The project has a newer id by now, but the source must keep naming the first one, not the id
    // made in between.
    prepare_save_as(app);
    EXPECT_EQ(app.project.source_project_id, "eerste");
}

}  // namespace
}  // namespace vd
