/*
 * Drives the evacuation symbol panel through the headless harness with a fixed label function in
 * place of real translations. Each draw passes the plan, the armed kind and the services to the
 * panel; clicks change the armed kind, which lives in the test, and the next frame shows it as the
 * selected row. kNoEvacKind stands for nothing armed.
 */
#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "ui_parts/evac_symbol_panel.h"

namespace vd {
namespace {

std::string test_label(EvacKind kind) {
    // Indexed by the enum's value, so the order here must follow EvacKind and a new kind needs a
    // name in its place.
    static const char* const kNames[] = {"Nooduitgang", "Vluchtrichting", "Noodverlichting", "Brandblusser",
                                         "Haspel",      "Branddetector",  "Handmelder",      "Sirene",
                                         "Brandcentrale", "Verzamelplaats", "Hier",           "Ehbo"};
    return kNames[static_cast<int>(kind)];
}

EvacSymbolServices services() { return {&test_label, nullptr}; }

Evac plan_with_extinguishers(int count) {
    Evac evac;
    for (int i = 0; i < count; ++i) evac.items.push_back(EvacItem{static_cast<std::uint64_t>(i + 1), EvacKind::Brandblusser, {}, 0.0f, {}});
    return evac;
}

TEST(EvacSymbolPanel, RowTextsCarryTheCount) {
    EXPECT_EQ(evac_row_text("Brandblusser", 3), "Brandblusser  (3)");
    EXPECT_EQ(evac_row_text("Haspel", 0), "Haspel");
    test::UiHarness ui;
    std::uint8_t armed = kNoEvacKind;
    const Evac evac = plan_with_extinguishers(3);
    ui.frame([&] { evac_symbol_panel(evac, armed, services()); });
    EXPECT_NE(ui.find("Brandblusser  (3)"), nullptr);
    EXPECT_NE(ui.find("Haspel"), nullptr);
    // Ehbo comes above Hier.
    EXPECT_LT(ui.find("Ehbo")->min.y, ui.find("Hier")->min.y);
}

TEST(EvacSymbolPanel, ClickingArmsAndClickingAgainDisarms) {
    test::UiHarness ui;
    std::uint8_t armed = kNoEvacKind;
    const Evac evac;
    const auto draw = [&] { evac_symbol_panel(evac, armed, services()); };
    ASSERT_TRUE(ui.click("Sirene", draw));
    EXPECT_EQ(armed, static_cast<std::uint8_t>(EvacKind::Sirene));
    ASSERT_TRUE(ui.click("Haspel", draw));
    EXPECT_EQ(armed, static_cast<std::uint8_t>(EvacKind::Haspel));
    // The click lands in the last frame of click(), so one more frame is drawn before the selected
    // flags are read.
    ui.frame(draw);
    EXPECT_EQ(ui.find("Haspel")->selected, true);
    EXPECT_EQ(ui.find("Sirene")->selected, false);
    EXPECT_EQ(ui.find("Selecteren en verslepen")->selected, false);
    ASSERT_TRUE(ui.click("Haspel", draw));
    EXPECT_EQ(armed, kNoEvacKind);
    // Arms a kind first, so that the selection row has something to clear.
    ASSERT_TRUE(ui.click("Ehbo", draw));
    ASSERT_TRUE(ui.click("Selecteren en verslepen", draw));
    EXPECT_EQ(armed, kNoEvacKind);
}

}  // namespace
}  // namespace vd
