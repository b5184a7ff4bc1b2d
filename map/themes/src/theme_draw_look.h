#pragma once
// How one object of a theme looks in the CAD window: the colour words of its
// legend entry (fill, outline, hatch) for the drawing mode, and the names
// and words the window takes them by.

#include <string>

#include "map/themes/cad_colour_words.h"
#include "platform/win/windefs.h"

class CCadWindow;
class CLegendSettings;
class CTheme;

// Drawing modes of the theme operations.
inline constexpr int kDrawHighlight = 1;
inline constexpr int kDrawErase = -1;
// The CAD window's draw modes: normal and selection highlight.
inline constexpr int kCadDrawNormal = 13;
inline constexpr int kCadDrawHighlight = 1000;

// The CAD window the map is drawn into.
CCadWindow& mapDrawWindow();

// The layer name a theme paints on: its default entry's CAD layer, or the
// name of the CAD layer drawn into.
std::string mapPaintLayerName(const CTheme& theme, int layer);

// The look of one object of a line or region theme.
struct tObjectLook {
    long fill = 0;  // 0: not filled
    long pen = 0;   // 0: no outline
    int lineType = 1;
    float width = 0;
    // The hatch over the fill: its word (0: none) and the polyline header's
    // last argument, the angle value and scale it carries.
    long hatch = 0;
    float hatchScale = 1;
    double hatchCarried = 0;
};

// Colours of the entry for the mode (erase: the window colour); the hatch
// when the entry asks for it on this output and the window knows its name.
tObjectLook mapObjectLook(CCadWindow& window, const CLegendSettings& entry, bool region, int mode, int layer);

// The colour of the mode: erase takes the window's background colour.
COLORREF mapModeColour(COLORREF colour, int mode);

// Sets the window's draw mode for an object drawn in the mode (highlight,
// or normal; erase keeps the mode as it is).
void mapSetObjectDrawMode(CCadWindow& window, int mode);
