#pragma once
// The colour a pen prints in: on the screen and in image output every pen
// passes unchanged; while printing the print settings may send everything to
// black (keeping the background white) or give each pen its printed colour.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

// The print settings' colour handling (the current print profile fills it).
struct tPrintPenSettings {
    bool allPensToBlack = true;
    bool autocadColours = false;  // pen 7 prints black
    bool hasPenColours = false;   // penColour holds the printed colour of each pen
    COLORREF penColour[256] = {};
    double penWidth[256] = {};  // printed width of each pen in millimetres; 0 the element's own
    bool scaleFatLines = true;  // widths follow the plot factor of a zoomed plot
};
CAD_EXPORT tPrintPenSettings& cadPrintPenSettings();

// 1 while the drawing is rendered into an image or a copy through the print path.
extern CAD_EXPORT std::int16_t ImageOutput;
// A zoomed plot runs, with the factor its widths are divided by unless they scale.
extern CAD_EXPORT std::int16_t ZoomPlotActive;
extern CAD_EXPORT double PlotFactor;

// A pen number (without bit 28) or a direct colour (bit 28 over 0x00BBGGRR)
// mapped for printing. penColour gives a pen number's colour on the screen,
// background the view's background colour.
CAD_EXPORT std::int32_t cadPrintPenColour(std::int32_t value, COLORREF penColour, COLORREF background);
