#pragma once
// Plotter-language (HPGL) coordinates for the plot-file import: coordinate
// pairs read from an instruction's parameters, plotter units (40 to the
// millimetre) turned into drawing units under the file's scaling, and the
// flag characters of polyline-encoded data; the plotter channel's serial
// defaults.

#include "cad/base/cad_export.h"

// The scaling state the import keeps while it reads one file.
struct tHpglScaling {
    bool relative = false;              // relative coordinates are being plotted
    double currentX = 0, currentY = 0;  // drawing units; relative moves add to it
    bool userScaling = false;           // a valid SC instruction is in force
    double p1x = 0, p1y = 0;            // the first scaling point of the last IP (plotter units)
    double userMinX = 0, userMinY = 0;  // xmin and ymin of the last SC
    double factorX = 1, factorY = 1;    // user units per plotter unit
    double drawingScale = 1;            // the drawing scale when the import started
};
CAD_EXPORT tHpglScaling& cadHpglScaling();

inline constexpr double kHpglUnitsPerMm = 40;

// Reads up to two numbers of an instruction's parameters, moving text past
// each and past one comma after it; the count read (0 to 2).
CAD_EXPORT int cadParseXY(const char*& text, double& x, double& y);
// A plotter point in drawing units under the import's scaling.
CAD_EXPORT void cadHpglToDrawing(const double plotter[2], double drawing[2]);
// 1 for the flag characters of polyline-encoded data ('7', ':', '<', '=', '>'), else 0.
CAD_EXPORT int cadIsPeFlag(int c);
// The character at text with its top bit cleared when that is a flag character, else 0.
CAD_EXPORT int cadPeFlag(const char* text);

// The plotter channel's serial settings back to COM1, 9600 baud, no parity,
// 8 data bits and 1 stop bit (each new CAD window).
CAD_EXPORT void cadResetPlotterChannel();
