#pragma once
// What the CAD window asks of the selection and the element editors when the
// mouse is used with no input function hooked: the editing commands install
// their implementation here. Points are drawing units.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadView;
struct tDragState;

class CAD_EXPORT tSelectionHook {
public:
    virtual ~tSelectionHook() = default;
    // The code of the drag handle under the point, 0 when none.
    virtual int HitHandle(tCadView& window, double x, double y) = 0;
    virtual int CountHandles(tCadView& window) = 0;
    virtual void StartHandleDrag(tCadView& window, int handle, double x, double y) = 0;
    virtual void TrackHandleDrag(tCadView& window, double fromX, double fromY, double toX, double toY) = 0;
    virtual void SelectAtPoint(tCadView& window, double x, double y) = 0;
    // Objects (or, with handles set, drag handles) inside the box, corners sorted.
    virtual void SelectInBox(tCadView& window, double x1, double y1, double x2, double y2, bool handles) = 0;
    // Copies the selected objects; the copies become the selection.
    virtual void CopySelection(tCadView& window) = 0;
    virtual void DeselectAll(tCadView& window) = 0;
    // The editor of a double-clicked text or bitmap (the window edits the
    // line type and pen of lines, arcs, polylines and inserts itself, and
    // runs the style area's arrow and dimension editors).
    virtual void EditElement(tCadView& window, std::uint8_t* object, std::uint8_t* element) = 0;

    // What the rubber band asks while a press turns into a drag.
    // True when objects are selected and the element nearest the point lies
    // within the aperture (drawing units) in a selected object.
    virtual bool SelectedElementNear(tCadView& window, double x, double y, double aperture) = 0;
    virtual void ClearHandles(tCadView& window) = 0;
    // Begins dragging the pressed node handles, their objects kept for undo.
    virtual void BeginNodeDrag(tCadView& window) = 0;
    // Draws the selection as the drag has it (moved by the offset, turned,
    // scaled) or the dragged handles, in the draw mode set.
    virtual void DrawDragged(tCadView& window, const tDragState& drag) = 0;
};

// The installed selection: the one set, else the default the editing
// commands install when the library loads (null without them).
CAD_EXPORT void cadSetSelectionHook(tSelectionHook* hook);
CAD_EXPORT tSelectionHook* cadSelectionHook();
CAD_EXPORT void cadSetDefaultSelectionHook(tSelectionHook* hook);
