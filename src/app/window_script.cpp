/*
 * Parses a text of one step per line and plays it against the App, frame by frame. parse_script
 * looks each name up in kWords and checks the value there, so that run_step can use the step's
 * fields without checking them again. run_script_frame runs steps until one asks for a pause or
 * has to wait; ScriptRun carries the position, the pause, the deadline and the failures from frame
 * to frame. A failed step is recorded and the script goes on.
 */
#include "app/window_script.h"

#include <charconv>

#include "app/examples_flow.h"
#include "app/file_commands.h"
#include "app/shortcuts.h"
#include "panels/editor_pick.h"
#include "vfs/picker_queue.h"

namespace vd {
namespace {

// One row of the step table: `arg` tells the parser whether a value must follow and how to read
// it.
struct Word {
    std::string_view name;
    ScriptStepKind kind;
    enum Arg : std::uint8_t { None, Text, Number, YesNo } arg;
};

// "select" and "pick" count as Text here, but parse_script takes their value apart further. A new
// step needs a row here and a case in run_step.
constexpr Word kWords[] = {
    {"example", ScriptStepKind::Example, Word::Text},      {"new", ScriptStepKind::New, Word::None},
    {"tab", ScriptStepKind::Tab, Word::Number},            {"edit-name", ScriptStepKind::EditName, Word::Text},
    {"select", ScriptStepKind::Select, Word::Text},        {"pick", ScriptStepKind::Pick, Word::Text},
    {"undo", ScriptStepKind::Undo, Word::None},            {"redo", ScriptStepKind::Redo, Word::None},
    {"save", ScriptStepKind::Save, Word::Text},            {"frames", ScriptStepKind::Frames, Word::Number},
    {"expect-name", ScriptStepKind::ExpectName, Word::Text}, {"expect-changed", ScriptStepKind::ExpectChanged, Word::YesNo},
    {"items", ScriptStepKind::Items, Word::Text},            {"wait-tab", ScriptStepKind::WaitTab, Word::Number},
    {"exit", ScriptStepKind::Exit, Word::None},
};

std::string_view trimmed(std::string_view s) {
    // The carriage return counts as blank, so scripts with Windows line ends parse the same.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<std::uint64_t> whole_number(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Unlike a frame count on the command line, 0 is allowed here: it is a valid tab and a valid
    // "no".
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string at_line(std::size_t line, std::string_view what) {
    return "script line " + std::to_string(line) + ": " + std::string(what);
}

void expect(ScriptRun& run, const ScriptStep& step, bool ok, const std::string& found) {
    if (!ok) run.failures.push_back(at_line(step.line, "expected \"" + step.text + "\", found \"" + found + "\""));
}

// False while the step waits: it is tried again in the next frame.
bool run_step(ScriptRun& run, const ScriptStep& step, App& app) {
    switch (step.kind) {
        case ScriptStepKind::Example:
            if (!open_requested_example(app, step.text)) {
                run.failures.push_back(at_line(step.line, "no example \"" + step.text + "\""));
            }
            break;
        case ScriptStepKind::New:
            start_project(app, false);
            break;
        case ScriptStepKind::Tab:
            // The cast relies on the parser, which lets only 0 to 9 through for a tab.
            app.centre_tab = static_cast<CentreTab>(step.count);
            break;
        case ScriptStepKind::EditName:
            app.project.info.name = step.text;
            break;
        case ScriptStepKind::Select:
            app.selection = step.selection;
            break;
        case ScriptStepKind::Pick:
            if (pick_editor_row(app.project, app.selection, step.text, step.value) == PickOutcome::NotOffered) {
                run.failures.push_back(at_line(step.line, "not offered: " + step.value));
            }
            break;
        case ScriptStepKind::Undo:
        case ScriptStepKind::Redo: {
            // Undo and redo go through the same shortcut handling with just one command set,
            // instead of changing the project directly.
            ShortcutCommands commands;
            commands.undo = step.kind == ScriptStepKind::Undo;
            commands.redo = step.kind == ScriptStepKind::Redo;
            run_shortcuts(app, commands, false);
            break;
        }
        case ScriptStepKind::Save: {
            // The step's path is queued as the dialog's answer. The dialog lives only for this
            // step, so an unused answer cannot reach a later save.
            ScriptedFileDialog dialog;
            dialog.answers.push_back(step.text);
            save_project(app, dialog, true);
            break;
        }
        case ScriptStepKind::Frames:
            // Ends the loop in run_script_frame for this frame. With 3, the next three calls only
            // count down and the fourth runs the following step.
            run.wait = step.count;
            break;
        case ScriptStepKind::ExpectName:
            expect(run, step, app.project.info.name == step.text, app.project.info.name);
            break;
        case ScriptStepKind::ExpectChanged:
            // The parser stored "yes" as 1 and "no" as 0, and kept the word in the text for the
            // message.
            expect(run, step, app.changed == (step.count != 0), app.changed ? "yes" : "no");
            break;
        case ScriptStepKind::Items:
            run.items_path = step.text;
            break;
        case ScriptStepKind::WaitTab: {
            const auto now = std::chrono::steady_clock::now();
            if (app.centre_tab == static_cast<CentreTab>(step.count)) break;
            // Set on the first try only; setting it again on each retry would push the deadline
            // ahead forever.
            if (!run.wait_deadline) run.wait_deadline = now + std::chrono::seconds(kScriptWaitSeconds);
            // Returning here skips the reset below, so the deadline survives until the next try.
            if (now < *run.wait_deadline) return false;
            run.failures.push_back(at_line(step.line, "tab " + std::to_string(step.count) + " did not come, tab " +
                                                          std::to_string(static_cast<int>(app.centre_tab)) + " shows"));
            break;
        }
        case ScriptStepKind::Exit:
            // Only raises a request. Steps after it still run in this frame unless one of them
            // pauses.
            app.menu_requests.close_window = true;
            break;
    }
    // The step is finished, even if it failed, so a later wait starts with a fresh deadline.
    run.wait_deadline.reset();
    return true;
}

}  // namespace

// Stops at the first error and returns it with the steps parsed up to there, so a caller has to
// look at `error` before running them.
ParsedScript parse_script(std::string_view text) {
    ParsedScript parsed;
    std::size_t line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The last line may lack a newline. npos + 1 wraps to 0, so without this test the same
        // text would be read again endlessly.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so that messages give the line as
        // an editor shows it.
        ++line_number;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, space);
        const std::string_view arg = space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space));
        const Word* word = nullptr;
        for (const Word& w : kWords) {
            if (w.name == name) word = &w;
        }
        if (word == nullptr) {
            parsed.error = at_line(line_number, "unknown step \"" + std::string(name) + "\"");
            return parsed;
        }
        ScriptStep step;
        step.kind = word->kind;
        step.line = line_number;
        const bool wants_arg = word->arg != Word::None;
        // Catches both mistakes at once: the sides are equal when a value is wanted but missing,
        // or present but not wanted.
        if (wants_arg == arg.empty()) {
            parsed.error = at_line(line_number, wants_arg ? "\"" + std::string(name) + "\" needs a value"
                                                          : "\"" + std::string(name) + "\" takes no value");
            return parsed;
        }
        if (word->arg == Word::Text) step.text = std::string(arg);
        // Parsed now, so that a bad selection is reported before any step has run.
        if (word->kind == ScriptStepKind::Select) {
            const std::optional<Selection> selection = selection_from_text(arg);
            if (!selection) {
                parsed.error = at_line(line_number, "a selection is written K:ID, K 0 to 6");
                return parsed;
            }
            step.selection = *selection;
        }
        if (word->kind == ScriptStepKind::Pick) {
            // The row is one word; the value is the rest, blanks and all.
            const std::size_t gap = arg.find_first_of(" \t");
            // The argument is already trimmed, so a blank inside it means that a value follows.
            // "pick row some value" gives the row "row" and the value "some value".
            if (gap == std::string_view::npos) {
                parsed.error = at_line(line_number, "\"pick\" needs a row and a value");
                return parsed;
            }
            step.text = std::string(arg.substr(0, gap));
            step.value = std::string(trimmed(arg.substr(gap)));
        }
        if (word->arg == Word::Number) {
            const std::optional<std::uint64_t> n = whole_number(arg);
            const bool is_tab = word->kind == ScriptStepKind::Tab || word->kind == ScriptStepKind::WaitTab;
            // The limit of 9 holds for both tab steps; "frames 12" is fine.
            if (!n || (is_tab && *n > 9)) {
                parsed.error = at_line(line_number, is_tab ? "a tab is 0 to 9" : "a whole number is needed");
                return parsed;
            }
            step.count = *n;
        }
        if (word->arg == Word::YesNo) {
            if (arg != "yes" && arg != "no") {
                parsed.error = at_line(line_number, "yes or no is needed");
                return parsed;
            }
            step.text = std::string(arg);
            step.count = arg == "yes" ? 1 : 0;
        }
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

// To be called once per frame, since each call uses up one frame of a pause. Steps that do not
// pause all run within the same call.
void run_script_frame(ScriptRun& run, App& app) {
    if (run.wait > 0) {
        --run.wait;
        return;
    }
    while (run.next < run.steps.size() && run.wait == 0) {
        // The position is not advanced, so the waiting step is tried again on the next call.
        if (!run_step(run, run.steps[run.next], app)) return;
        ++run.next;
    }
}

// Holds the current script, empty until a caller sets one. Each thread has its own, so it must be
// set and run on the same thread.
std::optional<ScriptRun>& window_script() {
    thread_local std::optional<ScriptRun> run;
    return run;
}

}  // namespace vd
