/*
 * Gives circuit points without a usable power a default wattage and leaves every positive finite
 * value alone. One pass over the tree first looks for an inverter in each circuit, then settles
 * its points one by one: a control gets nothing, otherwise a solar note decides, then an
 * appliance's note, and last the kind's own default. The keyword tests are plain substring
 * searches in lower case, so the note must be lowered before they see it.
 */
#include "model/powers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "model/kind_power.h"
#include "model/text_util.h"

namespace vd {
namespace {

constexpr float kSolarPower = 4000.0f;

bool contains_any(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [text](std::string_view w) { return text.find(w) != std::string_view::npos; });
}

bool is_solar_note(std::string_view note) {
    return contains_any(note, {"zonne", "pv ", "fotovolta", "paneel", "panelen"});
}

// The first list that matches wins, so their order matters: "alarm module" gives 30 W, not 15 W. A
// note without any keyword, an empty one included, gives 1000 W.
float appliance_power(std::string_view note) {
    if (contains_any(note, {"alarm", "inbraak", "brandcentrale", "brandmeld"})) return 30.0f;
    if (contains_any(note, {"domotica", "nikobus", "module", "voeding"})) return 15.0f;
    if (contains_any(note, {"router", "modem", "netwerk", "switch", "camera", "video", "parlofoon", "deurbel"})) {
        return 20.0f;
    }
    if (contains_any(note, {"pomp"})) return 750.0f;
    return 1000.0f;
}

}  // namespace

std::size_t fill_missing_powers(std::vector<Rcd>& groups) {
    std::size_t changed = 0;
    for (Rcd& g : groups) {
        for (Kring& k : g.kringen) {
            const bool has_inverter = std::any_of(k.points.begin(), k.points.end(),
                                                  [](const Point& p) { return p.kind == PointKind::Omvormer; });
            // An inverter stands for the circuit's generation, so other points with a solar note
            // get nothing beside it. Without one, each such point gets 4000 W.
            const float circuit_solar = has_inverter ? 0.0f : kSolarPower;
            for (Point& p : k.points) {
                const bool finite = std::isfinite(p.power_w);
                if (finite && p.power_w > 0.0f) continue;
                float power = 0.0f;
                if (!is_control_kind(p.kind)) {
                    const std::string note = to_lower_full(p.note);
                    // Comes before the test on the kind, so even a socket with a solar note is
                    // treated as solar equipment.
                    if (is_solar_note(note)) {
                        power = p.kind == PointKind::Omvormer ? kSolarPower : circuit_solar;
                    } else if (p.kind == PointKind::Toestel) {
                        power = appliance_power(note);
                    } else {
                        power = point_kind_default_power(p.kind);
                    }
                }
                if (power > 0.0f) {
                    p.power_w = power;
                    ++changed;
                } else if (!finite) {
                    // No power to give (a control, or a solar point in a
                    // circuit with its own inverter), but a value that is no
                    // number must not stay: it reads as no power.
                    p.power_w = 0.0f;
                    ++changed;
                }
            }
        }
    }
    return changed;
}

}  // namespace vd
