// The site display's use of the CAD window: its view rectangle, Escape polling
// and the repaint hooks run after the drawing.

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "error_marker.h"
#include "site_display_state.h"

namespace {

tSiteRedrawHook g_redrawHook = nullptr;
tSiteRedrawHook g_errorRedrawHook = nullptr;

}  // namespace

void dbfOrderSides(double a, double b, double& low, double& high) {
    const bool aLarger = a > b + coreTolerance(b);
    high = aLarger ? a : b;
    low = aLarger ? b : a;
}

void dbfGetViewRect(RRect& rect) {
    CCadWindow* cad = dbfCadWindow();
    if (!cad) {
        rect = RRect{};
        return;
    }
    double h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    cad->gsGetZoomRect(&h1, &v1, &h2, &v2);
    dbfOrderSides(h1, h2, rect.minY, rect.maxY);
    dbfOrderSides(v1, v2, rect.minX, rect.maxX);
}

int dbfCheckEscape(int& cancelled, int reset) {
    const bool quitting = dbfPumpMessagesForPoll() == 0;
    int pressed = 0;
    if (CCadWindow* cad = dbfCadWindow())
        cad->CheckEscapePressed(pressed, reset);
    cancelled = cancelled || quitting || pressed ? 1 : 0;
    return cancelled;
}

void dbfSetRedrawHook(tSiteRedrawHook hook) {
    g_redrawHook = hook;
}
tSiteRedrawHook dbfGetRedrawHook() {
    return g_redrawHook;
}
void dbfSetErrorRedrawHook(tSiteRedrawHook hook) {
    g_errorRedrawHook = hook;
}

void dbfSetErrorHook() {
    g_errorRedrawHook = dbfErrorMarkerSet() ? dbfDrawErrorMarker : nullptr;
}

void dbfRunRedrawHooks(_bsRECT* rect) {
    if (g_redrawHook)
        g_redrawHook(rect);
    if (g_errorRedrawHook)
        g_errorRedrawHook(rect);
}
