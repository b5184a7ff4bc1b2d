/*
 * Updates the Selected flags of a theme's legend entries from an area given in drawing
 * coordinates. The area is turned into longitude and latitude first, to match the coordinates the
 * theme's objects are read in. Each object read is tested point by point, and Combine works out
 * its new flag from the mode, the result and the old flag.
 */
#include "area_selection.h"

#include <memory>
#include <unordered_set>

#include "map/database/map_app.h"
#include "map/database/vl_database.h"
#include "map/project/map_redraw.h"
#include "map/project/poly_hold.h"
#include "map/records/process_selection_dlg.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

void mapSelectInArea(CTheme& theme, const std::vector<double>& xy, int mode) {
    if (theme.Legend == nullptr)
        return;
    CVLDatabase* database = mapGetDatabase();
    const std::size_t count = xy.size() / 2;
    PolyHold area;
    if (area.X.size() < count) {
        area.X.resize(count);
        area.Y.resize(count);
    }
    for (std::size_t i = 0; i < count; ++i)
        database->MapToLonLat(xy[2 * i], xy[2 * i + 1], area.X[i], area.Y[i]);
    area.Count = static_cast<int>(count);
    area.CalcExtents();
    // Intersecting must reach the objects far from the area too, so it searches the theme's whole
    // extents.
    CadRect search = mode == CProcessSelectionDlg::kIntersectMode ? theme.Extents : area.Extents;
    // The search reads only near the area, so older selections elsewhere have to be cleared
    // beforehand.
    if (mode == CProcessSelectionDlg::kReplaceMode)
        mapClearSelectionHighlight(theme.Name.c_str());
    std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&search));
    std::unordered_set<int> kept;
    int points = 0, id = 0, read = 0;
    // The walk ends early at Escape.
    while ((read = theme.GetNextLatLonPolygon(walk.get(), points, id)) >= 1) {
        const double* lonLat = theme.GetpPolyHold();
        bool found = false;
        for (int i = 0; i < points && !found; ++i)
            found = area.ContainsPoint(lonLat[2 * i], lonLat[2 * i + 1]) != 0;
        int& selected = theme.Legend->ObjectEntries[id].Selected;
        selected = CProcessSelectionDlg::Combine(mode, found, selected);
        if (found && mode == CProcessSelectionDlg::kIntersectMode)
            kept.insert(id);
    }
    // A record without coordinates (or stored outside the theme's extents)
    // is never read, yet lies outside the area: intersecting unselects it.
    if (mode == CProcessSelectionDlg::kIntersectMode && read == 0)
        for (auto& [object, entry] : theme.Legend->ObjectEntries)
            if (!kept.contains(object))
                entry.Selected = 0;
}
