#pragma once
// The object check that runs before every store and automatic backup: every
// object of the changeable virtual drawings and the current object through the
// object check, tidied on the way (CheckObjectBoxes) or not (FindBadObject).

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Tidies every object (a stray state byte, stale extents, polylines of fewer
// than two vertices, empty or half-deleted objects) and checks it; 0 when
// every object passed, else the code of the last one that failed.
CAD_EXPORT int cadCheckObjectBoxes(tDrawingDocument& engine);
// The same check without tidying.
CAD_EXPORT int cadFindBadObject(tDrawingDocument& engine);
