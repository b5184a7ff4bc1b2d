/*
 * Computes the points of a rectangular pad and a round pond and adds them to the point database,
 * joining the pad's outer points by lines. The references that AddPoint hands back are what those
 * lines are made from, so the pad's points must all exist first. Either builder stops with false
 * at the first failure and leaves what it had already added.
 */
#include "example_surfaces.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"

using namespace example_surfaces;

namespace {

bool AddPoint(const char* prefix, int number, double east, double north, double z, unsigned short surface,
              unsigned& ref) {
    char name[17];
    std::snprintf(name, sizeof name, "%s%d", prefix, number);
    SURVCOORD record;
    dbfPackStruct(name, east, north, z, surface, record);
    return dbfAddCoord(record, ref) == 1;
}

}  // namespace

bool AddExamplePad() {
    std::vector<unsigned> refs;
    for (int row = 0; row < kPadRows; ++row)
        for (int column = 0; column < kPadColumns; ++column) {
            // Dividing by one less than the count puts points on both sides: eastings 4970, 4990,
            // 5010 and 5030, northings 4965, 4980 and 4995.
            const double east = kPadWest + column * (kPadEast - kPadWest) / (kPadColumns - 1);
            const double north = kPadSouth + row * (kPadNorth - kPadSouth) / (kPadRows - 1);
            unsigned ref = 0;
            if (!AddPoint("pd", static_cast<int>(refs.size()) + 1, east, north, kPadLevel, kPadSurface, ref))
                return false;
            refs.push_back(ref);
        }
    // The edge, round the pad from its south-west corner.
    std::vector<int> edge;
    // Indexes into refs are row * kPadColumns + column. Each later loop starts one past the corner
    // already listed, giving 0 1 2 3 7 11 10 9 8 4 0; the repeated 0 closes the ring.
    for (int column = 0; column < kPadColumns; ++column)
        edge.push_back(column);
    for (int row = 1; row < kPadRows; ++row)
        edge.push_back(row * kPadColumns + kPadColumns - 1);
    for (int column = kPadColumns - 2; column >= 0; --column)
        edge.push_back((kPadRows - 1) * kPadColumns + column);
    for (int row = kPadRows - 2; row >= 0; --row)
        edge.push_back(row * kPadColumns);
    for (std::size_t k = 0; k + 1 < edge.size(); ++k)
        if (dbfAddLine(refs[edge[k]], refs[edge[k + 1]], 0, 0) != 1)
            return false;
    return true;
}

bool AddExamplePond() {
    unsigned ref = 0;
    if (!AddPoint("pn", 1, kPondEast, kPondNorth, kPondBottom, kPondSurface, ref))
        return false;
    for (int k = 0; k < 12; ++k) {
        const bool rim = k >= 6;
        const double radius = rim ? kPondRimRadius : kPondInnerRadius;
        // The first six points lie at 0, 60 to 300 degrees, the rim's at 30, 90 to 330. For k = 7
        // the angle is 90, so "pn9" lies 20 m due north of the centre.
        const double angle = (60.0 * (k % 6) + (rim ? 30.0 : 0.0)) * std::numbers::pi / 180;
        if (!AddPoint("pn", k + 2, kPondEast + radius * std::cos(angle),
                      kPondNorth + radius * std::sin(angle), rim ? kPondRim : kPondInner, kPondSurface, ref))
            return false;
    }
    return true;
}
