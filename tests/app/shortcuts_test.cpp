#include "app/shortcuts.h"

#include <gtest/gtest.h>

#include "app/tree_edit.h"
#include "app/undo.h"
#include "model/defaults.h"

namespace vd {
namespace {

TEST(Shortcuts, KeysToCommands) {
    struct Case {
        KeyPresses keys;
        ShortcutCommands want;
    };
    KeyPresses ctrl_z{};
    ctrl_z.ctrl = ctrl_z.z = true;
    KeyPresses ctrl_shift_z = ctrl_z;
    ctrl_shift_z.shift = true;
    KeyPresses ctrl_shift_y{};
    ctrl_shift_y.ctrl = ctrl_shift_y.shift = ctrl_shift_y.y = true;
    KeyPresses both = ctrl_z;
    both.y = true;
    KeyPresses plain{};
    plain.s = plain.o = plain.n = plain.d = plain.p = plain.z = true;
    KeyPresses del_f1{};
    del_f1.del = del_f1.f1 = del_f1.f7 = true;

    ShortcutCommands undo_only{};
    undo_only.undo = true;
    ShortcutCommands redo_only{};
    redo_only.redo = true;
    ShortcutCommands undo_redo{};
    undo_redo.undo = undo_redo.redo = true;
    ShortcutCommands del_help{};
    del_help.del = del_help.help = del_help.grid = true;
    const Case cases[] = {
        {ctrl_z, undo_only}, {ctrl_shift_z, redo_only}, {ctrl_shift_y, redo_only},
        {both, undo_redo},   {plain, ShortcutCommands{}}, {del_f1, del_help},
    };
    for (const Case& c : cases) EXPECT_EQ(shortcut_commands(c.keys), c.want);
}

App with_circuit() {
    App app;
    app.project = new_project();
    add_kring(app);
    return app;
}

TEST(Shortcuts, DeleteAndDuplicateWaitWhileTyping) {
    App app = with_circuit();
    ShortcutCommands c{};
    c.del = true;
    c.duplicate = true;
    run_shortcuts(app, c, /*text_focus=*/true);
    EXPECT_EQ(app.project.rcds[0].kringen.size(), 1u);
    ShortcutCommands undo_typing{};
    undo_typing.undo = true;
    EXPECT_TRUE(run_shortcuts(app, undo_typing, true).drop_text_focus);
    EXPECT_TRUE(app.project.rcds.empty());
}

TEST(Shortcuts, DeleteByTab) {
    struct Case {
        CentreTab tab;
        bool deletes;
    };
    const Case cases[] = {{CentreTab::Plan, true}, {CentreTab::FuseList, true}, {CentreTab::Listrik, false},
                          {CentreTab::Evacuation, false}};
    for (const Case& c : cases) {
        App app = with_circuit();
        app.centre_tab = c.tab;
        const std::size_t steps = app.undo.undo_snapshots.size();
        ShortcutCommands del{};
        del.del = true;
        run_shortcuts(app, del, false);
        EXPECT_EQ(app.project.rcds[0].kringen.empty(), c.deletes) << static_cast<int>(c.tab);
        EXPECT_EQ(app.undo.undo_snapshots.size(), steps + (c.deletes ? 1 : 0));
    }
}

TEST(Shortcuts, HelpToggles) {
    App app;
    ShortcutCommands help{};
    help.help = true;
    run_shortcuts(app, help, false);
    EXPECT_EQ(app.help_page, 0);
    run_shortcuts(app, help, false);
    EXPECT_EQ(app.help_page, kHelpClosed);
    app.help_page = 3;
    run_shortcuts(app, help, false);
    EXPECT_EQ(app.help_page, kHelpClosed);
}

}  // namespace
}  // namespace vd
