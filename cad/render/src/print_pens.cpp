#include "cad/render/print_pens.h"

#include "cad/render/draw_modes.h"
#include "cad/render/tdc.h"

std::int16_t ImageOutput = 0;
std::int16_t ZoomPlotActive = 0;
double PlotFactor = 1.0;

tPrintPenSettings& cadPrintPenSettings() {
    static tPrintPenSettings settings;
    return settings;
}

std::int32_t cadPrintPenColour(std::int32_t value, COLORREF penColour, COLORREF background) {
    if (OutputKind == 0 || ImageOutput != 0)
        return value;
    const tPrintPenSettings& settings = cadPrintPenSettings();
    const bool isPen = (value & kDirectColour) == 0;
    const COLORREF compared = (isPen ? penColour : static_cast<COLORREF>(value)) & 0xFFFFFF;
    const COLORREF back = background & 0xFFFFFF;
    if (settings.allPensToBlack)
        return kDirectColour | (compared == back ? 0xFFFFFF : 0);
    if (isPen && settings.autocadColours && value == 7)
        return kDirectColour;
    if (compared == back)
        return kDirectColour | 0xFFFFFF;
    if (isPen && value >= 0 && value <= 255 && settings.hasPenColours)
        return kDirectColour | static_cast<std::int32_t>(settings.penColour[value] & 0xFFFFFF);
    return value;
}
