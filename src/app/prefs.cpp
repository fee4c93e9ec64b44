#include "app/prefs.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "app/data_dir.h"
#include "json/reader.h"
#include "json/writer.h"
#include "lang/tr.h"
#include "model/record_json.h"
#include "platform/file_io.h"

namespace vd {

std::string_view user_kind_name(UserKind kind) {
    return kind == UserKind::Particulier ? "Particulier" : "Installateur";
}

std::optional<UserKind> user_kind_from_name(std::string_view name) {
    if (name == "Particulier") return UserKind::Particulier;
    if (name == "Installateur") return UserKind::Installateur;
    return std::nullopt;
}

Prefs default_prefs() {
    Prefs p;
    p.profiles = default_profiles();
    p.reserve_added = true;
    p.mixed_added = true;
    return p;
}

namespace {

// Walks one object: `on_key(key)` reads the value of a member after its
// colon and returns false on a fault. A key seen twice fails the object.
template <class OnKey>
bool read_object(json::TextReader& r, OnKey&& on_key) {
    if (r.peek() != json::Token::Object) return r.fail_invalid_type("an object");
    if (!r.enter_object()) return false;
    std::vector<std::string> seen;
    json::Cursor cursor;
    for (;;) {
        std::string_view key_view;
        bool more = false;
        if (!r.next_key(cursor, key_view, more)) return false;
        if (!more) return r.leave_object();
        std::string key(key_view);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) return r.fail_duplicate_field(key);
        seen.push_back(key);
        if (!r.colon() || !on_key(key)) return false;
    }
}

bool read_optional_text(json::TextReader& r, std::optional<std::string>& out) {
    bool is_null = false;
    if (!r.read_optional_null(is_null)) return false;
    if (is_null) {
        out.reset();
        return true;
    }
    std::string s;
    if (!r.read_string(s)) return false;
    out = std::move(s);
    return true;
}

bool read_profile(json::TextReader& r, Profile& out) {
    bool name = false, prot = false, cable = false, section = false, fire = false;
    const bool ok = read_object(r, [&](const std::string& key) {
        if (key == "name") return name = true, r.read_string(out.name);
        if (key == "prot") return prot = true, protection_from_json(r, out.prot);
        if (key == "cable_kind") return cable = true, r.read_string(out.cable_kind);
        if (key == "section") return section = true, r.read_f32(out.section);
        if (key == "fire") return fire = true, r.read_string(out.fire);
        if (key == "laying") return laying_from_json(r, out.laying);
        if (key == "description") return read_optional_text(r, out.description);
        return r.skip_value();
    });
    if (!ok) return false;
    if (!(name && prot && cable && section && fire)) return r.fail_here("missing preset field");
    return true;
}

bool read_window(json::TextReader& r, std::optional<std::array<float, 4>>& out) {
    bool is_null = false;
    if (!r.read_optional_null(is_null)) return false;
    if (is_null) {
        out.reset();
        return true;
    }
    std::array<float, 4> rect{};
    if (!r.read_f32_array(rect.data(), rect.size())) return false;
    out = rect;
    return true;
}

bool read_user(json::TextReader& r, std::optional<UserKind>& out) {
    bool is_null = false;
    if (!r.read_optional_null(is_null)) return false;
    if (is_null) {
        out.reset();
        return true;
    }
    std::string name;
    if (!r.read_string(name)) return false;
    out = user_kind_from_name(name);
    return out.has_value() || r.fail_here("unknown user kind");
}

bool finite_rect(const std::array<float, 4>& rect) {
    return std::all_of(rect.begin(), rect.end(), [](float v) { return std::isfinite(v); });
}

void write_optional_text(json::Writer& w, std::string_view key, const std::optional<std::string>& text) {
    w.key(key);
    if (text) {
        w.string(*text);
    } else {
        w.null();
    }
}

}  // namespace

std::optional<Prefs> prefs_from_text(std::string_view text) {
    // The values an older file's missing keys take: no presets list means the
    // built-in one, but the added flags are false so the steps run.
    Prefs p;
    bool have_profiles = false;
    json::TextReader r(text);
    const bool ok = read_object(r, [&](const std::string& key) {
        if (key == "expert") return r.read_bool(p.expert);
        if (key == "tips") return r.read_bool(p.tips);
        if (key == "profiles") {
            have_profiles = true;
            return r.read_array("a sequence", [&] {
                Profile profile;
                if (!read_profile(r, profile)) return false;
                p.profiles.push_back(std::move(profile));
                return true;
            });
        }
        if (key == "dark") return r.read_bool(p.dark);
        if (key == "reserve_added") return r.read_bool(p.reserve_added);
        if (key == "mixed_added") return r.read_bool(p.mixed_added);
        if (key == "sort_tip_shown") return r.read_bool(p.sort_tip_shown);
        if (key == "user") return read_user(r, p.user);
        if (key == "window") return read_window(r, p.window);
        if (key == "grid") return r.read_bool(p.grid);
        if (key == "ortho") return r.read_bool(p.ortho);
        if (key == "installer_later") return r.read_bool(p.installer_later);
        if (key == "cloud_projects") return r.read_bool(p.cloud_projects);
        if (key == "cloud_unsent") return r.read_bool(p.cloud_unsent);
        if (key == "lang") return read_optional_text(r, p.lang);
        if (key == "news_seen") return read_optional_text(r, p.news_seen);
        if (key == "auto_kring") return r.read_bool(p.auto_kring);
        return r.skip_value();
    });
    if (!ok) return std::nullopt;
    r.skip_whitespace();
    if (!r.at_end()) return std::nullopt;
    if (!have_profiles) p.profiles = default_profiles();
    return p;
}

std::string prefs_to_text(const Prefs& prefs) {
    std::string out;
    json::Writer w(out);
    w.begin_object();
    w.key("expert");
    w.boolean(prefs.expert);
    w.key("tips");
    w.boolean(prefs.tips);
    w.key("profiles");
    w.begin_array();
    for (const Profile& profile : prefs.profiles) {
        w.begin_object();
        w.key("name");
        w.string(profile.name);
        write_protection_json(w, "prot", profile.prot);
        w.key("cable_kind");
        w.string(profile.cable_kind);
        w.key("section");
        w.f32(std::isfinite(profile.section) ? profile.section : 0.0f);
        w.key("fire");
        w.string(profile.fire);
        write_laying_json(w, "laying", profile.laying);
        write_optional_text(w, "description", profile.description);
        w.end_object();
    }
    w.end_array();
    w.key("dark");
    w.boolean(prefs.dark);
    w.key("reserve_added");
    w.boolean(prefs.reserve_added);
    w.key("mixed_added");
    w.boolean(prefs.mixed_added);
    w.key("sort_tip_shown");
    w.boolean(prefs.sort_tip_shown);
    w.key("user");
    if (prefs.user) {
        w.string(user_kind_name(*prefs.user));
    } else {
        w.null();
    }
    w.key("window");
    if (prefs.window && finite_rect(*prefs.window)) {
        w.begin_array();
        for (float v : *prefs.window) w.f32(v);
        w.end_array();
    } else {
        w.null();
    }
    w.key("grid");
    w.boolean(prefs.grid);
    w.key("ortho");
    w.boolean(prefs.ortho);
    w.key("installer_later");
    w.boolean(prefs.installer_later);
    w.key("cloud_projects");
    w.boolean(prefs.cloud_projects);
    w.key("cloud_unsent");
    w.boolean(prefs.cloud_unsent);
    write_optional_text(w, "lang", prefs.lang);
    write_optional_text(w, "news_seen", prefs.news_seen);
    w.key("auto_kring");
    w.boolean(prefs.auto_kring);
    w.end_object();
    return out;
}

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
            std::size_t at = 0;
            if (after != prefs.profiles.end()) {
                at = static_cast<std::size_t>(after - prefs.profiles.begin()) + 1;
            } else {
                at = std::min<std::size_t>(2, prefs.profiles.size());
            }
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
        platform::write_file_atomic(aside, *text);
        return default_prefs();
    }
    const int writes = add_missing_presets(*prefs);
    if (writes > 0) save_prefs_at(path, *prefs);
    return *prefs;
}

bool save_prefs_at(const std::optional<std::filesystem::path>& path, const Prefs& prefs) {
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    return platform::write_file_atomic(*path, prefs_to_text(prefs));
}

Prefs read_prefs() { return read_prefs_at(prefs_path()); }

void save_prefs(const Prefs& prefs) { save_prefs_at(prefs_path(), prefs); }

bool window_rect_plausible(const std::array<float, 4>& rect) {
    const auto [x, y, width, height] = rect;
    return x > -4000.0f && x < 8000.0f && y > -100.0f && y < 5000.0f && width >= 600.0f && height >= 400.0f;
}

}  // namespace vd
