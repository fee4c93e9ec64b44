#include "ui_harness/ui_harness.h"

#include <stdexcept>
#include <utility>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <imgui_internal.h>

#include "widgets/fonts.h"
#include "widgets/theme.h"

namespace vd::test {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The window the draw function runs in: the whole display, no decoration,
// behind any window the draw function opens itself.
constexpr ImGuiWindowFlags kHostWindowFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                              ImGuiWindowFlags_NoSavedSettings |
                                              ImGuiWindowFlags_NoBringToFrontOnFocus;

// The key map of ImGui's GLFW backend (imgui_impl_glfw.cpp, 1.86).
constexpr std::pair<ImGuiKey, int> kGlfwKeyMap[] = {
    {ImGuiKey_Tab, GLFW_KEY_TAB},
    {ImGuiKey_LeftArrow, GLFW_KEY_LEFT},
    {ImGuiKey_RightArrow, GLFW_KEY_RIGHT},
    {ImGuiKey_UpArrow, GLFW_KEY_UP},
    {ImGuiKey_DownArrow, GLFW_KEY_DOWN},
    {ImGuiKey_PageUp, GLFW_KEY_PAGE_UP},
    {ImGuiKey_PageDown, GLFW_KEY_PAGE_DOWN},
    {ImGuiKey_Home, GLFW_KEY_HOME},
    {ImGuiKey_End, GLFW_KEY_END},
    {ImGuiKey_Insert, GLFW_KEY_INSERT},
    {ImGuiKey_Delete, GLFW_KEY_DELETE},
    {ImGuiKey_Backspace, GLFW_KEY_BACKSPACE},
    {ImGuiKey_Space, GLFW_KEY_SPACE},
    {ImGuiKey_Enter, GLFW_KEY_ENTER},
    {ImGuiKey_Escape, GLFW_KEY_ESCAPE},
    {ImGuiKey_KeyPadEnter, GLFW_KEY_KP_ENTER},
    {ImGuiKey_A, GLFW_KEY_A},
    {ImGuiKey_C, GLFW_KEY_C},
    {ImGuiKey_V, GLFW_KEY_V},
    {ImGuiKey_X, GLFW_KEY_X},
    {ImGuiKey_Y, GLFW_KEY_Y},
    {ImGuiKey_Z, GLFW_KEY_Z},
};

ImVec2 centre(const kit::ItemRecord& item) {
    return ImVec2((item.min.x + item.max.x) * 0.5f, (item.min.y + item.max.y) * 0.5f);
}

}  // namespace

UiHarness::UiHarness(ImVec2 display_size) : display_size_(display_size) {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = display_size_;
    io.DeltaTime = kFrameSeconds;
    // Key indices are GLFW's key codes, as the window's backend sets them, so
    // that code reading a named key without its mapping fails here too.
    for (const auto& [name, code] : kGlfwKeyMap) io.KeyMap[name] = code;

    // Every harness starts in the light theme, whatever an earlier test set.
    kit::write_dark_mode(false);
    if (!kit::install_fonts_and_theme()) {
        ImGui::DestroyContext(context_);
        throw std::runtime_error("the kit's fonts could not be built");
    }
    // What a renderer backend would upload; building it here proves the
    // atlas is complete without needing a GPU.
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

UiHarness::~UiHarness() {
    if (kit::active_item_log() == &items_) kit::set_item_log(nullptr);
    ImGui::DestroyContext(context_);
}

void UiHarness::frame(const DrawFn& draw) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = display_size_;
    io.DeltaTime = kFrameSeconds;
    io.MousePos = mouse_pos_;
    for (int button = 0; button < 5; ++button) io.MouseDown[button] = mouse_down_[button];
    for (bool& key : io.KeysDown) key = false;
    if (key_down_ >= 0 && key_down_ < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) io.KeysDown[key_down_] = true;
    io.KeyCtrl = ctrl_;
    io.KeyShift = shift_;
    if (!typed_.empty()) io.AddInputCharactersUTF8(typed_.c_str());
    typed_.clear();

    items_.items.clear();
    kit::ItemLog* previous_log = kit::active_item_log();
    kit::set_item_log(&items_);

    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(display_size_);
    ImGui::Begin("##ui_harness", nullptr, kHostWindowFlags);
    // Behind every window the draw function opens, also those that never
    // come to the front themselves (the program's main window).
    ImGui::BringWindowToDisplayBack(ImGui::GetCurrentWindow());
    if (draw) draw();
    ImGui::End();
    ImGui::Render();

    kit::set_item_log(previous_log);
}

void UiHarness::frames(int count, const DrawFn& draw) {
    for (int i = 0; i < count; ++i) frame(draw);
}

const kit::ItemRecord* UiHarness::find(std::string_view label, std::size_t occurrence) const {
    return kit::find_item(items_, label, occurrence);
}

bool UiHarness::click(std::string_view label, const DrawFn& draw, std::size_t occurrence) {
    frame(draw);
    const kit::ItemRecord* item = find(label, occurrence);
    if (item == nullptr || !item->visible) return false;
    const ImVec2 target = centre(*item);

    move_mouse(target);
    set_mouse_button(ImGuiMouseButton_Left, false);
    frame(draw);  // hover: ImGui learns which window and item lie under the mouse
    set_mouse_button(ImGuiMouseButton_Left, true);
    frame(draw);  // press
    set_mouse_button(ImGuiMouseButton_Left, false);
    frame(draw);  // release: the click
    return true;
}

bool UiHarness::type_text(std::string_view label, std::string_view text, const DrawFn& draw) {
    if (!click(label, draw)) return false;
    queue_text(text);
    frame(draw);
    return true;
}

void UiHarness::press_key(ImGuiKey key, const DrawFn& draw) {
    ImGui::SetCurrentContext(context_);
    press_key_code(ImGui::GetIO().KeyMap[key], draw);
}

void UiHarness::press_key_code(int code, const DrawFn& draw) {
    key_down_ = code;
    frame(draw);
    key_down_ = -1;
    frame(draw);
}

void UiHarness::set_mouse_button(int button, bool down) {
    if (button >= 0 && button < 5) mouse_down_[button] = down;
}

}  // namespace vd::test
