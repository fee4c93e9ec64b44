// When the window draws its next frame. Drawing costs the same whether or
// not anything changed, so a window nobody touches should not draw at all:
// a frame follows input at once, and then only as many as ImGui needs to
// settle (a tooltip after its hover delay, the short animations of the
// switches, windows that size themselves in their second frame). While a
// mouse button or a key is held, frames keep coming, because ImGui repeats
// keys and drags from frame to frame. Beyond that the window waits for the
// next event, a frame another thread asks for, or the time the App asked to
// be drawn again (its timers).
//
// Unattended runs (--frames, --script) do not wait at all: their frames
// follow one another, so a test sees the same frames every time.
#pragma once

#include <optional>
#include <vector>

namespace vd {

// How long after the last input frames keep coming: past the tooltip delay
// (0.35 s) and the switch animations (0.12 s) with room to spare.
inline constexpr double kSettleSeconds = 0.5;
// At least this many frames after input, however slow they are.
inline constexpr int kSettleFrames = 4;
// The pace of frames that no event brought: a display's refresh. A display
// without one (a virtual X server) would otherwise draw as fast as it can.
inline constexpr double kPacedFrameSeconds = 1.0 / 60.0;
// The longest wait between two looks at the stop request of a signal.
inline constexpr double kStopCheckSeconds = 0.25;

// What the runner remembers between frames, in seconds of its own clock.
struct FramePacing {
    double last_input = -1.0e9;
    double last_frame = -1.0e9;
    int frames_since_input = 0;
};

// What the runner knows when it decides.
struct PacingNow {
    double now = 0.0;
    // Events arrived or a frame was asked for since the last frame.
    bool input = false;
    // A mouse button or a key is down.
    bool held = false;
    // When the App asked to be drawn again, on the runner's clock.
    std::optional<double> app_due;
};

// Seconds from now until the next frame is due: 0 to draw now, none to wait
// for the next event.
std::optional<double> seconds_until_frame(const FramePacing& pacing, const PacingNow& now);

inline void note_input(FramePacing& pacing, double now) {
    pacing.last_input = now;
    pacing.frames_since_input = 0;
}

inline void note_frame(FramePacing& pacing, double now) {
    pacing.last_frame = now;
    ++pacing.frames_since_input;
}

// A key tapped faster than a frame: its press and release can both arrive
// while the runner waits, and ImGui, which only looks at whether a key is
// down when a frame starts, would never see it. A release of a key pressed
// since the last frame began is therefore held back until that frame has
// been drawn, and so is every release after it (a modifier let go at once).
struct KeyTaps {
    std::vector<int> pressed;   // keys pressed since the last frame began
    std::vector<int> deferred;  // their releases, held back
};

// A key event as the window system gives it: true when it goes on to ImGui
// now, false when it is held back.
bool pass_key_event(KeyTaps& taps, int key, bool press, bool release);

// After each frame: the releases held back, to be passed on now; the keys
// that frame saw pressed are forgotten.
std::vector<int> take_deferred_releases(KeyTaps& taps);

// Seconds until the text cursor of an active text field next shows or hides,
// from ImGui's cursor clock (negative right after typing, while the cursor
// stays on; then on for 0.8 s of every 1.2 s).
double cursor_blink_wait(double cursor_clock);

}  // namespace vd
