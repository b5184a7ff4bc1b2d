#pragma once
// UNITS (tCadEngine::SetWorkingUnits): the drawing's working units, their
// factor, inch denominator and symbol by typed answers. SETANGFORMAT: the
// drawing's angle format by typed answers under macro input, else in the
// "Angular Format" dialog.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// The answer to the units question; the drawing is left as it was when the
// answer lies outside the units table.
CAD_EXPORT std::int32_t cadSetWorkingUnits(tCadEngine& engine);
CAD_EXPORT std::int32_t cadSetAngleFormat(tCadEngine& engine);
