// The "Wat is er nieuw" window: the built-in release notes of the recent
// versions in the interface language, shown while `App::show_news` is set.
#pragma once

#include "app/app.h"

namespace vd {

// Opens the modal window while `app.show_news` is set and draws its header,
// the notes list and the close button; closing clears `show_news`.
void news_content(App& app);

// The notes list: every version with its date and its changes.
void news_window();

}  // namespace vd
