// The desktop's own file chooser on Linux: GTK 3's GtkFileChooserNative,
// which goes through the XDG desktop portal where one runs (Flatpak, Snap,
// most desktops) and falls back to GTK's own dialog elsewhere.
#pragma once

#include <optional>
#include <string>

#include "vfs/picker_queue.h"

namespace vd {

class GtkFileDialog final : public FileDialog {
public:
    // Shows the dialog modally (GTK runs its own loop meanwhile) and returns
    // the chosen path; none when cancelled or when GTK cannot start (no
    // display).
    std::optional<std::string> show(const FileDialogSpec& spec) override;
};

// The GTK glob for one extension, matching any letter case ("png" gives
// "*.[pP][nN][gG]"); "*" stays "*". GTK 3 has no case-insensitive suffix
// filter of its own.
std::string extension_glob(const std::string& extension);

}  // namespace vd
