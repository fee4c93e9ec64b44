#include "app/frame_pacing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vd {

std::optional<double> seconds_until_frame(const FramePacing& pacing, const PacingNow& now) {
    if (now.input) return 0.0;
    std::optional<double> due;
    const auto take = [&due](double at) { due = due ? std::min(*due, at) : at; };
    const bool settling =
        now.now - pacing.last_input < kSettleSeconds || pacing.frames_since_input < kSettleFrames;
    if (settling || now.held) take(pacing.last_frame + kPacedFrameSeconds);
    if (now.app_due) take(*now.app_due);
    if (!due) return std::nullopt;
    return std::max(0.0, *due - now.now);
}

double cursor_blink_wait(double cursor_clock) {
    // ImGui's own rule: shown while the clock is negative or its phase in a
    // period of 1.2 s is at most 0.8 s. A little past each edge, so that the
    // frame falls on the new side of it.
    constexpr double kPeriod = 1.2;
    constexpr double kShown = 0.8;
    constexpr double kPast = 0.01;
    if (cursor_clock < 0.0) return -cursor_clock + kShown + kPast;
    const double phase = std::fmod(cursor_clock, kPeriod);
    return (phase <= kShown ? kShown - phase : kPeriod - phase) + kPast;
}

bool pass_key_event(KeyTaps& taps, int key, bool press, bool release) {
    const auto held_back = std::find(taps.deferred.begin(), taps.deferred.end(), key);
    if (press) {
        // Pressed again before its held-back release went out: the key is
        // still down as far as ImGui knows, and goes on being so.
        if (held_back != taps.deferred.end()) taps.deferred.erase(held_back);
        if (std::find(taps.pressed.begin(), taps.pressed.end(), key) == taps.pressed.end()) taps.pressed.push_back(key);
        return true;
    }
    // Once one release waits, every later one waits behind it: Ctrl let go
    // right after a tapped Z must still be down when the frame sees the Z.
    const bool pressed_since_frame = std::find(taps.pressed.begin(), taps.pressed.end(), key) != taps.pressed.end();
    if (release && (pressed_since_frame || !taps.deferred.empty())) {
        if (held_back == taps.deferred.end()) taps.deferred.push_back(key);
        return false;
    }
    return true;
}

std::vector<int> take_deferred_releases(KeyTaps& taps) {
    taps.pressed.clear();
    return std::exchange(taps.deferred, {});
}

}  // namespace vd
