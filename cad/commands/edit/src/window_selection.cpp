// The selection every CAD window's mouse uses when no input function is
// hooked: clicks pick, dragged boxes select, a dragged selection is drawn
// where it goes. Installed as the default when the library loads.
#include "cad/base/drag_state.h"
#include "cad/base/selection_switches.h"
#include "cad/edit/bitmap_edit.h"
#include "cad/edit/drag_handles.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/edit/selection_picks.h"
#include "cad/edit/text_edit.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/selection_hook.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"

namespace {

// Holds no data of its own: each call works on the engine of the window passed in, so one instance
// can serve several windows. The drag in progress comes from the shared drag state or as an
// argument.
class tWindowSelection : public tSelectionHook {
public:
    // The drag handles and their drags.
    int HitHandle(tCadView& window, double x, double y) override {
        return cadHitHandle(window.Engine(), x, y);
    }
    int CountHandles(tCadView& window) override { return cadCountPointHandles(window.Engine()); }
    void StartHandleDrag(tCadView& window, int handle, double x, double y) override {
        // The call carries only the handle and the point, so the shift and control keys are taken
        // from the shared drag state.
        const tDragState& drag = cadDragState();
        cadStartHandleDrag(window.Engine(), handle, x, y, drag.shift, drag.control);
    }
    void TrackHandleDrag(tCadView& window, double fromX, double fromY, double toX, double toY) override {
        cadFinishPointDrag(window.Engine(), fromX, fromY, toX, toY, false);
    }
    void ClearHandles(tCadView& window) override { cadHideHandles(window.Engine()); }
    void BeginNodeDrag(tCadView& window) override { cadApplyHandleDrag(window.Engine()); }
    void CopySelection(tCadView&) override {}
    void EditElement(tCadView& window, std::uint8_t* object, std::uint8_t* element) override {
        // Only text and bitmap elements have an editor here; for other record types the call does
        // nothing.
        if (cadRecordType(element) == kRecText)
            cadEditTextDynamic(window.Engine(), object, element, 'E', true, 1, 0, 0);
        else if (cadRecordType(element) == kRecNewBitmap)
            cadEditBitmap(window.Engine(), object, element);
    }

    void SelectAtPoint(tCadView& window, double x, double y) override {
        cadSelectAtPoint(window.Engine(), x, y, 1, 0);
    }

    void SelectInBox(tCadView& window, double x1, double y1, double x2, double y2, bool handles) override {
        // A handle box returns early, so neither the drag direction nor the crossing switch
        // affects it.
        if (handles) {
            cadSelectHandlesInPolygon(window.Engine(), {{x1, y1}, {x2, y2}}, true);
            return;
        }
        // A box dragged towards smaller x also takes what crosses it.
        const bool leftwards = cadDragState().pressX > window.Cursor().X();
        const std::vector<tPolygonPoint> box{{x1, y1}, {x2, y2}};
        // Pressed at x 50 with the cursor now at 20, the box is leftwards and crossing applies;
        // from 20 to 50 it applies only if the switch is nonzero.
        cadSelectInPolygon(window.Engine(), box, cadCrossingSelection != 0 || leftwards);
    }

    void DeselectAll(tCadView& window) override { cadDeselectAll(window.Engine()); }

    bool SelectedElementNear(tCadView& window, double x, double y, double aperture) override {
        tCadEngine& engine = window.Engine();
        if (engine.selectionCounters.count == 0)
            return false;
        tElementPicks picks;
        // A distance equal to the aperture still counts as near.
        if (cadNearestElement(engine, x, y, 0, picks) > aperture)
            return false;
        std::uint8_t *object = nullptr, *element = nullptr;
        // The mark tested is that of the nearest element's object, so an unselected object lying
        // closer gives false even with a selected one within the aperture. The pick must load
        // first, since the header is read through the pointer it fills.
        return cadLoadPick(engine, picks.first, object, element) && tPatternHeader(object).GetMark() == 1;
    }

    void DrawDragged(tCadView& window, const tDragState& drag) override {
        if (drag.GetMode() == kDragHandle)
            cadDrawPointDragPreview(window.Engine(), drag);
        else
            cadDragSelection(window.Engine(), drag);
    }
};

tWindowSelection g_windowSelection;
// The comma expression makes the call run while this constant is initialised. It stands after the
// hook object because the hook's address is passed on, and that object lives as long as the
// library is loaded.
const bool g_installed = (cadSetDefaultSelectionHook(&g_windowSelection), true);

}  // namespace
