// The built-in example projects: the example identity that keeps an opened
// example recognisable while the user has not made it their own, and the
// example house built in code.
#pragma once

#include "model/project.h"

namespace vd {

// The customer name, street and city of `info`, each trimmed.
ExampleMark example_mark_of(const Info& info);

// The project with its `example` set from its own customer data.
Project mark_as_example(Project project);

// Whether the project came from a built-in example and still carries that
// example's customer name, street and city (compared after trimming the
// current texts, byte for byte). Such a project gets the watermark on its
// exported sheets and is never saved to the account.
bool is_unchanged_example(const Project& project);

// A two-storey house on 3N 400 V with a main group, a 30 mA group, a
// charging station behind its own type B RCD and a sub-board in the storage
// room: 13 circuits, 28 points, placed automatically on a two-floor plan.
// Texts are translated as the house is built. Never fails.
Project build_example_house();

}  // namespace vd
