// The whole frame driven by clicks and keys as a user gives them: which
// controls open a web page, where the status bar's badges lead, the
// keyboard layout behind the letter shortcuts, Esc on the evacuation plan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/examples_flow.h"
#include "app/frame_update.h"
#include "app/tree_edit.h"
#include "cad/active_view.h"
#include "lang/lookup.h"
#include "model/examples.h"
#include "ui_harness/ui_harness.h"
#include "ui_parts/evac_symbol_panel.h"
#include "ui_parts/help_link_hook.h"
#include "widgets/buttons.h"
#include "widgets/text_hooks.h"

namespace vd {
namespace {

// The hooks as the program sets them at start; once per process, and every
// test runs in a process of its own.
void program_hooks() {
    kit::set_translator(&kit_translate);
    kit::set_help_link_provider(&help_link_hook);
}

struct FrameFixture {
    test::UiHarness ui;
    App app;
    ScriptedFileDialog dialog;
    KeyNameFn key_names = nullptr;
    test::DrawFn draw = [this] { update_app(app, dialog, key_names); };

    FrameFixture() {
        program_hooks();
        kit::take_requested_urls();
    }
    void open_example() {
        start_project(app, true);
        ui.frames(2, draw);
    }
};

// A tab, a page of a diagram, a switch in a menu and a menu row all carry
// hover texts; none of them is an explanation of the help pages, so none
// opens one.
TEST(FrameInput, TabsPagesSwitchesAndMenuRowsOpenNoWebPage) {
    FrameFixture f;
    f.open_example();
    ASSERT_TRUE(f.ui.click("Zekeringlijst", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::FuseList);
    EXPECT_EQ(kit::take_requested_urls(), std::vector<std::string>{}) << "tab";

    ASSERT_TRUE(f.ui.click("Eendraadschema", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::SingleLine);
    f.ui.frame(f.draw);
    ASSERT_TRUE(f.ui.click("1.1", f.draw));
    EXPECT_EQ(kit::take_requested_urls(), std::vector<std::string>{}) << "page";

    ASSERT_TRUE(f.ui.click("Bestand", f.draw));
    ASSERT_TRUE(f.ui.click("Bewaar als eigen project", f.draw));
    EXPECT_FALSE(f.app.from_example);
    EXPECT_EQ(kit::take_requested_urls(), std::vector<std::string>{}) << "menu row";

    // The switch leaves its menu open.
    const bool ortho = active_canvas_view(f.app).ortho;
    ASSERT_TRUE(f.ui.click("Beeld", f.draw));
    ASSERT_TRUE(f.ui.click("Ortho: enkel recht (F8)", f.draw));
    EXPECT_NE(active_canvas_view(f.app).ortho, ortho);
    EXPECT_EQ(kit::take_requested_urls(), std::vector<std::string>{}) << "switch";
}

// The help menu's own links still open their pages.
TEST(FrameInput, TheHelpMenuStillOpensTheHelpCentre) {
    FrameFixture f;
    f.ui.frame(f.draw);
    ASSERT_TRUE(f.ui.click("Help", f.draw));
    ASSERT_TRUE(f.ui.click("Hulp- en kenniscentrum", f.draw));
    const std::vector<std::string> urls = kit::take_requested_urls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_TRUE(urls[0].ends_with("/hulp")) << urls[0];
}

// Every badge of the compliance summary leads to the compliance tab, the
// grey one of an empty project and the green one as well.
TEST(FrameInput, ABadgeClickOpensTheComplianceTab) {
    FrameFixture f;
    f.ui.frame(f.draw);
    ASSERT_TRUE(f.ui.click("Nog niets te controleren", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::Compliance);
    EXPECT_EQ(kit::take_requested_urls(), std::vector<std::string>{});

    f.open_example();
    f.app.centre_tab = CentreTab::FuseList;
    f.ui.frame(f.draw);
    const kit::ItemRecord* badge = nullptr;
    for (const kit::ItemRecord& item : f.ui.items().items) {
        if (item.label.ends_with("##badge") && item.min.y > f.ui.display_size().y - 40.0f) badge = &item;
    }
    ASSERT_NE(badge, nullptr);
    const std::string label(kit::shown_label(badge->label));
    ASSERT_TRUE(f.ui.click(label, f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::Compliance) << label;
    EXPECT_EQ(kit::take_requested_urls(), std::vector<std::string>{});

    // The pointer over a badge shows the hand.
    f.app.centre_tab = CentreTab::FuseList;
    f.ui.frame(f.draw);
    f.ui.frame(f.draw);
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Hand);
}

// The names a Belgian AZERTY layout gives the keys in the places of the US
// layout: A and Q, Z and W swap, M sits where the US layout has ";".
const char* azerty(int code) {
    switch (code) {
        case GLFW_KEY_A: return "q";
        case GLFW_KEY_Q: return "a";
        case GLFW_KEY_W: return "z";
        case GLFW_KEY_Z: return "w";
        case GLFW_KEY_SEMICOLON: return "m";
        case GLFW_KEY_M: return ",";
        default: break;
    }
    static char names[GLFW_KEY_LAST + 1][2];
    if (code >= GLFW_KEY_A && code <= GLFW_KEY_Z) {
        names[code][0] = static_cast<char>(code - GLFW_KEY_A + 'a');
        return names[code];
    }
    return nullptr;
}

// Ctrl with the key the user sees as Z undoes, on AZERTY in the place of
// the US W; the key in the place of the US Z is W there and does nothing.
TEST(FrameInput, CtrlZUndoesByTheLetterOnTheKey) {
    FrameFixture f;
    f.key_names = &azerty;
    f.ui.frame(f.draw);
    add_rcd(f.app);
    f.ui.frame(f.draw);
    const std::size_t groups = f.app.project.rcds.size();
    ASSERT_GT(groups, 0u);

    f.ui.set_modifiers(true, false);
    f.ui.press_key_code(GLFW_KEY_Z, f.draw);
    EXPECT_EQ(f.app.project.rcds.size(), groups) << "the AZERTY W does not undo";
    f.ui.press_key_code(GLFW_KEY_W, f.draw);
    EXPECT_EQ(f.app.project.rcds.size(), groups - 1) << "the AZERTY Z undoes";
    f.ui.set_modifiers(false, false);

    // Function keys stay where they are: F8 switches ortho on any layout.
    const bool ortho = active_canvas_view(f.app).ortho;
    f.ui.press_key_code(GLFW_KEY_F8, f.draw);
    EXPECT_NE(active_canvas_view(f.app).ortho, ortho);
}

// Esc stops placing evacuation symbols.
TEST(FrameInput, EscStopsPlacingEvacuationSymbols) {
    FrameFixture f;
    f.app.project = cafe_example();
    f.app.frame_copy = f.app.project;
    f.app.centre_tab = CentreTab::Evacuation;
    f.ui.frame(f.draw);
    ASSERT_EQ(f.app.centre_tab, CentreTab::Evacuation);
    f.app.armed_evac_kind = 0;
    f.ui.frame(f.draw);
    EXPECT_EQ(f.app.armed_evac_kind, 0) << "placing goes on without Esc";
    f.ui.press_key(ImGuiKey_Escape, f.draw);
    EXPECT_EQ(f.app.armed_evac_kind, kNoEvacKind);
}

}  // namespace
}  // namespace vd
