// Undo and redo over whole copies of the project.
//
// An operation that knows it is about to change the project calls `push_undo`
// first. Widgets that edit the project directly are caught by comparing the
// project at the end of the frame with a copy taken at its start; changes
// less than a second apart form one step, so typing a word in a field is
// undone in one go and its snapshot is the project before the first key.
#pragma once

#include <cstdint>

#include "app/app.h"

namespace vd {

// Whole seconds since 1970 by the system clock (0 before 1970).
std::int64_t unix_seconds_now();

// Records the current project as the state to return to and empties the
// redo list. Does not set `changed`: the end-of-frame comparison does.
// `now_unix` becomes the local change time.
void push_undo_at(App& app, std::int64_t now_unix);
inline void push_undo(App& app) { push_undo_at(app, unix_seconds_now()); }

// Steps back: on the Listrik view through the Listrik document's own list
// (no Listrik document yet: the entry is dropped), else through the project
// snapshots. An empty list leaves everything, the status included.
void undo(App& app);
// Steps forward on every tab; with nothing to redo only the status says so.
void redo(App& app);

bool can_undo(const App& app);
bool can_redo(const App& app);

// What the end-of-frame comparison needs of the frame's input.
struct FrameInput {
    // The input clock, in seconds.
    double time = 0.0;
    // A key press, typed text, cut or paste, pointer button, wheel step or a
    // modifier held: an edit by the user, which ends any redo.
    bool editing_input = false;
};

// Start of the frame: the copy to compare with at its end.
void begin_frame_snapshot(App& app);
// End of the frame (after the link repair): a project that differs from the
// frame copy in more than its account ids is changed, and gets an automatic
// snapshot unless one was taken this frame or the last was under 1 s ago.
void end_frame_snapshot(App& app, const FrameInput& input);

// Equal but for the identifiers the account synchronisation sets.
// `current` is borrowed for the comparison and left as it was.
bool same_but_account_ids(Project& current, const Project& copy);

}  // namespace vd
