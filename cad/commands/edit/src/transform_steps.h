#pragma once
// The steps the transform commands share: the element filter switched on for
// one copy or transform, the drag figure hidden and the drag mode set, and
// the selection transformed as one undo step.

#include <cstdint>

#include "cad/edit/drag_handles.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/selection.h"
#include "cad/store/drawing_document.h"

class tCadEngine;

inline constexpr double kDegreesPerRadian = 57.29577951308232;

// The element filter on while it lives, as it was afterwards: a partly
// selected object has only its selected elements transformed or copied.
class tElementFilterOn {
public:
    tElementFilterOn() : m_was(cadSingleEntityMark) { cadSingleEntityMark = 1; }
    ~tElementFilterOn() { cadSingleEntityMark = m_was; }
    tElementFilterOn(const tElementFilterOn&) = delete;
    tElementFilterOn& operator=(const tElementFilterOn&) = delete;

private:
    std::uint16_t m_was;
};

// Every object of the mark recorded for undo as created (its bare header):
// the copies just made, which the step's UNDO empties.
void cadRecordCreated(tCadEngine& engine, int mark);
// Every object of the mark recorded for undo as it is: sources whose marks
// change (the selection handed to the copies) come back selected.
void cadRecordMarked(tCadEngine& engine, int mark);
// The objects of mark from copied with mark to (the element filter and the
// transform scope as they are), the copies recorded as created.
void cadCopyRecorded(tCadEngine& engine, int from, int to);

// Takes the figure of the cursor off the window (none without a window).
void cadHideDragFigure(tCadEngine& engine);
// The drag mode of the engine's window with its anchor (the drawing units of
// the point the figure follows from).
void cadSetTransformDrag(tCadEngine& engine, int mode, double anchorX, double anchorY);
// Ends the drag mode, the window redrawn without its figure.
void cadEndTransformDrag(tCadEngine& engine);
// One undo step: the selection (mark 1) transformed with the element filter
// on, each object erased before and drawn after, the drawing marked changed.
void cadTransformSelection(tCadEngine& engine, double dx, double dy, double cx, double cy, double c, double s,
                           double sx, double sy);
