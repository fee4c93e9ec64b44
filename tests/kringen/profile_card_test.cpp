// The circuit panel's profile card: what its buttons report, in its own
// layout scope.
#include "kringen/profile_card.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// Lives across the frames of a test: the three slots are handed to the scope by reference, so a
// click in one frame can still be read after later ones.
struct Card {
    std::vector<Profile> profiles;
    std::optional<std::size_t> apply;
    std::optional<std::size_t> remove;
    bool reset = false;
    ImVec2 scope_min, scope_max;  // the rectangle the scope took

    void draw(float min_width) {
        profile_card_scope(min_width, profiles, apply, remove, reset);
        // ImGui reports the rectangle of the last submitted item, so this must follow the scope
        // call directly, with no other widget in between.
        scope_min = ImGui::GetItemRectMin();
        scope_max = ImGui::GetItemRectMax();
    }
};

// The pointers refer to records inside the harness's own list; copy a record before drawing
// further frames with it.
std::vector<const kit::ItemRecord*> items_labelled(const test::UiHarness& ui, std::string_view label) {
    std::vector<const kit::ItemRecord*> out;
    for (const kit::ItemRecord& item : ui.items().items) {
        if (kit::shown_label(item.label) == label) out.push_back(&item);
    }
    return out;
}

// A click in the middle of an item over three frames (hover, press, release).
void click_at(test::UiHarness& ui, const kit::ItemRecord& item, const test::DrawFn& draw) {
    // An item from x 10 to x 30 is hit at x 20.
    ui.move_mouse(ImVec2((item.min.x + item.max.x) / 2.0f, (item.min.y + item.max.y) / 2.0f));
    ui.frame(draw);
    ui.set_mouse_button(0, true);
    ui.frame(draw);
    ui.set_mouse_button(0, false);
    ui.frame(draw);
}

TEST(ProfileCard, ContentIsAtLeast280Wide) {
    EXPECT_EQ(profile_card_width(0.0f), 280.0f);
    EXPECT_EQ(profile_card_width(279.5f), 280.0f);
    EXPECT_EQ(profile_card_width(400.0f), 400.0f);
    // Every ordering comparison with NaN is false, so the order of operands in the limit matters:
    // std::max(280, NaN) gives 280, std::max(NaN, 280) gives NaN.
    EXPECT_EQ(profile_card_width(std::nanf("")), 280.0f);
}

TEST(ProfileCard, HoverTextNamesProtectionCableAndDescription) {
    Profile p = profile_new("Verlichting", 16, "VOB", 1.5f, Laying::InBuisInWand);
    const std::string plain = profile_hover_text(p);
    EXPECT_TRUE(plain.starts_with("16A/1P · VOB-Eca")) << plain;
    EXPECT_EQ(plain.find("omschrijving"), std::string::npos);
    p.description = "Keuken";
    // The description is added at the end and leaves the text before it unchanged.
    EXPECT_EQ(profile_hover_text(p), plain + " · omschrijving \"Keuken\"");
}

TEST(ProfileCard, RowsOfTheSameNameApplyAndDeleteTheirOwnProfile) {
    test::UiHarness ui;
    Card card;
    // Equal names on purpose: ids made from the name alone would collide, and a click could not
    // tell the rows apart.
    card.profiles = {profile_new("Verlichting", 16, "VOB", 1.5f, Laying::InBuisInWand),
                     profile_new("Verlichting", 10, "XVB", 1.5f, Laying::OpWand)};
    const auto draw = [&] { card.draw(0.0f); };
    ui.frame(draw);

    const auto rows = items_labelled(ui, "Verlichting");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0]->id, rows[1]->id);
    // Copied by value because click_at draws three more frames, and the rectangle is needed again
    // for the height check at the end.
    const kit::ItemRecord second_row = *rows[1];
    click_at(ui, second_row, draw);
    EXPECT_EQ(card.apply, 1u);

    const auto bins = items_labelled(ui, "Dit profiel verwijderen");
    ASSERT_EQ(bins.size(), 2u);
    const kit::ItemRecord first_bin = *bins[0];
    click_at(ui, first_bin, draw);
    EXPECT_EQ(card.remove, 0u);
    EXPECT_EQ(card.apply, 1u);  // a slot keeps what it holds
    EXPECT_FALSE(card.reset);

    // The scope takes the space of its content, which asks for 280 points.
    EXPECT_GE(card.scope_max.x - card.scope_min.x, 280.0f);
    // Reaching the bottom of the second row shows that the scope grew in height with its rows.
    EXPECT_GE(card.scope_max.y, second_row.max.y);
}

TEST(ProfileCard, WithoutProfilesItSaysSoAndStillResets) {
    test::UiHarness ui;
    Card card;
    const auto draw = [&] { card.draw(320.0f); };
    ui.frame(draw);
    EXPECT_NE(ui.find("Nog geen profielen."), nullptr);
    EXPECT_EQ(ui.find("Dit profiel verwijderen"), nullptr);
    ASSERT_TRUE(ui.click("Standaardprofielen terugzetten", draw));
    EXPECT_TRUE(card.reset);
    EXPECT_FALSE(card.apply);
    EXPECT_FALSE(card.remove);
    // 320 is above the lower limit of 280, so here the requested width itself must come through.
    EXPECT_GE(card.scope_max.x - card.scope_min.x, 320.0f);
}

}  // namespace
}  // namespace vd
