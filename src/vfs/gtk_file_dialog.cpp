/*
 * Runs the GTK file chooser for the open and save settings held in a FileDialogSpec. Once GTK has
 * started, show() builds a new native chooser for every call, turns the extensions into globs
 * through extension_glob(), waits for the user's answer and hands the path back as its own string.
 * The only state kept between calls is whether GTK could start.
 */
#include "vfs/gtk_file_dialog.h"

#include <cctype>

#include <gtk/gtk.h>

namespace vd {

std::string extension_glob(const std::string& extension) {
    if (extension == "*") return "*";
    std::string glob = "*.";
    // Glob characters go into a class of one so that they match literally: "a*1" gives
    // "*.[aA][*]1".
    for (const char c : extension) {
        // The cast is needed because isalpha() and its kin are undefined for negative values,
        // which a plain char can hold for bytes above 0x7F.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u) != 0) {
            glob += '[';
            glob += static_cast<char>(std::tolower(u));
            glob += static_cast<char>(std::toupper(u));
            glob += ']';
        } else if (c == '[' || c == ']' || c == '*' || c == '?') {
            glob += '[';
            glob += c;
            glob += ']';
        } else {
            glob += c;
        }
    }
    return glob;
}

std::optional<std::string> GtkFileDialog::show(const FileDialogSpec& spec) {
    // GTK is started on the first dialog only: a session that never opens
    // one never touches GTK.
    static const bool started = gtk_init_check(nullptr, nullptr) != FALSE;
    // The outcome of that single attempt is kept, so after a failed start later calls give none
    // too.
    if (!started) return std::nullopt;

    const bool save = spec.mode == FileDialogMode::Save;
    GtkFileChooserNative* dialog =
        gtk_file_chooser_native_new(spec.title.empty() ? nullptr : spec.title.c_str(), nullptr,
                                    save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, nullptr,
                                    nullptr);
    GtkFileChooser* chooser = reinterpret_cast<GtkFileChooser*>(dialog);
    for (const FileFilter& filter : spec.filters) {
        GtkFileFilter* gtk_filter = gtk_file_filter_new();
        gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
        for (const std::string& extension : filter.extensions) {
            gtk_file_filter_add_pattern(gtk_filter, extension_glob(extension).c_str());
        }
        gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the reference
    }
    if (save) {
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        if (!spec.file_name.empty()) gtk_file_chooser_set_current_name(chooser, spec.file_name.c_str());
    }

    // Stays empty on cancel, and also when the accepted choice has no local path, for which GTK
    // returns null.
    std::optional<std::string> result;
    if (gtk_native_dialog_run(reinterpret_cast<GtkNativeDialog*>(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* path = gtk_file_chooser_get_filename(chooser)) {
            result = std::string(path);
            g_free(path);
        }
    }
    // This function owns the chooser and drops it on accept and cancel alike; `chooser` is the
    // same object, so neither pointer may be used after this.
    g_object_unref(dialog);
    // Let GTK take the closed dialog off the screen before the next frame.
    while (gtk_events_pending() != FALSE) gtk_main_iteration();
    return result;
}

}  // namespace vd
