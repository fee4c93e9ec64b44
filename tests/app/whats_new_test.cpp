/*
 * Checks the release notes from changelog text to the decision to open them at start.
 * parse_changelog turns headings and bullets into ReleaseNote entries, and the built-in texts go
 * through the same parser. news_start_rule both reads and updates the Prefs it is given, so its
 * answer depends on what an earlier start recorded there.
 */
#include "app/whats_new.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(ParseChangelog, ReadsHeadingsChangesAndContinuations) {
    // The bullet above the first version heading and the plain line above the first bullet belong
    // to nothing and are dropped. Later unmarked lines join the running bullet with one space, and
    // a blank line does not end it.
    const auto notes = parse_changelog(
        "- before any heading\r\n"
        "# Title\n"
        "## 1.2 \u2014 3 mei 2026\r\n"
        "plain line without change\n"
        "  - first change  \n"
        "continued here\n"
        "\n"
        "-no space is a continuation\n"
        "## 1.1\n"
        "- old \u2014 with a dash\n"
        "### deeper heading is skipped\n");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].version, "1.2");
    EXPECT_EQ(notes[0].date, "3 mei 2026");
    ASSERT_EQ(notes[0].changes.size(), 1u);
    EXPECT_EQ(notes[0].changes[0], "first change continued here -no space is a continuation");
    EXPECT_EQ(notes[1].version, "1.1");
    EXPECT_EQ(notes[1].date, "");
    EXPECT_EQ(notes[1].changes, std::vector<std::string>{"old \u2014 with a dash"});
}

TEST(ParseChangelog, BuiltInTextsHoldFiveVersionsNewestFirst) {
    struct Case {
        std::string_view code;
        std::string_view newest_date;
        std::string_view oldest_date;
    };
    for (const Case& c : {Case{"nl", "17 december 2026", "12 december 2026"},
                          Case{"de", "17 december 2026", "12 december 2026"},
                          Case{"fr", "17 d\u00e9cembre 2026", "12 d\u00e9cembre 2026"}}) {
        SCOPED_TRACE(c.code);
        const auto notes = parse_changelog(changelog_text(c.code));
        ASSERT_EQ(notes.size(), 5u);
        // Raising kProgramVersion without adding a note in each of these languages fails here;
        // with the count fixed at five, the oldest note then has to go.
        EXPECT_EQ(notes.front().version, kProgramVersion);
        EXPECT_EQ(notes.front().date, c.newest_date);
        EXPECT_EQ(notes.back().version, "0.3.13");
        EXPECT_EQ(notes.back().date, c.oldest_date);
        for (const ReleaseNote& n : notes) EXPECT_FALSE(n.changes.empty()) << n.version;
    }
}

TEST(NewsStartRule, OpensOncePerVersionForReturningUsers) {
    struct Case {
        std::optional<std::string> seen;
        std::optional<UserKind> user;
        bool show;
        bool written;
    };
    // With no version seen, a stored user marks somebody returning, who gets the news; without one
    // it is a first start, which only records the version.
    const Case cases[] = {
        {"0.3.17", std::nullopt, false, false},
        {"0.3.16", std::nullopt, true, true},
        {std::nullopt, UserKind{}, true, true},
        {std::nullopt, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        Prefs prefs = default_prefs();
        prefs.news_seen = c.seen;
        prefs.user = c.user;
        const NewsStart start = news_start_rule(prefs);
        EXPECT_EQ(start.show, c.show);
        EXPECT_EQ(start.prefs_changed, c.written);
        EXPECT_EQ(prefs.news_seen, "0.3.17");
        EXPECT_FALSE(news_start_rule(prefs).show) << "a second start does not open it again";
    }
}

}  // namespace
}  // namespace vd
