// The kit's buttons: the main button, the square icon button, the help icon,
// menu-like tile buttons and the rows of trees and lists; and hover texts,
// which may carry a link to a help page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "widgets/response.h"

namespace vd::kit {

enum class ButtonStyle : std::uint8_t {
    Primary = 0,
    Secondary = 1,
    Quiet = 2,
    Danger = 3,
    OnDark = 4,  // on the dark navy top bar of the window
    Bright = 5,
    Warning = 6,
};

struct ButtonSpec {
    std::optional<std::string_view> icon;  // one glyph of the icon font, or none
    std::string_view label;
    float height = 32.0f;      // the height and the size class
    float min_width = 0.0f;    // NaN counts as none
    ButtonStyle style = ButtonStyle::Secondary;
    bool full_width = false;
    bool enabled = true;
};

struct IconButtonSpec {
    std::string_view glyph;
    std::string_view tooltip;  // empty: no tooltip
    float size = 28.0f;
    bool on_dark = false;
    bool selected = false;
    bool enabled = true;
};

struct TreeRowSpec {
    std::string_view badge;
    std::string_view title;
    std::string_view detail;
    unsigned depth = 0;
    ImU32 badge_color = 0;
    bool selected = false;
};

// Size class of tone_button: margin (both sides together) and font size.
struct ButtonClass {
    float margin = 0.0f;
    float font_size = 0.0f;
};
ButtonClass button_class(float height);

// Fill, border and text of a tone_button in one state (0: none).
struct ButtonColors {
    ImU32 fill = 0;
    ImU32 border = 0;
    ImU32 text = 0;
};
enum class WidgetState : std::uint8_t { Idle, Hovered, Pressed, Disabled };
ButtonColors button_colors(ButtonStyle style, WidgetState state);

Response tone_button(const ButtonSpec& spec);
Response toggle_button(const IconButtonSpec& spec);
// The question-mark help icon with its hover text (which the help-link hook
// may turn into a link).
Response icon_button(std::string_view hover);
Response tile_button(std::string_view icon, std::string_view title, std::string_view hint);
Response tree_row(const TreeRowSpec& spec);

// A link in a tooltip: its label and its address.
struct HoverLink {
    std::string_view label;
    std::string_view url;
};

// Attaches `hover` to the response as its tooltip. With a link, or when the
// help-link hook knows a page for the text, a click opens that page and the
// pointer shows a hand.
Response hover_text(const Response& response, std::string_view hover,
                    std::optional<HoverLink> link = std::nullopt);
// The same for a help icon, whose text the hook may also lead to a general
// help page when it knows no entry of its own.
Response help_icon_hover_text(const Response& response, std::string_view hover,
                              std::optional<HoverLink> link = std::nullopt);

// Shows `text` as the plain tooltip of `response` once its hover is due.
void plain_tooltip(const Response& response, std::string_view text);

// Web addresses the kit was asked to open in this run, oldest first. The
// kit does not start a browser itself: the application takes the addresses
// after the frame and hands them to the desktop, and tests read them.
void request_open_url(std::string_view url);
std::vector<std::string> take_requested_urls();

}  // namespace vd::kit
