#pragma once
// Small services shared by the renderers, dialogs and commands: paper units,
// rectangle tests and the background behind a colour swatch.

#include <cstdint>

#include "platform/win/windefs.h"

class CDC;

// Paper lengths are tenths of a millimetre; units: 0 mm, 1 inches, 2 points.
inline constexpr int kPaperUnitCount = 3;
extern const char* const kPaperUnitNames[kPaperUnitCount];
double cadToPaperUnits(double value, int unit);
double cadFromPaperUnits(double value, int unit);
// True when every edge of inner lies strictly inside outer.
bool cadRectInside(const RECT& inner, const RECT& outer);
// Paints the rectangle grown by a pixel with white behind dark colours and
// greys, else with grey; 1 when grey was used.
int cadDrawSwatchBackground(CDC& dc, COLORREF colour, const RECT& rect);
