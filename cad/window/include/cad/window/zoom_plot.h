#pragma once
// ZOOMPLOT: a part of the drawing printed at a chosen scale, or the whole
// drawing fitted to the page, turned when asked, with a north compass and the
// scale text when a compass point is given. The turn is the printed page's
// (the printer's world transform), never the stored drawing's; everything the
// plot changes (paper, view, orientation, the compass) is undone afterwards.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;

// The border of a plot to fit, millimetres; the last value entered.
extern CAD_EXPORT double PlotBorderMm;

// ZOOMPLOT: 0 when printed or abandoned at the acceptance, -1 when cancelled
// earlier or there was nothing to plot.
CAD_EXPORT std::int32_t cadZoomPlot(tCadEngine& engine);
