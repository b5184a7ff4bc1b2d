// The side point of a bank line point for one of its pieces: of the side
// points joined to it, the one turned furthest from the piece's direction;
// failing one, a neighbour that is joined to a side point itself.

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/site/site_banks.h"
#include "site_bank_points.h"

namespace {

double DirectionDegrees(const SURVCOORD& from, const SURVCOORD& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / M_PI;
}

// The angle between two directions, 0 to 180 degrees.
double Between(double a, double b) {
    const double d = a - b;
    return std::fmin(std::fabs(d), std::fmin(std::fabs(d - 360), std::fabs(d + 360)));
}

bool JoinedToSidePoint(const SURVCOORD& p) {
    SURVCOORD other{};
    bool found = false;
    SiteVisitNeighbours(p, other, [&](unsigned, const SURVCOORD& n) { found = found || SiteIsSidePoint(n); });
    return found;
}

}  // namespace

int dbfBankSidePoint(const SURVCOORD& p, SURVCOORD& buffer) {
    const double d0 = DirectionDegrees(buffer, p);
    double best = 0;
    unsigned chosen = 0;
    bool any = false;
    SiteVisitNeighbours(p, buffer, [&](unsigned ref, const SURVCOORD& l) {
        if (SiteIsSidePoint(l)) {
            const double a = Between(DirectionDegrees(p, l), d0);
            if (a > best + coreTolerance(best)) {
                best = a;
                chosen = ref;
                any = true;
            }
        }
        if (!any && !SiteIsBankLinePoint(l) && JoinedToSidePoint(l)) {
            chosen = ref;
            any = true;
        }
    });
    if (!any)
        return 0;
    return dbfGrabCoord(buffer, chosen) ? 1 : 0;
}
