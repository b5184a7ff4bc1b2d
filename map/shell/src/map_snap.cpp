// The snap hook: the nearest vertex of the visible themes.

#include "cad/base/cad_rect.h"
#include "map/database/map_app.h"
#include "map/database/map_tolerance.h"
#include "map/database/vl_database.h"
#include "map/project/theme_list_walk.h"
#include "map/shell/map_display.h"
#include "map/themes/theme.h"

int MAPNearest(double& x, double& y) {
    CVLDatabase* database = mapGetDatabase();
    if (mapIsOpen() == 0 || database == nullptr || database->m_ThemeList == nullptr)
        return 0;
    double best = kLargestCoordinate;
    _CadPt taken;
    bool found = false;
    for (CTheme* theme : mapThemesOf(*database->m_ThemeList)) {
        if (theme->IsVisible() == 0)
            continue;
        double distance = 0;
        _CadPt vertex;
        // Only a vertex nearer beyond rounding replaces one of an earlier theme.
        if (theme->FindClosestObjectPointFromPoint({x, y}, distance, vertex) != 0 && mapIsLarger(best, distance)) {
            best = distance;
            taken = vertex;
            found = true;
        }
    }
    if (!found)
        return 0;
    x = taken.x;
    y = taken.y;
    return 1;
}
