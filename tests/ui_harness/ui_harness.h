// Headless UI harness: runs ImGui frames without a window or a GPU, feeds
// mouse and keyboard input frame by frame, and finds items by their label.
//
// How to use it in a UI test:
//
//     #include "ui_harness/ui_harness.h"
//
//     TEST(SaveButton, SavesOnClick) {
//         vd::test::UiHarness ui;  // fonts installed, light theme, 1440 x 900
//         bool saved = false;
//         const auto draw = [&] {
//             if (ImGui::Button("Opslaan")) saved = true;
//             vd::kit::note_last_item("Opslaan");  // the kit's widgets do this themselves
//         };
//         ASSERT_TRUE(ui.click("Opslaan", draw));  // false: no item with that label
//         EXPECT_TRUE(saved);
//     }
//
//     std::string name;
//     const auto draw = [&] { ImGui::InputText("Naam", &name); vd::kit::note_last_item("Naam"); };
//     ASSERT_TRUE(ui.type_text("Naam", "abc", draw));
//     EXPECT_EQ(name, "abc");
//
// - A draw function is the code of one frame. The harness calls it inside a
//   window that fills the display, so widgets can be called directly; it may
//   open windows of its own as well. It is called once per frame, and a click
//   takes several frames (find, hover, press, release), so it must draw the
//   same items every time and keep its state outside.
// - Items are found in the kit's item log (ui_kit/src/widgets/item_log.h):
//   only items noted with note_last_item can be found. The label is matched
//   exactly against the shown part (anything from "##" on is ignored); the
//   first item noted with that label wins, unless a later one is asked for.
// - ImGui 1.86 has no input queue, so input is state: the mouse position,
//   buttons and modifiers stay as set until changed; typed characters and
//   key presses last for the next frame only. Keys are GLFW's key codes, as
//   in the program's window.
// - One harness is one ImGui context. It is made current for every frame, so
//   two harnesses can live side by side; ImGui calls outside a frame (style,
//   fonts) go to the context made current last.
// - Frames advance time by 1/60 s each; tooltips and double-click timing
//   follow from that.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "widgets/item_log.h"

namespace vd::test {

using DrawFn = std::function<void()>;

class UiHarness {
public:
    // Creates and makes current an ImGui context of that display size with
    // the kit's fonts (atlas built in memory, no texture) and the light theme.
    explicit UiHarness(ImVec2 display_size = ImVec2(1440.0f, 900.0f));
    ~UiHarness();
    UiHarness(const UiHarness&) = delete;
    UiHarness& operator=(const UiHarness&) = delete;

    ImGuiContext* context() const { return context_; }
    ImVec2 display_size() const { return display_size_; }

    // Runs one frame (NewFrame, draw, Render) with the current input.
    void frame(const DrawFn& draw);
    // Runs `count` frames.
    void frames(int count, const DrawFn& draw);

    // The items noted during the last frame.
    const kit::ItemLog& items() const { return items_; }
    // The item of the last frame with that label (with `occurrence` 1 the
    // second one, and so on); null when there is none.
    const kit::ItemRecord* find(std::string_view label, std::size_t occurrence = 0) const;

    // Finds the item in a frame of `draw`, then moves the mouse onto its
    // centre and clicks the left button there, over three more frames (hover,
    // press, release); the click lands in the last one. False, without
    // clicking, when no visible item carries the label. Of several items
    // with one label, `occurrence` picks one in drawing order.
    bool click(std::string_view label, const DrawFn& draw, std::size_t occurrence = 0);
    // Clicks the item (a text field) and types `text` (UTF-8) into it in the
    // next frame. False when the label is not found.
    bool type_text(std::string_view label, std::string_view text, const DrawFn& draw);
    // Presses and releases a key: down for one frame, up in the next.
    void press_key(ImGuiKey key, const DrawFn& draw);
    // The same for a key by its code in ImGui's key array: GLFW's key code,
    // as the window's backend fills it (GLFW_KEY_Z is the key in the place
    // of the US layout's Z, whatever the layout prints on it).
    void press_key_code(int code, const DrawFn& draw);
    // Ctrl and Shift, held until changed.
    void set_modifiers(bool ctrl, bool shift) { ctrl_ = ctrl, shift_ = shift; }

    // Raw input, taken by the next frame.
    void move_mouse(ImVec2 position) { mouse_pos_ = position; }
    void set_mouse_button(int button, bool down);
    void queue_text(std::string_view text) { typed_ += text; }

private:
    ImGuiContext* context_ = nullptr;
    ImVec2 display_size_;
    kit::ItemLog items_;
    ImVec2 mouse_pos_ = ImVec2(-1.0f, -1.0f);  // off the display
    bool mouse_down_[5] = {};
    std::string typed_;
    int key_down_ = -1;
    bool ctrl_ = false;
    bool shift_ = false;
};

}  // namespace vd::test
