/*
 * Turns the preferences into JSON text and back through tables of fields, and reads and writes
 * them as one file. read_prefs_at passes the file's text to prefs_from_text, lets
 * add_missing_presets complete the list and saves again when a step ran. A path, file or text that
 * cannot be used leads to default_prefs, so the caller gets usable preferences either way. The
 * tables and the start values of the two Form types decide which keys are needed and what a
 * missing one becomes.
 */
#include "app/prefs.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "json/reader.h"
#include "json/writer.h"
#include "lang/tr.h"
#include "model/record_engine.h"
#include "platform/file_io.h"

namespace vd {

// These names are what the file holds, and user_kind_from_name compares them exactly. Changing a
// spelling here would make files with the old one fail to read as a whole.
std::string_view user_kind_name(UserKind kind) {
    return kind == UserKind::Particulier ? "Particulier" : "Installateur";
}

std::optional<UserKind> user_kind_from_name(std::string_view name) {
    if (name == "Particulier") return UserKind::Particulier;
    if (name == "Installateur") return UserKind::Installateur;
    return std::nullopt;
}

// With both flags true, add_missing_presets leaves this list alone; Form<Prefs>::start differs in
// leaving them false.
Prefs default_prefs() {
    Prefs p;
    p.profiles = default_profiles();
    p.reserve_added = true;
    p.mixed_added = true;
    return p;
}

namespace record {

// The role: its name as a string, or null.
struct UserKindC {
    using T = UserKind;
    // Reads from the text directly, where the overload below reads from a parsed tree; both must
    // accept the same names. The output is assigned only after the name is recognised.
    static bool read(TextReader& r, T& v) {
        std::string name;
        if (!r.read_string(name)) return false;
        const std::optional<UserKind> kind = user_kind_from_name(name);
        if (!kind) return r.fail_here("unknown user kind");
        v = *kind;
        return true;
    }
    static bool read(Value& v, T& out, Error& e) {
        std::string name;
        if (!json::take_string(v, name, e)) return false;
        const std::optional<UserKind> kind = user_kind_from_name(name);
        if (!kind) {
            e = json::tree_error("unknown user kind");
            return false;
        }
        out = *kind;
        return true;
    }
    static void write(Out& o, T v) { o.w.string(user_kind_name(v)); }
};

// The window rectangle: four numbers, or null. A rectangle holding a number
// that is not finite is written as null: the next start then opens at the
// default place instead of at a rectangle made up of zeros.
struct WindowC {
    using T = std::optional<std::array<float, 4>>;
    static bool read(TextReader& r, T& v) { return OptC<Rect4C>::read(r, v); }
    static bool read(Value& v, T& out, Error& e) { return OptC<Rect4C>::read(v, out, e); }
    static void write(Out& o, const T& v) {
        // The test of v comes first, so an absent rectangle is not looked into. A rectangle of 10,
        // 20, NaN, 600 fails the test and is written as null.
        const bool finite = v && std::all_of(v->begin(), v->end(), [](float x) { return std::isfinite(x); });
        if (finite) {
            Rect4C::write(o, *v);
        } else {
            o.w.null();
        }
    }
};

// The settings files are written whole: every key, null for what is absent.
constexpr Field<Profile> kProfileFields[] = {
    field<TextC, &Profile::name>("name", Required),
    field<LinkedRecC<Protection>, &Profile::prot>("prot", Required),
    field<TextC, &Profile::cable_kind>("cable_kind", Required),
    field<F0, &Profile::section>("section", Required),
    field<TextC, &Profile::fire>("fire", Required),
    field<OptC<LayingC>, &Profile::laying>("laying", Default),
    field<OptC<TextC>, &Profile::description>("description", Default),
};
// A preset starts empty, so there is no fallback for its five required keys; only laying and
// description may be missing from the file.
template <>
struct Form<Profile> {
    static constexpr std::string_view name = "Profile";
    static constexpr auto& fields = kProfileFields;
    static constexpr bool strict = true;
    static Profile start() { return {}; }
};

// A new preference needs a line here to be stored, marked Default so that files without the key
// still read. Renaming a key loses its stored value: the old key is skipped as unknown and the
// member keeps its start value.
constexpr Field<Prefs> kPrefsFields[] = {
    field<BoolC, &Prefs::expert>("expert", Default),
    field<BoolC, &Prefs::tips>("tips", Default),
    field<ListC<RecC<Profile>>, &Prefs::profiles>("profiles", Default),
    field<BoolC, &Prefs::dark>("dark", Default),
    field<BoolC, &Prefs::reserve_added>("reserve_added", Default),
    field<BoolC, &Prefs::mixed_added>("mixed_added", Default),
    field<BoolC, &Prefs::sort_tip_shown>("sort_tip_shown", Default),
    field<OptC<UserKindC>, &Prefs::user>("user", Default),
    field<WindowC, &Prefs::window>("window", Default),
    field<BoolC, &Prefs::grid>("grid", Default),
    field<BoolC, &Prefs::ortho>("ortho", Default),
    field<BoolC, &Prefs::installer_later>("installer_later", Default),
    field<BoolC, &Prefs::cloud_projects>("cloud_projects", Default),
    field<BoolC, &Prefs::cloud_unsent>("cloud_unsent", Default),
    field<OptC<TextC>, &Prefs::lang>("lang", Default),
    field<OptC<TextC>, &Prefs::news_seen>("news_seen", Default),
    field<BoolC, &Prefs::auto_kring>("auto_kring", Default),
};
template <>
struct Form<Prefs> {
    static constexpr std::string_view name = "Prefs";
    static constexpr auto& fields = kPrefsFields;
    static constexpr bool strict = true;
    // The values an older file's missing keys take: no presets list means
    // the built-in one, but the added flags are false so the steps run.
    static Prefs start() {
        Prefs p;
        p.profiles = default_profiles();
        return p;
    }
};

}  // namespace record

std::optional<Prefs> prefs_from_text(std::string_view text) {
    Prefs p;
    json::TextReader r(text);
    if (!record::read_text(r, p)) return std::nullopt;
    // White space after the object is accepted, anything else is not: a final line break passes, a
    // second object rejects the text.
    r.skip_whitespace();
    if (!r.at_end()) return std::nullopt;
    return p;
}

std::string prefs_to_text(const Prefs& prefs) {
    std::string out;
    json::Writer w(out);
    record::Out o{w, FloatForm::Single};
    record::write(o, prefs);
    return out;
}

// Each step sets its flag whether or not it had to add the preset, so it runs once per file and a
// preset the user deletes afterwards stays deleted. Presence is judged by the name in the
// interface language, so a user's own preset of that name counts as present.
int add_missing_presets(Prefs& prefs) {
    int writes = 0;
    auto has_name = [&](std::string_view name) {
        return std::any_of(prefs.profiles.begin(), prefs.profiles.end(),
                           [&](const Profile& p) { return p.name == name; });
    };
    if (!prefs.reserve_added) {
        if (!has_name(tr("model.reserve", "Reserve"))) prefs.profiles.push_back(reserve_profile());
        prefs.reserve_added = true;
        ++writes;
    }
    if (!prefs.mixed_added) {
        Profile mixed = mixed_profile();
        if (!has_name(mixed.name)) {
            const std::string_view sockets = tr("kringen.contactdozen", "Contactdozen");
            auto after = std::find_if(prefs.profiles.begin(), prefs.profiles.end(),
                                      [&](const Profile& p) { return p.name == sockets; });
            // The mixed preset goes right after the sockets preset: found at index 1, it gives
            // position 2. Without a sockets preset the position is 2, or the end of a shorter
            // list: with one preset, min(2, 1) gives 1.
            std::size_t at = 0;
            if (after != prefs.profiles.end()) {
                at = static_cast<std::size_t>(after - prefs.profiles.begin()) + 1;
            } else {
                at = std::min<std::size_t>(2, prefs.profiles.size());
            }
            // The name was compared before this point, because the move leaves mixed without
            // usable content.
            prefs.profiles.insert(prefs.profiles.begin() + static_cast<std::ptrdiff_t>(at), std::move(mixed));
        }
        prefs.mixed_added = true;
        ++writes;
    }
    return writes;
}

Prefs read_prefs_at(const std::optional<std::filesystem::path>& path) {
    if (!path) return default_prefs();
    const std::optional<std::string> text = platform::read_file(*path);
    if (!text) return default_prefs();
    std::optional<Prefs> prefs = prefs_from_text(*text);
    if (!prefs) {
        // The next write replaces this file with the defaults; keep what the
        // user had (custom presets above all) where it can be found again.
        const std::filesystem::path aside = path->parent_path() / kPrefsAsideName;
        // The text is kept as it was read, since the failed parse left no value that could be
        // written instead.
        platform::write_file_atomic(aside, *text);
        return default_prefs();
    }
    const int writes = add_missing_presets(*prefs);
    // One save covers both steps, because the file is written whole. If it fails, the flags in the
    // file stay false and the steps run again at the next read.
    if (writes > 0) save_prefs_at(path, *prefs);
    return *prefs;
}

// The error of creating the folder is not looked at here: a folder that already exists is fine,
// and one that is really missing makes the write below fail and return false.
bool save_prefs_at(const std::optional<std::filesystem::path>& path, const Prefs& prefs) {
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    return platform::write_file_atomic(*path, prefs_to_text(prefs));
}

// The position limits are exclusive and the size limits inclusive: 600 by 400 at 0, 0 passes,
// while x = -4000 does not. A negative x is allowed, since a screen can lie to the left of the
// main one. NaN fails each comparison and so the whole test.
bool window_rect_plausible(const std::array<float, 4>& rect) {
    const auto [x, y, width, height] = rect;
    return x > -4000.0f && x < 8000.0f && y > -100.0f && y < 5000.0f && width >= 600.0f && height >= 400.0f;
}

}  // namespace vd
