/*
 * Turns one typed line into a change of the canvas view and a message for the user. The text is
 * first normalised, then compared with fixed lists of names, and what matches none of them is
 * tried as a scale and then as a factor. Those two parsers return nothing when the text is not
 * theirs, and they do so before touching the view, so an unknown command leaves it as it was. The
 * zoom window is merely armed here; the canvas carries it out with the next press.
 */
#include "cad/cad_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "cad/view_math.h"
#include "lang/tr.h"

namespace vd {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

bool one_of(std::string_view text, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (text == name) return true;
    }
    return false;
}

// A decimal number written with a comma or a full stop, nothing else around
// it but blanks.
std::optional<double> read_number(std::string_view text) {
    // Works on a copy, since the comma is replaced in place: "1,5" becomes "1.5". A text with two
    // separators, such as "1.000,5", is refused because the parse stops at the second one.
    std::string digits(trim(text));
    for (char& c : digits) {
        if (c == ',') c = '.';
    }
    if (digits.empty()) return std::nullopt;
    double value = 0.0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // from_chars also reads "inf" and "nan", hence the test for a finite value. Negative numbers
    // and zero do pass; the callers refuse those themselves.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string on_off(bool on) { return std::string(on ? tr("cad.aan", "aan") : tr("cad.uit", "uit")); }

// "1:50", "2:1": the zoom at which the sheet shows at that scale.
std::optional<std::string> scale_command(CanvasView& view, std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<double> a = read_number(text.substr(0, colon));
    const std::optional<double> b = read_number(text.substr(colon + 1));
    // Both sides must be above zero, which also keeps the division below from dividing by zero.
    // "1:2:3" fails here too, since "2:3" is not a number.
    if (!a || !b || !(*a > 0.0) || !(*b > 0.0)) return std::nullopt;
    push_previous_view(view);
    // "1:50" gives 0.02 times the real-size zoom, "2:1" twice that zoom. The upper limit is
    // applied while the value is still a double, so that a huge ratio cannot overflow the float.
    const double wanted = *a / *b * static_cast<double>(kRealSizeZoom);
    set_zoom_about(view, static_cast<float>(std::min(wanted, static_cast<double>(kMaxZoom))), canvas_centre(view));
    // Reads the zoom back from the view, so the message tells the scale that was really set, not
    // the one typed.
    return tr_values("cad.schaal", "Schaal {}", scale_label(view.zoom));
}

// "2X", "1,5X": the zoom times that factor.
std::optional<std::string> factor_command(CanvasView& view, std::string_view text) {
    if (text.empty() || text.back() != 'X') return std::nullopt;
    const std::string_view typed = trim(text.substr(0, text.size() - 1));
    const std::optional<double> factor = read_number(typed);
    if (!factor || !(*factor > 0.0)) return std::nullopt;
    push_previous_view(view);
    // The cap keeps the conversion to float in range for a very large typed factor.
    zoom_about_centre(view, static_cast<float>(std::min(*factor, 1.0e6)));
    return tr_values("cad.zoom_x", "Zoom x{}", typed);
}

}  // namespace

std::string normalise_cad_command(std::string_view command) {
    std::string text(trim(command));
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    std::string_view rest = text;
    if (rest.substr(0, 4) == "ZOOM") {
        rest = trim(rest.substr(4));
    } else if (rest.substr(0, 2) == "Z ") {
        // The blank after the Z is required, so "ZE" stays whole and the name lists carry both "E"
        // and "ZE". "ZOOM" alone leaves an empty text, which runs nothing.
        rest = trim(rest.substr(2));
    }
    return std::string(rest);
}

std::string cad_command(CanvasView& view, std::string_view command) {
    const std::string text = normalise_cad_command(command);
    if (text.empty()) return {};
    if (one_of(text, {"E", "ZE", "EXTENTS", "PASSEND"})) {
        zoom_to_rect(view, fit_rect(view));
        return std::string(tr("cad.zoom_passend", "Zoom passend"));
    }
    if (one_of(text, {"W", "ZW", "WINDOW", "VENSTER"})) {
        view.window_armed = true;
        return std::string(tr("cad.zoom_venster_sleep_rechthoek", "Zoom venster: sleep een rechthoek met de linkermuisknop"));
    }
    if (one_of(text, {"P", "ZP", "VORIGE", "PREVIOUS"})) {
        // Going back takes the state off the stack without storing the present one, so repeating
        // the command walks further back. With an empty stack the view stays as it is.
        if (!view.previous_views.empty()) {
            const ViewState previous = view.previous_views.back();
            view.previous_views.pop_back();
            view.zoom = previous.zoom;
            view.pan = previous.pan;
        }
        return std::string(tr("cad.vorige_zoom", "Vorige zoom"));
    }
    if (one_of(text, {"A", "ZA", "ALL", "BLAD"})) {
        zoom_to_rect(view, view.page);
        return std::string(tr("cad.heel_blad", "Heel blad"));
    }
    if (one_of(text, {"F7", "GRID", "RASTER"})) {
        if (view.no_grid) return std::string(tr("cad.geen_raster_dit_schema", "Geen raster op dit schema"));
        view.grid = !view.grid;
        return tr_values("cad.raster", "Raster {}", on_off(view.grid));
    }
    if (one_of(text, {"F8", "ORTHO"})) {
        view.ortho = !view.ortho;
        return tr_values("cad.ortho", "Ortho {}", on_off(view.ortho));
    }
    if (one_of(text, {"F9", "SNAP"})) {
        view.snap = !view.snap;
        const std::string state(view.snap ? tr("cad.aan_5_mm", "aan (5 mm)") : tr("cad.uit", "uit"));
        return tr_values("cad.snap", "Snap {}", state);
    }
    if (text == "PAN") {
        return std::string(
            tr("cad.pannen_sleep_met_middelste", "Pannen: sleep met de middelste muisknop (of met links in een lege plek)"));
    }
    if (std::optional<std::string> message = scale_command(view, text)) return *message;
    if (std::optional<std::string> message = factor_command(view, text)) return *message;
    // Shows the command as the user typed it, before trimming and upper-casing.
    return tr_values("cad.onbekende_opdracht_probeer_z",
                     "Onbekende opdracht: {}. Probeer Z E, Z W, Z P, Z A, 1:1, 2X, F7, F8 of F9.", command);
}

}  // namespace vd
