/*
 * Changes which part of a drawing is shown, by stepping through the stored zoom slots or by
 * fitting the extents. Both ways end in cadShowView, which places the cursor at the new centre,
 * sets the view port and refreshes the window if there is one.
 */
#include "cad/input/zoom_view.h"

#include <algorithm>
#include <cmath>

#include "cad/base/cad_rect.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/zoom_extents.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/store/record_types.h"
#include "cad/store/zoom_defaults.h"

namespace {

constexpr double kExtentsMargin = 1.1;

void SetCursorAt(tDrawingDocument& document, double x, double y) {
    if (tCadView* view = cadViewOf(document)) {
        view->SetCursorPosition(x, y);
        return;
    }
    // With no view to do it, both the cursor record and the document's own position are set.
    tCursor(document.GetPrototype(kRecCursor)).SetPosition(x, y);
    document.SetCursorPosition(x, y);
}

}  // namespace

double cadWidthToShow(double w, double h, double aspect) {
    // A view port that no window has sized yet has no aspect: the width alone counts.
    return aspect > 0 ? std::max(w, h / aspect) : w;
}

void cadRefreshView(tDrawingDocument& document) {
    if (tCadView* view = cadViewOf(document))
        view->Refresh();
}

void cadShowView(tDrawingDocument& document, double width, double cx, double cy) {
    SetCursorAt(document, cx, cy);
    document.GetViewPort().SetWindowWidth(width, cx, cy);
    cadRefreshView(document);
}

void cadZoomToHistory(tDrawingDocument& document, int slot) {
    // Stepping past either end wraps round, so one step back from slot 0 asks for the last slot;
    // that does nothing if it lies above the highest slot.
    if (slot < 0)
        slot = kZoomSlots - 1;
    else if (slot >= kZoomSlots)
        slot = 0;
    tZoomDefaults zoom(document);
    if (slot > zoom.HighestSlot())
        return;
    // Copied before the push, so a change to the history cannot alter the view about to be shown.
    const tZoomEntry entry = zoom.History(slot);
    if (!entry.HoldsView()) {
        cadRefreshView(document);
        return;
    }
    cadPushZoomHistory(document);
    zoom.SetCurrentSlot(slot);
    cadShowView(document, entry.width, entry.x, entry.y);
}

void cadZoomPrevious(tDrawingDocument& document) {
    cadZoomToHistory(document, tZoomDefaults(document).CurrentSlot() - 1);
}

void cadZoomNext(tDrawingDocument& document) {
    cadZoomToHistory(document, tZoomDefaults(document).CurrentSlot() + 1);
}

void cadZoomExtents(tCadEngine& engine, bool selected) {
    const CadRect extents = cadGetZoomExtents(engine, selected);
    // This value in the left edge marks empty extents; the view is left alone.
    if (extents.left == kLargestCoordinate)
        return;
    double cx = 0, cy = 0;
    extents.Centre(cx, cy);
    tViewPort& view = engine.GetViewPort();
    double w = std::fabs(extents.right - extents.left);
    const double h = std::fabs(extents.top - extents.bottom);
    // A single point has no size, so a tenth of the view port's extents width is used.
    if (w == 0 && h == 0)
        w = view.GetExtentsRect()->Width() / 10;
    const double width =
        std::min(std::fabs(cadWidthToShow(w, h, view.GetAspect()) * kExtentsMargin), 2 * kLargestCoordinate);
    cadShowView(engine, width, cx, cy);
}
