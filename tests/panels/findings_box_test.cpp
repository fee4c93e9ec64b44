// One finding's line and the summary of findings in the harness: the icon
// of each severity, clicks on lines with and without an element, and the
// help link under the finding of points in no circuit.
#include "panels/findings_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/templates.h"
#include "ui_harness/ui_harness.h"
#include "ui_parts/help_links.h"
#include "utf8/utf8.h"
#include "widgets/buttons.h"
#include "safety/finding_fixture.h"

namespace vd {
namespace {

AreiFinding finding(FindingTarget target, std::uint64_t id, std::string message, FindingSeverity severity) {
    return testing::make_finding(target, id, severity, std::move(message));
}

TEST(FindingBadge, TheIconFollowsTheSeverity) {
    const struct {
        FindingSeverity severity;
        std::uint32_t glyph;
    } cases[] = {
        {FindingSeverity::NietConform, 0xE4E2},
        {FindingSeverity::Nakijken, 0xE4E0},
        {FindingSeverity::Tip, 0xE2CE},
    };
    test::UiHarness ui;
    for (const auto& c : cases) {
        const AreiFinding f = finding(FindingTarget::Supply, 0, "Iets", c.severity);
        ui.frame([&] { finding_badge(f); });
        EXPECT_NE(ui.find(utf8_of(c.glyph)), nullptr) << static_cast<int>(c.severity);
    }
}

TEST(FindingBadge, OnlyAFindingAboutAnElementReactsToClicks) {
    test::UiHarness ui;
    const AreiFinding general = finding(FindingTarget::General, 0, "Nog geen kringen", FindingSeverity::Tip);
    const AreiFinding kring = finding(FindingTarget::Kring, 4, "Kring A te zwaar", FindingSeverity::NietConform);
    bool general_clicked = false;
    bool kring_clicked = false;
    const auto draw = [&] {
        general_clicked = finding_badge(general) || general_clicked;
        kring_clicked = finding_badge(kring) || kring_clicked;
    };
    ASSERT_TRUE(ui.click("Nog geen kringen", draw));
    EXPECT_FALSE(general_clicked);
    ASSERT_TRUE(ui.click("Kring A te zwaar", draw));
    EXPECT_TRUE(kring_clicked);
}

TEST(AreiSideSummary, CountsItsFindingsAndLinksTheLoosePointsHelp) {
    test::UiHarness ui;
    kit::take_requested_urls();
    Project project;
    project.loose.resize(2);
    const AreiFinding loose = finding(FindingTarget::Point, 0, tr_numbered("arei.niet_toegewezen", std::size_t{2}),
                                      FindingSeverity::Nakijken);
    const AreiFinding other = finding(FindingTarget::Supply, 0, "De aansluiting", FindingSeverity::Tip);
    const std::vector<const AreiFinding*> both = {&loose, &other};
    std::optional<Selection> selected;
    bool open_tab = false;
    const auto draw = [&] { arei_side_summary(both, selected, project, open_tab); };
    ui.frame(draw);
    EXPECT_NE(ui.find("2 opmerkingen van de AREI-controle"), nullptr);
    const std::string link = utf8_of(0xE5DE) + "  Hoe zoek ik dit uit?";
    ASSERT_TRUE(ui.click(link, draw));
    EXPECT_EQ(kit::take_requested_urls(), (std::vector<std::string>{knowledge_article_url()}));
    EXPECT_FALSE(selected);
    EXPECT_FALSE(open_tab);

    // Once every point has its circuit the finding goes, and with a stale
    // count its line no longer matches: no link.
    project.loose.resize(1);
    ui.frame(draw);
    EXPECT_EQ(ui.find(link), nullptr);
    const std::vector<const AreiFinding*> one = {&other};
    ui.frame([&] { arei_side_summary(one, selected, project, open_tab); });
    EXPECT_NE(ui.find("1 opmerking van de AREI-controle"), nullptr);
}

// The box keeps its inner margin on the right: a long message wraps inside
// it instead of running to the panel's edge.
TEST(FindingsBox, LongMessagesWrapInsideTheBox) {
    test::UiHarness ui;
    Project project;
    const std::vector<AreiFinding> findings = {
        finding(FindingTarget::Supply, 0,
                "Een lange opmerking over de aansluiting die zeker niet op een regel past en dus over meer "
                "regels moet lopen.",
                FindingSeverity::Nakijken)};
    float content_right = 0.0f;
    ui.frame([&] {
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(16.0f, 16.0f));
        ImGui::BeginChild("panel", ImVec2(344.0f, 600.0f), false, ImGuiWindowFlags_AlwaysUseWindowPadding);
        ImGui::PopStyleVar();
        content_right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
        findings_box(project, findings, Selection{SelectionKind::Supply, 0});
        ImGui::EndChild();
    });
    const kit::ItemRecord* message = ui.find(findings[0].message);
    ASSERT_NE(message, nullptr);
    EXPECT_LE(message->max.x, content_right - 12.0f + 0.5f);
    EXPECT_GT(message->max.y - message->min.y, 30.0f);  // more than two rows
}

}  // namespace
}  // namespace vd
