#include "app/frame_pacing.h"

#include <gtest/gtest.h>

#include <optional>

namespace vd {
namespace {

// The pacing of a window whose last input came at 10.0 s and whose last
// frame began at `last_frame`, after `frames` frames since that input.
FramePacing after_input(double last_frame, int frames) {
    FramePacing pacing;
    note_input(pacing, 10.0);
    pacing.last_frame = last_frame;
    pacing.frames_since_input = frames;
    return pacing;
}

TEST(FramePacing, WhenTheNextFrameComes) {
    struct Case {
        const char* what;
        FramePacing pacing;
        PacingNow now;
        std::optional<double> wait;
    };
    const double paced = kPacedFrameSeconds;
    const Case cases[] = {
        {"input draws at once", after_input(20.0, 100), {20.001, true, false, std::nullopt}, 0.0},
        {"settling after input, at the display's pace", after_input(10.1, 5), {10.105, false, false, std::nullopt},
         10.1 + paced - 10.105},
        {"a slow frame is followed at once", after_input(10.1, 5), {10.2, false, false, std::nullopt}, 0.0},
        {"settled: waits for the next event", after_input(10.6, 20), {10.61, false, false, std::nullopt},
         std::nullopt},
        {"a few frames however slow", after_input(11.0, kSettleFrames - 1), {12.0, false, false, std::nullopt},
         0.0},
        {"a held button keeps frames coming", after_input(30.0, 900), {30.001, false, true, std::nullopt},
         paced - 0.001},
        {"the App's time", after_input(30.0, 900), {31.0, false, false, 33.5}, 2.5},
        {"the App's time already past", after_input(30.0, 900), {31.0, false, false, 30.5}, 0.0},
        {"the earlier of settling and the App's time", after_input(10.1, 5), {10.1, false, false, 10.105},
         0.005},
    };
    for (const Case& c : cases) {
        const std::optional<double> wait = seconds_until_frame(c.pacing, c.now);
        ASSERT_EQ(wait.has_value(), c.wait.has_value()) << c.what;
        if (wait) {
            EXPECT_NEAR(*wait, *c.wait, 1e-9) << c.what;
        }
    }
}

TEST(FramePacing, InputStartsSettlingAgain) {
    FramePacing pacing;
    note_input(pacing, 0.0);
    for (int i = 0; i < 40; ++i) note_frame(pacing, 0.02 * i);
    EXPECT_FALSE(seconds_until_frame(pacing, PacingNow{2.0, false, false, std::nullopt}));
    note_input(pacing, 2.0);
    note_frame(pacing, 2.0);
    EXPECT_TRUE(seconds_until_frame(pacing, PacingNow{2.01, false, false, std::nullopt}));
}

TEST(FramePacing, TheTextCursorBlinksAtItsEdges) {
    struct Case {
        double clock;
        double wait;
    };
    // Shown for 0.8 s of every 1.2 s, and on for a while after typing.
    const Case cases[] = {{-0.3, 1.1}, {0.0, 0.8}, {0.5, 0.3}, {0.9, 0.3}, {1.2, 0.8}, {2.5, 0.7}};
    for (const Case& c : cases) EXPECT_NEAR(cursor_blink_wait(c.clock), c.wait + 0.01, 1e-9) << c.clock;
}

// A tap quicker than a frame still reaches the frame as a press: its release
// waits until that frame is drawn. Releases of keys pressed in an earlier
// frame go on at once.
TEST(KeyTaps, ATapBetweenTwoFramesIsSeenByTheNextFrame) {
    KeyTaps taps;
    constexpr int kZ = 90;
    constexpr int kCtrl = 341;
    // Ctrl+Z typed while a frame was drawn: all four events in one wait.
    EXPECT_TRUE(pass_key_event(taps, kCtrl, true, false));
    EXPECT_TRUE(pass_key_event(taps, kZ, true, false));
    EXPECT_FALSE(pass_key_event(taps, kZ, false, true));
    EXPECT_FALSE(pass_key_event(taps, kCtrl, false, true));
    // The frame sees both keys down; afterwards both go up.
    EXPECT_EQ(take_deferred_releases(taps), (std::vector<int>{kZ, kCtrl}));
    EXPECT_TRUE(take_deferred_releases(taps).empty());

    // Held across a frame: its release is not held back.
    EXPECT_TRUE(pass_key_event(taps, kZ, true, false));
    EXPECT_TRUE(take_deferred_releases(taps).empty());
    EXPECT_TRUE(pass_key_event(taps, kZ, false, true));

    // Tapped twice before a frame: the key stays down for that frame and
    // goes up after it, once.
    EXPECT_TRUE(pass_key_event(taps, kZ, true, false));
    EXPECT_FALSE(pass_key_event(taps, kZ, false, true));
    EXPECT_TRUE(pass_key_event(taps, kZ, true, false));
    EXPECT_FALSE(pass_key_event(taps, kZ, false, true));
    EXPECT_EQ(take_deferred_releases(taps), (std::vector<int>{kZ}));

    // Ctrl held from an earlier frame, then Z tapped and Ctrl let go in one
    // wait: Ctrl must still be down when the frame sees the Z.
    EXPECT_TRUE(pass_key_event(taps, kCtrl, true, false));
    EXPECT_TRUE(take_deferred_releases(taps).empty());
    EXPECT_TRUE(pass_key_event(taps, kZ, true, false));
    EXPECT_FALSE(pass_key_event(taps, kZ, false, true));
    EXPECT_FALSE(pass_key_event(taps, kCtrl, false, true));
    EXPECT_EQ(take_deferred_releases(taps), (std::vector<int>{kZ, kCtrl}));

    // Repeats pass on untouched.
    EXPECT_TRUE(pass_key_event(taps, kZ, false, false));
}

}  // namespace
}  // namespace vd
