// The application object: everything the user interface keeps between
// frames. It lives on the UI thread for the whole run; the frame function
// draws from it every frame. Core code only: the screens of the UI layer
// get the parts they need for the duration of a call.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/installer.h"
#include "app/prefs.h"
#include "app/selection.h"
#include "cad/canvas_view.h"
#include "json/value.h"
#include "model/project.h"
#include "theme/texture_table.h"

namespace vd {

// The program's name, shown in the window title and at the top of the window.
inline constexpr std::string_view kProgramName = "Velduran";

// The status line before anything has happened, in the current language.
std::string_view ready_status();

struct App;
// "* " when changed, the file name (else the customer name), " - Velduran".
std::string window_title(const App& app);

// The tab in the centre of the window. Diagrams of several wires only for a
// supply other than 2x230 V, risk and evacuation only for a non-household
// project, the Listrik view only while a Listrik document is open.
enum class CentreTab : std::uint8_t {
    Plan = 0,
    SingleLine = 1,
    MultiWire = 2,
    FuseList = 3,
    Material = 4,
    Compliance = 5,
    Customer = 6,
    Risk = 7,
    Evacuation = 8,
    Listrik = 9,
};

// Whole copies of the project to go back and forth between. The undo list is
// oldest first and holds at most `kUndoLimit`; redo has the most recently
// undone state last.
struct UndoStack {
    std::vector<Project> undo_snapshots;
    std::vector<Project> redo_snapshots;
};

inline constexpr std::size_t kUndoLimit = 200;

// What the menus asked for in this frame that needs more than the App: the
// file dialog or the window. Cleared at the start of every frame, carried
// out by the frame right after drawing.
struct MenuRequests {
    bool open = false;
    bool import = false;
    bool save = false;
    bool save_as = false;
    // "Bewaar als eigen project": the project became the user's own, now ask
    // for a file.
    bool own_project_save = false;
    bool close_window = false;
    // An export to run (`ExportKind`: 1 fuse list CSV, 2 current sheet SVG);
    // 3 for none.
    std::uint8_t export_kind = 3;
};

// What the settings ask of the account service and of the start wizard's
// installer page, both still to come. Until they exist nobody is signed in,
// no request is ever sent, and their rows are shown greyed out.
struct AccountLink {
    // The account service is part of this build.
    bool available = false;
    bool signed_in = false;
    // The account's project list: asked and not yet answered; answered.
    bool project_list_pending = false;
    bool project_list_known = false;
    // The sign-in form is to open with the stored e-mail address.
    bool signin_form_requested = false;
};

struct InstallerPageLink {
    // The start wizard's installer page is part of this build.
    bool available = false;
    // The fields the page is to show in the next frame; none when not asked.
    std::optional<Installer> requested;
};

struct App {
    // ---- Document ---------------------------------------------------------
    Project project;
    // The project's file; none for a project never saved or opened.
    std::optional<std::filesystem::path> file_path;
    // The project has changes not yet saved.
    bool changed = false;
    // Started from a built-in example and not yet saved to a file.
    bool from_example = false;
    UndoStack undo;
    // Undo of the Listrik view: copies of the open document's content tree.
    std::vector<json::Value> listrik_undo;
    // An undo snapshot (or an undo or redo) happened in this frame.
    bool snapshot_this_frame = false;
    // Input-clock time of the last automatic snapshot, in seconds.
    double last_implicit_snapshot = -10.0;
    // The project as it was at the start of the frame, compared at its end.
    Project frame_copy;
    // Whole seconds since 1970 of the last change, the local modification
    // time the account synchronisation compares with the account's copy.
    std::int64_t local_change_time = 0;

    // This session goes on from the work in the session autosave: restored
    // from it, or a file opened whose project the autosave holds unchanged.
    // When false, an existing autosave is kept aside at exit.
    bool autosave_restored = false;

    // ---- Status -----------------------------------------------------------
    // The status line at the bottom of the window; empty until something
    // happened, when the frame shows the ready text (`ready_status`).
    std::string status;

    // ---- Selection and tabs -------------------------------------------------
    Selection selection;
    CentreTab centre_tab = CentreTab::Plan;
    std::size_t current_floor = 0;
    std::optional<std::uint64_t> plan_selection;
    std::vector<SelectionItem> plan_multi_selection;
    std::optional<std::uint64_t> selected_evac_item;
    // The circuit that points placed on the plan join; none for a new one.
    std::optional<std::uint64_t> kring_for_new_points;
    // The next point placed on the plan starts a new circuit.
    bool auto_new_kring = false;
    // The evacuation symbol kind that a click on the plan places
    // (`EvacKind`); 255 when none is armed.
    std::uint8_t armed_evac_kind = 255;
    // The circuits ticked for editing together; the multi-circuit editor is
    // open while this is present.
    std::optional<std::vector<std::uint64_t>> ticked_ids;
    // The installation tree's row being dragged, from the frame the drag
    // starts until the button is let go.
    std::optional<Selection> tree_drag;
    // One view per canvas tab (`CanvasSlot`); the other tabs act on the
    // single-line diagram's view.
    CanvasViews canvas_views = default_canvas_views();
    // The page shown of the single-line diagram [0] and the multi-wire
    // diagram [1], 0-based; clamped to the last sheet before drawing.
    std::array<std::size_t, 2> diagram_sheet{};
    // Per diagram, the selection its page last followed: when the selection
    // differs, the page moves to the first sheet that shows the element.
    std::array<Selection, 2> diagram_seen_selection{};

    // ---- Settings -----------------------------------------------------------
    Prefs prefs = default_prefs();
    std::optional<Installer> installer;
    // The run's own data folder, which every write of the preferences goes
    // to; none for a run that leaves the user's files alone (an unattended
    // run), which then writes no preferences at all.
    std::optional<std::filesystem::path> data_folder;
    AccountLink account;
    InstallerPageLink installer_page;

    // ---- Pictures of sheets ---------------------------------------------------
    // One texture per picture source for the whole run, and the sources
    // that could not be read or decoded (not tried again).
    PictureTextures textures;
    FailedImages failed_images;

    // ---- Small state ----------------------------------------------------------
    // Number of frames drawn so far.
    std::uint64_t frame_count = 0;
    // The window title last sent to the window.
    std::string last_title;
    std::string command_text;
    bool show_news = false;
    // The circuit sorting window ("Kringen uitzoeken") is open.
    bool show_sort_tip = false;
    MenuRequests menu_requests;
    // Files dropped onto the window in this frame, handed in by the window
    // runner; the frame opens or imports them after drawing.
    std::vector<std::string> dropped_files;
    // The help window's page; 255 when it is closed.
    std::uint8_t help_page = 255;
    // The time on the input clock at which the frame wants to run again even
    // if nothing happens (a timer of its own); none: the next frame waits for
    // input or another thread. Every frame decides it anew.
    std::optional<double> repaint_at;
};

// Asks for a frame at `when` on the input clock; the earliest request of a
// frame wins.
inline void ask_repaint_at(App& app, double when) {
    if (!app.repaint_at || when < *app.repaint_at) app.repaint_at = when;
}

}  // namespace vd
