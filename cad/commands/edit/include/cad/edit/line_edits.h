#pragma once
// Single-element edits of lines and arcs and of an object's hook point: each
// verb loops over picks until a point prompt is cancelled and gives the
// number of elements or objects it changed.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Shifts the points of an element of the drawing in memory (or of the
// current object) by (dx, dy): the drawing and the document are marked changed, the element erased and drawn
// again and the object's extents recomputed. Lines, arcs, texts (insertion point and base segment),
// dimensions (definition and placement points, an angular one's arc point too), arrows, data items and every
// polyline vertex move point by point; any other element moves as the store transforms it. Takes no undo
// copy; 0.
CAD_EXPORT int cadMoveElementBy(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element,
                                double dx, double dy);

// DIVIDE: splits a line or arc at a point, or extends it to the point.
CAD_EXPORT std::int32_t cadDivide(tCadEngine& engine);
// JOINLINE: two lines made one from the far end of the first to the far end
// of the second.
CAD_EXPORT std::int32_t cadJoinLine(tCadEngine& engine);
// TRIMLINELEN: a line given a new length, the end near the pick fixed.
CAD_EXPORT std::int32_t cadTrimLineLength(tCadEngine& engine);
// TRIMMULTILINE: many lines cut or extended to one line.
CAD_EXPORT std::int32_t cadTrimMultipleLines(tCadEngine& engine);
// CHPTHOOK and OBJHOOK: an object's hook (insertion) point moved.
CAD_EXPORT std::int32_t cadChangeHookPoint(tCadEngine& engine);
// MOVE1EL: picked elements moved by one displacement, all one undo step.
CAD_EXPORT std::int32_t cadMoveElement(tCadEngine& engine);
// ADDRBALN: the balloon of picked texts switched on or off.
CAD_EXPORT std::int32_t cadAddRemoveBalloon(tCadEngine& engine);
