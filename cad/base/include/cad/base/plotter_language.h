#pragma once
// Plotter-language (HPGL) coordinates for the plot-file import: coordinate
// pairs read from an instruction's parameters, plotter units (40 to the
// millimetre) turned into world units under the file's scaling, and the
// flag characters of polyline-encoded data; the plotter channel's serial
// defaults.

#include "cad/base/cad_export.h"

// The plotter state of the import, kept from one file to the next as a
// plotter keeps it between jobs.
struct tHpglScaling {
    bool relative = false;              // relative coordinates are being plotted
    double currentX = 0, currentY = 0;  // the pen, in world units; relative moves add to it
    double textX = 0, textY = 0;        // where the next label goes, in world units
    bool userScaling = false;           // a valid SC instruction is in force
    double p1x = 170, p1y = 602;        // the scaling points of the last IP (plotter units)
    double p2x = 15370, p2y = 10602;
    double userMinX = 0, userMinY = 0;  // the user window of the last SC
    double userMaxX = 1, userMaxY = 1;
    double factorX = 1, factorY = 1;  // user units per plotter unit
    double drawingScale = 1;          // the drawing scale when the import started
    bool sevenBit = false;            // polyline-encoded numbers are in base 32
};
CAD_EXPORT tHpglScaling& cadHpglScaling();

inline constexpr double kHpglUnitsPerMm = 40;

// Reads up to two numbers of an instruction's parameters, moving text past
// each and past one comma after it; the count read (0 to 2).
CAD_EXPORT int cadParseXY(const char*& text, double& x, double& y);
// A plotter point in world units under the import's scaling.
CAD_EXPORT void cadHpglToDrawing(const double plotter[2], double drawing[2]);
// 1 for the flag characters of polyline-encoded data ('7', ':', '<', '=', '>'), else 0.
CAD_EXPORT int cadIsPeFlag(int c);
// The character at text with its top bit cleared when that is a flag character, else 0.
CAD_EXPORT int cadPeFlag(const char* text);

// The plotter channel's serial settings back to COM1, 9600 baud, no parity,
// 8 data bits and 1 stop bit (each new CAD window).
CAD_EXPORT void cadResetPlotterChannel();
