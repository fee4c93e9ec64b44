// The documents of the tab bar under the top bar: which tabs a project
// shows, their long and short names, whether the project already holds what
// each document needs, the count on the compliance tab, and the choice
// between long and short names for the width at hand. All of it is rebuilt
// from the project every frame; the bar itself (document_tab_bar.h) only
// measures and draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "safety/arei.h"

namespace vd {

// One tab of the bar, in the current language.
struct DocumentTab {
    std::string long_label;
    std::string short_label;
    CentreTab code = CentreTab::Plan;
};

// The tabs the project shows, left to right: customer, plan, single-line
// diagram, multi-wire diagram (three-phase supplies only), risk analysis
// and evacuation plan (non-household only), fuse list, material list and
// compliance check. The Listrik view has a tab of its own beside the bar.
std::vector<DocumentTab> document_tabs(const Project& project);

// What a tab shows beside its name.
enum class TabMark : std::uint8_t { None = 0, Done = 1, Count = 2 };

// Whether the project already holds what the document needs: 1 done, 0 not
// yet, 2 for a document that shows no mark (the Listrik view, tabs the bar
// does not know).
std::uint8_t document_has_content(const Project& project, CentreTab code, const std::vector<AreiFinding>& findings);

// The findings that still need attention: not conform and to check.
std::uint32_t open_finding_count(const std::vector<AreiFinding>& findings);

// The mark of a tab: the count on the compliance tab while findings are
// open, else done or nothing from `document_has_content`.
TabMark document_tab_mark(const Project& project, CentreTab code, const std::vector<AreiFinding>& findings,
                          std::uint32_t open_count);

// The room a tab takes in the estimate: its long name's width, the marker
// and padding, the gap to the next tab and, for a tab showing a count, the
// count's pill (wider by 6 per extra digit).
float document_tab_estimate(float label_width, TabMark mark, std::uint32_t count);

// The width set aside at the right for the Listrik tab while it is shown.
inline constexpr float kListrikTabReserve = 220.0f;

// Short names for every tab when the long ones do not fit: the estimates of
// all tabs (from the long names' widths) against the available width less
// the Listrik reserve. Never only some tabs.
bool use_short_labels(const std::vector<float>& long_label_widths, const std::vector<TabMark>& marks,
                      std::uint32_t count, float available, bool listrik_shown);

// The position of the current centre tab among the tabs; none while a view
// without a tab (or a tab the project no longer shows) is current.
std::optional<std::size_t> selected_document_tab(const std::vector<DocumentTab>& tabs, CentreTab current);

// The Listrik tab's text for the open Listrik file: "Listrik: " with the
// file name, and " *" while that document has unsaved changes. None while no
// Listrik file is open.
std::optional<std::string> listrik_tab_text(const std::optional<std::filesystem::path>& listrik_path,
                                            bool listrik_changed);

// The one line that explains a tab's document.
std::string_view document_tab_hover(CentreTab code);

}  // namespace vd
