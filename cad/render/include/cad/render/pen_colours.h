#pragma once
// Pen colours: the RGB colour of a pen number (pen 256 takes its layer's pen),
// the hue-lightness-saturation conversion that generated palettes use, and
// the pen dialog's presets at library start.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class tLayerTable;

inline constexpr int kPenCount = 256;
inline constexpr int kByLayerPen = 256;
inline constexpr int kByBlockPen = 0;
// The colour of a pen that has none.
inline constexpr COLORREF kNoPenColour = 0xA3EBF8;

// The pen colour table of the colour mode in use (pen_table.h builds it).
extern CAD_EXPORT COLORREF cadPenTable[kPenCount];
// The colour mode: 0 native, any other value AutoCAD-compatible (kept as set).
extern CAD_EXPORT std::int32_t cadAutoCadColours;

// Pens 0 to 255 give their table colour; pen 256 the colour of the layer's pen
// (the current layer's when layer is negative); anything else kNoPenColour.
CAD_EXPORT COLORREF cadGetPenRGB(const tLayerTable& layers, int pen, int layer);
// What a pen button says for a pen: "ByLay" for pen 256, "ByBlk" for pen 0, "Pen" otherwise.
CAD_EXPORT const char* cadPenCaption(int pen);
// Black when red + green exceed 254, else white; blue is not counted.
CAD_EXPORT COLORREF cadContrastColour(COLORREF background);

// What the pen-colour dialog shows when it opens.
struct tPenDialogPresets {
    bool byLayerAndBlock = false;  // the "By&Layer" and "By&Block" buttons enabled
    int pen = 0;                   // the pen shown first
};
CAD_EXPORT tPenDialogPresets& cadPenDialogPresets();
// Switches back from the AutoCAD-compatible colours to the native pen colours
// and rebuilds the table.
CAD_EXPORT void cadUseNativeColours();
// At library start: native colours, by-layer and by-block pens allowed, pen 256 shown.
CAD_EXPORT void cadResetPenDialog();
