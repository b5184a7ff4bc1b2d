/*
 * Turns a legend entry and a drawing mode into the colour words, widths and hatch that the drawing
 * code hands to the CAD window. A negative layer means painting on the screen or printer, a layer
 * of 0 or more means adding to that CAD layer, and both the paint name and the hatch choice depend
 * on it. A zero word in the look stands for nothing to draw.
 */
#include "theme_draw_look.h"

#include <cmath>
#include <cstdlib>

#include "cad/window/cad_window.h"
#include "map/database/map_state.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/wnd.h"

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
    // Without a legend or a default entry the name comes back empty.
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
    // The plot setting counts only when painting to a printer; objects added to a CAD layer follow
    // the screen setting even while printing.
    const int wanted = layer < 0 && window.gsIsPrinting() ? entry.HatchPlotOn : entry.HatchScreenOn;
    if (wanted == 0)
        return look;
    const int index = window.gsGetHatchIndexFromName(entry.HatchName.c_str());
    if (index == -1)
        return look;
    // The sign of HatchColor travels in the hatch word and its magnitude in the carried value,
    // hence the abs below.
    look.hatch = mapHatchWord(index, entry.HatchColor < 0);
    look.hatchScale = entry.HatchScale;
    look.hatchCarried = mapHatchCarried(std::abs(entry.HatchColor), entry.HatchScale);
    return look;
}

void mapSetObjectDrawMode(CCadWindow& window, int mode) {
    if (mode == kDrawHighlight)
        window.gsSetDrawMode(kCadDrawHighlight);
    else if (mode != kDrawErase)
        window.gsSetDrawMode(kCadDrawNormal);
}
