#include "app/frame_update.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <GLFW/glfw3.h>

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

namespace vd {

namespace {

// The window runner's backend keeps GLFW's key codes in ImGui's key array;
// letters are their upper-case ASCII codes.
bool pressed(int glfw_key) { return ImGui::IsKeyPressed(glfw_key, true); }

KeyPresses frame_keys() {
    const ImGuiIO& io = ImGui::GetIO();
    KeyPresses k;
    k.ctrl = io.KeyCtrl;
    k.shift = io.KeyShift;
    if (k.ctrl) {
        k.z = pressed(GLFW_KEY_Z);
        k.y = pressed(GLFW_KEY_Y);
        k.s = pressed(GLFW_KEY_S);
        k.o = pressed(GLFW_KEY_O);
        k.n = pressed(GLFW_KEY_N);
        k.d = pressed(GLFW_KEY_D);
        k.p = pressed(GLFW_KEY_P);
    }
    k.del = pressed(GLFW_KEY_DELETE);
    k.f1 = pressed(GLFW_KEY_F1);
    k.f7 = pressed(GLFW_KEY_F7);
    k.f8 = pressed(GLFW_KEY_F8);
    k.f9 = pressed(GLFW_KEY_F9);
    return k;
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

}  // namespace

void update_app(App& app, FileDialog& dialog) {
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
    const ShortcutFollowUp follow = run_shortcuts(app, shortcut_commands(frame_keys()), text_focus);
    if (follow.drop_text_focus) ImGui::ClearActiveID();
    if (follow.save) save_project(app, dialog, false);
    if (follow.open) show_open_dialog(app, dialog);

    app.menu_requests = MenuRequests{};
    draw_frame(app);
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
