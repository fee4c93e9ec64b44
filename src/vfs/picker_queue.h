// The file-picker queue: files chosen in the desktop's file dialog are
// queued under a purpose tag ("open", "plan_bg", ...) and taken by whoever
// handles that purpose, possibly in a later frame.
//
// The dialog itself is behind FileDialog, so that this logic needs no GUI
// package: the program passes the desktop's native dialog (vfs/gtk_file_dialog.h),
// tests pass a scripted one (ScriptedFileDialog below).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

struct FileFilter {
    std::string name;                     // in Dutch; translated when the dialog is built
    std::vector<std::string> extensions;  // without the full stop; "*" is every file
};

struct PickedFile {
    std::string tag;
    std::string path;
};

// One per thread; only the UI thread uses it.
using PickerQueue = std::deque<PickedFile>;
PickerQueue& picker_queue();

enum class FileDialogMode : unsigned char { Open, Save };

// A configured dialog, ready to be shown.
struct FileDialogSpec {
    FileDialogMode mode = FileDialogMode::Open;
    std::string title;  // empty: the dialog's own default title
    std::vector<FileFilter> filters;
    std::string file_name;  // proposed name of a save dialog
};

// The desktop's file dialog: shows the dialog modally and returns the chosen
// path, or none when the user cancelled.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual std::optional<std::string> show(const FileDialogSpec& spec) = 0;
};

// The dialog settings for a title and filters: the title only when not
// empty, every filter name through the Dutch-text lookup (so that "Afbeelding"
// shows in the current language), extensions unchanged.
FileDialogSpec build_file_dialog(std::string_view title, const std::vector<FileFilter>& filters);

// Shows an open dialog and queues the chosen file under `tag`; a cancelled
// dialog queues nothing.
void open_file_picker(FileDialog& dialog, std::string_view tag, std::string_view title,
                      const std::vector<FileFilter>& filters);

// Removes the oldest queued file with that tag and returns its path.
std::optional<std::string> take_picked_file(std::string_view tag);

// Shows a save dialog with one filter and a proposed name.
std::optional<std::string> save_file_picker(FileDialog& dialog, const FileFilter& filter,
                                            std::string_view default_name);

// The purposes whose pickers are known here, with their titles and filters
// already looked up in the current language. Unknown tags give none.
struct PickerPurpose {
    std::string title;
    std::vector<FileFilter> filters;
};
std::optional<PickerPurpose> picker_purpose(std::string_view tag);

// A dialog for tests: answers each show() with the next scripted answer and
// keeps the settings it was shown with.
class ScriptedFileDialog final : public FileDialog {
public:
    std::deque<std::optional<std::string>> answers;
    std::vector<FileDialogSpec> shown;
    std::optional<std::string> show(const FileDialogSpec& spec) override;
};

}  // namespace vd
