/*
 * Draws the release notes as a centred modal pop-up that lives as long as app.show_news is set.
 * news_content is called in every frame: it opens the pop-up if needed, then draws the header, a
 * scrolling area filled by news_window, and the close button that clears the flag.
 */
#include "app/news_window.h"

#include <imgui.h>

#include <string>

#include "app/whats_new.h"
#include "lang/language_state.h"
#include "lang/tr.h"
#include "utf8/utf8.h"

#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

namespace vd {
namespace {

constexpr const char* kPopupId = "##wat_is_nieuw";
constexpr float kWindowWidth = 560.0f;
constexpr float kNotesMaxHeight = 420.0f;

// The end pointer is passed because a string_view need not end in a null character. A wrap
// position of 0 wraps at the right edge of the window's content.
void text_in(std::string_view text, ImFont* font, ImU32 color, bool wrap) {
    ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    if (wrap) {
        ImGui::PushTextWrapPos(0.0f);
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::PopTextWrapPos();
    } else {
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
    }
    ImGui::PopStyleColor();
    ImGui::PopFont();
    kit::note_last_item(text);
}

}  // namespace

void news_window() {
    std::string bullet;
    // A code point from Unicode's private-use area, so it shows only in a font that carries this
    // glyph.
    append_utf8(bullet, 0xECE0);
    // Parsed anew each frame: the texts are small and built in.
    for (const ReleaseNote& note : parse_changelog(changelog_text(current_language_code()))) {
        ImGui::Dummy(ImVec2(0.0f, 6.0f));
        text_in(tr_values("news.versie", "Versie {}", note.version), kit::medium_font(14.0f), kit::text_main(), false);
        if (!note.date.empty()) {
            ImGui::SameLine();
            text_in(note.date, kit::regular_font(13.0f), kit::text_muted(), false);
        }
        for (const std::string& change : note.changes) {
            text_in(bullet, kit::regular_font(13.0f), kit::text_muted(), false);
            ImGui::SameLine();
            // The change is one text item to the right of the bullet, so its wrapped lines line up
            // under its first word.
            text_in(change, kit::regular_font(13.0f), kit::text_main(), true);
        }
    }
}

void news_content(App& app) {
    if (!app.show_news) return;
    // The flag stays set for many frames, so the pop-up is opened only when it is not open yet.
    if (!ImGui::IsPopupOpen(kPopupId)) ImGui::OpenPopup(kPopupId);
    const ImVec2 centre = ImGui::GetMainViewport()->GetCenter();
    ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // A height of 0 fits the window to its content; the 0.5 pivot above keeps it centred whatever
    // that height is.
    ImGui::SetNextWindowSize(ImVec2(kWindowWidth, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(24.0f, 24.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 14.0f);
    const bool open = ImGui::BeginPopupModal(kPopupId, nullptr,
                                             ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    // Popped before the early return, so the style stack is balanced also when nothing is drawn.
    ImGui::PopStyleVar(2);
    if (!open) return;
    kit::section_header(tr("account.velduran", "Velduran"), tr("news.wat_is_nieuw", "Wat is er nieuw"),
                        tr_values("news.je_gebruikt", "Je gebruikt versie {}.", kProgramVersion));
    ImGui::BeginChild("##nieuws_lijst", ImVec2(0.0f, kNotesMaxHeight), false);
    news_window();
    ImGui::EndChild();
    ImGui::Dummy(ImVec2(0.0f, 12.0f));
    kit::ButtonSpec close;
    close.label = tr("account.sluiten", "Sluiten");
    close.height = 40.0f;
    close.full_width = true;
    if (kit::tone_button(close).clicked) {
        // The flag must go together with the pop-up: left set, it would open the window again in
        // the next frame.
        app.show_news = false;
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

}  // namespace vd
