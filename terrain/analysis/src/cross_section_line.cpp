// The section line's skew and the band about the centre line a section's
// thinning clears.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "cross_extract.h"
#include "database/road/section_at_chainage.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"

namespace {

constexpr double kOnCentreLine = 0.00001;

// Rewrites only the row's y and x: the join gives its distance and bearing from the centre, and
// the polar sets it out again at the same distance with the bearing increased.
void TurnAbout(const double* centre, double angleRadians, double* row) {
    double distance = 0;
    double bearing = 0;
    coreSurvJoin(centre[kTripletY], centre[kTripletX], row[kTripletY], row[kTripletX], distance, bearing);
    coreSurvPolar(centre[kTripletY], centre[kTripletX], bearing + angleRadians, distance, row[kTripletY],
                  row[kTripletX]);
}

}  // namespace

void terrainSkewSectionLine(double angle, double (*triplet)[5]) {
    const double radians = angle * 3.141592653589793 / 180;
    // The chainage row is the pivot and stays put; both outer rows turn by the same angle, given
    // in degrees, so a straight section line stays straight.
    TurnAbout(triplet[kTripletChainage], radians, triplet[kTripletPrevious]);
    TurnAbout(triplet[kTripletChainage], radians, triplet[kTripletNext]);
}

// With a distance of 3, offsets -5, -2, 0.000001 and 3 become -5, 0 and 3: a point on the band's
// edge stays and one on the centre line is set to exactly 0. The result tells of deletions only,
// not of that zeroing.
bool terrainClearCentreBand(double distance, XSECTION* section) {
    bool removed = false;
    for (int i = 0; i < section->count;) {
        SECTMEM& point = section->points[i];
        const double away = std::fabs(point.offset);
        if (away >= distance - coreTolerance(distance)) {
            ++i;
        } else if (away <= kOnCentreLine) {
            point.offset = 0;
            ++i;
        } else {
            // Positions are passed counted from 1. The index is not advanced, so that the point
            // moving into the freed place is tested too.
            dbfDeleteOffsetElevation(i + 1, i + 1, section, 0);
            removed = true;
        }
    }
    return removed;
}
