#include "survey/exchange/line_crossing.h"

#include <cmath>

#include "core/geometry_records.h"
#include "core/plane_functions.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"

namespace {

constexpr double kSearchHalfSide = 50;

// The meeting point is worked out from coordinates with decimals that binary
// numbers do not hold exactly, so where two lines touch at an end it misses
// that end in its last digits: within the margin the segment test allows the
// lines' ends, it is the end.
bool IsEnd(double y, double x, const SURVCOORD& p) {
    return std::fabs(y - p.y) <= corePlane::kBoxMargin && std::fabs(x - p.x) <= corePlane::kBoxMargin;
}

// Whether the segment b to a meets the segment p to e away from their ends.
bool Crosses(const SURVCOORD& a, const SURVCOORD& b, const SURVCOORD& p, const SURVCOORD& e) {
    double y = 0, x = 0;
    if (coreIntOnLines(b.y, b.x, a.y, a.x, p.y, p.x, e.y, e.x, y, x) == 0)
        return false;
    return !IsEnd(y, x, a) && !IsEnd(y, x, b) && !IsEnd(y, x, p) && !IsEnd(y, x, e);
}

}  // namespace

bool surveyLineCrossesExisting(unsigned a, unsigned b) {
    SURVCOORD first{}, second{};
    if (!dbfGrabCoord(first, a) || !dbfGrabCoord(second, b))
        return false;
    const double midY = (first.y + second.y) / 2, midX = (first.x + second.x) / 2;
    RRect window{midY + kSearchHalfSide, midY - kSearchHalfSide, midX - kSearchHalfSide,
                 midX + kSearchHalfSide};
    SURVCOORD p{};
    for (unsigned ref = dbfStartCoord(p, &window); ref != 0; ref = dbfNextCoord(p, ref)) {
        if (ref == a || ref == b || dbfCheckSurface(p.surface, first.surface) == 0)
            continue;
        for (const unsigned e : p.lines) {
            SURVCOORD end{};
            if (e == 0 || e == a || e == b || !dbfGrabCoord(end, e))
                continue;
            if (Crosses(first, second, p, end))
                return true;
        }
    }
    return false;
}
