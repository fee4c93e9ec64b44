#include "app/shortcuts.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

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

// Layouts as GLFW names their keys, by key code (a key's place on the US
// layout). Belgian AZERTY: A and Q swap, Z and W swap, M lies in the place
// of ";" and the place of M types ",".
const char* azerty(int code) {
    static constexpr std::pair<int, const char*> kSwapped[] = {{'A', "q"}, {'Q', "a"}, {'Z', "w"},
                                                               {'W', "z"}, {';', "m"}, {'M', ","}};
    static constexpr const char* kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                               "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    for (const auto& [key, name] : kSwapped) {
        if (code == key) return name;
    }
    if (code >= 'A' && code <= 'Z') return kLetters[code - 'A'];
    return nullptr;
}
// A Cyrillic layout names the letter keys in its own script.
const char* cyrillic(int code) { return code >= 'A' && code <= 'Z' ? "\u044f" : nullptr; }
// A layout that names nothing.
const char* unnamed(int) { return nullptr; }

TEST(Shortcuts, LettersGoByTheLayoutOtherKeysByTheirPlace) {
    struct Case {
        KeyNameFn names;
        int code;
        std::optional<char> letter;
    };
    const Case cases[] = {
        {&azerty, 'W', 'Z'},       {&azerty, 'Z', 'W'},       {&azerty, 'Q', 'A'},     {&azerty, 'A', 'Q'},
        {&azerty, ';', 'M'},       {&azerty, 'M', std::nullopt}, {&azerty, 'S', 'S'},   {&azerty, 'Y', 'Y'},
        // Without a Latin name, or without any, a key counts by its place.
        {&cyrillic, 'Z', 'Z'},     {&unnamed, 'Z', 'Z'},      {nullptr, 'Z', 'Z'},     {nullptr, ';', std::nullopt},
        // Digits, function keys and Delete are no letters.
        {&azerty, '1', std::nullopt}, {&azerty, kKeyF8, std::nullopt}, {&azerty, kKeyDelete, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(layout_letter(c.code, c.names), c.letter) << c.code;

    // ImGui's text fields find their letters the other way round.
    EXPECT_EQ(layout_key_code('Z', &azerty), 'W');
    EXPECT_EQ(layout_key_code('A', &azerty), 'Q');
    EXPECT_EQ(layout_key_code('C', &azerty), 'C');
    EXPECT_EQ(layout_key_code('Z', &cyrillic), 'Z');
    EXPECT_EQ(layout_key_code('Z', nullptr), 'Z');

    // The key in the place of W with Ctrl undoes on AZERTY; Delete and F7
    // stay where they are.
    KeyPresses k;
    k.ctrl = true;
    for (const int code : {int{'W'}, kKeyDelete, kKeyF7}) add_key_press(k, code, &azerty);
    ShortcutCommands want{};
    want.undo = want.del = want.grid = true;
    EXPECT_EQ(shortcut_commands(k), want);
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
    // (the evacuation plan deletes its own selected symbol, not the tree's)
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

TEST(Shortcuts, DeleteOnTheEvacuationPlanRemovesTheSelectedSymbol) {
    App app;
    app.centre_tab = CentreTab::Evacuation;
    for (std::uint64_t id : {4u, 5u}) {
        EvacItem item;
        item.id = id;
        app.project.evac.items.push_back(item);
    }
    ShortcutCommands del{};
    del.del = true;
    run_shortcuts(app, del, false);
    EXPECT_EQ(app.project.evac.items.size(), 2u);
    EXPECT_TRUE(app.undo.undo_snapshots.empty()) << "nothing selected, no undo step";

    app.selected_evac_item = 4;
    run_shortcuts(app, del, false);
    ASSERT_EQ(app.project.evac.items.size(), 1u);
    EXPECT_EQ(app.project.evac.items[0].id, 5u);
    EXPECT_FALSE(app.selected_evac_item);
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
}

TEST(Shortcuts, FunctionKeysSwitchTheCurrentCanvasAndSaySo) {
    App app;
    app.centre_tab = CentreTab::Evacuation;
    CanvasView& view = app.canvas_views[static_cast<std::size_t>(CanvasSlot::Evacuation)];
    view.grid = false;
    ShortcutCommands keys{};
    keys.grid = true;
    run_shortcuts(app, keys, false);
    EXPECT_TRUE(view.grid);
    EXPECT_EQ(app.status, "Raster aan");

    keys = {};
    keys.snap = true;
    run_shortcuts(app, keys, false);
    EXPECT_TRUE(view.snap);
    EXPECT_EQ(app.status, "Snap aan (5 mm)");

    // The list tabs act on the single-line diagram's view, which has no grid.
    app.centre_tab = CentreTab::Material;
    keys = {};
    keys.grid = true;
    run_shortcuts(app, keys, false);
    EXPECT_EQ(app.status, "Geen raster op dit schema");
    EXPECT_FALSE(app.canvas_views[static_cast<std::size_t>(CanvasSlot::SingleLine)].grid);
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
