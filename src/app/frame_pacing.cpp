#include "app/frame_pacing.h"

#include <algorithm>
#include <cmath>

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

}  // namespace vd
