#pragma once
// The library-wide draw mode that decides how every primitive is coloured
// and combined with the screen, with its setters, and the rendering state
// the renderers read (all on the user-interface thread).

#include <cstdint>

inline constexpr std::int32_t kModeNormal = 0;
inline constexpr std::int32_t kModeErase = 1;
inline constexpr std::int32_t kModeInvert = 2;
inline constexpr std::int32_t kModeXor = 3;
inline constexpr std::int32_t kModeOverride = 4;
inline constexpr std::int32_t kModeSelected = 5;
inline constexpr std::int32_t kModeConstruction = 6;

extern std::int32_t gDrawMode;
extern std::int16_t gDrawOverride;
extern std::int16_t gOverridePen;
extern std::int16_t gOverrideLineType;
extern std::int16_t gOverrideWidth;
// Raster operation of the rubber bands (exclusive-or pen at start).
extern std::int32_t RasterOpValue;
// 0 on the screen; 5 while printing or rendering an image.
extern std::int32_t OutputKind;
// Non-zero: only lines of this pen are drawn (pen-by-pen plotting).
extern std::int32_t CurrentPlotPen;
// The pen settings' switch that shows pen 7 in black or white against the background.
extern bool cadContrastPen7;

void cadSetNormalMode();
void cadSetEraseMode();
void cadSetInvertMode();
void cadSetXorMode();
void cadSetConstructionMode();
void cadSetOverridePen(std::int16_t pen, std::int16_t lineType, std::int16_t width);
void cadSetHighlightMode();
// The verb DEBUGROP: asks the raster operation of the rubber bands; 0.
std::int32_t cadDebugRopCommand(class tCadEngine& engine);
// Maps the public codes of the window's draw-mode call (10, 1000, 1001, 1002).
void cadSetDrawModeCode(int code);

// Standard colour slots of the pen settings (pen numbers).
struct tStandardColours {
    std::int32_t selectionPen = 12;         // selected elements
    std::int32_t selectionBackground = 0;   // slot 0
    std::int32_t highlightPen = 4;          // slot 4
    std::int32_t highlightBackground = 10;  // slot 10
    std::int32_t paperBorder = 11;          // slot 11
    std::int32_t greyedText = 7;            // slot 7: the greyed copy of selected texts
};
extern tStandardColours cadStandardColours;
