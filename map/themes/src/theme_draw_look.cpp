#include "theme_draw_look.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/wnd.h"

namespace {

constexpr long kHatchWord = 0x0F000000L;
constexpr long kHatchOwnColour = 0x00010000L;

// Eight bytes: the 16-bit angle value, two unused, the 32-bit scale.
double HatchCarried(int angleValue, float scale) {
    unsigned char bytes[8] = {};
    const auto angle = static_cast<std::uint16_t>(angleValue);
    std::memcpy(bytes, &angle, sizeof angle);
    std::memcpy(bytes + 4, &scale, sizeof scale);
    double carried = 0;
    std::memcpy(&carried, bytes, sizeof carried);
    return carried;
}

}  // namespace

CCadWindow& mapDrawWindow() {
    return *mapState().cad;
}

std::string mapPaintLayerName(const CTheme& theme, int layer) {
    if (layer >= 0) {
        char name[64] = {};
        short visibility = 0, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        mapDrawWindow().gsGetLayerDefIndex(static_cast<short>(layer), name, &visibility, &lock, &pen,
                                           &lineType, &width, &magnification, &second);
        return name;
    }
    const CLegendSettings* entry = theme.Legend ? theme.Legend->GetDefaultColour() : nullptr;
    return entry != nullptr ? entry->CadLayer : std::string();
}

COLORREF mapModeColour(COLORREF colour, int mode) {
    return mode == kDrawErase ? GetSysColor(COLOR_WINDOW) : colour;
}

tObjectLook mapObjectLook(CCadWindow& window, const CLegendSettings& entry, bool region, int mode,
                          int layer) {
    tObjectLook look;
    if (entry.BrushFillOn != 0 && region)
        look.fill = mapColourWord(mapModeColour(entry.BrushColor, mode));
    if (entry.PenDrawOn != 0) {
        look.pen = mapColourWord(mapModeColour(entry.PenColor, mode));
        look.width = entry.Width_Size;
        look.lineType = entry.Linetype;
    }
    if (!region)
        return look;
    const int wanted = layer < 0 && window.gsIsPrinting() ? entry.HatchPlotOn : entry.HatchScreenOn;
    if (wanted == 0)
        return look;
    const int index = window.gsGetHatchIndexFromName(entry.HatchName.c_str());
    if (index == -1)
        return look;
    look.hatch = (static_cast<long>(index) | kHatchWord) + (entry.HatchColor < 0 ? kHatchOwnColour : 0);
    look.hatchScale = entry.HatchScale;
    look.hatchCarried = HatchCarried(std::abs(entry.HatchColor), entry.HatchScale);
    return look;
}

void mapSetObjectDrawMode(CCadWindow& window, int mode) {
    if (mode == kDrawHighlight)
        window.gsSetDrawMode(kCadDrawHighlight);
    else if (mode != kDrawErase)
        window.gsSetDrawMode(kCadDrawNormal);
}
