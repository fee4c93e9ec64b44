// Waking the window between frames. The window draws only when something
// happened (input, a result, a timer), so a worker thread that left a result
// for the frame, or a request to end the program, must be able to end the
// window's wait. Neither needs the window system: the window runner
// registers how to wake it while the window exists.
// Linux implementation in wake_linux.cpp.
#pragma once

namespace vd::platform {

// Asks for a frame as soon as the window can draw one. Safe from any
// thread; before the window exists and after it closed it only leaves the
// request, which the next wait finds.
void request_repaint();

// Whether a frame was asked for since the last call; clears the request.
bool take_repaint_request();

// How the window runner ends its wait for events; null while no window
// waits. The function must be safe to call from any thread.
void set_repaint_waker(void (*wake)());

// SIGTERM, SIGINT and SIGHUP (shutdown, logout, Ctrl+C in a terminal) from
// now on only note that the program is to end, so that the window runner
// ends it as the window's close button does, with the exit steps, instead
// of the process dying at once. The note is checked by the runner within a
// fraction of a second, also while it waits for events.
void install_stop_signals();

// Whether one of those signals arrived.
bool stop_requested();

}  // namespace vd::platform
