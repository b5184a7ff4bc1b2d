#pragma once
// The ways to rub things out besides deleting the selection: one picked
// element (DELEL) or object (DELPAT) at a time, hatched objects by their
// reference points (DELHATCH), and elements of chosen kinds inside a polygon
// (DELINBOX). Locked and hidden layers are never touched.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/store/pattern_walk.h"

class tCadEngine;

// The walk record of the two visits: the polygon, the deletions counted and
// the kinds DELINBOX deletes.
struct tDeleteWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;  // asks whether a hatch perimeter is corrected
    std::vector<tPolygonPoint> polygon;
    std::int32_t count = 0;
    bool elements = true;  // lines and arcs
    bool dimensions = true;
    bool text = true;  // texts and data items
    bool arrows = true;
    bool fileblocks = false;  // objects of state 1
};

// Per object: the elements of the chosen kinds inside the polygon are turned
// into deleted records, or the whole object is marked deleted when a
// rectangle holds all of it and every kind but fileblocks is chosen.
CAD_EXPORT void cadDeleteElementsVisit(tPatternWalk* walk);
// Per object: a hatched object whose reference point lies in the polygon is
// removed after "Correct hatch perimeter ?".
CAD_EXPORT void cadDeleteHatchVisit(tPatternWalk* walk);

// Interactive: asks for the kinds, then for polygons until one is cancelled
// (-1). Otherwise deletes the elements of every kind but fileblocks in the
// rectangle (x1, y1)-(x2, y2) once; the number of deletions.
CAD_EXPORT std::int32_t cadDeleteElements(tCadEngine& engine, bool interactive, double x1, double y1,
                                          double x2, double y2);
// DELEL, DELPAT: picks until the point entry is cancelled; the number deleted.
CAD_EXPORT std::int32_t cadDeletePickedElement(tCadEngine& engine);
CAD_EXPORT std::int32_t cadDeletePickedObject(tCadEngine& engine);
// DELHATCH: the number of hatched objects deleted, -1 when the polygon is cancelled.
CAD_EXPORT std::int32_t cadDeleteHatch(tCadEngine& engine);

// The verb DELINBOX.
CAD_EXPORT std::int32_t cadDeleteInBoxCommand(tCadEngine& engine);
