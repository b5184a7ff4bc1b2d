#pragma once
// Small services shared by the renderers, dialogs and commands: paper units,
// rectangle tests, the background behind a colour swatch, centring dialogs,
// button ranges and path utilities.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class CDC;
class CWnd;

// Paper lengths are tenths of a millimetre; units: 0 mm, 1 inches, 2 points.
inline constexpr int kPaperUnitCount = 3;
extern CAD_EXPORT const char* const kPaperUnitNames[kPaperUnitCount];
CAD_EXPORT double cadToPaperUnits(double value, int unit);
CAD_EXPORT double cadFromPaperUnits(double value, int unit);
// True when every edge of inner lies strictly inside outer.
CAD_EXPORT bool cadRectInside(const RECT& inner, const RECT& outer);
// Paints the rectangle grown by a pixel with white behind dark colours and
// greys, else with grey; 1 when grey was used.
CAD_EXPORT int cadDrawSwatchBackground(CDC& dc, COLORREF colour, const RECT& rect);
// Moves a window, keeping its size, to the centre of the screen (a window
// larger than the screen gets a negative offset); with MouseToDefBtn on, the
// mouse goes to the centre of a dialog's default button (of the window when
// it has none or the button lies outside it).
CAD_EXPORT void cadCentreWindow(int unused, CWnd* window);
// The identifier of the first ticked button from first to last, else -1.
CAD_EXPORT int cadFirstCheckedButton(const CWnd& dialog, int first, int last);
// Waits the given milliseconds, spinning.
CAD_EXPORT void cadBusyWait(unsigned milliseconds);
// Replaces the extension of a path's file name (at most 255 characters; a
// leading dot is added when missing, an empty one removes the extension).
CAD_EXPORT void cadChangeExtension(std::string& path, const char* extension);
// Keeps the file's name and extension and takes the folder given.
CAD_EXPORT void cadMovePath(std::string& path, const char* folder);
