/*
 * Gives the selection hook's calls empty bodies: questions get 0 or false, and the rest return
 * without touching the view, the records or the drag state passed in. A derived selection
 * therefore sees no side effects beyond those of its own overrides.
 */
#pragma once
// A selection that answers nothing and does nothing; the tests' selections
// override what they watch.

#include "cad/input/selection_hook.h"

class QuietSelection : public tSelectionHook {
public:
    int HitHandle(tCadView&, double, double) override { return 0; }
    int CountHandles(tCadView&) override { return 0; }
    void StartHandleDrag(tCadView&, int, double, double) override {}
    void TrackHandleDrag(tCadView&, double, double, double, double) override {}
    void SelectAtPoint(tCadView&, double, double) override {}
    void SelectInBox(tCadView&, double, double, double, double, bool) override {}
    void CopySelection(tCadView&) override {}
    void DeselectAll(tCadView&) override {}
    void EditElement(tCadView&, std::uint8_t*, std::uint8_t*) override {}
    // False at whatever distance is asked, so no selected element is ever near.
    bool SelectedElementNear(tCadView&, double, double, double) override { return false; }
    void ClearHandles(tCadView&) override {}
    void BeginNodeDrag(tCadView&) override {}
    void DrawDragged(tCadView&, const tDragState&) override {}
};
