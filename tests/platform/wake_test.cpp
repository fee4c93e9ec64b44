#include "platform/wake.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace vd::platform {
namespace {

int g_wakes = 0;
void count_wake() { ++g_wakes; }

TEST(Wake, ARepaintAskedForByAnotherThreadIsTakenOnce) {
    EXPECT_FALSE(take_repaint_request());
    set_repaint_waker(&count_wake);
    std::thread worker([] { request_repaint(); });
    worker.join();
    set_repaint_waker(nullptr);
    EXPECT_EQ(g_wakes, 1);
    EXPECT_TRUE(take_repaint_request());
    EXPECT_FALSE(take_repaint_request());
    // Without a window the request waits for the next one.
    request_repaint();
    EXPECT_EQ(g_wakes, 1);
    EXPECT_TRUE(take_repaint_request());
}

// A logout, a shutdown or Ctrl+C no longer kills the process at once: the
// signal is noted for the window to end through its exit steps.
TEST(Wake, StopSignalsAreNotedInsteadOfEndingTheProcess) {
    install_stop_signals();
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        std::raise(signal);
        EXPECT_TRUE(stop_requested()) << signal;
    }
}

}  // namespace
}  // namespace vd::platform
