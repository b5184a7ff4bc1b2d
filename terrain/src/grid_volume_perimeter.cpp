// The ground surface's perimeter, and the question asked where the design
// surface reaches beyond it.

#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "grid_volume_compute.h"
#include "terrain_state.h"

// Traces the outline of the ground surface as point references, then turns them into plan corners.
// Gives 1 when the trace closed and 0 after telling the user why it did not. The old perimeter is
// emptied first, so a failed trace leaves none behind.
int terrainLocateBasePerimeter() {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.perimeter.RemoveAll();
    dbfDispStatus("Locating perimeter", 4);
    unsigned start = 0, second = 0, status = 0;
    dbfPolyStart(start, second, f.groundSurface, nullptr);
    CArray<unsigned> ring;
    dbfFindPoly(start, second, ring, status, 0, 0);
    if (status != kPolyClosed) {
        dbfDispStatus(nullptr, 5);
        dbfSetErrorHook();
        ErrorMessage((std::string("No perimeter could be found\n") + dbfPolyFailureText(status)).c_str(),
                     terrainMainWindow());
        return 0;
    }
    SURVCOORD rec{};
    // A reference whose point cannot be read is passed over, so the perimeter can have fewer
    // corners than the ring.
    for (INT_PTR i = 0; i < ring.GetSize(); ++i)
        if (dbfGrabCoord(rec, ring[i]))
            f.perimeter.Add(PNT_2D_record{rec.x, rec.y});
    dbfDispStatus(nullptr, 5);
    return 1;
}

// Takes its place from the family and not from the rectangle, so the position has to be stored
// before this is set as the hook. A marker at 100 across and 200 up gets a line to (98.5858,
// 198.5858), where the text is put.
void terrainGroundErrorMarker(_bsRECT* /*rect*/) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    // The remembered position is (y, x): the window's across and up.
    const double h = f.errorMarkerY - 1.4142;
    const double v = f.errorMarkerX - 1.4142;
    const int pen = terrainState().defaultPen;
    cad->gsDisplayLine(f.errorMarkerY, f.errorMarkerX, h, v, pen, 1, 0.0f, nullptr);
    cad->gsDisplayText("ERROR", h, v, pen, 0, 0, -52.92f, 0.0f, nullptr, false, false);
}

// Gives 1 to carry on and 0 to stop. Answer 2 also sets yesToAll, which silences the question for
// later points; answer 0 stores the position and sets the redraw hook.
int terrainConfirmDesignBeyondGround(double y, double x) {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    if (f.yesToAll)
        return 1;
    const int answer = dbfYesToAllMessagebox(
        "The design surface extends beyond the ground surface extents. Continuing will use an interpolated "
        "point. We suggest you correct the ground surface. Do you want to continue?",
        "Insufficient ground data");
    if (answer == 2)
        f.yesToAll = true;
    if (answer != 0)
        return 1;
    f.errorMarkerY = y;
    f.errorMarkerX = x;
    dbfSetErrorRedrawHook(terrainGroundErrorMarker);
    return 0;
}

// Tests the middle of each gap between neighbouring crossings: crossings at 10, 14 and 20 test 12
// and 17. With fewer than two crossings there is no gap and the row passes.
bool terrainGridCheckDesignInside(const GridRowList& crossings, double y, const RRect& sheet,
                                  const tPreparedPolygon& perimeter) {
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const double mid = (crossings[i - 1].x + crossings[i].x) / 2;
        if (!terrainGridAtMost(sheet.minX, mid) || !terrainGridAtMost(mid, sheet.maxX))
            continue;
        // The order matters: the user is asked only when the middle is not contained. The marker
        // goes to the crossing before the gap, not to the tested middle.
        if (perimeter.Contains(PNT_2D_record{mid, y}) == 0 &&
            terrainConfirmDesignBeyondGround(y, crossings[i - 1].x) == 0)
            return false;
    }
    return true;
}
