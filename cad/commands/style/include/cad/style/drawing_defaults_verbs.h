#pragma once
// SETUNITS and DRAWDEF: the drawing defaults (units, scale, paper, origin)
// changed through the units and drawing settings dialogs, and what must
// follow a change: a rescale, the printer page of the new paper, the paper
// fitted in the view, a redraw.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// SETUNITS: the units by typed answers while a macro or typed-ahead input
// answers, else the units dialog on the drawing's own record (the view
// redrawn when any byte changed); the drawing is marked modified. 0.
CAD_EXPORT std::int32_t cadSetUnitsCommand(tCadEngine& engine);
// DRAWDEF: the drawing settings dialog on a copy; after OK the copy's paper
// derived, a new scale rescales the drawing, a known origin point is asked
// for when the surveyor settings asked for one, the copy becomes the
// drawing's defaults and a new unit or paper without a rescale refits the
// paper. Cancel changes nothing. 0.
CAD_EXPORT std::int32_t cadDrawingDefaultsCommand(tCadEngine& engine);
