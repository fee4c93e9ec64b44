// The record rules of the project file, read from text and from a tree: the
// same documents give the same records, and the faults give the exact
// messages (the text reader's with its position).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "json/reader.h"
#include "json/value.h"
#include "model/project_file.h"
#include "model/record_json.h"

namespace vd {
namespace {

// Reads `text` as one R with both readers.
template <class R>
struct BothReads {
    // Becomes true only when record_from_json() and finish() both succeed. If it stays false,
    // from_text may hold a half-filled record and should not be compared.
    bool text_ok = false;
    // Stays false both when the text does not parse into a tree and when the tree is not a valid
    // R. tree_error tells the two apart.
    bool tree_ok = false;
    std::string text_error;  // with position
    // Empty after a good read. The messages carry no position, since the record is read from a
    // finished tree and not from the text.
    std::string tree_error;
    // Value-initialised, so fields without a default member initialiser start at zero or empty and
    // not at garbage.
    R from_text{};
    R from_tree{};
};

// Runs two independent reads of the same text: one straight from the characters into R, one
// through json::parse() into a tree and from there into R. Neither result influences the other, so
// a test can demand equal records or compare two different error messages. The call itself asserts
// nothing; callers must look at the two flags first.
template <class R>
BothReads<R> read_both(std::string_view text) {
    BothReads<R> out;
    json::TextReader reader(text);
    // finish() runs only once the record was accepted, because && stops at the first failure.
    // After a rejected record, error() therefore still describes the fault in the record.
    out.text_ok = record_from_json(reader, out.from_text) && reader.finish();
    if (!out.text_ok) out.text_error = reader.error().text();
    json::Value tree;
    json::Error error;
    // A syntax error ends the tree side here, with tree_ok still false and the text result kept.
    // The prefix marks the stage: no expected message in kFaults begins with "parse: ", so broken
    // JSON cannot pass for a record fault.
    if (!json::parse(text, tree, error)) {
        out.tree_error = "parse: " + error.text();
        return out;
    }
    // The error object is used again for the second stage, which is reached only if parsing
    // succeeded.
    out.tree_ok = record_from_value(tree, out.from_tree, error);
    if (!out.tree_ok) out.tree_error = error.text();
    return out;
}

// Uses the writer's default layout, which puts a blank after the colon. Searches in its result
// have to include that blank, as in "feed_laying": null.
template <class R>
std::string pretty(const R& r) {
    std::string s;
    // The writer appends to s by reference, so s has to be declared before it and outlive it.
    json::Writer w(s);
    write_record_json(w, r, FloatForm::Single);
    return s;
}

// Writes without blanks or line breaks, so a whole record can be compared with one literal. The
// form decides how floats are spelled: Single by default, Widened for the spelling that the
// autosave test checks.
template <class R>
std::string compact(const R& r, FloatForm form = FloatForm::Single) {
    std::string s;
    json::Writer w(s, json::Writer::Layout::Compact);
    write_record_json(w, r, form);
    return s;
}

// ---------------------------------------------------------------------------
// Faults: one row per case, the record type chosen by a small dispatcher.
// ---------------------------------------------------------------------------

enum class Rec { Rcd, Kring, Point, Place, Info, Supply, Protection, Cable, RoomRisk, SubBoard,
                 ExampleMark, Plan, Floor, Room, Wall, Opening, Mark, PlanText, PlanPicture,
                 Evac, EvacItem };

// One document and what both readers must say about it. The views point at string literals, which
// live as long as the program, so the table copies no text. An empty expectation means that this
// reader must accept the document; the two columns are independent, as a fault may be worded
// differently by the two readers.
struct FaultCase {
    Rec rec;
    std::string_view text;
    std::string_view text_error;  // empty: reads
    std::string_view tree_error;  // empty: reads
};

// Reduces a double read to two strings, text reader first, tree reader second. Success becomes an
// empty string, the same convention as in FaultCase, so the results can be compared with a row
// directly.
template <class R>
std::pair<std::string, std::string> errors_of(std::string_view text) {
    const BothReads<R> r = read_both<R>(text);
    return {r.text_ok ? "" : r.text_error, r.tree_ok ? "" : r.tree_error};
}

// Turns the run-time tag of a row into the compile-time type that errors_of() needs. A new record
// type needs an enumerator in Rec and a case here. There is no default label, so a compiler that
// checks enum switches can point out a forgotten case.
std::pair<std::string, std::string> errors(Rec rec, std::string_view text) {
    switch (rec) {
        case Rec::Rcd: return errors_of<Rcd>(text);
        case Rec::Kring: return errors_of<Kring>(text);
        case Rec::Point: return errors_of<Point>(text);
        case Rec::Place: return errors_of<Place>(text);
        case Rec::Info: return errors_of<Info>(text);
        case Rec::Supply: return errors_of<Supply>(text);
        case Rec::Protection: return errors_of<Protection>(text);
        case Rec::Cable: return errors_of<Cable>(text);
        case Rec::RoomRisk: return errors_of<RoomRisk>(text);
        case Rec::SubBoard: return errors_of<SubBoard>(text);
        case Rec::ExampleMark: return errors_of<ExampleMark>(text);
        case Rec::Plan: return errors_of<Plan>(text);
        case Rec::Floor: return errors_of<Floor>(text);
        case Rec::Room: return errors_of<Room>(text);
        case Rec::Wall: return errors_of<Wall>(text);
        case Rec::Opening: return errors_of<Opening>(text);
        case Rec::Mark: return errors_of<Mark>(text);
        case Rec::PlanText: return errors_of<PlanText>(text);
        case Rec::PlanPicture: return errors_of<PlanPicture>(text);
        case Rec::Evac: return errors_of<Evac>(text);
        case Rec::EvacItem: return errors_of<EvacItem>(text);
    }
    // Reached only by a value outside the listed cases. It yields two empty strings, which look
    // like a successful read.
    return {};
}

constexpr std::string_view kProt = R"({"kind":"Automaat","curve":"B","amps":16,"ka":3})";

// For a short array the number in the message is the index of the first required position that is
// absent, not always the array's size. Info with 10 elements reports 14: positions 7 to 13 may be
// left out, position 14 may not, and the row with 16 elements reads. With surplus elements the
// readers differ: the text reader stops at the first one with "trailing characters", while the
// tree reader knows the size and reports it, 13 for an Rcd of 12. Duplicate keys are a fault for
// the text reader only.
const FaultCase kFaults[] = {
    // Array form: short, long, required positions.
    {Rec::Rcd, R"([1, "Differentieel", 30, "A", 40, []])", "", ""},
    {Rec::Rcd, R"([1, "Differentieel", 30, "A", 40])",
     "invalid length 5, expected struct Rcd with 12 elements",
     "invalid length 5, expected struct Rcd with 12 elements"},
    {Rec::Rcd, R"([1,"D",30,"A",40,[],0,null,false,false,"",0,1])", "trailing characters",
     "invalid length 13, expected fewer elements in array"},
    {Rec::Info, R"(["a","b","c","d","e","f","g","h","i","j"])",
     "invalid length 14, expected struct Info with 19 elements",
     "invalid length 14, expected struct Info with 19 elements"},
    {Rec::Info, R"(["a","b","c"])", "invalid length 3, expected struct Info with 19 elements",
     "invalid length 3, expected struct Info with 19 elements"},
    {Rec::Info, R"(["a","b","c","d","e","f","g","","","","","","","","d","n"])", "", ""},
    {Rec::Supply, R"(["N2x230",40,"",{"kind":"Geen","curve":"C","amps":40,"ka":6},300,"A",40,0,0,"H"])",
     "invalid length 10, expected struct Supply with 16 elements",
     "invalid length 10, expected struct Supply with 16 elements"},
    {Rec::Protection, R"(["Automaat","B",16,3,30,"A",1])", "trailing characters",
     "invalid length 7, expected fewer elements in array"},
    {Rec::Protection, R"(["Automaat","B",16])",
     "invalid length 3, expected struct Protection with 6 elements",
     "invalid length 3, expected struct Protection with 6 elements"},
    {Rec::Cable, R"(["XVB",2.5])", "invalid length 2, expected struct Cable with 5 elements",
     "invalid length 2, expected struct Cable with 5 elements"},
    {Rec::Place, "[]", "invalid length 0, expected struct Place with 4 elements",
     "invalid length 0, expected struct Place with 4 elements"},
    {Rec::Place, "5", "invalid type: integer `5`, expected struct Place",
     "invalid type: integer `5`, expected struct Place"},
    {Rec::Place, R"({"floor":0,"pos":[10]})", "invalid length 1, expected an array of length 2",
     "invalid length 1, expected an array of length 2"},
    {Rec::Place, R"({"floor":0,"pos":[1,2,3]})", "trailing characters",
     "invalid length 3, expected fewer elements in array"},
    {Rec::Place, R"({"floor":-1,"pos":[1,2]})", "invalid value: integer `-1`, expected usize",
     "invalid value: integer `-1`, expected usize"},
    {Rec::ExampleMark, R"(["a","b"])", "invalid length 2, expected struct ExampleMark with 3 elements",
     "invalid length 2, expected struct ExampleMark with 3 elements"},
    {Rec::ExampleMark, R"(["a","b","c","d"])", "trailing characters",
     "invalid length 4, expected fewer elements in array"},
    {Rec::SubBoard, "[4]", "invalid length 1, expected struct SubBoard with 3 elements",
     "invalid length 1, expected struct SubBoard with 3 elements"},
    {Rec::RoomRisk, R"(["Garage"])", "invalid length 1, expected struct RoomRisk with 3 elements",
     "invalid length 1, expected struct RoomRisk with 3 elements"},
    {Rec::Plan, "[[], 100]", "invalid length 2, expected struct Plan with 8 elements",
     "invalid length 2, expected struct Plan with 8 elements"},
    {Rec::Floor, R"(["Kelder", []])", "invalid length 2, expected struct Floor with 14 elements",
     "invalid length 2, expected struct Floor with 14 elements"},
    {Rec::Room, R"([7, "Keuken"])", "invalid length 2, expected struct Room with 3 elements",
     "invalid length 2, expected struct Room with 3 elements"},
    {Rec::Wall, "[12, [100, 200]]", "invalid length 2, expected struct Wall with 3 elements",
     "invalid length 2, expected struct Wall with 3 elements"},
    {Rec::Opening, R"([40, "Deur", [500, 300], 90])",
     "invalid length 4, expected struct Opening with 8 elements",
     "invalid length 4, expected struct Opening with 8 elements"},
    {Rec::Mark, R"([5, "Teller"])", "invalid length 2, expected struct Mark with 6 elements",
     "invalid length 2, expected struct Mark with 6 elements"},
    {Rec::PlanText, "[9, [400, 150]]", "invalid length 2, expected struct PlanText with 6 elements",
     "invalid length 2, expected struct PlanText with 6 elements"},
    {Rec::PlanPicture, R"([7, "p", [100, 200], 300])",
     "invalid length 4, expected struct PlanPicture with 8 elements",
     "invalid length 4, expected struct PlanPicture with 8 elements"},
    {Rec::Evac, R"(["t", "", 1.4, []])", "invalid length 4, expected struct Evac with 8 elements",
     "invalid length 4, expected struct Evac with 8 elements"},
    {Rec::EvacItem, R"([1, "Ehbo"])", "invalid length 2, expected struct EvacItem with 5 elements",
     "invalid length 2, expected struct EvacItem with 5 elements"},

    // Object form: missing (first in table order), duplicate, case of keys.
    {Rec::Rcd, R"({"ma":30,"rtype":"A","amps":40,"kringen":[]})", "missing field `id`",
     "missing field `id`"},
    {Rec::Rcd, R"({"ID":1,"name":"x","ma":30,"rtype":"A","amps":40,"kringen":[]})",
     "missing field `id`", "missing field `id`"},
    {Rec::Info, R"({"name":"","street":"","city":"","phone":"","email":"","installer":"","installer_address":""})",
     "missing field `date`", "missing field `date`"},
    {Rec::Info, "{}", "missing field `name`", "missing field `name`"},
    {Rec::Protection, R"({"kind":"Automaat","curve":"B"})", "missing field `amps`",
     "missing field `amps`"},
    {Rec::Kring, R"({"name":"a","name":"b"})", "duplicate field `name`", "missing field `id`"},
    {Rec::Supply, R"({"amps":1,"amps" :2})", "duplicate field `amps`", "missing field `net`"},
    {Rec::ExampleMark, R"({"name":"a","street":"b"})", "missing field `city`",
     "missing field `city`"},
    {Rec::Plan, R"({"floors":[],"next_id":1})", "missing field `scale`", "missing field `scale`"},
    {Rec::Evac, "{}", "missing field `title`", "missing field `title`"},
    {Rec::PlanPicture, R"({"id":1,"path":"","w":1})", "missing field `c`", "missing field `c`"},

    // Values: ranges, kinds, nulls.
    {Rec::Rcd, R"([1,"D",30,"A",40,[],0,null,false,false,"",256])",
     "invalid value: integer `256`, expected u8", "invalid value: integer `256`, expected u8"},
    {Rec::Point, R"([1,"Contactdoos",2.0,"",0])", "invalid type: floating point `2.0`, expected u32",
     "invalid type: floating point `2.0`, expected u32"},
    {Rec::Point, R"([1,"Contactdoos",-1,"",0])", "invalid value: integer `-1`, expected u32",
     "invalid value: integer `-1`, expected u32"},
    {Rec::Point, R"([1,"contactdoos",1,"",0])", "", ""},  // replaced below by the list check
    {Rec::Point, R"({"id":1,"kind":"Toestel","count":1,"room":null,"power_w":0})",
     "invalid type: null, expected a string", "invalid type: null, expected a string"},
    {Rec::RoomRisk, R"(["G",[1,1,1,1,1,1,1,1,256]])", "invalid value: integer `256`, expected u8",
     "invalid value: integer `256`, expected u8"},
    {Rec::RoomRisk, R"(["G",[1,1,1,1,1,1,1,1]])", "invalid length 8, expected an array of length 9",
     "invalid length 8, expected an array of length 9"},
    {Rec::Floor, R"(["K",[],[],[],[],[],null])", "invalid type: null, expected a string",
     "invalid type: null, expected a string"},
    {Rec::Floor, R"(["K",[],[],[],[],[],"",1,[1,2,3]])", "invalid length 3, expected an array of length 4",
     "invalid length 3, expected an array of length 4"},
    {Rec::Floor, R"(["K",null,[]])", "invalid type: null, expected a sequence",
     "invalid type: null, expected a sequence"},
    {Rec::Wall, "[1,[1,null],[0,0]]", "invalid type: null, expected f32",
     "invalid type: null, expected f32"},
    {Rec::Opening, R"([1,"Deur",[0,0],0,0,0,1.5])", "invalid type: floating point `1.5`, expected u8",
     "invalid type: floating point `1.5`, expected u8"},
    {Rec::PlanText, R"([1,[0,0],"t",30,0,"ja"])", "invalid type: string \"ja\", expected a boolean",
     "invalid type: string \"ja\", expected a boolean"},
    {Rec::SubBoard, R"({"id":"4","name":"x"})", "invalid type: string \"4\", expected u64",
     "invalid type: string \"4\", expected u64"},

    // Enumerations.
    {Rec::Kring, R"([1,"k",)" "{\"kind\":\"Automaat\",\"curve\":\"B\",\"amps\":16,\"ka\":3}" R"(,"drie"])",
     "unknown variant `drie`, expected one of `P1`, `P2`, `P3`, `Drie`",
     "unknown variant `drie`, expected one of `P1`, `P2`, `P3`, `Drie`"},
    {Rec::Kring, R"([1,"k",)" "{\"kind\":\"Automaat\",\"curve\":\"B\",\"amps\":16,\"ka\":3}" R"(,3])",
     "expected value", "invalid type: integer `3`, expected string or map"},
    {Rec::Kring, R"([1,"k",)" "{\"kind\":\"Automaat\",\"curve\":\"B\",\"amps\":16,\"ka\":3}" R"(,null])",
     "expected value", "invalid type: null, expected string or map"},
    {Rec::Kring, R"([1,"k",)" "{\"kind\":\"Automaat\",\"curve\":\"B\",\"amps\":16,\"ka\":3}" R"(,{}])",
     "expected value", "invalid value: map, expected map with a single key"},
    {Rec::Kring, R"([1,"k",)" "{\"kind\":\"Automaat\",\"curve\":\"B\",\"amps\":16,\"ka\":3}" R"(,{"Drie":1}])",
     "invalid type: integer `1`, expected unit", "invalid type: integer `1`, expected unit"},
    {Rec::Kring, R"([1,"k",)" "{\"kind\":\"Automaat\",\"curve\":\"B\",\"amps\":16,\"ka\":3}" R"(,{"P1":null,"P2":null}])",
     "expected value", "invalid value: map, expected map with a single key"},
    {Rec::Protection, R"(["Automaat","ma",16,3])",
     "unknown variant `ma`, expected one of `B`, `C`, `D`, `K`, `Z`, `MA`",
     "unknown variant `ma`, expected one of `B`, `C`, `D`, `K`, `Z`, `MA`"},
    {Rec::Protection, R"(["Automaat",{"C":null},16,3,30,"AC"])",
     "unknown variant `AC`, expected one of `Ac`, `A`, `F`, `B`, `S`",
     "unknown variant `AC`, expected one of `Ac`, `A`, `F`, `B`, `S`"},
    {Rec::Cable, R"(["XVB",1,1,"","luchtInBuis"])",
     "unknown variant `luchtInBuis`, expected one of `OpWand`, `InWand`, `InBuisOpWand`, `InBuisInWand`, "
     "`Lucht`, `LuchtInBuis`, `Ondergronds`, `OndergrondsInBuis`",
     "unknown variant `luchtInBuis`, expected one of `OpWand`, `InWand`, `InBuisOpWand`, `InBuisInWand`, "
     "`Lucht`, `LuchtInBuis`, `Ondergronds`, `OndergrondsInBuis`"},
    {Rec::Mark, R"([5,"Ander",[0,0]])", "invalid type: unit variant, expected newtype variant",
     "invalid type: unit variant, expected newtype variant"},
    {Rec::Mark, R"([5,{"Ander":-1},[0,0]])", "invalid value: integer `-1`, expected u32",
     "invalid value: integer `-1`, expected u32"},
    {Rec::Mark, R"([5,{"Ander":4294967296},[0,0]])",
     "invalid value: integer `4294967296`, expected u32",
     "invalid value: integer `4294967296`, expected u32"},
    {Rec::Mark, R"([5,"bord",[0,0]])",
     "unknown variant `bord`, expected one of `Bord`, `Teller`, `Aftakdoos`, `Aftakkast`, "
     "`Aardingsonderbreker`, `Aardelektrode`, `Ander`",
     "unknown variant `bord`, expected one of `Bord`, `Teller`, `Aftakdoos`, `Aftakkast`, "
     "`Aardingsonderbreker`, `Aardelektrode`, `Ander`"},
    {Rec::Opening, R"([1,"Venster",[0,0],0,0])",
     "unknown variant `Venster`, expected one of `Raam`, `Deur`, `Poort`, `Trap`",
     "unknown variant `Venster`, expected one of `Raam`, `Deur`, `Poort`, `Trap`"},
    {Rec::EvacItem, R"([1,"nooduitgang",[0,0]])",
     "unknown variant `nooduitgang`, expected one of `Nooduitgang`, `Vluchtrichting`, `Noodverlichting`, "
     "`Brandblusser`, `Haspel`, `Branddetector`, `Handmelder`, `Sirene`, `Brandcentrale`, "
     "`Verzamelplaats`, `Hier`, `Ehbo`",
     "unknown variant `nooduitgang`, expected one of `Nooduitgang`, `Vluchtrichting`, `Noodverlichting`, "
     "`Brandblusser`, `Haspel`, `Branddetector`, `Handmelder`, `Sirene`, `Brandcentrale`, "
     "`Verzamelplaats`, `Hier`, `Ehbo`"},
};

// Runs the whole table through both readers. The message has to match to the last character, so a
// changed wording, field count or order of variant names shows up here.
TEST(ProjectFileRecords, FaultsGiveTheExactMessages) {
    for (const FaultCase& c : kFaults) {
        // The row with the lower-case kind has empty expectations although the kind is unknown, so
        // it is passed over; PointKindNamesAreExact covers it. The search is case-sensitive, so
        // rows with "Contactdoos" still run.
        if (c.text.find("contactdoos") != std::string_view::npos) continue;
        // Without " at line " in the text, rfind() gives npos and substr() keeps the whole string.
        // A successful read thus compares as empty against empty.
        const auto [text_error, tree_error] = errors(c.rec, c.text);
        // The positions are checked on their own below; here the message.
        EXPECT_EQ(text_error.substr(0, text_error.rfind(" at line ")), c.text_error) << c.text;
        // Only a row that expects a fault has a position to look for. The documents in the table
        // contain no line break, so the line is 1 throughout; the column is left open.
        if (!c.text_error.empty()) {
            EXPECT_NE(text_error.find(" at line 1 column "), std::string::npos);
        }
        // Compared without cutting anything off, which also shows that the tree reader adds no
        // position.
        EXPECT_EQ(tree_error, c.tree_error) << c.text;
    }
    (void)kProt;
}

// Where the text reader stops: after the closing bracket of a short array
// or brace of an incomplete object, after a repeated key, after a wrong
// scalar, before a container of the wrong kind.
TEST(ProjectFileRecords, TheTextReaderStopsWhereTheFaultIs) {
    // Columns count from 1. The text is 33 characters long and the closing bracket is the last, so
    // the reader has consumed the bracket before it finds position 5 absent.
    EXPECT_EQ(errors(Rec::Rcd, R"([1, "Differentieel", 30, "A", 40])").first,
              "invalid length 5, expected struct Rcd with 12 elements at line 1 column 33");
    // The brace is character 44, the last one. An absent key can be reported only there, since
    // until the object closes it might still follow.
    EXPECT_EQ(errors(Rec::Rcd, R"({"ma":30,"rtype":"A","amps":40,"kringen":[]})").first,
              "missing field `id` at line 1 column 44");
    // On the second line the key ends at column 7, two blanks follow, and the colon stands at
    // column 10. Column 9 means that the blanks were consumed and the colon was not. The line
    // count must also have moved on at the line break inside the object.
    EXPECT_EQ(errors(Rec::Kring, "{\"name\":\"a\",\n \"name\"  :\"b\"}").first,
              "duplicate field `name` at line 2 column 9");
    // The minus sign is at column 18 and the digit at 19: the number is read to its end before its
    // range is judged.
    EXPECT_EQ(errors(Rec::Point, R"([1,"Contactdoos",-1,"",0])").first,
              "invalid value: integer `-1`, expected u32 at line 1 column 19");
    // The brace is at column 6, so the reader reports the comma before it. It has looked at the
    // brace to name the type but has not entered the object.
    EXPECT_EQ(errors(Rec::Floor, R"(["K",{},[]])").first,
              "invalid type: map, expected a sequence at line 1 column 5");
    // The first 24 characters end with the comma after the name. The list of allowed names behind
    // it is already compared in full in kFaults.
    EXPECT_EQ(errors(Rec::Cable, R"(["XVB",1,1,"","lucht"])").first.substr(0, 24), "unknown variant `lucht`,");
    // The string runs from column 15 to 21, so the position is that of its closing quote. find()
    // is used because the long list of names stands between the message start and the position.
    EXPECT_NE(errors(Rec::Cable, R"(["XVB",1,1,"","lucht"])").first.find("at line 1 column 21"), std::string::npos);
}

// Kinds are matched with their exact case. One spelling has to fail and another has to read, so a
// reader that refused all kinds would not pass.
TEST(ProjectFileRecords, PointKindNamesAreExact) {
    // Takes the tree reader's message and cuts it at 44 characters, just before the word "of", so
    // that the long list of point kinds need not be repeated here.
    EXPECT_EQ(errors(Rec::Point, R"([1,"contactdoos",1,"",0])").second.substr(0, 44),
              "unknown variant `contactdoos`, expected one ");
    // Five elements are enough for a Point; the positions after power_w take their defaults.
    const BothReads<Point> r = read_both<Point>(R"([1,"Toestel",1,"",0])");
    ASSERT_TRUE(r.text_ok && r.tree_ok);
    EXPECT_EQ(r.from_text.kind, PointKind::Toestel);
}

// ---------------------------------------------------------------------------
// Defaults and omissions
// ---------------------------------------------------------------------------

TEST(ProjectFileRecords, AbsentKeysTakeTheFileDefaults) {
    // Object form with the optional keys left out. The two readers fill the gaps on their own,
    // hence the comparison of whole records further down.
    const auto info = read_both<Info>(
        R"({"name":"","street":"","city":"","phone":"","email":"","installer":"","installer_address":"","date":"d","notes":""})");
    // ASSERT stops the test here, as the fields mean nothing after a failed read. Both errors are
    // streamed because either reader may be the one that failed.
    ASSERT_TRUE(info.text_ok && info.tree_ok) << info.text_error << info.tree_error;
    EXPECT_EQ(info.from_text.build_year, 2000u);
    EXPECT_TRUE(info.from_text.household);
    EXPECT_EQ(info.from_text, info.from_tree);
    // An inspection date that was not given is left out on writing and not written as null.
    EXPECT_EQ(pretty(info.from_text).find("inspection_date"), std::string::npos);

    // The shortest array that a Supply accepts: 11 of 16 elements. Without the 0.5 at the end it
    // is the row in kFaults that fails with length 10. The feed fields lie behind it and take
    // their defaults.
    const auto supply = read_both<Supply>(
        R"(["N2x230",40,"",{"kind":"Geen","curve":"C","amps":40,"ka":6},300,"A",40,0,0,"H",0.5])");
    ASSERT_TRUE(supply.text_ok && supply.tree_ok) << supply.text_error;
    EXPECT_EQ(supply.from_text.feed_section, 10.0f);
    EXPECT_EQ(supply.from_text.feed_kind, "XVB");
    EXPECT_EQ(supply.from_text.feed_length_m, 3.0f);
    EXPECT_FALSE(supply.from_text.feed_laying);
    // The nested protection object has neither ma nor rtype, so defaults also apply inside a
    // record that was itself given.
    EXPECT_EQ(supply.from_text.main_prot.ma, 30u);
    EXPECT_EQ(supply.from_text.main_prot.rtype, RcdType::A);
    // Unlike the inspection date of Info, an unset feed_laying keeps its key and is written as
    // null. The two kinds of optional field must not be mixed up when the tables change.
    EXPECT_NE(pretty(supply.from_text).find("\"feed_laying\": null"), std::string::npos);

    // The place is given with its two required keys only, to reach the defaults of the nested
    // record as well.
    const auto point = read_both<Point>(R"({"id":1,"kind":"Lichtpunt","count":1,"room":"","power_w":100,"place":{"floor":2,"pos":[1,2]}})");
    ASSERT_TRUE(point.text_ok && point.tree_ok);
    EXPECT_TRUE(point.from_text.earthed);
    EXPECT_TRUE(point.from_text.child_safe);
    EXPECT_EQ(point.from_text.power_w, 100.0f);
    // place is optional and is dereferenced below, so the test has to end here if it is empty.
    ASSERT_TRUE(point.from_text.place);
    EXPECT_EQ(point.from_text.place->size, 1.0f);
    EXPECT_EQ(point.from_text.place->angle, 0.0f);
    EXPECT_EQ(point.from_text, point.from_tree);

    // Scale is required in a Plan, as a row in kFaults shows, but the symbol settings are not.
    const auto plan = read_both<Plan>(R"({"floors": [], "scale": 50, "next_id": 1})");
    ASSERT_TRUE(plan.text_ok);
    EXPECT_FALSE(plan.from_text.abs_sizes);
    EXPECT_EQ(plan.from_text.sym_size, 1.0f);

    // Three elements are the minimum for a Floor; the same array with two is rejected in kFaults.
    const auto floor = read_both<Floor>(R"(["Kelder", [], []])");
    ASSERT_TRUE(floor.text_ok);
    // An exact float comparison is right here: the default has to be this very literal, not merely
    // near it.
    EXPECT_EQ(floor.from_text.bg_aspect, 1.414f);
    EXPECT_FALSE(floor.from_text.scale);
    // The quotes belong to the search, so that only a key named exactly scale would match. An
    // unset scale leaves no key behind.
    EXPECT_EQ(pretty(floor.from_text).find("\"scale\""), std::string::npos);

    // The size sits right after the last required position, so this shortest array is enough to
    // show its default.
    const auto text = read_both<PlanText>(R"([9, [400, 150], "Keuken"])");
    ASSERT_TRUE(text.text_ok);
    EXPECT_EQ(text.from_text.size, 30.0f);
}

// Writes a record twice, first with its optional values unset and then with them set, and reads
// the second text back. A key may be left out only if reading its absence restores the value that
// was omitted.
TEST(ProjectFileRecords, OmittedKeysComeBackAsTheValueThatOmittedThem) {
    Rcd g;
    g.id = 1;
    g.name = "D";
    Kring k;
    k.prot.ma = 30;
    Point p;
    p.domo = std::nullopt;
    k.points.push_back(p);
    g.kringen.push_back(k);
    const std::string written = compact(g);
    // These six keys vanish when their value is the one that the reader fills in anyway. The three
    // checked after them stay in the text as null.
    EXPECT_EQ(written.find("letter"), std::string::npos);
    EXPECT_EQ(written.find("poles"), std::string::npos);
    EXPECT_EQ(written.find("unfed"), std::string::npos);
    EXPECT_EQ(written.find("domo"), std::string::npos);
    EXPECT_EQ(written.find("drives"), std::string::npos);
    EXPECT_EQ(written.find("dc6"), std::string::npos);
    // These unset values are written out, so a writer that dropped null keys in general would fail
    // here.
    EXPECT_NE(written.find("\"parent\":null"), std::string::npos);
    EXPECT_NE(written.find("\"feeds\":null"), std::string::npos);
    EXPECT_NE(written.find("\"place\":null"), std::string::npos);

    // Every optional key set: all are written, in table order, and read back.
    g.letter = "Q";
    g.poles = 4;
    g.parent = 9;
    // push_back() copied p into k and k into g, so changes have to be made through g; the local p
    // and k no longer matter.
    g.kringen[0].unfed = true;
    g.kringen[0].letter = "x";
    g.kringen[0].points[0].domo = 3;
    // The repeated 5 and the unsorted order are deliberate input: the list must come back as it
    // is, neither sorted nor with duplicates removed.
    g.kringen[0].points[0].drives = {5, 5, 4};
    g.kringen[0].points[0].dc6 = true;
    const std::string all = compact(g);
    // The closing brace in the search fixes dc6 as the last key of a point, and the unbroken run
    // of keys shows that nothing is written between them.
    EXPECT_NE(all.find(R"("sym":0,"domo":3,"drives":[5,5,4],"dc6":true})"), std::string::npos) << all;
    const auto back = read_both<Rcd>(all);
    ASSERT_TRUE(back.text_ok && back.tree_ok);
    // Whole records are compared, so a field that is written but not read, or the reverse, fails
    // here once its value differs from the default.
    EXPECT_EQ(back.from_text, g);
    EXPECT_EQ(back.from_tree, g);
}

// Zoom 1 with no shift is the resting state and leaves no trace in the text. Other values must be
// written.
TEST(ProjectFileRecords, EvacLeavesOutAFittedZoomAndNoShift) {
    Evac e;
    e.title = "E";
    // A few float steps above 1, not 1 itself. The writer must therefore compare with a tolerance,
    // or such a rounding remainder would end up in the file.
    e.zoom = 1.0000005f;
    // Minus zero equals zero in a comparison but would print with a sign, so it must count as no
    // shift too.
    e.shift = {0.0f, -0.0f};
    EXPECT_EQ(compact(e), R"({"title":"E","background":"","bg_aspect":1.414,"items":[],"next_id":1,"plan_floor":null})");
    e.zoom = 0.5f;
    // One component is zero, yet the shift is written as a whole pair, since it is read back as an
    // array of two.
    e.shift = {0.0f, 0.5f};
    EXPECT_EQ(compact(e), R"({"title":"E","background":"","bg_aspect":1.414,"items":[],"next_id":1,"plan_floor":null,"zoom":0.5,"shift":[0.0,0.5]})");
    // Five elements, ending with next_id, are the fewest an Evac accepts. The values behind them
    // take their defaults.
    const auto back = read_both<Evac>(R"(["t","",1.5,[],3])");
    ASSERT_TRUE(back.text_ok);
    EXPECT_EQ(back.from_text.zoom, 1.0f);
    EXPECT_FALSE(back.from_text.plan_floor);
}

// Ander carries a number and is written as an object with one key; Bord carries none and is
// written as a bare string.
TEST(ProjectFileRecords, MarkKindsWithAndWithoutASymbol) {
    const auto ander = read_both<Mark>(R"({"id":5,"kind":{"Ander":147},"pos":[250,80]})");
    ASSERT_TRUE(ander.text_ok && ander.tree_ok);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro argument
    // at the comma inside the braces.
    EXPECT_EQ(ander.from_text.kind, (MarkKind{MarkKindVariant::Ander, 147}));
    EXPECT_EQ(compact(ander.from_text), R"({"id":5,"kind":{"Ander":147},"pos":[250.0,80.0],"angle":0.0,"label":"","size":1.0})");
    // A kind without a number may also arrive as an object whose value is null. Both readers
    // accept it, but on writing it becomes the plain string again, as the last check shows.
    const auto bord = read_both<Mark>(R"([5, {"Bord": null}, [1, 2], 90])");
    ASSERT_TRUE(bord.text_ok && bord.tree_ok);
    EXPECT_EQ(bord.from_tree.kind.variant, MarkKindVariant::Bord);
    EXPECT_EQ(bord.from_tree.angle, 90.0f);
    EXPECT_NE(compact(bord.from_text).find(R"("kind":"Bord")"), std::string::npos);
}

// The record has all its required keys, unlike the short duplicate row in kFaults, where the tree
// reader goes on to fail at the absent id. Only so can the surviving name be seen.
TEST(ProjectFileRecords, TheTreeReaderKeepsTheLaterOfTwoEqualKeys) {
    const auto k = read_both<Kring>(
        R"({"id":1,"name":"a","name":"b","prot":{"kind":"Geen","curve":"C","amps":0,"ka":0},"phase":"P1",)"
        R"("cable":{"kind":"geen","section":0,"length_m":0},"points":[]})");
    // The text reader refuses the second name as soon as it has read the key, so its half-filled
    // record is not looked at.
    EXPECT_FALSE(k.text_ok);
    ASSERT_TRUE(k.tree_ok);
    EXPECT_EQ(k.from_tree.name, "b");
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

TEST(ProjectFileRecords, TheAutosaveShowsTheDoubleWidening) {
    // 2.5 is exact in binary and looks the same in both forms. 0.1 is not: as a float it is
    // slightly larger, which shows once it is printed with the digits of a double.
    Cable c;
    c.kind = "XVB";
    c.section = 2.5f;
    c.length_m = 0.1f;
    EXPECT_EQ(compact(c), R"({"kind":"XVB","section":2.5,"length_m":0.1,"fire":"","laying":null})");
    const std::string widened = compact(c, FloatForm::Widened);
    EXPECT_EQ(widened, R"({"kind":"XVB","section":2.5,"length_m":0.10000000149011612,"fire":"","laying":null})");
    // The long spelling has to give the same float again: 0.10000000149011612 rounds back to 0.1f,
    // so equality with c is exact.
    const auto back = read_both<Cable>(widened);
    ASSERT_TRUE(back.text_ok && back.tree_ok);
    EXPECT_EQ(back.from_tree, c);
}

// JSON has no spelling for NaN or infinity, and a null in a number field would be refused on
// reading, as the Wall row in kFaults shows. The writer therefore puts a finite value in its
// place, chosen per field.
TEST(ProjectFileRecords, NonFiniteNumbersAreNeverWrittenAsNull) {
    Point p;
    p.power_w = std::numeric_limits<float>::quiet_NaN();
    // place has to be set: an unset one is itself written as null and would spoil the search for
    // that word below.
    p.place = Place{0, {std::numeric_limits<float>::infinity(), 1.0f}, 0.0f,
                    -std::numeric_limits<float>::infinity()};
    // Both forms are run, because the replacement has to hold however the float is spelled.
    for (FloatForm form : {FloatForm::Single, FloatForm::Widened}) {
        const std::string s = compact(p, form);
        EXPECT_EQ(s.find("null"), std::string::npos) << s;
        EXPECT_NE(s.find(R"("power_w":0.0)"), std::string::npos) << s;
        // The infinite coordinate becomes 0.0, while the infinite size becomes 1.0. The finite
        // neighbours 1.0 and 0.0 stay as they are.
        EXPECT_NE(s.find(R"("pos":[0.0,1.0],"angle":0.0,"size":1.0)"), std::string::npos) << s;
        const auto back = read_both<Point>(s);
        EXPECT_TRUE(back.text_ok && back.tree_ok) << back.text_error;
    }
    // A third replacement value: the simultaneity falls back to 0.5, so one common zero for all
    // fields would be wrong.
    Supply s;
    s.simultaneity = std::numeric_limits<float>::infinity();
    EXPECT_NE(compact(s).find(R"("simultaneity":0.5)"), std::string::npos);
}

// 1e39 fits a double but exceeds the largest float, about 3.4e38, so it turns into infinity.
// Reading accepts that without an error and keeps it; replacing non-finite values is left to the
// writer.
TEST(ProjectFileRecords, AReaderDoesNotRepairANumberBeyondSinglePrecision) {
    const auto p = read_both<Point>(R"([1,"Toestel",1,"",1e39])");
    ASSERT_TRUE(p.text_ok && p.tree_ok);
    EXPECT_TRUE(std::isinf(p.from_text.power_w));
    EXPECT_TRUE(std::isinf(p.from_tree.power_w));
}

}  // namespace
}  // namespace vd
