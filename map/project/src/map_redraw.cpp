// The paint hook: the open project's visible themes drawn on the screen, each
// only while the view's width lies within its legend's zoom limits.
#include <cmath>

#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/project/map_redraw.h"
#include "map/project/theme_list_walk.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

constexpr double kLimitTolerance = 1e-12;

// A limit of about zero is no limit; one passed by no more than its
// rounding is kept.
bool Set(double limit) {
    return std::fabs(limit) > kLimitTolerance;
}

bool Beyond(double value, double limit) {
    return value - limit > kLimitTolerance * std::fabs(limit) + kLimitTolerance;
}

bool WithinZoomLimits(const CLegend& legend, double viewWidth) {
    if (Set(legend.LowerZoomLimit) && Beyond(legend.LowerZoomLimit, viewWidth))
        return false;
    return !(Set(legend.UpperZoomLimit) && Beyond(viewWidth, legend.UpperZoomLimit));
}

}  // namespace

void mapRedraw(_bsRECT*) {
    CCadWindow* window = mapState().cad;
    CVLDatabase* database = mapGetDatabase();
    if (mapIsOpen() == 0 || window == nullptr || database == nullptr || database->m_ThemeList == nullptr)
        return;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    window->gsGetZoomRect(&x1, &y1, &x2, &y2);
    const double viewWidth = std::fabs(x1 - x2);
    for (CTheme* theme : mapThemesOf(*database->m_ThemeList)) {
        if (theme->IsVisible() == 0 || !WithinZoomLimits(*theme->Legend, viewWidth))
            continue;
        // A theme stopped by Escape stops the rest too.
        if (theme->Draw(-1, 0, nullptr) != 0)
            return;
    }
}
