// Starting afresh: a new empty project or one of the two built-in examples
// replaces the open project, after an undo snapshot.
#pragma once

#include <string_view>

#include "app/app.h"

namespace vd {

// A new empty project (false) or the household example (true). The new
// project takes the installer details into its title block; both show as
// unchanged and without a file, and every canvas view takes the preferred
// grid and ortho and fits its sheet on its next draw.
void start_project(App& app, bool example_house);

// The non-household example (the café), with one undo snapshot: Undo goes
// back to the project from before, not to the house loaded on the way.
void load_example_business(App& app);
// The same with the café already read, or the shop standing in for it.
void load_example_business(App& app, Project cafe);

// The example a "woning" or "zaak" request of the web version asks for; the
// house says that it came from the web version, the café keeps its own
// status. False for any other key.
bool open_requested_example(App& app, std::string_view key);

}  // namespace vd
