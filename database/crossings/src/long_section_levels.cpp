// Levels of a crossing point inserted into a long section, between its
// neighbours.

#include <algorithm>

#include "core/defaults.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/network/pipe_element.h"
#include "database/points/site_geometry.h"
#include "database/road/road_element.h"

// Works by chainage alone: with neighbours at 100 and 140 and the point at 110, the interpolation
// gets a length of 40 and a distance of 10.
void CPipeCrossing::InterpolateLevels(PipeEle* previous, PipeEle* next, PipeEle* point) {
    if (previous == nullptr || next == nullptr || point == nullptr)
        return;
    for (int i = 0; i < 3; ++i) {
        // Zero on both sides counts as no level, and the point keeps what it already held.
        if (previous->groundLevel[i] == 0 && next->groundLevel[i] == 0)
            continue;
        point->groundLevel[i] =
            dbfInterpolateEle(previous->groundLevel[i], next->groundLevel[i],
                              next->chainage - previous->chainage, point->chainage - previous->chainage);
    }
}

// Rows of tables of other line counts meet here: only the lines all three
// rows hold are interpolated.
void CPipeCrossing::InterpolateLongLines(RoadEle* previous, RoadEle* point, CrossEle* crossing) {
    if (previous == nullptr || point == nullptr || crossing == nullptr)
        return;
    // The point must not yet be linked in behind previous, or it would be taken for its own
    // successor.
    const auto* successor = static_cast<const RoadEle*>(previous->Next());
    if (successor == nullptr)
        return;
    // With a setting of 20 and rows of 8, 6 and 8 lines, six are filled; any count of zero leaves
    // the point untouched.
    const int lines = std::min(
        {coreGetDefaultInt("Plot", "LongLines", 20), previous->Count(), successor->Count(), point->Count()});
    for (int i = 0; i < lines; ++i) {
        const double before = previous->elevations[i], after = successor->elevations[i];
        if (before == 0 && after == 0)
            continue;
        // The distance comes from the crossing's offset, so the point's own chainage need not be
        // set yet.
        point->elevations[i] = dbfInterpolateEle(before, after, successor->chainage - previous->chainage,
                                                 crossing->offset - previous->chainage);
    }
}
