#pragma once
// The commands that move, scale, rotate, mirror, repeat and drop copies of
// the selection (mark 1), the move or copy of marked elements to another
// layer, and the two workspace verbs. Every change goes through the object
// transform of the store with the element filter on, so a partly selected
// object has only its selected elements changed, and each change is one undo
// step. Questions come from a running macro, typed-ahead answers, then the user.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
struct tSelectionCounters;

// The mirror settings every window shares: the axis letter ('H', 'V' or 'A')
// and whether the original half is kept.
struct tMirrorSettings {
    std::int32_t axis = 'H';
    std::int32_t keep = 1;
};
CAD_EXPORT tMirrorSettings& cadMirrorSettings();

// The drag box of the move, scale and rotate figures: the counters' extents.
CAD_EXPORT void cadSetDragRect(const tSelectionCounters& counters);

// Asks the point the selection moves to while its box follows the cursor from
// (fromX, fromY); then moves the selection there as one undo step. 0, or the
// point entry's non-zero result when cancelled (to is then the from point).
CAD_EXPORT int cadGetMovePoint(tCadEngine& engine, const char* prompt, double fromX, double fromY,
                               double& toX, double& toY);
// The point to be scaled (or turned), then the scaling (or turning) drag about
// the centre; 0, or -1 when cancelled.
CAD_EXPORT int cadGetScalePoint(tCadEngine& engine, double cx, double cy);
CAD_EXPORT int cadGetRotatePoint(tCadEngine& engine, double cx, double cy);

// Moves, or with copy set copies, the elements carrying the mark to the layer;
// every mark is cleared afterwards. 0.
CAD_EXPORT int cadMoveSelectionToLayer(tCadEngine& engine, int mark, std::int16_t layer, std::int16_t copy);

// The verbs.
CAD_EXPORT std::int32_t cadObjectToWorkspace(tCadEngine& engine);  // NEARPWS
CAD_EXPORT std::int32_t cadFlashWorkspace(tCadEngine& engine);     // FLASHWS
CAD_EXPORT std::int32_t cadMirror(tCadEngine& engine);             // MIRROR
CAD_EXPORT std::int32_t cadMove(tCadEngine& engine);               // MOVE
CAD_EXPORT std::int32_t cadScale(tCadEngine& engine);              // SCALE
CAD_EXPORT std::int32_t cadPScale(tCadEngine& engine);             // PSCALE
CAD_EXPORT std::int32_t cadRotate(tCadEngine& engine);             // ROTATE
CAD_EXPORT std::int32_t cadRepeat(tCadEngine& engine);             // REPEAT
CAD_EXPORT std::int32_t cadScaleRepeat(tCadEngine& engine);        // SCALEREPEAT
CAD_EXPORT std::int32_t cadDrop(tCadEngine& engine);               // DROP
