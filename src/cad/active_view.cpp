/*
 * Turns the current centre tab into a slot and uses the slot's number as an index into the app's
 * canvas views, so that array needs an element for every slot returned here.
 */
#include "cad/active_view.h"

namespace vd {

CanvasSlot canvas_slot_of(CentreTab tab) {
    switch (tab) {
        case CentreTab::Plan: return CanvasSlot::Plan;
        case CentreTab::MultiWire: return CanvasSlot::MultiWire;
        case CentreTab::Evacuation: return CanvasSlot::Evacuation;
        case CentreTab::Listrik: return CanvasSlot::Listrik;
        default: return CanvasSlot::SingleLine;
    }
}

CanvasView& active_canvas_view(App& app) {
    return app.canvas_views[static_cast<std::size_t>(canvas_slot_of(app.centre_tab))];
}

}  // namespace vd
