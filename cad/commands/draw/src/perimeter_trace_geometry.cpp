// Directions and crossings for the automatic perimeter.

#include "perimeter_trace_geometry.h"

#include <cmath>

#include "cad/base/plane_geometry.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"

namespace {

constexpr double kDegrees = 57.29577951308232;

double D(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

// The kit's points, missing ones kTraceNoPoint.
int Kept(int n, double x1, double y1, double x2, double y2, double x[2], double y[2]) {
    // Points beyond the count are overwritten with kTraceNoPoint, so a caller never sees stale
    // coordinates.
    x[0] = n >= 1 ? x1 : kTraceNoPoint;
    y[0] = n >= 1 ? y1 : kTraceNoPoint;
    x[1] = n >= 2 ? x2 : kTraceNoPoint;
    y[1] = n >= 2 ? y2 : kTraceNoPoint;
    return n;
}

}  // namespace

double cadTraceNormalise(double angle, double tolerance) {
    // fmod keeps the sign, so a negative remainder needs one more turn: -450 gives -90 and then
    // 270. A result just under 360, such as 359.9995, becomes 0, so that one direction does not
    // show up as two far apart.
    angle = std::fmod(angle, 360.0);
    if (angle < 0)
        angle += 360;
    return std::fabs(angle - 360) < tolerance ? 0 : angle;
}

double cadTraceAngle(double ax, double ay, double bx, double by) {
    // Two equal points have no direction, and atan2 then gives 0.
    return cadTraceNormalise(std::atan2(by - ay, bx - ax) * kDegrees);
}

int cadTraceCrossings(const std::uint8_t* a, const std::uint8_t* b, double x[2], double y[2]) {
    using L = LineLayout;
    const bool aLine = cadRecordType(a) == kRecLine, bLine = cadRecordType(b) == kRecLine;
    double x1 = kTraceNoPoint, y1 = kTraceNoPoint, x2 = kTraceNoPoint, y2 = kTraceNoPoint;
    if (aLine && bLine) {
        // Two segments give one point at most, so the second stays kTraceNoPoint.
        const int n = cadIntersectSegments(D(a, L::kX1), D(a, L::kY1), D(a, L::kX2), D(a, L::kY2),
                                           D(b, L::kX1), D(b, L::kY1), D(b, L::kX2), D(b, L::kY2), x1, y1);
        return Kept(n, x1, y1, x2, y2, x, y);
    }
    if (aLine || bLine) {
        // The line goes first whichever argument it was, so callers may pass the records in either
        // order.
        const std::uint8_t* line = aLine ? a : b;
        const int n = cadIntersectLineArc(D(line, L::kX1), D(line, L::kY1), D(line, L::kX2), D(line, L::kY2),
                                          cadArcOfElement(aLine ? b : a), x1, y1, x2, y2);
        return Kept(n, x1, y1, x2, y2, x, y);
    }
    const int n = cadIntersectArcs(cadArcOfElement(a), cadArcOfElement(b), x1, y1, x2, y2);
    return Kept(n, x1, y1, x2, y2, x, y);
}

void cadTraceFoot(const std::uint8_t* line, double px, double py, double& fx, double& fy) {
    double a = 0, b = 0, c = 0;
    cadElementLineEquation(line, a, b, c);
    // The pick goes in through fx and fy, and the foot comes back in the same variables.
    fx = px;
    fy = py;
    cadPerpendicularFoot(a, b, c, fx, fy);
}
