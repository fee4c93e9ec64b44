#include "app/shortcuts.h"

#include <utility>

#include "app/examples_flow.h"
#include "app/tree_edit.h"
#include "app/undo.h"
#include "cad/active_view.h"
#include "cad/cad_command.h"
#include "safety/evac.h"

namespace vd {

void delete_selected_evac_item(App& app) {
    if (!app.selected_evac_item) return;
    const std::uint64_t id = *std::exchange(app.selected_evac_item, std::nullopt);
    push_undo(app);
    evac_delete_item(app.project.evac, id);
}

std::optional<char> layout_letter(int code, KeyNameFn names) {
    if (code < kKeyFirstPrintable || code > kKeyLastPrintable) return std::nullopt;
    const char* name = names != nullptr ? names(code) : nullptr;
    const bool ascii_name = name != nullptr && name[0] != '\0' && name[1] == '\0' &&
                            static_cast<unsigned char>(name[0]) < 0x80;
    const char typed = ascii_name ? name[0] : static_cast<char>(code);
    if (typed >= 'a' && typed <= 'z') return static_cast<char>(typed - 'a' + 'A');
    if (typed >= 'A' && typed <= 'Z') return typed;
    return std::nullopt;
}

int layout_key_code(char letter, KeyNameFn names) {
    // The letter's own place first: on most layouts it is the answer.
    if (layout_letter(letter, names) == letter) return letter;
    // The printable keys the window knows ("'", ",", "-", ".", "/", the
    // digits, ";", "=", the letters, "[", "\", "]", "`" and the two extra
    // keys of European keyboards); asking the layout about other codes is
    // an error to it.
    static constexpr std::pair<int, int> kPrintableRuns[] = {{39, 39}, {44, 57}, {59, 59},   {61, 61},
                                                             {65, 93}, {96, 96}, {161, 162}};
    for (const auto& [first, last] : kPrintableRuns) {
        for (int code = first; code <= last; ++code) {
            if (layout_letter(code, names) == letter) return code;
        }
    }
    return letter;
}

void add_key_press(KeyPresses& k, int code, KeyNameFn names) {
    switch (code) {
        case kKeyDelete: k.del = true; return;
        case kKeyF1: k.f1 = true; return;
        case kKeyF7: k.f7 = true; return;
        case kKeyF8: k.f8 = true; return;
        case kKeyF9: k.f9 = true; return;
        default: break;
    }
    switch (layout_letter(code, names).value_or('\0')) {
        case 'Z': k.z = true; break;
        case 'Y': k.y = true; break;
        case 'S': k.s = true; break;
        case 'O': k.o = true; break;
        case 'N': k.n = true; break;
        case 'D': k.d = true; break;
        case 'P': k.p = true; break;
        default: break;
    }
}

ShortcutCommands shortcut_commands(const KeyPresses& k) {
    ShortcutCommands c;
    c.undo = k.ctrl && k.z && !k.shift;
    c.redo = k.ctrl && (k.y || (k.shift && k.z));
    c.save = k.ctrl && k.s;
    c.open = k.ctrl && k.o;
    c.new_project = k.ctrl && k.n;
    c.duplicate = k.ctrl && k.d;
    c.pdf = k.ctrl && k.p;
    c.del = k.del;
    c.grid = k.f7;
    c.ortho = k.f8;
    c.snap = k.f9;
    c.help = k.f1;
    return c;
}

ShortcutFollowUp run_shortcuts(App& app, const ShortcutCommands& c, bool text_focus) {
    ShortcutFollowUp follow;
    // Undo while typing acts on the project, not on the field's text: the
    // field loses the focus first so it does not write its old text back.
    follow.drop_text_focus = (c.undo || c.redo) && text_focus;
    if (c.undo) undo(app);
    if (c.redo) redo(app);
    if (!text_focus && c.del) {
        // The plan's and the evacuation plan's own selections are deleted by
        // their screens; the Listrik view has no delete of its own here.
        const bool plan_part_selected =
            app.centre_tab == CentreTab::Plan && (app.plan_selection || !app.plan_multi_selection.empty());
        if (app.centre_tab == CentreTab::Evacuation) {
            delete_selected_evac_item(app);
        } else if (app.centre_tab != CentreTab::Listrik && !plan_part_selected) {
            delete_selection(app);
        }
    }
    if (!text_focus && c.duplicate) duplicate_selection(app);
    follow.save = c.save;
    follow.open = c.open;
    if (c.new_project) start_project(app, false);
    follow.pdf = c.pdf;
    if (c.help) app.help_page = app.help_page == kHelpClosed ? 0 : kHelpClosed;
    // The switches of the current tab's canvas; the preferences follow at
    // the end of the frame.
    if (c.grid) app.status = cad_command(active_canvas_view(app), "F7");
    if (c.ortho) app.status = cad_command(active_canvas_view(app), "F8");
    if (c.snap) app.status = cad_command(active_canvas_view(app), "F9");
    return follow;
}

}  // namespace vd
