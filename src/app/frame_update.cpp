#include "app/frame_update.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <GLFW/glfw3.h>

#include <cstdio>
#include <string>
#include <utility>

#include "app/app_start.h"
#include "app/command_line.h"
#include "app/examples_flow.h"
#include "app/file_commands.h"
#include "app/frame.h"
#include "app/frame_steps.h"
#include "app/prefs.h"
#include "app/menu_commands.h"
#include "app/shortcuts.h"
#include "app/undo.h"
#include "app/window_script.h"
#include "model/edits.h"
#include "platform/file_io.h"
#include "widgets/item_log.h"
#include "widgets/theme.h"

namespace vd {

namespace {

// The window runner's backend keeps GLFW's key codes in ImGui's key array.
static_assert(kKeyDelete == GLFW_KEY_DELETE && kKeyF1 == GLFW_KEY_F1 && kKeyF7 == GLFW_KEY_F7 &&
              kKeyF8 == GLFW_KEY_F8 && kKeyF9 == GLFW_KEY_F9);
static_assert(kKeyFirstPrintable == GLFW_KEY_SPACE && kKeyLastPrintable == GLFW_KEY_WORLD_2);

bool pressed(int glfw_key) { return ImGui::IsKeyPressed(glfw_key, true); }

KeyPresses frame_keys(KeyNameFn names) {
    const ImGuiIO& io = ImGui::GetIO();
    KeyPresses k;
    k.ctrl = io.KeyCtrl;
    k.shift = io.KeyShift;
    // Letters count only with Ctrl; the layout is asked only for the keys
    // pressed.
    if (k.ctrl) {
        for (int code = kKeyFirstPrintable; code <= kKeyLastPrintable; ++code) {
            if (pressed(code)) add_key_press(k, code, names);
        }
    }
    for (const int code : {kKeyDelete, kKeyF1, kKeyF7, kKeyF8, kKeyF9}) {
        if (pressed(code)) add_key_press(k, code, names);
    }
    return k;
}

// ImGui's own letter shortcuts in text fields (select all, copy, paste,
// cut, undo, redo) follow the layout as ours do. Looked up only while Ctrl
// is held, before any field reads them.
void follow_layout_in_text_fields(KeyNameFn names) {
    ImGuiIO& io = ImGui::GetIO();
    if (!io.KeyCtrl || names == nullptr) return;
    static constexpr std::pair<ImGuiKey, char> kLetters[] = {{ImGuiKey_A, 'A'}, {ImGuiKey_C, 'C'}, {ImGuiKey_V, 'V'},
                                                             {ImGuiKey_X, 'X'}, {ImGuiKey_Y, 'Y'}, {ImGuiKey_Z, 'Z'}};
    for (const auto& [key, letter] : kLetters) io.KeyMap[key] = layout_key_code(letter, names);
}

// Whether the user did something in this frame that edits: any key, typed
// text, a button pressed or released, a wheel step or a modifier held.
bool editing_input() {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.KeyCtrl || io.KeyShift || io.KeyAlt || io.KeySuper) return true;
    if (!io.InputQueueCharacters.empty()) return true;
    if (io.MouseWheel != 0.0f || io.MouseWheelH != 0.0f) return true;
    for (int b = 0; b < ImGuiMouseButton_COUNT; ++b) {
        if (ImGui::IsMouseClicked(b) || ImGui::IsMouseReleased(b)) return true;
    }
    for (int key = 0; key < static_cast<int>(IM_ARRAYSIZE(io.KeysDown)); ++key) {
        if (ImGui::IsKeyPressed(key, true)) return true;
    }
    return false;
}

// Where this frame's items lie, for a scripted run that asks for it
// ("items"): one item a line, its left, top, right and bottom edge in the
// window's points, visible (1 or 0), selected (1, 0, or - for items without
// that state) and its label, separated by tabs.
std::string item_lines(const kit::ItemLog& log) {
    std::string out;
    char edges[96];
    for (const kit::ItemRecord& item : log.items) {
        std::snprintf(edges, sizeof edges, "%.0f\t%.0f\t%.0f\t%.0f\t%d\t%s\t", item.min.x, item.min.y, item.max.x,
                      item.max.y, item.visible ? 1 : 0, item.selected ? (*item.selected ? "1" : "0") : "-");
        out += edges;
        for (const char c : item.label) out += c == '\n' || c == '\t' ? ' ' : c;
        out += '\n';
    }
    return out;
}

// The item log of a scripted run that writes its items; null otherwise.
kit::ItemLog* script_item_log() {
    thread_local kit::ItemLog log;
    const std::optional<ScriptRun>& run = window_script();
    return run && run->items_path ? &log : nullptr;
}

}  // namespace

void app_start_with_theme(App& app, const StartPaths& paths,
                          const std::optional<std::filesystem::path>& command_line_file) {
    app_start(app, paths, command_line_file);
    kit::set_dark_mode(app.prefs.dark);
}

void update_app(App& app, FileDialog& dialog, KeyNameFn key_names) {
    ++app.frame_count;
    app.repaint_at.reset();
    frame_start_steps(app);
    if (app.frame_count == 1) {
        // What the web version handed over at start, taken once.
        if (const std::optional<std::string> example = take_pending_example()) {
            if (open_requested_example(app, *example)) session_replaced(app);
        }
    }
    begin_frame_snapshot(app);
    poll_picked_files(app);

    const bool text_focus = ImGui::GetIO().WantTextInput;
    follow_layout_in_text_fields(key_names);
    const ShortcutFollowUp follow = run_shortcuts(app, shortcut_commands(frame_keys(key_names)), text_focus);
    if (follow.drop_text_focus) ImGui::ClearActiveID();
    if (follow.save) save_project(app, dialog, false);
    if (follow.open) show_open_dialog(app, dialog);

    app.menu_requests = MenuRequests{};
    kit::ItemLog* const items = script_item_log();
    kit::ItemLog* const outer_log = kit::active_item_log();
    if (items != nullptr) {
        items->items.clear();
        kit::set_item_log(items);
    }
    draw_frame(app);
    if (items != nullptr) {
        kit::set_item_log(outer_log);
        // A test reads the file while the program runs: it is replaced whole.
        platform::write_file_if_changed(*window_script()->items_path, item_lines(*items));
    }
    carry_out_menu_requests(app, dialog);
    import_dropped_files(app);

    // Scripted test runs only (--script): the steps due in this frame, after
    // the drawing as a menu's request would run and before the end-of-frame
    // comparison, which catches their direct edits.
    run_window_script(app);

    if (take_grid_and_ortho(app)) save_app_prefs(app);
    repair_project_links(app.project);
    end_frame_snapshot(app, FrameInput{ImGui::GetTime(), editing_input()});
}

}  // namespace vd
