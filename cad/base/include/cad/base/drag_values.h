#pragma once
// What a drag by the selection's frame handles amounts to, from the drag
// state's anchor A and reference point R and the cursor P (drawing units),
// and back: the cursor point that gives a typed value.

#include "cad/base/cad_export.h"

struct tDragState;

// (P - A) / (R - A) in x and in y; 1 where R lies within 10 drawing units of
// A, where the factor comes out 0, and both without a drag window.
CAD_EXPORT void cadDragScaleFactors(const tDragState& drag, double px, double py, double& fx, double& fy);
// P - A; (0, 0) without a drag window.
CAD_EXPORT void cadDragMoveOffset(const tDragState& drag, double px, double py, double& dx, double& dy);
// The turn from the direction A to R to the direction A to P, degrees from
// 0 to 360; 0 without a drag window.
CAD_EXPORT double cadDragRotateAngle(const tDragState& drag, double px, double py);
// The cursor points of given factors, offset and turn (the turn keeps the
// distance of P from A).
CAD_EXPORT void cadDragScalePoint(const tDragState& drag, double fx, double fy, double& x, double& y);
CAD_EXPORT void cadDragMovePoint(const tDragState& drag, double dx, double dy, double& x, double& y);
CAD_EXPORT void cadDragRotatePoint(const tDragState& drag, double px, double py, double degrees, double& x,
                                   double& y);
