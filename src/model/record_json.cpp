// The key tables of every record of the project document, on the record
// engine (model/record_engine.h).
//
// Index
//   4. The tables, one per record, in the document's nesting order.
//   5. Instantiations and the shared entry writers.
#include "model/record_json.h"

#include <cmath>
#include <string>

#include "model/defaults.h"
#include "model/record_engine.h"

namespace vd {
namespace record {

// ===========================================================================
// 4. The tables
// ===========================================================================

// ---- Info -----------------------------------------------------------------
constexpr Field<Info> kInfoFields[] = {
    field<TextC, &Info::name>("name", Required),
    field<TextC, &Info::street>("street", Required),
    field<TextC, &Info::city>("city", Required),
    field<TextC, &Info::phone>("phone", Required),
    field<TextC, &Info::email>("email", Required),
    field<TextC, &Info::installer>("installer", Required),
    field<TextC, &Info::installer_address>("installer_address", Required),
    field<TextC, &Info::installer_contact>("installer_contact", Default),
    field<TextC, &Info::installer_logo>("installer_logo", Default),
    field<TextC, &Info::inspection_body>("inspection_body", Default),
    field<TextC, &Info::inspection_address>("inspection_address", Default),
    field<TextC, &Info::inspection_contact>("inspection_contact", Default),
    field<TextC, &Info::inspector>("inspector", Default),
    field<TextC, &Info::inspection_date>("inspection_date", Default,
                                         [](const Info& i) { return !i.inspection_date.empty(); }),
    field<TextC, &Info::date>("date", Required),
    field<TextC, &Info::notes>("notes", Required),
    field<U32C, &Info::build_year>("build_year", Default),
    field<BoolC, &Info::household>("household", Default),
    field<TextC, &Info::building_kind>("building_kind", Default),
};
// inspection_date is the one key in this table with an omission test: an empty text is not
// written. start() therefore has to leave it empty, because a preset date would turn up in a
// project that was saved without one.
template <>
struct Form<Info> {
    static constexpr std::string_view name = "Info";
    // auto& keeps the array type, so the number of fields stays known at compile time. Plain auto
    // would decay to a pointer and lose the count. The other Forms bind their tables the same way.
    static constexpr auto& fields = kInfoFields;
    // Gives the record that stands for a file with no keys, so a Default key that is absent leaves
    // the value set here. A preset for a Required key would have no use, since such a key has to
    // be present.
    static Info start() {
        Info i;
        // Neither build_year nor household has an omission test, so a household of false is stated
        // in the file and is not mistaken for an absent key, which reads as true.
        i.build_year = 2000;
        i.household = true;
        return i;
    }
};

// ---- Protection -----------------------------------------------------------
constexpr Field<Protection> kProtectionFields[] = {
    field<ProtectionKindC, &Protection::kind>("kind", Required),
    field<CurveC, &Protection::curve>("curve", Required),
    field<U32C, &Protection::amps>("amps", Required),
    field<F0, &Protection::ka>("ka", Required),
    field<U32C, &Protection::ma>("ma", Default),
    field<RcdTypeC, &Protection::rtype>("rtype", Default),
};
// Nested records use this form as well: Supply holds one as main_prot and Kring one as prot. A
// change to the table or the presets therefore reaches both places, and the presets of the
// preferences too.
template <>
struct Form<Protection> {
    static constexpr std::string_view name = "Protection";
    static constexpr auto& fields = kProtectionFields;
    static Protection start() {
        Protection p;
        // These two values are part of the file format. A stored protection without "ma" means 30
        // and one without "rtype" means type A, so other numbers here would change what existing
        // files say.
        p.ma = 30;
        p.rtype = RcdType::A;
        return p;
    }
};

// ---- Supply ---------------------------------------------------------------
constexpr Field<Supply> kSupplyFields[] = {
    field<NetKindC, &Supply::net>("net", Required),
    field<U32C, &Supply::amps>("amps", Required),
    field<TextC, &Supply::ean>("ean", Required),
    field<RecC<Protection>, &Supply::main_prot>("main_prot", Required),
    field<U32C, &Supply::main_rcd_ma>("main_rcd_ma", Required),
    field<RcdTypeC, &Supply::main_rcd_type>("main_rcd_type", Required),
    field<U32C, &Supply::main_rcd_amps>("main_rcd_amps", Required),
    field<F0, &Supply::earth_ohm>("earth_ohm", Required),
    field<F0, &Supply::insulation_mohm>("insulation_mohm", Required),
    field<TextC, &Supply::board_name>("board_name", Required),
    field<F32C<500>, &Supply::simultaneity>("simultaneity", Required),
    field<F0, &Supply::feed_section>("feed_section", Default),
    field<TextC, &Supply::feed_kind>("feed_kind", Default),
    field<TextC, &Supply::feed_fire>("feed_fire", Default),
    field<OptC<LayingC>, &Supply::feed_laying>("feed_laying", Default),
    field<F0, &Supply::feed_length_m>("feed_length_m", Default),
};
// RecC<Protection> in the table relies on Form<Protection>, and a specialization has to be
// declared before its first use. That is why a record's table stands below those of the records it
// holds.
template <>
struct Form<Supply> {
    static constexpr std::string_view name = "Supply";
    static constexpr auto& fields = kSupplyFields;
    // Only the feed keys can be absent, so only they need a preset. feed_fire and feed_laying are
    // not set here and keep what a plain Supply holds.
    static Supply start() {
        Supply s;
        s.feed_section = 10.0f;
        // Taken from the shared default and not spelled out, so a file without "feed_kind" follows
        // any change made to cable_kind_default().
        s.feed_kind = cable_kind_default();
        s.feed_length_m = 3.0f;
        return s;
    }
};

// ---- Cable ----------------------------------------------------------------
constexpr Field<Cable> kCableFields[] = {
    field<TextC, &Cable::kind>("kind", Required),
    field<F0, &Cable::section>("section", Required),
    field<F0, &Cable::length_m>("length_m", Required),
    field<TextC, &Cable::fire>("fire", Default),
    field<OptC<LayingC>, &Cable::laying>("laying", Default),
};
template <>
struct Form<Cable> {
    static constexpr std::string_view name = "Cable";
    static constexpr auto& fields = kCableFields;
    // With no preset, an absent "fire" or "laying" reads as whatever Cable's own member
    // initializers give. Changing those initializers in the model also changes how files without
    // the keys read; to keep the old reading, set the old value here.
    static Cable start() { return {}; }
};

// ---- Place, Point ---------------------------------------------------------
constexpr Field<Place> kPlaceFields[] = {
    field<IndexC, &Place::floor>("floor", Required),
    field<Vec2C, &Place::pos>("pos", Required),
    field<F0, &Place::angle>("angle", Default),
    field<F1, &Place::size>("size", Default),
};
// Size uses F1 where angle uses F0, because a size falls back to 1 and not to 0. The value written
// in place of a non-finite size is then the same as the one an absent key gives.
template <>
struct Form<Place> {
    static constexpr std::string_view name = "Place";
    static constexpr auto& fields = kPlaceFields;
    static Place start() { return {}; }  // angle 0, size 1
};

// The last three keys are written only when they say something: domo when it has a value, drives
// when the list is not empty, dc6 when true. The other Default keys have no test, so they are
// written even when they hold their default.
constexpr Field<Point> kPointFields[] = {
    field<U64C, &Point::id>("id", Required),
    field<PointKindC, &Point::kind>("kind", Required),
    field<U32C, &Point::count>("count", Required),
    field<TextC, &Point::room>("room", Required),
    field<F0, &Point::power_w>("power_w", Required),
    field<TextC, &Point::note>("note", Default),
    field<BoolC, &Point::earthed>("earthed", Default),
    field<BoolC, &Point::child_safe>("child_safe", Default),
    field<OptC<RecC<Place>>, &Point::place>("place", Default),
    field<TextC, &Point::number>("number", Default),
    field<U32C, &Point::sym>("sym", Default),
    field<OptC<U64C>, &Point::domo>("domo", Default, [](const Point& p) { return p.domo.has_value(); }),
    field<ListC<U64C>, &Point::drives>("drives", Default, [](const Point& p) { return !p.drives.empty(); }),
    field<BoolC, &Point::dc6>("dc6", Default, [](const Point& p) { return p.dc6; }),
};
// For domo, drives and dc6, an absent key must read back as the state in which the writer leaves
// it out: no value, an empty list, false. start() must not preset them otherwise, or a point would
// change by being saved and loaded.
template <>
struct Form<Point> {
    static constexpr std::string_view name = "Point";
    static constexpr auto& fields = kPointFields;
    static Point start() {
        Point p;
        // Absent means true here, so a false has to be written out. An omission test such as the
        // one on dc6, which drops false, would bring an unearthed point back as earthed.
        p.earthed = true;
        p.child_safe = true;
        return p;
    }
};

// ---- Kring, Rcd -----------------------------------------------------------
constexpr Field<Kring> kKringFields[] = {
    field<U64C, &Kring::id>("id", Required),
    field<TextC, &Kring::name>("name", Required),
    field<RecC<Protection>, &Kring::prot>("prot", Required),
    field<PhaseC, &Kring::phase>("phase", Required),
    field<RecC<Cable>, &Kring::cable>("cable", Required),
    field<ListC<RecC<Point>>, &Kring::points>("points", Required),
    field<OptC<U64C>, &Kring::feeds>("feeds", Default),
    field<TextC, &Kring::letter>("letter", Default, [](const Kring& k) { return !k.letter.empty(); }),
    field<BoolC, &Kring::unfed>("unfed", Default, [](const Kring& k) { return k.unfed; }),
};
// letter is left out when empty and unfed when false, so both must start that way. With unfed
// preset to true, a Kring saved with false would have no key and would load as true.
template <>
struct Form<Kring> {
    static constexpr std::string_view name = "Kring";
    static constexpr auto& fields = kKringFields;
    static Kring start() { return {}; }
};

// parent is optional and can tell none from an id of 0, while board is a plain id and cannot.
// poles is left out when it is 0, so a file never states 0 itself and a missing key has to mean
// the same.
constexpr Field<Rcd> kRcdFields[] = {
    field<U64C, &Rcd::id>("id", Required),
    field<TextC, &Rcd::name>("name", Required),
    field<U32C, &Rcd::ma>("ma", Required),
    field<RcdTypeC, &Rcd::rtype>("rtype", Required),
    field<U32C, &Rcd::amps>("amps", Required),
    field<ListC<RecC<Kring>>, &Rcd::kringen>("kringen", Required),
    field<U64C, &Rcd::board>("board", Default),
    field<OptC<U64C>, &Rcd::parent>("parent", Default),
    field<BoolC, &Rcd::breaker>("breaker", Default),
    field<BoolC, &Rcd::meter>("meter", Default),
    field<TextC, &Rcd::letter>("letter", Default, [](const Rcd& g) { return !g.letter.empty(); }),
    field<U8C, &Rcd::poles>("poles", Default, [](const Rcd& g) { return g.poles != 0; }),
};
template <>
struct Form<Rcd> {
    static constexpr std::string_view name = "Rcd";
    static constexpr auto& fields = kRcdFields;
    // board, parent, breaker and meter take the values of a plain Rcd when their keys are absent.
    // letter and poles have to stay empty and 0 there, to match their omission tests.
    static Rcd start() { return {}; }
};

// ---- SubBoard, RoomRisk, ExampleMark --------------------------------------
constexpr Field<SubBoard> kSubBoardFields[] = {
    field<U64C, &SubBoard::id>("id", Required),
    field<TextC, &SubBoard::name>("name", Required),
    field<TextC, &SubBoard::room>("room", Default),
};
// Only "room" may be absent. It has no omission test, so a SubBoard without a room still writes
// the key, with an empty text.
template <>
struct Form<SubBoard> {
    static constexpr std::string_view name = "SubBoard";
    static constexpr auto& fields = kSubBoardFields;
    static SubBoard start() { return {}; }
};

constexpr Field<RoomRisk> kRoomRiskFields[] = {
    field<TextC, &RoomRisk::room>("room", Required),
    field<CodesC, &RoomRisk::codes>("codes", Required),
    field<TextC, &RoomRisk::note>("note", Default),
};
// The codes have a value form of their own, CodesC, and the key is required: a RoomRisk without
// codes in the input is an error and not an empty set.
template <>
struct Form<RoomRisk> {
    static constexpr std::string_view name = "RoomRisk";
    static constexpr auto& fields = kRoomRiskFields;
    static RoomRisk start() { return {}; }
};

constexpr Field<ExampleMark> kExampleMarkFields[] = {
    field<TextC, &ExampleMark::name>("name", Required),
    field<TextC, &ExampleMark::street>("street", Required),
    field<TextC, &ExampleMark::city>("city", Required),
};
// All three keys are required, so no default from start() survives a successful read. Whether a
// project has a mark at all is decided one level up, where Project::example is optional and left
// out when it has no value.
template <>
struct Form<ExampleMark> {
    static constexpr std::string_view name = "ExampleMark";
    static constexpr auto& fields = kExampleMarkFields;
    static ExampleMark start() { return {}; }
};

// ---- Plan elements --------------------------------------------------------
constexpr Field<Room> kRoomFields[] = {
    field<U64C, &Room::id>("id", Required),
    field<TextC, &Room::name>("name", Required),
    field<Rect4C, &Room::rect>("rect", Required),
};
// Each key is required here, as in Wall below, so start() only provides an object to fill. A key
// added to either table later should be Default, or files written before it can no longer be read.
template <>
struct Form<Room> {
    static constexpr std::string_view name = "Room";
    static constexpr auto& fields = kRoomFields;
    static Room start() { return {}; }
};

constexpr Field<Wall> kWallFields[] = {
    field<U64C, &Wall::id>("id", Required),
    field<Vec2C, &Wall::a>("a", Required),
    field<Vec2C, &Wall::b>("b", Required),
};
template <>
struct Form<Wall> {
    static constexpr std::string_view name = "Wall";
    static constexpr auto& fields = kWallFields;
    static Wall start() { return {}; }
};

constexpr Field<Opening> kOpeningFields[] = {
    field<U64C, &Opening::id>("id", Required),
    field<OpeningKindC, &Opening::kind>("kind", Required),
    field<Vec2C, &Opening::c>("c", Required),
    field<F0, &Opening::angle>("angle", Required),
    field<F0, &Opening::len>("len", Required),
    field<F0, &Opening::width>("width", Default),
    field<U8C, &Opening::flip>("flip", Default),
    field<BoolC, &Opening::outer>("outer", Default),
};
// flip is a small number and not a bool, so it can hold values beyond 0 and 1. When "width",
// "flip" or "outer" is absent, the value comes from Opening's own initializers.
template <>
struct Form<Opening> {
    static constexpr std::string_view name = "Opening";
    static constexpr auto& fields = kOpeningFields;
    static Opening start() { return {}; }
};

constexpr Field<Mark> kMarkFields[] = {
    field<U64C, &Mark::id>("id", Required),
    field<MarkKindC, &Mark::kind>("kind", Required),
    field<Vec2C, &Mark::pos>("pos", Required),
    field<F0, &Mark::angle>("angle", Default),
    field<TextC, &Mark::label>("label", Default),
    field<F1, &Mark::size>("size", Default),
};
// label has no omission test, so an empty label is still written as an empty text.
template <>
struct Form<Mark> {
    static constexpr std::string_view name = "Mark";
    static constexpr auto& fields = kMarkFields;
    static Mark start() { return {}; }  // angle 0, size 1
};

constexpr Field<PlanText> kPlanTextFields[] = {
    field<U64C, &PlanText::id>("id", Required),
    field<Vec2C, &PlanText::pos>("pos", Required),
    field<TextC, &PlanText::text>("text", Required),
    field<F0, &PlanText::size>("size", Default),
    field<F0, &PlanText::angle>("angle", Default),
    field<BoolC, &PlanText::bold>("bold", Default),
};
template <>
struct Form<PlanText> {
    static constexpr std::string_view name = "PlanText";
    static constexpr auto& fields = kPlanTextFields;
    static PlanText start() {
        PlanText t;
        // Only an absent "size" reads as 30. A size of 0 in the file is a value like any other and
        // is kept, since reading does not repair values.
        t.size = 30.0f;
        return t;
    }
};

constexpr Field<PlanPicture> kPlanPictureFields[] = {
    field<U64C, &PlanPicture::id>("id", Required),
    field<TextC, &PlanPicture::path>("path", Required),
    field<Vec2C, &PlanPicture::c>("c", Required),
    field<F0, &PlanPicture::w>("w", Required),
    field<F0, &PlanPicture::h>("h", Required),
    field<F0, &PlanPicture::angle>("angle", Default),
    field<BoolC, &PlanPicture::flip_h>("flip_h", Default),
    field<BoolC, &PlanPicture::flip_v>("flip_v", Default),
};
// The two flips are separate keys, so either can be absent by itself and then takes PlanPicture's
// own initial value.
template <>
struct Form<PlanPicture> {
    static constexpr std::string_view name = "PlanPicture";
    static constexpr auto& fields = kPlanPictureFields;
    static PlanPicture start() { return {}; }
};

// ---- Floor, Plan ----------------------------------------------------------
constexpr Field<Floor> kFloorFields[] = {
    field<TextC, &Floor::name>("name", Required),
    field<ListC<RecC<Room>>, &Floor::rooms>("rooms", Required),
    field<ListC<RecC<Wall>>, &Floor::walls>("walls", Required),
    field<ListC<RecC<Opening>>, &Floor::openings>("openings", Default),
    field<ListC<RecC<Mark>>, &Floor::marks>("marks", Default),
    field<ListC<RecC<PlanText>>, &Floor::texts>("texts", Default),
    field<TextC, &Floor::background>("background", Default),
    field<F32C<1414>, &Floor::bg_aspect>("bg_aspect", Default),
    field<OptC<Rect4C>, &Floor::bg_rect>("bg_rect", Default),
    field<BoolC, &Floor::bg_hidden>("bg_hidden", Default),
    field<F0, &Floor::bg_angle>("bg_angle", Default),
    field<BoolC, &Floor::rooms_clear>("rooms_clear", Default),
    field<ListC<RecC<PlanPicture>>, &Floor::pictures>("pictures", Default),
    field<OptC<U32C>, &Floor::scale>("scale", Default, [](const Floor& f) { return f.scale.has_value(); }),
};
// Both bg_rect and scale are optional, but only scale has an omission test. A floor without a
// scale writes no "scale" key, so start() must leave it without a value; a floor without a bg_rect
// still gets its key.
template <>
struct Form<Floor> {
    static constexpr std::string_view name = "Floor";
    static constexpr auto& fields = kFloorFields;
    static Floor start() { return {}; }  // bg_aspect 1.414, no scale
};

// abs_sizes must stay without an omission test. If true were left out, the plan would read back
// with start()'s false, and its absolute sizes would be taken as relative ones.
constexpr Field<Plan> kPlanFields[] = {
    field<ListC<RecC<Floor>>, &Plan::floors>("floors", Required),
    field<U32C, &Plan::scale>("scale", Required),
    field<U64C, &Plan::next_id>("next_id", Required),
    field<BoolC, &Plan::show_wires>("show_wires", Default),
    field<BoolC, &Plan::colored>("colored", Default),
    field<BoolC, &Plan::show_legend>("show_legend", Default),
    field<F1, &Plan::sym_size>("sym_size", Default),
    field<BoolC, &Plan::abs_sizes>("abs_sizes", Default),
};
template <>
struct Form<Plan> {
    static constexpr std::string_view name = "Plan";
    static constexpr auto& fields = kPlanFields;
    // A plan written before sizes were absolute has no "abs_sizes": its
    // sizes are relative, unlike those of a plan the program makes now.
    static Plan start() {
        Plan p;
        p.abs_sizes = false;
        return p;
    }
};

// ---- Evacuation plans -----------------------------------------------------
constexpr Field<EvacItem> kEvacItemFields[] = {
    field<U64C, &EvacItem::id>("id", Required),
    field<EvacKindC, &EvacItem::kind>("kind", Required),
    field<Vec2C, &EvacItem::pos>("pos", Required),
    field<F0, &EvacItem::angle>("angle", Default),
    field<TextC, &EvacItem::note>("note", Default),
};
// Evac::items holds these in a list, so an item that lacks "angle" or "note" is completed on its
// own, whatever its neighbours state.
template <>
struct Form<EvacItem> {
    static constexpr std::string_view name = "EvacItem";
    static constexpr auto& fields = kEvacItemFields;
    static EvacItem start() { return {}; }
};

// A zoom within a millionth of 1 is the fitted floor plan and is left out;
// so is a shift of (0, 0), -0 included. A non-finite zoom compares false
// and is written (as 1).
bool evac_zoom_written(const Evac& e) { return !(std::fabs(e.zoom - 1.0f) < 0.000001f); }
// Both halves have to be zero before the key goes: (0, 5) is written as a whole pair. A NaN half
// is not equal to zero, so such a shift is written too.
bool evac_shift_written(const Evac& e) { return !(e.shift.x == 0.0f && e.shift.y == 0.0f); }

// A zoom of 1.00001 differs from 1 by about 0.00001 and is written; one of 1.0000005 is within the
// limit, is left out and reads back as exactly 1. The functions are named and not lambdas, which
// gives their rule a place to be explained.
constexpr Field<Evac> kEvacFields[] = {
    field<TextC, &Evac::title>("title", Required),
    field<TextC, &Evac::background>("background", Required),
    field<F32C<1414>, &Evac::bg_aspect>("bg_aspect", Required),
    field<ListC<RecC<EvacItem>>, &Evac::items>("items", Required),
    field<U64C, &Evac::next_id>("next_id", Required),
    field<OptC<U64C>, &Evac::plan_floor>("plan_floor", Default),
    field<F1, &Evac::zoom>("zoom", Default, evac_zoom_written),
    field<Vec2C, &Evac::shift>("shift", Default, evac_shift_written),
};
// zoom and shift must start at 1 and (0, 0), the values their omission tests drop. Another start
// would move or scale each plan that was saved without the keys.
template <>
struct Form<Evac> {
    static constexpr std::string_view name = "Evac";
    static constexpr auto& fields = kEvacFields;
    static Evac start() { return {}; }  // no floor, zoom 1, shift (0, 0)
};

// ---- Project --------------------------------------------------------------
constexpr Field<Project> kProjectFields[] = {
    field<RecC<Info>, &Project::info>("info", Required),
    field<RecC<Supply>, &Project::supply>("supply", Required),
    field<ListC<RecC<Rcd>>, &Project::rcds>("rcds", Required),
    field<U64C, &Project::next_id>("next_id", Required),
    field<BoolListC, &Project::checks_done>("checks_done", Default),
    field<ListC<RecC<RoomRisk>>, &Project::risks>("risks", Default),
    field<RecC<Evac>, &Project::evac>("evac", Default),
    field<ListC<RecC<Evac>>, &Project::evac_others>("evac_others", Default),
    field<IndexC, &Project::evac_index>("evac_index", Default),
    field<RecC<Plan>, &Project::plan>("plan", Default),
    field<PricesC, &Project::prices>("prices", Default),
    field<ListC<RecC<SubBoard>>, &Project::boards>("boards", Default),
    field<TextC, &Project::project_id>("project_id", Default,
                                       [](const Project& p) { return !p.project_id.empty(); }),
    field<OptC<TextC>, &Project::source_project_id>(
        "source_project_id", Default, [](const Project& p) { return p.source_project_id.has_value(); }),
    field<OptC<RecC<ExampleMark>>, &Project::example>(
        "example", Default, [](const Project& p) { return p.example.has_value(); }),
    field<ListC<RecC<Point>>, &Project::loose>("loose", Default,
                                               [](const Project& p) { return !p.loose.empty(); }),
};
// project_id is tested for empty text but source_project_id for having a value, so a source id
// that is present but empty is still written. The order of the table is the order of the keys in
// the file.
template <>
struct Form<Project> {
    static constexpr std::string_view name = "Project";
    static constexpr auto& fields = kProjectFields;
    // A file without "evac" or "plan" gets a complete default one. This differs from a "plan" that
    // is present but lacks keys: there Form<Plan>::start() fills the gaps, so its sizes count as
    // relative, whatever plan_default() says.
    static Project start() {
        Project p;
        p.evac = evac_default();
        p.plan = plan_default();
        return p;
    }
};

}  // namespace record

// ===========================================================================
// 5. Instantiations and entry writers
// ===========================================================================

template <class R>
bool record_from_json(json::TextReader& reader, R& out) {
    // The record is filled while the text is read, so a failure can leave it half done. A caller
    // that must keep its old record should read into a separate one and move it over on success.
    return record::read_text(reader, out);
}

// The value is not const because texts may be moved out of it. Do not read the same tree a second
// time after this call.
template <class R>
bool record_from_value(json::Value& value, R& out, json::Error& error) {
    return record::read_tree(value, out, error);
}

template <class R>
void write_record_json(json::Writer& writer, const R& record, FloatForm form) {
    // The form travels with the writer in Out, so the records nested in this one are written in
    // the same number form.
    record::Out o{writer, form};
    record::write(o, record);
}

// The templates are defined only in this source file, so other files can link only against the
// records instantiated here. A new record needs its table, its Form and a line below; without the
// line, callers compile but do not link.
#define VD_RECORD_JSON(R)                                                          \
    template bool record_from_json<R>(json::TextReader&, R&);                      \
    template bool record_from_value<R>(json::Value&, R&, json::Error&);            \
    template void write_record_json<R>(json::Writer&, const R&, FloatForm);

// Project reaches every other record in this list, so the instantiations have to come after all
// the tables: a Form specialized after its first use is an error.
VD_RECORD_JSON(Project)
VD_RECORD_JSON(Info)
VD_RECORD_JSON(Supply)
VD_RECORD_JSON(Protection)
VD_RECORD_JSON(Cable)
VD_RECORD_JSON(Rcd)
VD_RECORD_JSON(Kring)
VD_RECORD_JSON(Point)
VD_RECORD_JSON(Place)
VD_RECORD_JSON(SubBoard)
VD_RECORD_JSON(RoomRisk)
VD_RECORD_JSON(ExampleMark)
VD_RECORD_JSON(Plan)
VD_RECORD_JSON(Floor)
VD_RECORD_JSON(Room)
VD_RECORD_JSON(Wall)
VD_RECORD_JSON(Opening)
VD_RECORD_JSON(Mark)
VD_RECORD_JSON(PlanText)
VD_RECORD_JSON(PlanPicture)
VD_RECORD_JSON(Evac)
VD_RECORD_JSON(EvacItem)

#undef VD_RECORD_JSON

void write_protection_json(json::Writer& writer, std::string_view key, const Protection& prot,
                           FloatForm form) {
    // write_record_json writes the value alone, so the key has to go first. The writer must be
    // inside an object at this point.
    writer.key(key);
    write_record_json(writer, prot, form);
}

void write_laying_json(json::Writer& writer, std::string_view key, const std::optional<Laying>& laying) {
    writer.key(key);
    // A laying is written as a name or null and holds no number, so the choice of float form has
    // no effect and callers are not asked for one.
    record::Out o{writer, FloatForm::Single};
    record::OptC<record::LayingC>::write(o, laying);
}

void write_rcd_type_json(json::Writer& writer, std::string_view key, RcdType type) {
    writer.key(key);
    // This writes the name directly and does not go through RcdTypeC, so rcd_type_variant_name has
    // to keep giving the names the readers accept.
    writer.string(rcd_type_variant_name(type));
}

// OptC deals with null itself, so the text side needs no separate test, unlike laying_from_value
// below.
bool laying_from_json(json::TextReader& reader, std::optional<Laying>& out) {
    return record::OptC<record::LayingC>::read(reader, out);
}

bool laying_from_value(const json::Value& value, std::optional<Laying>& out, json::Error& error) {
    // Null is a valid input that clears the laying, and it has to be caught before LayingC::read,
    // which handles only a laying itself.
    if (value.kind == json::Value::Kind::Null) {
        out.reset();
        return true;
    }
    // Reading goes into a local first, so a failed read returns false with `out` still holding its
    // earlier value.
    Laying laying{};
    if (!record::LayingC::read(value, laying, error)) return false;
    out = laying;
    return true;
}

}  // namespace vd
