#pragma once
// Dashed and wide lines for printed output: a dashed line is cut into its
// drawn pieces in drawing units, the pattern running on across connected
// lines, and each piece drawn solid; a wide line on a plotter becomes
// parallel strokes that fill its width with rounded ends. The pattern's
// place at the end of the last styled line is kept for the whole process.

#include <cstdint>

#include "cad/base/cad_export.h"

// End point, direction (degrees, with its cosine and sine) and length of the
// previous styled line, after clipping.
extern CAD_EXPORT double LastStyledEnd[2];
extern CAD_EXPORT double LastStyledAngle;
extern CAD_EXPORT double LastStyledCos;
extern CAD_EXPORT double LastStyledSin;
extern CAD_EXPORT double LastStyledLength;
// Where the pattern stands at the end of the previous line, percent of its length (0 to 99).
extern CAD_EXPORT std::int16_t PatternPhase;

// Forgets the previous styled line, so the next one starts its pattern afresh.
CAD_EXPORT void cadResetStyledLines();

// a - b in degrees, brought into -180 ... 180 by one step of 360.
CAD_EXPORT double cadAngleDifference(double a, double b);
