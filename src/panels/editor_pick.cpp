/*
 * Decides which entries a combo row of the supply, main board and RCD group editors offers, and
 * writes a picked value into the project. A pick takes one path: text and number rows are handled
 * first, then the row's choices are built from the project as it stands, the value is matched
 * against them, and a listed entry that differs from the current one goes to an apply function.
 * The apply functions parse without checking, so they depend on that matching step. Nothing is
 * kept between calls; the choices are built anew whenever they are needed.
 */
#include "panels/editor_pick.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "json/numbers.h"
#include "kringen/conductors.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/enums.h"
#include "model/labels.h"
#include "model/lookup.h"
#include "panels/fire_classes.h"
#include "panels/property_rules.h"
#include "panels/rcd_editor_rules.h"
#include "panels/supply_rules.h"

namespace vd {

namespace {

constexpr std::string_view kNone = "none";

std::string amps_label(std::uint32_t a) { return std::to_string(a) + " A"; }
std::string ma_label(std::uint32_t ma) { return std::to_string(ma) + " mA"; }
std::string type_label(RcdType t) { return tr_values("kringen.type_2", "type {}", rcd_type_text(t)); }
std::string section_label(float s) { return section_text(s) + " mm²"; }
std::string dash_or(std::string_view text) { return text.empty() ? std::string("-") : std::string(text); }

// A number as the project file writes it, read strictly (decimal point).
std::optional<double> file_number(std::string_view text) {
    double v = 0.0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // Demanding that the whole text is used refuses "16A". from_chars alone would let "inf" and
    // "nan" through, hence the finite test. An empty text fails with an error code.
    if (err != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Equal as texts, or as numbers when both read as one ("4" and "4.0").
bool same_value(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const auto x = file_number(a);
    const auto y = file_number(b);
    // Both sides are narrowed to float because feed_section is stored as one: "1.1" and
    // "1.10000002" name the same stored value.
    return x && y && static_cast<float>(*x) == static_cast<float>(*y);
}

// The current number gets its own text and label even when the list lacks it, so a stored 45
// beside entries 40 and 63 can still be shown.
template <class T, class Label>
EditorChoices number_choices(std::span<const T> values, T current, Label label) {
    EditorChoices c;
    for (T v : values) {
        c.values.push_back(std::to_string(v));
        c.labels.push_back(label(v));
    }
    c.current = std::to_string(current);
    c.current_label = label(current);
    return c;
}

// Fills the entries of one RCD group row. shown starts true and is cleared when the row id is
// unknown or the group's state hides the row; callers must then ignore the returned choices, which
// may be empty.
EditorChoices rcd_choices(const Project& project, const Rcd& g, std::string_view row, bool& shown) {
    EditorChoices c;
    shown = true;
    if (row == "rcd_kind") {
        // Indexed by the value of RcdKind, so the order here has to follow the enum's, and a new
        // kind needs a label and a higher loop bound.
        const std::string labels[] = {std::string(tr("codes.differentieel", "Differentieel")),
                                      std::string(tr("app.rem_automaat", "REM automaat")),
                                      std::string(tr("app.kwh_teller", "kWh-teller"))};
        for (int i = 0; i < 3; ++i) {
            c.values.emplace_back(rcd_kind_name(static_cast<RcdKind>(i)));
            c.labels.push_back(labels[i]);
        }
        c.current = std::string(rcd_kind_name(rcd_kind(g)));
        c.current_label = labels[static_cast<int>(rcd_kind(g))];
    } else if (row == "rcd_ma" && rcd_shows_rcd_rows(g)) {
        c = number_choices(rcd_ma_values(), g.ma, [](std::uint32_t v) {
            return v == 0 ? std::string(tr("panels.geen_rechtstreeks", "geen (rechtstreeks)")) : ma_label(v);
        });
    } else if (row == "rcd_t" && rcd_shows_rcd_rows(g)) {
        for (RcdType t : rcd_type_choices(g.rtype)) {
            c.values.emplace_back(rcd_type_variant_name(t));
            c.labels.push_back(type_label(t));
        }
        c.current = std::string(rcd_type_variant_name(g.rtype));
        c.current_label = type_label(g.rtype);
    } else if (row == "rcd_a" && (rcd_shows_rcd_rows(g) || g.breaker)) {
        c = number_choices(g.breaker ? rem_amps_values() : rcd_amps_values(), g.amps, amps_label);
    } else if (row == "rcd_poles" && (rcd_shows_rcd_poles(g) || g.breaker)) {
        const std::vector<std::uint8_t> choices = rcd_editor_pole_choices(project, g);
        // One choice is shown as plain text: nothing to pick.
        if (choices.size() < 2) {
            shown = false;
            return c;
        }
        for (std::uint8_t n : choices) {
            c.values.push_back(std::to_string(n));
            c.labels.push_back(std::to_string(n) + "P");
        }
        // The current entry comes from rcd_effective_poles, not straight from the group. If that
        // is 4, picking "4" counts as the current value and apply_rcd_poles is not called.
        const std::uint8_t effective = rcd_effective_poles(project, g);
        c.current = std::to_string(effective);
        c.current_label = c.current + "P";
    } else if (row == "rcd_board" && rcd_shows_board_row(project)) {
        for (const BoardChoice& b : rcd_board_choices(project)) {
            c.values.push_back(std::to_string(b.id));
            c.labels.push_back(b.name);
        }
        c.current = std::to_string(g.board);
    } else if (row == "rcd_parent" && rcd_shows_parent_row(g)) {
        for (const ParentChoice& p : rcd_parent_choices(project, g)) {
            c.values.push_back(p.id ? std::to_string(*p.id) : std::string(kNone));
            c.labels.push_back(p.label);
        }
        c.current = g.parent ? std::to_string(*g.parent) : std::string(kNone);
    } else {
        shown = false;
    }
    return c;
}

// Works like rcd_choices for the supply card: an unknown row id clears shown. It reads only the
// Supply record, so it can serve callers that have no Project.
EditorChoices supply_choices(const Supply& s, std::string_view row, bool& shown) {
    EditorChoices c;
    shown = true;
    if (row == "s_net") {
        const std::string labels[] = {
            std::string(tr("model.n230_v_eenfasig", "230 V (eenfasig)")),
            std::string(tr("model.n3x230_v_driefasig_zonder", "3x230 V (driefasig zonder nul)")),
            std::string(tr("model.n3n_400_v_driefasig", "3N 400 V (driefasig met nul)"))};
        for (int i = 0; i < 3; ++i) {
            c.values.emplace_back(net_kind_variant_name(static_cast<NetKind>(i)));
            c.labels.push_back(labels[i]);
        }
        c.current = std::string(net_kind_variant_name(s.net));
        c.current_label = labels[static_cast<int>(s.net)];
    } else if (row == "s_amps") {
        c = number_choices(meter_amps_values(), s.amps, amps_label);
    } else if (row == "s_fk") {
        for (std::string_view k : feed_kind_values()) {
            c.values.emplace_back(k);
            c.labels.emplace_back(k);
        }
        c.current = s.feed_kind;
        c.current_label = dash_or(s.feed_kind);
    } else if (row == "s_feed") {
        for (float v : feed_section_values()) {
            c.values.push_back(json::f32_text(v));
            c.labels.push_back(section_label(v));
        }
        c.current = json::f32_text(s.feed_section);
        c.current_label = section_label(s.feed_section);
    } else if (row == "s_mk") {
        const std::string automaat(tr("kringen.automaat", "Automaat"));
        const std::string smelt(tr("material.smeltzekering", "Smeltzekering"));
        c.values = {std::string(protection_kind_variant_name(ProtectionKind::Automaat)),
                    std::string(protection_kind_variant_name(ProtectionKind::Smelt))};
        c.labels = {automaat, smelt};
        c.current = std::string(protection_kind_variant_name(s.main_prot.kind));
        c.current_label = s.main_prot.kind == ProtectionKind::Automaat ? automaat : smelt;
    } else if (row == "s_ff") {
        for (std::string_view f : kFireClasses) {
            c.values.emplace_back(f);
            c.labels.emplace_back(f);
        }
        c.current = s.feed_fire;
        c.current_label = fire_class_extra_label(s.feed_fire);
    } else if (row == "s_fl") {
        for (std::string_view name : laying_variant_names()) {
            c.values.emplace_back(name);
            c.labels.push_back(laying_label(*laying_from_name(name)));
        }
        c.current = s.feed_laying ? std::string(laying_variant_name(*s.feed_laying)) : std::string(kNone);
        c.current_label = laying_label_or_unset(s.feed_laying);
    } else {
        shown = false;
    }
    return c;
}

// The type and ampere rows exist only while the main RCD has a nonzero mA value, so a series of
// picks has to set s_rma before s_rt or s_ra; at 0 mA those two are refused.
EditorChoices board_choices(const Supply& s, std::string_view row, bool& shown) {
    EditorChoices c;
    shown = true;
    if (row == "s_rma") {
        c = number_choices(main_rcd_ma_values(), s.main_rcd_ma, [](std::uint32_t v) {
            return v == 0 ? std::string(tr("codes.geen", "geen")) : ma_label(v);
        });
    } else if (row == "s_rt" && s.main_rcd_ma != 0) {
        for (RcdType t : rcd_type_choices(s.main_rcd_type)) {
            c.values.emplace_back(rcd_type_variant_name(t));
            c.labels.push_back(type_label(t));
        }
        c.current = std::string(rcd_type_variant_name(s.main_rcd_type));
        c.current_label = type_label(s.main_rcd_type);
    } else if (row == "s_ra" && s.main_rcd_ma != 0) {
        c = number_choices(main_rcd_amps_values(), s.main_rcd_amps, amps_label);
    } else {
        shown = false;
    }
    return c;
}

// The text must already be known to read as a number, because the optional is dereferenced
// unchecked. A double holds each 32-bit integer exactly, so nothing is lost on the way.
std::uint32_t as_u32(std::string_view v) { return static_cast<std::uint32_t>(*file_number(v)); }
// Ids are read as integers directly: through a double, 9007199254740993 would become
// 9007199254740992. Text that is no number gives 0.
std::uint64_t as_u64(std::string_view v) {
    std::uint64_t n = 0;
    std::from_chars(v.data(), v.data() + v.size(), n);
    return n;
}

// Writes a combo value that the row offers and that is not the current one.
void apply_rcd(Project& project, Rcd& g, std::string_view row, std::string_view v) {
    // v must be an entry that offered_entry returned, since the results of the name lookups are
    // dereferenced without a test. Kind and poles go through their own functions, while the other
    // rows assign one field.
    if (row == "rcd_kind") {
        apply_rcd_kind(g, *rcd_kind_from_name(v));
    } else if (row == "rcd_ma") {
        g.ma = as_u32(v);
    } else if (row == "rcd_t") {
        g.rtype = *rcd_type_from_name(v);
    } else if (row == "rcd_a") {
        g.amps = as_u32(v);
    } else if (row == "rcd_poles") {
        apply_rcd_poles(project, g, static_cast<std::uint8_t>(as_u32(v)));
    } else if (row == "rcd_board") {
        g.board = as_u64(v);
    } else if (row == "rcd_parent") {
        // "none" has to be caught before as_u64, which would turn it into id 0.
        if (v == kNone) g.parent.reset();
        else g.parent = as_u64(v);
    }
}

// Serves the rows of both cards, since both live in Supply, under the same precondition as
// apply_rcd. The ampere and feed kind rows go through pick functions rather than a plain
// assignment.
void apply_supply(Supply& s, std::string_view row, std::string_view v) {
    if (row == "s_net") s.net = *net_kind_from_name(v);
    else if (row == "s_amps") pick_meter_amps(s, as_u32(v));
    else if (row == "s_fk") pick_feed_kind(s, v);
    else if (row == "s_feed") s.feed_section = static_cast<float>(*file_number(v));
    else if (row == "s_mk") s.main_prot.kind = *protection_kind_from_name(v);
    else if (row == "s_ff") s.feed_fire = std::string(v);
    else if (row == "s_fl") s.feed_laying = laying_from_name(v);
    else if (row == "s_rma") s.main_rcd_ma = as_u32(v);
    else if (row == "s_rt") s.main_rcd_type = *rcd_type_from_name(v);
    else if (row == "s_ra") s.main_rcd_amps = as_u32(v);
}

// A typed number through its parser, held within the row's range.
PickOutcome take_number(float& field, std::optional<float> typed, ValueRange range) {
    // Text the parser could not read leaves the field as it was. A number out of range is not
    // refused: the clamped number is stored and the outcome is still Taken.
    if (!typed) return PickOutcome::NotOffered;
    field = range.clamp(*typed);
    return PickOutcome::Taken;
}

// The listed value a pick names; an empty text for the current value (the
// extra first entry when the list lacks it), which changes nothing; none for
// a value the row does not offer.
std::optional<std::string> offered_entry(const EditorChoices& choices, std::string_view value) {
    // The current value is tested first, so picking a stored value again is accepted even when the
    // list lacks it. With current "45" and entries "40" and "63", "45.0" gives the empty text,
    // "40.0" gives "40" and "50" gives none.
    if (same_value(value, choices.current)) return std::string();
    const auto it = std::find_if(choices.values.begin(), choices.values.end(),
                                 [&](const std::string& v) { return same_value(value, v); });
    if (it == choices.values.end()) return std::nullopt;
    return *it;
}

}  // namespace

// A card other than Supply and MainBoard leaves shown false and gives none, which editor_choices
// relies on when it passes any kind but Rcd on to here.
std::optional<EditorChoices> card_choices(const Supply& supply, SelectionKind card, std::string_view row) {
    bool shown = false;
    EditorChoices c;
    if (card == SelectionKind::Supply) c = supply_choices(supply, row, shown);
    else if (card == SelectionKind::MainBoard) c = board_choices(supply, row, shown);
    if (!shown) return std::nullopt;
    return c;
}

std::optional<EditorChoices> editor_choices(const Project& project, Selection selection, std::string_view row) {
    if (selection.kind != SelectionKind::Rcd) return card_choices(project.supply, selection.kind, row);
    const Rcd* g = find_rcd(project.rcds, selection.id);
    if (g == nullptr) return std::nullopt;
    bool shown = false;
    EditorChoices c = rcd_choices(project, *g, row, shown);
    if (!shown) return std::nullopt;
    return c;
}

// Text and number rows return before card_choices, which does not know their ids and would refuse
// them. Board name and EAN take any text, also an empty one.
PickOutcome pick_card_row(Supply& s, SelectionKind card, std::string_view row, std::string_view value) {
    // Text and number rows first: they offer any text their parser reads.
    if (card == SelectionKind::Supply) {
        if (row == "feed_length_m") return take_number(s.feed_length_m, typed_number(value), kFeedLengthRange);
        if (row == "ean") {
            s.ean = std::string(value);
            return PickOutcome::Taken;
        }
    } else if (card == SelectionKind::MainBoard) {
        if (row == "board_name") {
            s.board_name = std::string(value);
            return PickOutcome::Taken;
        }
        if (row == "earth_ohm") return take_number(s.earth_ohm, earth_ohm_parse(value), kEarthOhmRange);
        if (row == "insulation_mohm")
            return take_number(s.insulation_mohm, insulation_parse(value), kInsulationRange);
        if (row == "simultaneity") return take_number(s.simultaneity, typed_number(value), kSimultaneityRange);
    }
    const std::optional<EditorChoices> choices = card_choices(s, card, row);
    if (!choices) return PickOutcome::NotOffered;
    const std::optional<std::string> entry = offered_entry(*choices, value);
    if (!entry) return PickOutcome::NotOffered;
    // Empty means already current: nothing is written, so pick_meter_amps and pick_feed_kind are
    // not run again for the same value.
    if (!entry->empty()) apply_supply(s, row, *entry);
    return PickOutcome::Taken;
}

// Anything but an RCD group is passed to pick_card_row with the supply record. For a group, name
// and letter are handled here because editor_choices has no entries for them.
PickOutcome pick_editor_row(Project& project, Selection selection, std::string_view row, std::string_view value) {
    if (selection.kind != SelectionKind::Rcd) return pick_card_row(project.supply, selection.kind, row, value);
    Rcd* g = nullptr;
    for (Rcd& r : project.rcds) {
        if (r.id == selection.id) g = &r;
    }
    if (g == nullptr) return PickOutcome::NotOffered;
    if (row == "name") {
        g->name = std::string(value);
        return PickOutcome::Taken;
    }
    if (row == "letter") {
        if (!g->breaker) return PickOutcome::NotOffered;
        g->letter = normalise_letter(value);
        return PickOutcome::Taken;
    }
    const std::optional<EditorChoices> choices = editor_choices(project, selection, row);
    if (!choices) return PickOutcome::NotOffered;
    const std::optional<std::string> entry = offered_entry(*choices, value);
    if (!entry) return PickOutcome::NotOffered;
    if (!entry->empty()) apply_rcd(project, *g, row, *entry);
    return PickOutcome::Taken;
}

// Reads the form selection_text writes. "3:7" gives kind 3 and id 7; "3:", ":7", "3:7x" and "-1:0"
// give none, the last because from_chars takes no minus for unsigned numbers. Whether an element
// with that id exists is not checked here.
std::optional<Selection> selection_from_text(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) return std::nullopt;
    unsigned kind = 0;
    std::uint64_t id = 0;
    const std::string_view k = text.substr(0, colon);
    const std::string_view i = text.substr(colon + 1);
    const auto rk = std::from_chars(k.data(), k.data() + k.size(), kind);
    const auto ri = std::from_chars(i.data(), i.data() + i.size(), id);
    // Kinds above 6 are refused before the cast, so extending SelectionKind past that means
    // raising this bound. An id too large for 64 bits fails through ri.ec.
    if (rk.ec != std::errc() || rk.ptr != k.data() + k.size() || ri.ec != std::errc() ||
        ri.ptr != i.data() + i.size() || kind > 6)
        return std::nullopt;
    return Selection{static_cast<SelectionKind>(kind), id};
}

std::string selection_text(Selection selection) {
    return std::to_string(static_cast<unsigned>(selection.kind)) + ":" + std::to_string(selection.id);
}

}  // namespace vd
