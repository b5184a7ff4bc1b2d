#pragma once
// The drag handles of the selection (the engine's tHandleList): building them
// from the elements with a mark, drawing them on the window, hit testing,
// the drag of point handles (one undo step) and the verbs that scale, turn
// and move the selection by its handles. Points are drawing units.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class tCadEngine;
class tCadView;
struct tDragState;

// Rebuilds the list from the elements carrying the mark (at most 1000, in
// walk order) within the selection extents; show 1 hides the old handles
// first and shows the new, 0 shows the new, -1 leaves them hidden.
CAD_EXPORT void cadRebuildHandleList(tCadEngine& engine, int mark, int show);
// The point handles' positions from their elements, then the frame handles.
CAD_EXPORT void cadUpdateHandlePositions(tCadEngine& engine);
// Recounts mark 1 and moves the handles onto it.
CAD_EXPORT void cadRebuildHandles(tCadEngine& engine);

// Puts the handles on the screen (show 1) or takes them off (0); nothing
// when they already are, are disabled or drawing is suspended.
CAD_EXPORT void cadShowHandleList(tCadEngine& engine, int show);
CAD_EXPORT void cadShowHandles(tCadEngine& engine);
CAD_EXPORT void cadHideHandles(tCadEngine& engine);
// After a full redraw wiped them: bound to the window again and shown.
CAD_EXPORT void cadResetHandles(tCadEngine& engine);
// Moves the handles to another window's view.
CAD_EXPORT tCadView* cadSetHandleWindow(tCadEngine& engine, tCadView* window);
// Node mode on (point handles active) or off (frame handles active).
CAD_EXPORT void cadSetHandleStyle(tCadEngine& engine, int nodeMode);
// While set, the frame-handle transforms run and no handle is drawn.
CAD_EXPORT void cadSuspendHandleDrawing(bool on);

// The point handles while they are the active set (node mode), else 0.
CAD_EXPORT int cadCountPointHandles(tCadEngine& engine);
// The centre of the extents of the selected point handles; false when none
// is selected or the point handles are not the active set.
CAD_EXPORT bool cadSelectedHandlesCentre(tCadEngine& engine, double& x, double& y);
// The kind of the first handle of the active set under the point (2 for a
// selected point handle), 0 when none or when handles are disabled.
CAD_EXPORT int cadHitHandle(tCadEngine& engine, double x, double y);
// Every handle (both sets) under the point, stopping after the first hit
// that is not a point handle; lastKind the kind of the last one hit.
CAD_EXPORT std::vector<int> cadHitAllHandles(tCadEngine& engine, double x, double y, int& lastKind);

// The press on a handle: point handles are picked (shift toggles them) and
// wait for the drag; a frame handle runs the scale or turn at once.
CAD_EXPORT void cadStartHandleDrag(tCadEngine& engine, int kind, double x, double y, bool shift,
                                   bool control);
// The drag of the pressed point handles begins: one undo step, each dragged
// element copied.
CAD_EXPORT void cadApplyHandleDrag(tCadEngine& engine);
// Draws the dragged copies moved by the drag's offset (invert mode: a
// second call with the same offset takes them off).
CAD_EXPORT void cadDrawPointDragPreview(tCadEngine& engine, const tDragState& drag);
// The release of a point drag: the copies moved from the anchor to the cursor
// (only the larger offset kept with shift) written over their elements.
CAD_EXPORT void cadFinishPointDrag(tCadEngine& engine, double anchorX, double anchorY, double cursorX,
                                   double cursorY, bool shift);
CAD_EXPORT void cadCommitHandleDrag(tCadEngine& engine);
// With shift held in node mode, selects the point handles inside the polygon.
CAD_EXPORT void cadSelectHandlesInPolygon(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon,
                                          bool shift);

// The points of an element that carry handles (numbered from 1), in the
// order they are added; none for kinds without handles.
struct tHandlePoint {
    int point;
    double x, y;
};
CAD_EXPORT std::vector<tHandlePoint> cadElementHandlePoints(const std::uint8_t* element);
// The element's point (1 upward) that a point handle stands on; false when
// the element has no such point.
CAD_EXPORT bool cadElementHandlePoint(const std::uint8_t* element, int point, double& x, double& y);
// Moves point `point` of the copy to the element's point plus the offset
// (cursor: where the drag is, for a circle's radius).
CAD_EXPORT void cadMoveCopyPoint(const std::uint8_t* element, std::uint8_t* copy, int point, double dx,
                                 double dy, double cursorX, double cursorY);

// The verbs USEHANDLES, DRAGSCALE, DRAGROTATE, DRAGDRAG and SELECTNODES.
CAD_EXPORT std::int32_t cadUseHandles(tCadEngine& engine);
CAD_EXPORT std::int32_t cadDragScale(tCadEngine& engine);
CAD_EXPORT std::int32_t cadDragRotate(tCadEngine& engine);
CAD_EXPORT std::int32_t cadDragDrag(tCadEngine& engine);
CAD_EXPORT std::int32_t cadSelectNodes(tCadEngine& engine);
