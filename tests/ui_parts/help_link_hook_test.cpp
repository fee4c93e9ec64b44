#include "ui_parts/help_link_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/lookup.h"
#include "ui_harness/ui_harness.h"
#include "ui_parts/help_links.h"
#include "ui_parts/shared_ui.h"
#include "widgets/buttons.h"
#include "widgets/selectors.h"

namespace vd {
namespace {

// With the program's hook: an explanation the help pages know turns any
// control into a link to its entry; any other hover text leaves a control
// alone; the help icon always leads somewhere.
TEST(HelpLinkHook, OnlyExplanationsAndHelpIconsOpenPages) {
    ASSERT_TRUE(kit::set_help_link_provider(&help_link_hook));
    test::UiHarness ui;
    kit::take_requested_urls();
    const std::string explained(kit_translate("panels.hoe_snel_automaat_reageert"));
    bool on = false;
    const auto draw = [&] {
        kit::ButtonSpec spec;
        spec.label = "Curve";
        kit::hover_text(kit::tone_button(spec), explained);
        kit::hover_text(kit::toggle_switch(on, "Ortho"), "Alleen horizontaal en verticaal tekenen");
        help_label("Uitleg", std::string_view("Een tekst zonder eigen pagina"), 255);
    };
    const std::string root(kSiteRoot);
    struct Case {
        std::string_view click;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"Curve", {root + "/hulp#automaat"}},
        {"Ortho", {}},
        {"Een tekst zonder eigen pagina", {root + "/begrippen"}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui.click(c.click, draw)) << c.click;
        EXPECT_EQ(kit::take_requested_urls(), c.urls) << c.click;
    }
}

}  // namespace
}  // namespace vd
