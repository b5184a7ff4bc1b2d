#pragma once
// The native pen colours used until the pen settings load their own: pens
// 0-15 the sixteen standard colours, 16-255 a hue-lightness ramp.

#include "cad/base/cad_export.h"

// Fills cadPenTable when it is still empty (all black).
CAD_EXPORT void cadEnsurePenTable();
