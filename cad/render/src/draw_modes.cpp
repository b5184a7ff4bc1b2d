/*
 * Keeps the draw mode and override values in globals that outlast each call, so a mode stays in
 * force until something sets another.
 */
#include "cad/render/draw_modes.h"

#include "cad/store/drawing_document.h"

std::int32_t gDrawMode = kModeNormal;
std::int16_t gDrawOverride = 0;
std::int16_t gOverridePen = 0;
std::int16_t gOverrideLineType = 0;
std::int16_t gOverrideWidth = 0;
std::int32_t RasterOpValue = 7;
std::int32_t OutputKind = 0;
std::int32_t CurrentPlotPen = 0;
bool cadContrastPen7 = false;
tStandardColours cadStandardColours;

void cadSetNormalMode() {
    gDrawMode = kModeNormal;
    // No other setter here clears this flag; after an erase or override pen, switching to invert,
    // xor or construction leaves it at 1.
    gDrawOverride = 0;
}

void cadSetEraseMode() {
    gDrawMode = kModeErase;
    gDrawOverride = 1;
}

void cadSetInvertMode() {
    gDrawMode = kModeInvert;
}

void cadSetXorMode() {
    gDrawMode = kModeXor;
}

void cadSetConstructionMode() {
    gDrawMode = kModeConstruction;
}

void cadSetOverridePen(std::int16_t pen, std::int16_t lineType, std::int16_t width) {
    gOverridePen = pen;
    gOverrideLineType = lineType;
    gOverrideWidth = width;
    gDrawOverride = 1;
    gDrawMode = kModeOverride;
}

void cadSetHighlightMode() {
    // Erase, invert, xor and construction are kept, so a highlight request cannot replace them.
    if (gDrawMode == kModeNormal || gDrawMode == kModeOverride)
        gDrawMode = kModeSelected;
}

// Changes gDrawMode alone: code 1002 selects erase but, unlike cadSetEraseMode, leaves
// gDrawOverride as it was.
void cadSetDrawModeCode(int code) {
    switch (code) {
        case 10:
            gDrawMode = kModeInvert;
            break;
        case 1000:
            gDrawMode = kModeSelected;
            break;
        case 1001:
            gDrawMode = kModeXor;
            break;
        case 1002:
            gDrawMode = kModeErase;
            break;
        default:
            gDrawMode = kModeNormal;
            break;
    }
}

std::int32_t cadDebugRopCommand(tDrawingDocument& engine) {
    long value = RasterOpValue;
    // The prompt starts from the current value, and a nonzero result leaves RasterOpValue
    // unchanged.
    if (engine.Prompts().AskLong("Enter values for Or ROP", value) == 0)
        RasterOpValue = static_cast<std::int32_t>(value);
    return 0;
}
