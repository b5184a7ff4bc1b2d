// The object, or the vertex, of a theme nearest to a point of the map.

#include <algorithm>
#include <cmath>
#include <memory>

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_numbers.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"

namespace {

// The walk's rectangle around p: a tile and a half each way, but no more
// than a third of the view, so a zoomed-in pick stays near the cursor.
CadRect SearchRectangle(_CadPt p) {
    CVLDatabase* database = mapGetDatabase();
    const CGIndex& index = *database->m_pIndex;
    double lon = 0, lat = 0;
    database->MapToLonLat(p.x, p.y, lon, lat);
    double hx = 1.5 * index.GetTileSizex(), hy = 1.5 * index.GetTileSizey();
    if (CCadWindow* cad = mapState().cad) {
        CadRect zoom, zoomLonLat;
        cad->gsGetZoomRect(&zoom.left, &zoom.bottom, &zoom.right, &zoom.top);
        database->MapRectToLonLat(zoom, zoomLonLat);
        hx = std::min(hx, std::fabs(zoomLonLat.Width()) / 3);
        hy = std::min(hy, std::fabs(zoomLonLat.Height()) / 3);
    }
    return {lon - hx, lat - hy, lon + hx, lat + hy};
}

// Walks the objects around p, each converted to map units in the buffer,
// and keeps the one whose measure is strictly smallest (the first on a tie).
template <typename Measure>
int WalkNearest(CTheme& theme, _CadPt p, Measure measure) {
    CadRect rect = SearchRectangle(p);
    std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&rect));
    CVLDatabase* database = mapGetDatabase();
    int found = 0, count = 0, id = 0;
    while (theme.GetNextLatLonPolygon(walk.get(), count, id) > 0) {
        double* slots = theme.GetpPolyHold();
        for (int i = 0; i < count; ++i)
            database->MapFromLonLat(slots[2 * i], slots[2 * i + 1], slots[2 * i], slots[2 * i + 1]);
        found |= measure(count, id);
    }
    return found;
}

}  // namespace

int CTheme::FindClosestObjectFromPoint(_CadPt p, int& id, double& distance) {
    id = -1;
    distance = kLargestCoordinate;
    return WalkNearest(*this, p, [&](int count, int objectId) {
        const double d = latlonpolydist(p, count);
        if (!(d < distance))
            return 0;
        distance = d;
        id = objectId;
        return 1;
    });
}

int CTheme::FindClosestObjectPointFromPoint(_CadPt p, double& distance, _CadPt& nearest) {
    distance = kLargestCoordinate;
    return WalkNearest(*this, p, [&](int count, int) {
        _CadPt vertex;
        const double d = latlonpolydist_point(p, count, vertex);
        if (!(d < distance))
            return 0;
        distance = d;
        nearest = vertex;
        return 1;
    });
}

double CTheme::latlonpolydist(_CadPt p, int count) {
    const double* s = GetpPolyHold();
    double nearest = count > 0 ? std::hypot(p.x - s[0], p.y - s[1]) : kLargestCoordinate;
    for (int i = 1; i + 1 < count; ++i)
        nearest = std::min(nearest, mapPointSegmentDistance(p.x, p.y, s[2 * i], s[2 * i + 1], s[2 * i + 2],
                                                            s[2 * i + 3]));
    return nearest;
}

double CTheme::latlonpolydist_point(_CadPt p, int count, _CadPt& nearest) {
    const double* s = GetpPolyHold();
    double best = kLargestCoordinate;
    for (int i = 1; i < count; ++i) {
        const double d = std::hypot(p.x - s[2 * i], p.y - s[2 * i + 1]);
        if (d < best) {
            best = d;
            nearest = {s[2 * i], s[2 * i + 1]};
        }
    }
    return best;
}
