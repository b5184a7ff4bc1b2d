#pragma once
// The library-wide draw mode that decides how every primitive is coloured
// and combined with the screen, with its setters, and the rendering state
// the renderers read (all on the user-interface thread).

#include <cstdint>

#include "cad/base/cad_export.h"

inline constexpr std::int32_t kModeNormal = 0;
inline constexpr std::int32_t kModeErase = 1;
inline constexpr std::int32_t kModeInvert = 2;
inline constexpr std::int32_t kModeXor = 3;
inline constexpr std::int32_t kModeOverride = 4;
inline constexpr std::int32_t kModeSelected = 5;
inline constexpr std::int32_t kModeConstruction = 6;
// While the selection marks a bitmap record: its outline is inverted.
inline constexpr std::int32_t kModeMarkBitmap = 7;

extern CAD_EXPORT std::int32_t gDrawMode;
extern CAD_EXPORT std::int16_t gDrawOverride;
extern CAD_EXPORT std::int16_t gOverridePen;
extern CAD_EXPORT std::int16_t gOverrideLineType;
extern CAD_EXPORT std::int16_t gOverrideWidth;
// Raster operation of the rubber bands (exclusive-or pen at start).
extern CAD_EXPORT std::int32_t RasterOpValue;
// 0 on the screen; 5 while printing or rendering an image.
extern CAD_EXPORT std::int32_t OutputKind;
// Non-zero: only lines of this pen are drawn (pen-by-pen plotting).
extern CAD_EXPORT std::int32_t CurrentPlotPen;
// The pen settings' switch that shows pen 7 in black or white against the background.
extern CAD_EXPORT bool cadContrastPen7;

CAD_EXPORT void cadSetNormalMode();
CAD_EXPORT void cadSetEraseMode();
CAD_EXPORT void cadSetInvertMode();
CAD_EXPORT void cadSetXorMode();
CAD_EXPORT void cadSetConstructionMode();
CAD_EXPORT void cadSetOverridePen(std::int16_t pen, std::int16_t lineType, std::int16_t width);
CAD_EXPORT void cadSetHighlightMode();
// The verb DEBUGROP: asks the raster operation of the rubber bands; 0.
CAD_EXPORT std::int32_t cadDebugRopCommand(class tDrawingDocument& engine);
// Maps the public codes of the window's draw-mode call (10, 1000, 1001, 1002).
CAD_EXPORT void cadSetDrawModeCode(int code);

// Standard colour slots of the pen settings (pen numbers).
struct tStandardColours {
    std::int32_t selectionPen = 12;         // selected elements
    std::int32_t selectionBackground = 0;   // slot 0
    std::int32_t highlightPen = 4;          // slot 4
    std::int32_t highlightBackground = 10;  // slot 10
    std::int32_t paperBorder = 11;          // slot 11
    std::int32_t greyedText = 7;            // slot 7: the greyed copy of selected texts
};
extern CAD_EXPORT tStandardColours cadStandardColours;
