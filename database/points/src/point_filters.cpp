// The test of a point against a point filter: surface, name patterns, height
// range and fence.

#include <cmath>
#include <cstring>

#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/surfaces.h"
#include "database/points/survey_coord.h"
#include "point_filter_fence.h"

namespace {

constexpr int kPatternSize = 17;

bool PassesHeight(double z, const NAMEFILT& filter) {
    // Each limit is widened by its own tolerance, so that a point lying right on it is not lost to
    // rounding.
    const bool aboveLow = z >= filter.low - coreTolerance(filter.low);
    const bool belowHigh = z <= filter.high + coreTolerance(filter.high);
    // Mode 1 tests the low limit, 2 the high one and 4 both; any other, such as the default 0,
    // lets every height pass.
    switch (filter.heightMode) {
        case 1:
            return aboveLow;
        case 2:
            return belowHigh;
        case 4:
            return aboveLow && belowHigh;
        default:
            return true;
    }
}

bool PassesFence(const SURVCOORD& rec, const NAMEFILT& filter) {
    if (!filter.fenceOn)
        return true;
    CArray<PNT_2D_record>& fence = dbfFilterFence();
    // Two vertices or fewer enclose nothing, so every point fails, even when the filter asks for
    // those outside.
    if (fence.GetSize() <= 2)
        return false;
    const bool inside = dbfPointInPoly(rec, fence) != 0;
    return filter.fenceOutside ? !inside : inside;
}

}  // namespace

// Stops at the first test that fails; the fence comes last, so its polygon is tested only for
// points that passed the rest.
int dbfPassesFilter(const SURVCOORD* rec, const NAMEFILT* filter) {
    if (!dbfCheckSurface(rec->surface, filter->surface))
        return 0;
    char name[kPatternSize];
    coreStrncpy(name, rec->name, sizeof name);
    if (!dbfNameFilter(name, filter->include[0]))
        return 0;
    if (!PassesHeight(rec->z, *filter))
        return 0;
    return PassesFence(*rec, *filter) ? 1 : 0;
}
