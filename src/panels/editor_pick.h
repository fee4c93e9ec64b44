// One pick in the editor of the selected element, as the side panel applies
// it: the editor's row, written by its id, with every side effect the row
// has. The panel's drawing layer and `velduran-check pick` both go through
// here, so a pick from the command line is the pick of the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/selection.h"
#include "model/project.h"

namespace vd {

enum class PickOutcome : std::uint8_t {
    // The row took the value (the project may still be unchanged: the
    // value was already the current one).
    Taken,
    // The selection names no element, its editor has no such row, the row
    // is not shown for this element, or the value is not one it offers.
    NotOffered,
};

// ROW is a combo id of the editor (`rcd_kind`, `rcd_ma`, `rcd_t`, `rcd_a`,
// `rcd_poles`, `rcd_board`, `rcd_parent`, `s_net`, `s_amps`, `s_fk`,
// `s_feed`, `s_mk`, `s_ff`, `s_fl`, `s_rma`, `s_rt`, `s_ra`) or the field
// name of a text or number row (`name`, `letter`, `board_name`, `ean`,
// `feed_length_m`, `earth_ohm`, `insulation_mohm`, `simultaneity`). VALUE is
// written as the project file writes it: numbers, variant names, ids,
// `none`; the kinds of group are `Differentieel`, `RemAutomaat` and
// `KwhTeller`. Typed fields read VALUE through their own parser. Rows
// behind "Meer instellingen" count as shown. The link repair of the frame
// is the caller's.
PickOutcome pick_editor_row(Project& project, Selection selection, std::string_view row,
                            std::string_view value);

// The entries of one combo row of an editor as the project stands: values
// written as the project file writes them, their labels, and the current
// value with the label it has when the list lacks it. None when the
// selection names no element or its editor does not show the row.
struct EditorChoices {
    std::vector<std::string> values;
    std::vector<std::string> labels;
    std::string current;
    std::string current_label;
};
std::optional<EditorChoices> editor_choices(const Project& project, Selection selection, std::string_view row);

// The same for the supply card (`card` Supply) and the main board card
// (MainBoard), which edit only the `Supply` record.
std::optional<EditorChoices> card_choices(const Supply& supply, SelectionKind card, std::string_view row);
PickOutcome pick_card_row(Supply& supply, SelectionKind card, std::string_view row, std::string_view value);

// The kind code and id written "K:ID" ("3:7", "1:0"); none for other text.
std::optional<Selection> selection_from_text(std::string_view text);
std::string selection_text(Selection selection);

}  // namespace vd
