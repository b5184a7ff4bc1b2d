/*
 * Works out an object's centre, text angle, area and perimeter from its coordinate pairs, without
 * touching a database. The longest side serves both the text angle and a line's centre. Centres
 * stay in longitude and latitude, while measures are taken after each vertex has gone through the
 * caller's conversion.
 */
#include "theme_grid_auto_replace_measures.h"

#include <cmath>

#include "map/shell/map_area_perim.h"
#include "map/themes/theme.h"

int mapLongestSide(const double* pairs, int count) {
    int longest = 0;
    double length = 0;
    // Starting at 1 keeps the reference point out of the sides. Three pairs give one side, from
    // pair 1 to pair 2; two pairs give none.
    for (int i = 1; i + 1 < count; ++i) {
        const double side = std::hypot(pairs[2 * i + 2] - pairs[2 * i], pairs[2 * i + 3] - pairs[2 * i + 1]);
        if (side > length) {
            length = side;
            longest = i;
        }
    }
    return longest;
}

int mapSideTextAngle(double x1, double y1, double x2, double y2) {
    // The factor turns radians into degrees. A side at 135 degrees becomes 315, and its reverse at
    // -45 also becomes 315, so both give 3150.
    double degrees = std::atan2(y2 - y1, x2 - x1) * 57.29577951308232;
    if (degrees > 90)
        degrees += 180;
    if (degrees < -90)
        degrees += 180;
    if (degrees < 0)
        degrees += 360;
    // A side pointing left along the axis comes to 360 degrees, which is 0.
    return static_cast<int>(degrees * 10) % 3600;
}

void mapObjectCentre(const double* pairs, int count, int kind, double& lon, double& lat) {
    if (kind == kRegionTheme) {
        CArray<_CadPt> ring;
        // The closing point makes up for the skipped reference point: five pairs give four
        // vertices and a ring of five points, so count is the ring's size too.
        for (int i = 1; i < count; ++i)
            ring.Add(_CadPt{pairs[2 * i], pairs[2 * i + 1]});
        ring.Add(_CadPt{pairs[2], pairs[3]});
        double perimeter = 0;
        mapAreaPerim(&ring, count, perimeter, lon, lat);
    } else if (kind == kLineTheme) {
        const int side = mapLongestSide(pairs, count);
        lon = (pairs[2 * side] + pairs[2 * side + 2]) / 2;
        lat = (pairs[2 * side + 1] + pairs[2 * side + 3]) / 2;
    } else {
        lon = pairs[2];
        lat = pairs[3];
    }
}

tObjectMeasures mapObjectMeasures(const double* pairs, int count, int kind, const tToMap& toMap) {
    CArray<_CadPt> points;
    for (int i = 1; i < count; ++i) {
        _CadPt p;
        toMap(pairs[2 * i], pairs[2 * i + 1], p.x, p.y);
        points.Add(p);
    }
    // Only a region is closed; a line closed this way would gain a side it does not have. The
    // count test protects points[0] when there is no vertex.
    if (kind == kRegionTheme && count > 1)
        points.Add(points[0]);
    tObjectMeasures measures;
    double cx = 0, cy = 0;
    // The sign is dropped, so the direction in which the vertices run does not matter. The
    // centroid is computed as well but not needed here.
    measures.area = std::fabs(
        mapAreaPerim(&points, static_cast<int>(points.GetSize()), measures.perimeter, cx, cy));
    return measures;
}
