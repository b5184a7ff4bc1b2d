#pragma once
// Printing the drawing on one page: the printer's context wrapped as the
// window's device context, the view pointed at the printed page and the
// ordinary redraw drawing it (HARDCOPY), the print set-up (PRINTSETUP), the
// printer defaults asked before each print, pen-by-pen plotting and the
// print status dialog whose Cancel stops the print.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class CWnd;
class CDC;

// The centre of a zoomed plot's page (drawing units); a zoomed plot also sets
// ZoomPlotActive and PlotFactor, and chooses the printer itself.
extern CAD_EXPORT double PlotCentreX;
extern CAD_EXPORT double PlotCentreY;
// The turn of a zoomed plot about its centre: the printed page shows the
// drawing turned by it (counter-clockwise for a positive sine).
extern CAD_EXPORT float PlotCos;
extern CAD_EXPORT float PlotSin;
// The modeless print status dialog, null when none.
extern CAD_EXPORT CWnd* PrintStatusWindow;

// HARDCOPY: 0.
CAD_EXPORT std::int32_t cadPrint(tCadEngine& engine);
// PRINTSETUP: the set-up dialog; 0.
CAD_EXPORT std::int32_t cadPrintSetup(tCadEngine& engine);
// 0 to go on, non-zero when the Printer Defaults dialog was cancelled. A macro
// answers the offsets and the pen range instead.
CAD_EXPORT std::int32_t cadAskPrinterDefaults(tCadEngine& engine);
// Draws the whole drawing once per pen; with output to a "FILE" port the user
// changes pens after every eight.
CAD_EXPORT void cadPlotPenByPen(tCadEngine& engine, std::int16_t firstPen, std::int16_t lastPen);
// Pumps waiting messages while the print runs; 1 to go on, 0 once cancelled.
CAD_EXPORT int cadPrintAbortProc(CDC* dc, int code);
