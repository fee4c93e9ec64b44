#include "platform/wake.h"

#include <signal.h>

#include <atomic>
#include <csignal>
#include <mutex>

namespace vd::platform {
namespace {

// Process-wide by nature: a worker thread or a signal handler has no App to
// reach.
std::atomic<bool> g_repaint{false};
std::mutex g_waker_mutex;
void (*g_waker)() = nullptr;

// Only an async-signal-safe store happens in the handler; the runner reads
// the flag after every wake-up and bounds its waits so that it does.
volatile std::sig_atomic_t g_stop = 0;

void on_stop_signal(int) { g_stop = 1; }

}  // namespace

void request_repaint() {
    g_repaint.store(true);
    // Under the lock, so that the runner cannot take the waker away (and
    // close the window system) while it is being called.
    const std::lock_guard<std::mutex> lock(g_waker_mutex);
    if (g_waker != nullptr) g_waker();
}

bool take_repaint_request() { return g_repaint.exchange(false); }

void set_repaint_waker(void (*wake)()) {
    const std::lock_guard<std::mutex> lock(g_waker_mutex);
    g_waker = wake;
}

void install_stop_signals() {
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls (file writes, the window system's wait) go
    // on; the runner notices the note at its next wake-up.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool stop_requested() { return g_stop != 0; }

}  // namespace vd::platform
