#include "widgets/numbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <imgui_internal.h>

#include "lang/number_text.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"
#include "widgets/theme.h"

namespace vd::kit {
namespace {

// The box's text margins, as the kit's text fields have them.
constexpr float kBoxPaddingX = 10.0f;
constexpr float kBoxPaddingY = 7.0f;
// A slider's value box is at least this wide, so that the rail beside it
// does not jump while the value's text grows and shrinks.
constexpr float kValueBoxMinWidth = 64.0f;
constexpr float kGrabRadius = 8.0f;
// Room for any number a user types.
constexpr int kTextRoom = 64;

// Keys of a typing session's start value in the window's storage, beside
// the item ids (hashes of labels and places).
constexpr ImU32 kStartLowSalt = 0x6E756D6C;   // "numl"
constexpr ImU32 kStartHighSalt = 0x6E756D68;  // "numh"

ImGuiID salted(ImGuiID id, ImU32 salt) { return ImHashData(&salt, sizeof salt, id); }

// The storage holds ints; a double goes in as two halves of its bits, so
// that a restored value is exactly the stored one.
void keep_start_value(ImGuiID id, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    ImGuiStorage& storage = ImGui::GetCurrentWindow()->StateStorage;
    storage.SetInt(salted(id, kStartLowSalt), static_cast<int>(static_cast<std::uint32_t>(bits)));
    storage.SetInt(salted(id, kStartHighSalt), static_cast<int>(static_cast<std::uint32_t>(bits >> 32)));
}

double start_value(ImGuiID id) {
    ImGuiStorage& storage = ImGui::GetCurrentWindow()->StateStorage;
    const auto low = static_cast<std::uint32_t>(storage.GetInt(salted(id, kStartLowSalt), 0));
    const auto high = static_cast<std::uint32_t>(storage.GetInt(salted(id, kStartHighSalt), 0));
    return std::bit_cast<double>((static_cast<std::uint64_t>(high) << 32) | low);
}

// What the widget's value reads as, and what a typing session starts from.
struct Texts {
    std::string shown;  // in the box
    std::string typed;  // in the text editor when typing starts
};

Texts value_texts(double value, const NumberText& text, std::string_view suffix, int decimals) {
    if (text.format != nullptr) {
        std::string shown = text.format(value);
        return {shown, shown};
    }
    return {default_number_text(value, decimals, suffix), default_number_text(value, decimals, {})};
}

std::optional<double> parse_text(std::string_view typed, const NumberText& text, std::string_view suffix) {
    return text.parse != nullptr ? text.parse(typed) : default_number_parse(typed, suffix);
}

// The printf format the behaviours round a moved value to.
const char* rounding_format(bool whole, int max_decimals) {
    static constexpr const char* kFormats[] = {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f",
                                               "%.5f", "%.6f", "%.7f", "%.8f", "%.9f"};
    return kFormats[whole ? 0 : std::clamp(max_decimals, 0, 9)];
}

double snap_to_step(double value, double min, double max, double step) {
    if (step > 0.0 && std::isfinite(step)) value = min + std::round((value - min) / step) * step;
    return min < max ? std::clamp(value, min, max) : value;
}

struct BoxSpec {
    double min = 0.0;
    double max = 0.0;
    float speed = 1.0f;
    double step = 0.0;
    std::string_view suffix;
    int max_decimals = 2;
    NumberText text;
    bool whole = false;
    float min_width = metrics::kMinInteractWidth;
};

// Whether the pointer or the keyboard asks the item to start typing in this
// frame, after making it the active item as ImGui's own drags do.
bool activate(ImGuiID id, bool hovered, bool allow_typing) {
    ImGuiContext& g = *GImGui;
    ImGuiWindow* window = g.CurrentWindow;
    const bool tabbing = (g.LastItemData.StatusFlags & ImGuiItemStatusFlags_FocusedByTabbing) != 0;
    const bool clicked = hovered && g.IO.MouseClicked[0];
    const bool double_clicked = hovered && g.IO.MouseDoubleClicked[0];
    if (!(tabbing || clicked || double_clicked || g.NavActivateId == id || g.NavActivateInputId == id)) return false;
    ImGui::SetActiveID(id, window);
    ImGui::SetFocusID(id, window);
    ImGui::FocusWindow(window);
    g.ActiveIdUsingNavDirMask = (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right);
    return allow_typing && (tabbing || (clicked && g.IO.KeyCtrl) || double_clicked || g.NavActivateInputId == id);
}

// The typing session of a box: the text editor over the box's rectangle.
// Every edit that reads as a finite number writes it; the text going back to
// how it started (Escape, or typed back) restores the value it started from.
bool type_into(const ImRect& bb, ImGuiID scope, ImGuiID id, double& value, const Texts& texts, const BoxSpec& spec) {
    ImGuiContext& g = *GImGui;
    if (g.TempInputId != id) keep_start_value(id, value);
    char buf[kTextRoom];
    const std::size_t n = std::min(texts.typed.size(), sizeof buf - 1);
    std::memcpy(buf, texts.typed.data(), n);
    buf[n] = '\0';
    ImGui::PushOverrideID(scope);
    const bool edited = ImGui::TempInputText(bb, id, "##value", buf, sizeof buf,
                                             static_cast<ImGuiInputTextFlags>(ImGuiInputTextFlags_AutoSelectAll) |
                                                 static_cast<ImGuiInputTextFlags>(ImGuiInputTextFlags_NoMarkEdited));
    ImGui::PopID();
    if (!edited) return false;
    std::optional<double> next;
    const ImVector<char>& initial = g.InputTextState.InitialTextA;
    if (!initial.empty() && std::strcmp(buf, initial.Data) == 0) {
        next = start_value(id);
    } else {
        next = typed_number(parse_text(buf, spec.text, spec.suffix), spec.min, spec.max, spec.whole);
        if (next) next = snap_to_step(*next, spec.min, spec.max, spec.step);
    }
    if (!next || *next == value) return false;
    value = *next;
    ImGui::MarkItemEdited(id);
    return true;
}

void paint_box(const ImRect& bb, ImGuiID id, bool hovered, const std::string& text) {
    ImGuiContext& g = *GImGui;
    const ImU32 fill =
        ImGui::GetColorU32(g.ActiveId == id ? ImGuiCol_FrameBgActive : hovered ? ImGuiCol_FrameBgHovered : ImGuiCol_FrameBg);
    ImGui::RenderNavHighlight(bb, id);
    ImGui::RenderFrame(bb.Min, bb.Max, fill, true, g.Style.FrameRounding);
    const Galley galley = layout_wrapped(text, regular(kBodyFontSize), bb.GetWidth() - 2.0f * kBoxPaddingX);
    paint_text_in_rect(ImGui::GetWindowDrawList(), galley, bb.Min, bb.Max, text_main());
}

Response response_of(ImGuiID id, const ImRect& bb, bool visible, bool hovered) {
    const ImGuiContext& g = *GImGui;
    Response r;
    r.id = id;
    r.min = bb.Min;
    r.max = bb.Max;
    r.visible = visible;
    r.hovered = hovered;
    r.held = g.ActiveId == id && g.IO.MouseDown[0];
    r.clicked = hovered && g.IO.MouseReleased[0] && g.ActiveId == id;
    r.focused = g.ActiveId == id || g.NavId == id;
    return r;
}

// The drag box, also the value box of a slider. Works on a copy: `value`
// is written only when the user dragged or typed another number.
Response number_box(std::string_view name, double& value, const BoxSpec& spec) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    const ImGuiID scope = next_widget_id();
    ImGui::PushOverrideID(scope);
    const ImGuiID id = window->GetID("##value");
    ImGui::PopID();

    const Texts texts = value_texts(value, spec.text, spec.suffix, spec.whole ? 0 : spec.max_decimals);
    const float text_width = layout_glyph(texts.shown, regular(kBodyFontSize)).size.x;
    const float height = kBodyFontSize + 2.0f * kBoxPaddingY;
    const float width = std::max(spec.min_width, std::ceil(text_width) + 2.0f * kBoxPaddingX);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + width, pos.y + height));
    ImGui::ItemSize(bb, kBoxPaddingY);
    if (!ImGui::ItemAdd(bb, id, &bb, ImGuiItemFlags_Inputable)) {
        note_last_item(name);
        return response_of(id, bb, false, false);
    }
    const bool hovered = ImGui::ItemHoverable(bb, id);
    note_last_item(name);
    bool typing = ImGui::TempInputIsActive(id);
    if (!typing) typing = activate(id, hovered, true);

    if (typing) {
        const bool changed = type_into(bb, scope, id, value, texts, spec);
        Response r = response_of(id, bb, true, hovered);
        r.changed = changed;
        return r;
    }
    Response r;
    double moved = value;
    if (ImGui::DragBehavior(id, ImGuiDataType_Double, &moved, spec.speed, &spec.min, &spec.max,
                            rounding_format(spec.whole, spec.max_decimals),
                            ImGuiSliderFlags_None)) {
        moved = snap_to_step(moved, spec.min, spec.max, spec.step);
        if (moved != value) {
            value = moved;
            r.changed = true;
            ImGui::MarkItemEdited(id);
        }
    }
    paint_box(bb, id, hovered, r.changed ? value_texts(value, spec.text, spec.suffix, spec.whole ? 0 : spec.max_decimals).shown
                                         : texts.shown);
    const bool changed = r.changed;
    r = response_of(id, bb, true, hovered);
    r.changed = changed;
    return r;
}

float scope_rail_width(float asked) {
    if (std::isfinite(asked)) return std::max(asked, 1.0f);
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    if (!window->DC.ItemWidthStack.empty()) return std::max(ImGui::CalcItemWidth(), 1.0f);
    return metrics::kSliderWidth;
}

void paint_rail(const ImRect& bb, ImGuiID id, bool hovered, double value, double min, double max) {
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const float mid = (bb.Min.y + bb.Max.y) * 0.5f;
    const float left = bb.Min.x + kGrabRadius;
    const float right = std::max(bb.Max.x - kGrabRadius, left);
    double t = 0.0;
    if (min < max && std::isfinite(value)) t = std::clamp((value - min) / (max - min), 0.0, 1.0);
    const float grab_x = left + static_cast<float>(t) * (right - left);
    const float half = metrics::kSliderRailHeight * 0.5f;
    painter->AddRectFilled(ImVec2(left, mid - half), ImVec2(right, mid + half), pick(colors::kControlBorder), half);
    painter->AddRectFilled(ImVec2(left, mid - half), ImVec2(grab_x, mid + half), pick(colors::kAccent), half);
    const bool active = GImGui->ActiveId == id;
    painter->AddCircleFilled(ImVec2(grab_x, mid), kGrabRadius, surface(), 20);
    painter->AddCircle(ImVec2(grab_x, mid), kGrabRadius,
                       (active || hovered) ? pick(colors::kAccent) : pick(colors::kControlBorderHovered), 20, 1.5f);
}

// The rail, then the value box. Both work on copies of the value.
Response slider_number(std::string_view name, double& value, const SliderSpec& spec, bool whole) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    const ImGuiID scope = next_widget_id();
    ImGui::PushOverrideID(scope);
    const ImGuiID id = window->GetID("##rail");
    ImGui::PopID();
    const bool ranged = spec.min < spec.max;

    const float height = kBodyFontSize + 2.0f * kBoxPaddingY;
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + scope_rail_width(spec.rail_width), pos.y + height));
    ImGui::ItemSize(bb, kBoxPaddingY);
    Response r;
    if (ImGui::ItemAdd(bb, id)) {
        const bool hovered = ImGui::ItemHoverable(bb, id);
        note_last_item(name);
        if (ranged && GImGui->ActiveId != id) activate(id, hovered, false);
        double moved = value;
        ImRect grab;
        // The behaviour reads the pointer against the rail less the grab's
        // radius at both ends, where paint_rail puts the grab's centre.
        const ImRect inner(ImVec2(bb.Min.x + kGrabRadius - 4.0f, bb.Min.y), ImVec2(bb.Max.x - kGrabRadius + 4.0f, bb.Max.y));
        if (ranged && ImGui::SliderBehavior(inner, id, ImGuiDataType_Double, &moved, &spec.min, &spec.max,
                                            rounding_format(whole, spec.max_decimals), ImGuiSliderFlags_None,
                                            &grab)) {
            moved = snap_to_step(moved, spec.min, spec.max, spec.step);
            if (moved != value) {
                value = moved;
                r.changed = true;
                ImGui::MarkItemEdited(id);
            }
        }
        paint_rail(bb, id, hovered, value, spec.min, spec.max);
        const bool changed = r.changed;
        r = response_of(id, bb, true, hovered);
        r.changed = changed;
    } else {
        note_last_item(name);
        r = response_of(id, bb, false, false);
    }

    ImGui::SameLine();
    BoxSpec box;
    box.min = spec.min;
    box.max = spec.max;
    box.step = spec.step;
    box.speed = ranged ? static_cast<float>((spec.max - spec.min) / std::max(static_cast<double>(bb.GetWidth()), 1.0))
                       : 1.0f;
    if (spec.step > 0.0) box.speed = std::max(box.speed, static_cast<float>(spec.step) * 0.25f);
    box.suffix = spec.suffix;
    box.max_decimals = spec.max_decimals;
    box.text = spec.text;
    box.whole = whole;
    box.min_width = kValueBoxMinWidth;
    const std::string box_name = std::string(name) + "_box";
    if (number_box(box_name, value, box).changed) r.changed = true;
    return r;
}

// Writes the widget's number into the stored value; true when that changed
// it. A number beyond what the stored type holds is no number for it and is
// refused, as a non-finite one is.
template <class T>
bool store(double v, T& value) {
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    const double kept = std::is_floating_point_v<T> ? v : std::round(v);
    if (!(kept >= lo && kept <= hi)) return false;
    const auto next = static_cast<T>(kept);
    if (next == value) return false;
    value = next;
    return true;
}

template <class T>
Response drag_as_double(std::string_view id, T& value, const DragSpec& spec, bool whole) {
    BoxSpec box;
    box.min = spec.min;
    box.max = spec.max;
    box.speed = spec.speed;
    box.suffix = spec.suffix;
    box.max_decimals = spec.max_decimals;
    box.text = spec.text;
    box.whole = whole;
    double v = static_cast<double>(value);
    Response r = number_box(id, v, box);
    if (r.changed) r.changed = store(v, value);
    return r;
}

template <class T>
Response slider_as_double(std::string_view id, T& value, const SliderSpec& spec, bool whole) {
    double v = static_cast<double>(value);
    Response r = slider_number(id, v, spec, whole);
    if (r.changed) r.changed = store(v, value);
    return r;
}

}  // namespace

std::string default_number_text(double value, int max_decimals, std::string_view suffix) {
    std::string text = format_decimal_as_needed(value, max_decimals);
    text += suffix;
    return text;
}

std::optional<double> default_number_parse(std::string_view text, std::string_view suffix) {
    return parse_decimal(text, suffix);
}

std::optional<double> typed_number(std::optional<double> parsed, double min, double max, bool whole) {
    if (!parsed || !std::isfinite(*parsed)) return std::nullopt;
    double value = whole ? std::round(*parsed) : *parsed;
    if (min < max) value = std::clamp(value, min, max);
    return value;
}

Response drag_value(std::string_view id, float& value, const DragSpec& spec) {
    return drag_as_double(id, value, spec, false);
}

Response drag_value(std::string_view id, int& value, const DragSpec& spec) {
    return drag_as_double(id, value, spec, true);
}

Response drag_value(std::string_view id, std::uint32_t& value, const DragSpec& spec) {
    return drag_as_double(id, value, spec, true);
}

Response slider(std::string_view id, float& value, const SliderSpec& spec) {
    return slider_as_double(id, value, spec, false);
}

Response slider(std::string_view id, int& value, const SliderSpec& spec) {
    return slider_as_double(id, value, spec, true);
}

}  // namespace vd::kit
