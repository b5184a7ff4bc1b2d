// An edge's chainages along its parts and its levels: a grade from the
// start, a middle grade between vertical intersection points at one and two
// thirds of the edge, a grade into the end, and parabolic vertical curves a
// third of the edge long about the two vertical intersection points.

#include "intersections/edge_profile.h"

#include <cmath>

#include "horizontal/curve_tolerance.h"
#include "intersections/road_intersection.h"

namespace {

bool AtMost(double value, double bound) {
    return value <= bound + coreTolerance(bound);
}

bool Below(double value, double bound) {
    return value < bound + coreTolerance(bound);
}

// The parabola from a grade to the next over a curve of two sixths,
// measured from its start.
double VerticalCurve(double startLevel, double startGrade, double endGrade, double sixth, double along) {
    const double change = (endGrade - startGrade) / 100.0 / (2.0 * sixth);
    return startLevel + (startGrade / 100.0 + change * along / 2.0) * along;
}

}  // namespace

EDGEPROFILE EdgeProfile(double length, double startLevel, double endLevel, double startGrade,
                        double endGrade) {
    EDGEPROFILE profile;
    profile.sixth = std::fabs(length) / 6.0;
    profile.startLevel = startLevel;
    profile.endLevel = endLevel;
    profile.startGrade = startGrade;
    profile.endGrade = endGrade;
    profile.third = 2.0 * profile.sixth;
    profile.firstViLevel = startLevel + profile.third * startGrade / 100.0;
    profile.secondViLevel = endLevel - profile.third * endGrade / 100.0;
    profile.middleGrade = (profile.secondViLevel - profile.firstViLevel) * 100.0 / profile.third;
    return profile;
}

void CRoadIntersection::EdgeChainages(EDGEGEOMETRY& edge) {
    const PlanPoint straight{};
    edge.chgBeg = 0.0;
    if (HasLeadIn(edge)) {
        edge.chgBCIn = edge.chgBeg + PartLength(edge.Beg, edge.BCIn, straight);
        edge.chgBCC = edge.chgBCIn + PartLength(edge.BCIn, edge.BCC, edge.CCIn);
    } else {
        edge.chgBCC = PartLength(edge.Beg, edge.BCC, straight);
    }
    edge.chgECC = edge.chgBCC + PartLength(edge.BCC, edge.ECC, edge.CC);
    // The last part runs along the main road's near edge.
    if (HasLeadOut(edge)) {
        edge.chgECOut = edge.chgECC + PartLength(edge.ECC, edge.ECOut, edge.CCOut);
        edge.chgEnd = edge.chgECOut + PartLength(edge.ECOut, edge.End, centre);
    } else {
        edge.chgEnd = edge.chgECC + PartLength(edge.ECC, edge.End, centre);
    }
}

double CRoadIntersection::EdgeLevel(double chainage, const EDGEPROFILE& profile) {
    const double s6 = profile.sixth;
    const double d = chainage;
    if (AtMost(d, s6))
        return profile.startLevel + d * profile.startGrade / 100.0;
    if (d >= 5.0 * s6 - coreTolerance(5.0 * s6) && AtMost(d, 6.0 * s6))
        return profile.endLevel - (6.0 * s6 - d) * profile.endGrade / 100.0;
    if (AtMost(d, 3.0 * s6))
        return VerticalCurve(profile.startLevel + s6 * profile.startGrade / 100.0, profile.startGrade,
                             profile.middleGrade, s6, d - s6);
    if (Below(d, 5.0 * s6))
        return VerticalCurve(profile.firstViLevel + s6 * profile.middleGrade / 100.0, profile.middleGrade,
                             profile.endGrade, s6, d - 3.0 * s6);
    return 0.0;
}
