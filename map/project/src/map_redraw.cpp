// The paint hook: the open project's visible themes drawn on the screen, each
// only while the view's width lies within its legend's zoom limits, and the
// spatial index's grid over them.

#include "map/project/map_redraw.h"

#include <cmath>
#include <utility>

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_pump_messages.h"
#include "map/database/map_state.h"
#include "map/database/map_tolerance.h"
#include "map/database/vl_database.h"
#include "map/project/theme_list_walk.h"
#include "map/themes/gindex.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map_index_grid.h"
#include "platform/odbc/db_exception.h"

namespace {

CadRect& PaintRect() {
    static CadRect rect;
    return rect;
}

// Two ends as they came unless the first lies beyond the second by more than
// its rounding.
void Order(double& low, double& high) {
    if (mapIsLarger(low, high))
        std::swap(low, high);
}

CadRect Normalised(const _bsRECT* paint, CCadWindow& window) {
    CadRect r;
    if (paint != nullptr)
        r = {paint->left, paint->bottom, paint->right, paint->top};
    else
        window.gsGetCadUpdateRect(&r.left, &r.bottom, &r.right, &r.top);
    Order(r.left, r.right);
    Order(r.bottom, r.top);
    return r;
}

double ViewWidth(CCadWindow& window) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    window.gsGetZoomRect(&x1, &y1, &x2, &y2);
    return std::fabs(x1 - x2);
}

// A limit of about zero is no limit.
bool WithinZoomLimits(const CLegend& legend, double viewWidth) {
    if (!mapIsZero(legend.LowerZoomLimit) && mapIsLarger(legend.LowerZoomLimit, viewWidth))
        return false;
    return mapIsZero(legend.UpperZoomLimit) || !mapIsSmaller(legend.UpperZoomLimit, viewWidth);
}

// Zoom all shows the index's extents and every visible theme that holds rows.
void SetZoomAllLimits(CVLDatabase& database, CCadWindow& window) {
    CadRect lonLat = database.m_pIndex != nullptr ? *database.m_pIndex->GetExtents() : CadRect::Empty();
    bool widened = false;
    for (CTheme* theme : mapThemesOf(*database.m_ThemeList)) {
        if (theme->IsVisible() == 0 || theme->Extents.left == kLargestCoordinate || theme->NumCoordRows <= 0)
            continue;
        lonLat.ExtendToPoint(theme->Extents.left, theme->Extents.bottom);
        lonLat.ExtendToPoint(theme->Extents.right, theme->Extents.top);
        widened = true;
    }
    if (!widened)
        return;
    CadRect limits;
    database.MapRectFromLonLat(lonLat, limits);
    window.gsSetZoomAllMyLimits(limits.left, limits.bottom, limits.right, limits.top);
}

// 1 when the walk was stopped: by Escape, by a theme, or by a theme's failure.
int DrawThemes(CVLDatabase& database, CCadWindow& window, int printing, CadRect& clip) {
    const double viewWidth = ViewWidth(window);
    int stopped = 0;
    for (CTheme* theme : mapThemesOf(*database.m_ThemeList)) {
        if (mapCheckEscape(stopped, 1) != 0)
            return 1;
        if (theme->IsVisible() == 0 || !WithinZoomLimits(*theme->Legend, viewWidth))
            continue;
        try {
            if (theme->Draw(-1, printing, &clip) != 0)
                return 1;
        } catch (const CDBException& e) {
            // Once for this paint; the next one tries again.
            e.ReportError();
            return 1;
        }
    }
    return 0;
}

}  // namespace

const CadRect& mapPaintRect() {
    return PaintRect();
}

void mapRedraw(_bsRECT* paint) {
    MapState& state = mapState();
    CCadWindow* window = state.cad;
    CVLDatabase* database = mapGetDatabase();
    if (mapIsOpen() == 0 || state.display.showMap == 0 || window == nullptr || database == nullptr ||
        database->m_ThemeList == nullptr)
        return;
    PaintRect() = Normalised(paint, *window);
    state.drawingBusy = 1;
    SetZoomAllLimits(*database, *window);
    const int printing = window->gsIsPlotting() || window->gsIsPrinting() ? 1 : 0;
    CadRect clip = PaintRect();
    if (window->gsIsPlotting())
        window->gsGetPlotClipLimits(&clip.left, &clip.bottom, &clip.right, &clip.top);
    if (DrawThemes(*database, *window, printing, clip) == 0 && state.display.showIndex != 0)
        mapDrawIndexGrid(*database, *window);
    state.drawingBusy = 0;
}
