// One object of a point theme: its symbol character in the symbol font at
// the point's own vertex, and its reference marker.
#include <string>

#include "cad/window/cad_window.h"
#include "map/database/vertex_buffer.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_draw_kinds.h"
#include "theme_draw_look.h"
#include "theme_draw_marker.h"
#include "theme_draw_prims.h"

// Returns 1 only when the symbol itself was drawn; charts and the marker do not count. The clip
// arguments are unused here, as the caller has already applied them to count.
int CPointTheme::DrawOne(int layer, int count, int id, int mode, CVLTableGeneric* attributes, int, CadRect*) {
    if (count == 0 || !Legend)
        return 0;
    CCadWindow& window = mapDrawWindow();
    tThemePrims prims(window, layer, id, mapPaintLayerName(*this, layer));
    // Both early returns come before the draw mode is touched, so they need not restore it.
    const CLegendSettings* entry = Legend->GetColourForThemeDraw(id);
    if (entry == nullptr)
        return 0;
    // A classified pie or bar legend draws charts in place of symbols.
    const bool charts =
        attributes != nullptr && Legend->AttributeIsActive() != 0 && Legend->IsPieBarLegend() != 0;
    int drawn = 0;
    std::string font;
    if (!charts && entry->BrushFillOn != 0) {
        if (entry->pSymFont != nullptr)
            font = entry->pSymFont->Description().lfFaceName;
        if (mode == kDrawHighlight)
            window.gsSetDrawMode(kCadDrawHighlight);
    }
    if (!charts && entry->PenDrawOn != 0) {
        if (mode == kDrawHighlight)
            window.gsSetDrawMode(kCadDrawHighlight);
        // Erasing draws the same symbol again in the window's background colour.
        const long colour = mapColourWord(mapModeColour(entry->PenColor, mode));
        const std::string text(1, static_cast<char>(entry->SymChar));
        // The first slot holds the row with sequence 1; the row with sequence 0 went to
        // DrawRefPoint, where the marker is drawn.
        const double* xy = mapVertexBuffer().Slots();
        prims.Symbol(font.c_str(), text.c_str(), xy[0], xy[1], colour, entry->Width_Size);
        drawn = 1;
    }
    mapDrawCharts(*this, layer, id, attributes);
    mapDrawReferenceMarker(prims, DrawRefPoint);
    // Puts the normal mode back, or a highlight would carry over to whatever is drawn next.
    window.gsSetDrawMode(kCadDrawNormal);
    return drawn;
}

// Tests the reference point, not the symbol's vertex. The rectangle is normalised first, so its
// corners may come in either order.
int CPointTheme::ClipPoint(CadRect* rect) {
    if (rect == nullptr)
        return 0;
    return mapNormalised(*rect).ContainsPoint(DrawRefPoint.x, DrawRefPoint.y) ? 1 : 0;
}
