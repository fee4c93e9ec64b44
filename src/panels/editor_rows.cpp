/*
 * Draws a combo row from what editor_choices offers and hands the picked value to pick_editor_row,
 * which checks it against freshly built choices before writing, and also draws the wrapped warning
 * and note lines.
 */
#include "panels/editor_rows.h"

#include "panels/editor_pick.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/response.h"
#include "widgets/text_layout.h"

namespace vd {

namespace {

constexpr kit::ColorPair kDanger = kit::pair(0xB42318, 0xF87171);

void wrapped(std::string_view text, float size, ImU32 colour) {
    ImGui::PushTextWrapPos(0.0f);
    kit::label(text, kit::regular(size), colour, kit::available_width());
    ImGui::PopTextWrapPos();
}

}  // namespace

std::optional<std::string> editor_combo_value(const Project& project, Selection selection, std::string_view row) {
    const std::optional<EditorChoices> c = editor_choices(project, selection, row);
    if (!c) return std::nullopt;
    std::string value = c->current;
    // value goes in as the current entry; it is returned only when combo_value reports a pick.
    if (!combo_value(row, value, c->values, c->labels, c->current_label)) return std::nullopt;
    return value;
}

bool editor_combo(Project& project, Selection selection, std::string_view row) {
    const std::optional<std::string> value = editor_combo_value(project, selection, row);
    // Without a pick the project is not touched and the result is false.
    return value && pick_editor_row(project, selection, row, *value) == PickOutcome::Taken;
}

void warning_text(std::string_view text) { wrapped(text, 12.5f, kit::pick(kDanger)); }

void card_note(std::string_view text) { wrapped(text, 13.0f, kit::text_muted()); }

}  // namespace vd
