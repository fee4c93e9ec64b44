/*
 * Fills new records with their starting values and makes the date text that a new project carries.
 * A new project is put together from the default plan and evacuation plan, and its circuits are
 * made later from its counter and household flag. Today's date goes through the same tick
 * conversion as any other tick count.
 */
#include "model/defaults.h"

#include <chrono>
#include <cstdio>

#include "lang/tr.h"
#include "model/ids.h"

namespace vd {

Project new_project() {
    Project p;
    p.info.name = tr("cloud.nieuwe_installatie", "Nieuwe installatie");
    p.info.date = today_text();
    p.info.build_year = 2000;
    p.info.household = true;

    Supply& s = p.supply;
    s.net = NetKind::N2x230;
    s.amps = 40;
    s.main_prot = {ProtectionKind::Automaat, Curve::C, 40, 10.0f, 30, RcdType::A};
    s.main_rcd_ma = 300;
    s.main_rcd_type = RcdType::A;
    s.main_rcd_amps = 40;
    s.earth_ohm = 0.0f;
    s.insulation_mohm = 0.0f;
    s.board_name = tr("model.hoofdbord", "Hoofdbord");
    s.simultaneity = 0.5f;
    s.feed_section = 10.0f;
    s.feed_kind = "XVB";
    s.feed_fire = "Cca";
    s.feed_laying = Laying::InBuisInWand;
    s.feed_length_m = 3.0f;

    // The counter `new_kring` takes from; the plan and the evacuation plan each have a `next_id`
    // of their own.
    p.next_id = 1;
    p.evac = evac_default();
    p.evac_index = 0;
    p.plan = plan_default();
    return p;
}

// Takes the project by reference because `take_id` advances its counter. The household flag is
// read once here, so changing it later leaves this circuit as it is.
Kring new_kring(Project& project, std::string_view name) {
    const bool household = project.info.household;
    Kring k;
    k.id = take_id(project.next_id);
    k.name = std::string(name);
    k.prot = {ProtectionKind::Automaat, Curve::C, 20, household ? 3.0f : 6.0f, 30, RcdType::A};
    k.phase = Phase::P1;
    k.cable.kind = household ? "VOB" : "XVB";
    k.cable.section = 2.5f;
    k.cable.length_m = 15.0f;
    k.cable.fire = household ? "Eca" : "Cca";
    k.cable.laying = household ? Laying::InBuisInWand : Laying::OpWand;
    return k;
}

Plan plan_default() {
    Plan plan;
    Floor f;
    f.name = tr("plan.gelijkvloers", "Gelijkvloers");
    f.bg_aspect = 1.414f;
    // `f` is moved from here, so its fields must be set before this line.
    plan.floors.push_back(std::move(f));
    plan.next_id = 1;
    plan.scale = 50;
    plan.sym_size = 1.0f;
    plan.show_wires = false;
    plan.colored = false;
    plan.show_legend = false;
    plan.abs_sizes = true;
    return plan;
}

Evac evac_default() {
    Evac e;
    e.title = tr("dialogs.evacuatieplan", "Evacuatieplan");
    e.bg_aspect = 1.414f;
    e.next_id = 1;
    e.zoom = 1.0f;
    e.shift = {0.0f, 0.0f};
    return e;
}

std::string cable_kind_default() { return "XVB"; }

std::string date_text_from_ticks(std::uint64_t ticks) {
    constexpr std::uint64_t kUnixEpochTicks = 116'444'736'000'000'000ull;
    std::int64_t days = 0;
    // An earlier count would wrap around in the unsigned subtraction; `days` stays 0 instead,
    // which is 01-01-1970.
    if (ticks >= kUnixEpochTicks) {
        const std::uint64_t rest = ticks - kUnixEpochTicks;
        const std::uint64_t ms = rest / 10'000'000 * 1000 + rest % 10'000'000 / 10'000;
        days = static_cast<std::int64_t>(ms / 86'400'000);
    }
    // Proleptic Gregorian calendar from a day count, with day 0 shifted to
    // 0000-03-01 so that the leap day falls at the end of each year.
    const std::int64_t z = days + 719'468;
    // An era is 400 years, or 146,097 days, after which the calendar repeats. Day 0 gives z
    // 719,468, era 4 and day 135,080 of that era.
    const std::int64_t era = z / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and any five in a row from there span 153 days. For day 0,
    // `doy` is 306, so `mp` is 10 and `day` is 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year: 369 + 1600 + 1 is 1970.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld-%02lld-%lld", static_cast<long long>(day), static_cast<long long>(month),
                  static_cast<long long>(year));
    return buf;
}

std::string today_text() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The system clock's own tick length differs between platforms, so it is converted to 100 ns
    // first.
    const auto hundred_ns = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(now).count();
    constexpr std::int64_t kUnixEpochTicks = 116'444'736'000'000'000ll;
    const std::int64_t ticks = hundred_ns + kUnixEpochTicks;
    return date_text_from_ticks(ticks > 0 ? static_cast<std::uint64_t>(ticks) : 0);
}

}  // namespace vd
