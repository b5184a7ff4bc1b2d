// The ground surface's perimeter, and where the design surface reaches
// beyond it; the question asked there is grid_volume_perimeter_messages.cpp's.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/prepared_polygon.h"
#include "database/points/site_display.h"
#include "database/points/site_geometry.h"
#include "grid_volume_compute.h"
#include "terrain_state.h"

namespace {

// The point test counts only some sides of the outline inside; a design
// reaching the ground's outline and no further is not beyond it.
bool OnOutline(const CArray<PNT_2D_record>& outline, const PNT_2D_record& p) {
    // The tolerance grows with the larger coordinate, since rounding does too: at 500000 it is
    // about 5e-7.
    const double tolerance = coreTolerance(std::max(std::fabs(p.x), std::fabs(p.y)));
    const int n = static_cast<int>(outline.GetSize());
    for (int i = 0; i < n; ++i) {
        // Side 0 runs from the last point back to the first and closes the ring; an empty outline
        // has no sides and gives false.
        const PNT_2D_record& a = outline[i == 0 ? n - 1 : i - 1];
        const PNT_2D_record& b = outline[i];
        PNT_2D_record foot;
        double side = 0, t = 0;
        const double distance = dbfDistToLine(a, b, p, foot, side, t);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // t is a fraction of the side, so the tolerance is divided by the side's length before it
        // widens the range 0 to 1. A side of no length gets no reach, which avoids dividing by
        // zero.
        const double reach = length > 0 ? tolerance / length : 0;
        if (distance <= tolerance && t >= -reach && t <= 1 + reach)
            return true;
    }
    return false;
}

}  // namespace

int terrainLocateBasePerimeter() {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    // Emptied before tracing, so a failed trace leaves no points of an earlier outline behind.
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
    // Points go in ring order because users of the outline take each neighbouring pair as a side.
    for (INT_PTR i = 0; i < ring.GetSize(); ++i)
        if (dbfGrabCoord(rec, ring[i]))
            f.perimeter.Add(PNT_2D_record{rec.x, rec.y});
    dbfDispStatus(nullptr, 5);
    return 1;
}

bool terrainGridCheckDesignInside(const GridRowList& crossings, double y, const RRect& sheet,
                                  const tPreparedPolygon& perimeter, const CArray<PNT_2D_record>& outline,
                                  GridBeyondGround confirm) {
    // Each gap between neighbouring crossings is judged by its midpoint alone: crossings at 10 and
    // 14 test x = 12. Fewer than two crossings leave nothing to test and the row passes.
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const double mid = (crossings[i - 1].x + crossings[i].x) / 2;
        // Gaps centred outside this sheet are passed over; a midpoint on the sheet's edge still
        // counts.
        if (!terrainGridAtMost(sheet.minX, mid) || !terrainGridAtMost(mid, sheet.maxX))
            continue;
        const PNT_2D_record p{mid, y};
        // The order matters: confirm is reached only once both tests put the midpoint outside. It
        // gets y first, then the gap's left crossing rather than the midpoint, and a 0 from it
        // ends the check at once.
        if (perimeter.Contains(p) == 0 && !OnOutline(outline, p) && confirm(y, crossings[i - 1].x) == 0)
            return false;
    }
    return true;
}
