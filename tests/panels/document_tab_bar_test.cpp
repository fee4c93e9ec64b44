// The document tab bar in the harness: its tabs, their names, the click
// that changes the centre tab, and the Listrik tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/defaults.h"
#include "panels/document_tab_bar.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// Recognises a tab by the ##tab marker in its label; text after ## belongs to the widget's
// identity and is not displayed, so shown_label strips it. The names come out in the order in
// which the items were recorded, so the expected lists below fix the order of the tabs too.
std::vector<std::string> tab_labels(const test::UiHarness& ui) {
    std::vector<std::string> out;
    for (const kit::ItemRecord& item : ui.items().items)
        if (item.label.find("##tab") != std::string::npos) out.emplace_back(kit::shown_label(item.label));
    return out;
}

// The window size is set at construction because the width decides between long and short names.
// The draw function reads app and listrik anew on every frame, so a test can change them between
// frames.
struct BarFixture {
    explicit BarFixture(ImVec2 size = ImVec2(1440.0f, 900.0f)) : ui(size) { app.project = new_project(); }
    test::UiHarness ui;
    App app;
    std::optional<ListrikTabState> listrik;
    test::DrawFn draw = [this] { document_tab_bar(app, listrik); };
};

TEST(DocumentTabBar, HouseholdSinglePhaseShowsSixTabs) {
    BarFixture f;
    f.ui.frame(f.draw);
    EXPECT_EQ(tab_labels(f.ui), (std::vector<std::string>{"Klant & gebouw", "Situatieschema", "Eendraadschema",
                                                           "Zekeringlijst", "Materiaallijst", "AREI-controle"}));
    ASSERT_NE(f.ui.find("Situatieschema"), nullptr);
    EXPECT_EQ(f.ui.find("Situatieschema")->selected, true);  // the plan is the current tab
    EXPECT_EQ(f.ui.find("Eendraadschema")->selected, false);
}

TEST(DocumentTabBar, AClickSetsTheCentreTab) {
    BarFixture f;
    ASSERT_TRUE(f.ui.click("Eendraadschema", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::SingleLine);
    ASSERT_TRUE(f.ui.click("AREI-controle", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::Compliance);
    // Item records describe a drawn frame, so another one is drawn before the new selection is
    // read.
    f.ui.frame(f.draw);
    EXPECT_EQ(f.ui.find("AREI-controle")->selected, true);
}

TEST(DocumentTabBar, NoTabSelectedForAViewWithoutTab) {
    BarFixture f;
    f.app.centre_tab = CentreTab::Risk;  // the household project has no risk tab
    f.ui.frame(f.draw);
    for (const kit::ItemRecord& item : f.ui.items().items)
        if (item.label.find("##tab") != std::string::npos) {
            EXPECT_EQ(item.selected, false) << item.label;
        }
    EXPECT_EQ(f.app.centre_tab, CentreTab::Risk);  // the bar does not move it
}

TEST(DocumentTabBar, ThreePhaseNonHouseholdGoesShortInANarrowWindow) {
    BarFixture f(ImVec2(900.0f, 600.0f));
    // Three phases add the multi-wire tab, and a building that is not a household adds risk and
    // evacuation: 6 + 1 + 2 = 9 tabs.
    f.app.project.supply.net = NetKind::N3x400;
    f.app.project.info.household = false;
    f.ui.frame(f.draw);
    EXPECT_EQ(tab_labels(f.ui), (std::vector<std::string>{"Klant", "Situatie", "Eendraad", "Meerdraad", "Risico",
                                                           "Evacuatie", "Zekeringen", "Materiaal", "AREI"}));
    ASSERT_TRUE(f.ui.click("Meerdraad", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::MultiWire);
}

TEST(DocumentTabBar, ListrikTabBesideTheBar) {
    BarFixture f;
    // The path supplies only its file name to the label, and the true flag adds the star.
    f.listrik = ListrikTabState{"/data/woning.lstj", true};
    f.ui.frame(f.draw);
    const kit::ItemRecord* tab = f.ui.find("Listrik: woning.lstj *");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->selected, false);
    ASSERT_TRUE(f.ui.click("Listrik: woning.lstj *", f.draw));
    EXPECT_EQ(f.app.centre_tab, CentreTab::Listrik);
    f.ui.frame(f.draw);
    EXPECT_EQ(f.ui.find("Listrik: woning.lstj *")->selected, true);
    // With Listrik current, no tab of the bar itself may look selected. The Listrik tab does not
    // carry the ##tab marker, or this loop would catch it as well.
    for (const kit::ItemRecord& item : f.ui.items().items)
        if (item.label.find("##tab") != std::string::npos) {
            EXPECT_EQ(item.selected, false) << item.label;
        }
}

}  // namespace
}  // namespace vd
