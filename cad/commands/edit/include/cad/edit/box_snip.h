#pragma once
// The box and circle snip: everything inside (or outside) an axis-parallel
// box or a circle removed from the objects of one mark, lines and arcs cut
// at the boundary (SNIP, the window's public snip call, and the magnified
// detail, which snips its copies of mark 2); and the magnified detail itself
// (EXPAND).

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/pattern_walk.h"
#include "core/ui_list.h"

class tCadEngine;
class tDrawingDocument;

// The shape of one snip: the box (x1 <= x2, y1 <= y2; a circle's bounding
// box in circle mode) and, in circle mode, the centre and radius.
struct tSnipShape {
    bool box = true;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx = 0, cy = 0, r = 0;
};

// The walk record handed to cadSnipVisit for every object. The walk's area
// switch is on with the box when removing inside.
struct tSnipWalk {
    tPatternWalk walk;
    std::int16_t mark = 0;  // only objects of this mark byte are snipped
    std::int16_t box = 1;   // 1 box, 0 circle
    std::int16_t removeInside = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double cx = 0, cy = 0;
    double r = 0;
    UI_LIST made;  // sequence numbers of the objects the clips made
    tCadEngine* engine = nullptr;
};

// The per-object step of the snip walk.
CAD_EXPORT void cadSnipVisit(tPatternWalk* walk);

// Snips every object whose mark byte is mark by the box (x1, y1)-(x2, y2) or
// the circle (cx, cy, r), as one undo step. With addOutline and a non-zero
// mark the outline is added as an object of that mark; without it the rubber
// outline is taken off the screen.
CAD_EXPORT void cadSnipBoxOrCircle(tCadEngine& engine, std::int16_t mark, std::int16_t box,
                                   std::int16_t removeInside, std::int16_t addOutline, double x1, double y1,
                                   double x2, double y2, double cx, double cy, double r);

// The radius of a circle about (cx, cy): "Enter point on radius" with a
// rubber circle from the centre; 0 with r, non-zero when cancelled.
CAD_EXPORT int cadGetCircleRadius(tCadEngine& engine, double cx, double cy, double& r);

// SNIP: -1 when the first shape entry is cancelled, else 0.
CAD_EXPORT std::int32_t cadSnip(tCadEngine& engine);

// The layer question of the magnified detail: the chosen layer, -1 when cancelled.
using tLayerChooser = int (*)(tDrawingDocument& engine, const char* prompt);

// The per-object step of the detail's copy pass (the walk's data is the box).
CAD_EXPORT void cadExpandCopyVisit(tPatternWalk* walk);

// EXPAND: -1 when a point entry is cancelled, else 0. The layer of the detail
// is asked through chooseLayer.
CAD_EXPORT std::int32_t cadExpand(tCadEngine& engine, tLayerChooser chooseLayer);
