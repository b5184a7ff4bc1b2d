#include "ground_scan.h"

#include <algorithm>
#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "ground_frame.h"

namespace {

bool inside(const RRect& r, const SURVCOORD& point) {
    return point.y >= r.minY - coreTolerance(r.minY) && point.y <= r.maxY + coreTolerance(r.maxY) &&
           point.x >= r.minX - coreTolerance(r.minX) && point.x <= r.maxX + coreTolerance(r.maxX);
}

using PointVisitor = std::function<bool(const SURVCOORD& point)>;

GroundScanEnd scanSurfacePoints(const RRect& rectangle, unsigned short surface, bool pollEscape,
                                const PointVisitor& visit) {
    return dbfScanWindowPoints(&rectangle, pollEscape, [&](const SURVCOORD& point, unsigned) {
        return !dbfCheckSurface(point.surface, surface) || visit(point);
    });
}

}  // namespace

GroundScanEnd dbfScanWindowPoints(const RRect* window, bool pollEscape, const GroundPointVisitor& visit) {
    RRect scan = window != nullptr ? *window : RRect{};
    RRect* limits = window != nullptr ? &scan : nullptr;
    SURVCOORD point{};
    int escaped = 0;
    for (unsigned ref = dbfStartCoord(point, limits); ref != 0; ref = dbfNextCoord(point, ref)) {
        if (!visit(point, ref))
            return GroundScanEnd::kStopped;
        if (pollEscape) {
            if (dbfCheckEscape(escaped, 0))
                return GroundScanEnd::kEscaped;
            // A repaint run by the poll may have walked points of its own.
            dbfScanLimits(limits);
        }
    }
    return GroundScanEnd::kFinished;
}

RRect dbfSectionRectangle(double y, double x, double search, double low, double high) {
    // Square, so that the section reaches both limits whichever way it runs.
    const double reach = std::max({search, std::fabs(low), std::fabs(high)});
    RRect r;
    r.maxY = y + reach;
    r.minY = y - reach;
    r.minX = x - reach;
    r.maxX = x + reach;
    return r;
}

GroundScanEnd dbfScanSurfaceLines(const RRect& rectangle, unsigned short surface, bool pollEscape,
                                  const GroundLineVisitor& visit) {
    return scanSurfacePoints(rectangle, surface, pollEscape, [&](const SURVCOORD& point) {
        SURVCOORD partner{};
        // A line whose far end names no point of the file has no crossing.
        for (unsigned ref : point.lines)
            if (dbfGrabCoord(partner, ref) && dbfCheckSurface(partner.surface, surface) &&
                !visit(point, partner))
                return false;
        // An owner inside the rectangle gives the line itself.
        for (unsigned ref : point.shadows) {
            if (!dbfGrabCoord(partner, ref))
                continue;
            if (!inside(rectangle, partner) && dbfCheckSurface(partner.surface, surface) &&
                !visit(partner, point))
                return false;
        }
        return true;
    });
}

GroundScanEnd dbfScanLineCrossings(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                   const GroundCrossingVisitor& visit) {
    return dbfScanSurfaceLines(rectangle, surface, true, [&](const SURVCOORD& p, const SURVCOORD& q) {
        double offsets[2];
        double elevations[2];
        const int count = dbfLineMeetsSection(dbfRotatePoint(p.y, p.x, frame), p.z, dbfRotatePoint(q.y, q.x, frame),
                                              q.z, offsets, elevations);
        for (int i = 0; i < count; ++i)
            if (!visit({offsets[i], elevations[i], &p, &q}))
                return false;
        return true;
    });
}

GroundScanEnd dbfScanBandPoints(const RRect& rectangle, unsigned short surface, const tSectionFrame frame,
                                double band, const GroundCrossingVisitor& visit) {
    return scanSurfacePoints(rectangle, surface, true, [&](const SURVCOORD& point) {
        const SectionPoint at = dbfRotatePoint(point.y, point.x, frame);
        if (std::fabs(at.w) >= band - coreTolerance(band))
            return true;
        return visit({at.u, point.z, &point, nullptr});
    });
}
