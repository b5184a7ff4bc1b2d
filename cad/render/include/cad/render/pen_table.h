#pragma once
// The pen colour table of the two colour modes: in the native mode pens 0-15
// are the user's colours (CAD.INI [COLORS]) and 16-255 a generated palette; in
// the AutoCAD-compatible mode the pens follow the AutoCAD colour index, so
// pens exchanged with DWG and DXF files keep their colours. Also the sixteen
// standard colours' pens and the rows the pen dialog shows.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/render/pen_colours.h"

inline constexpr int kNativePenCount = 16;
inline constexpr int kGreyShadeCount = 6;

// Pens 0 to 15 of the native mode (factory colours until CAD.INI sets them).
extern CAD_EXPORT COLORREF cadNativePenColours[kNativePenCount];
// The table as last built for each mode (the DWG pen map reads the native one).
extern CAD_EXPORT COLORREF cadNativePalette[kPenCount];
extern CAD_EXPORT COLORREF cadAcadPalette[kPenCount];
// 0 at start; 1 once the mode was changed by the command or the pen dialog.
extern CAD_EXPORT std::int32_t cadColourModeChanged;

// Rebuilds the table, the standard pens and the palette rows for the mode in use.
CAD_EXPORT void cadBuildPenTable();
// Builds the table once for each mode, keeping a copy of each, then for the mode in use.
CAD_EXPORT void cadBuildPalettes();
CAD_EXPORT void cadRefreshPalettes();
// Builds the palettes once when nothing has built them yet.
CAD_EXPORT void cadEnsurePenTable();

// Pens 0-15 and the colour mode from [COLORS] of CAD.INI; malformed pens are skipped.
CAD_EXPORT void cadReadPenColours();
// Writes pens 0-15 and the colour mode to [COLORS] of CAD.INI.
CAD_EXPORT void cadWritePenColours();
// "r g b" in decimal, each taken as its low byte; false (colour untouched) otherwise.
CAD_EXPORT bool cadParseColourValue(const char* text, COLORREF& colour);

// The pen number of standard colour 0 to 15 (0 dark red ... 15 silver) in the mode in use.
CAD_EXPORT std::int32_t cadStandardPen(int colour);
// The pen of markers drawn straight on the window: standard colour 10.
CAD_EXPORT std::int32_t cadHighlightPen();
// The pens 1 to count form the pen dialog's standard row: 15 native, 9 AutoCAD-compatible.
CAD_EXPORT int cadStandardPenCount();
// The shade shown in row 0 to 9 of the pen dialog's palette grid.
CAD_EXPORT int cadPaletteRowShade(int row);
// The six grey shades (pens 250 to 255 of the AutoCAD-compatible mode).
CAD_EXPORT COLORREF cadGreyShade(int index);
