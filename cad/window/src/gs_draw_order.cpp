// The gs calls of the drawing's bitmaps: behind everything else, turned all at once, loaded again.
#include "cad/edit/draw_order.h"
#include "cad/edit/selection.h"
#include "cad/file/bitmap_loading.h"
#include "cad/render/image_records.h"
#include "cad/window/cad_window.h"

// Bitmaps are gathered through the engine's own selection filter and then moved behind the rest,
// while rotating and reloading pass straight on to the engine.
void CCadWindow::gsMoveBitmapsToBack() {
    tCadEngine& e = *engine;
    cadDeselectAll(e);
    tSelectionDef& filter = e.SelectionDef();
    filter.Reset();
    for (int kind = tSelectionDef::kAllKinds; kind <= tSelectionDef::kBlockInserts; ++kind)
        filter.Set(static_cast<tSelectionDef::Value>(kind), kind == tSelectionDef::kBitmaps ? 1 : 0);
    cadMarkAll(e, 1);
    // Reset before the early return as well, or a drawing without bitmaps would leave the
    // bitmaps-only filter set for later selections.
    filter.Reset();
    if (e.selectionCounters.count == 0)
        return;
    cadMoveToBack(e);
    cadDeselectAll(e);
}

int CCadWindow::gsRotateAllBitmaps(double angle) {
    return cadRotateAllBitmaps(Engine(), angle);
}

int CCadWindow::gsReLoadBitmaps() {
    return cadReloadBitmaps(Engine());
}
