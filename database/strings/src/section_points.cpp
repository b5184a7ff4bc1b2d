#include "database/strings/section_points.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "section_levels.h"

double dbfInterpElevation(double offset, int i, const XSECTION* section) {
    if (i < 1 || i >= section->count)
        return 0;
    const SECTMEM& a = section->points[i - 1];
    const SECTMEM& b = section->points[i];
    constexpr double kSamePlace = 0.0001;
    if (std::fabs(a.offset - b.offset) <= kSamePlace + coreTolerance(kSamePlace))
        return (a.elevation + b.elevation) / 2;
    return level_line::between(offset, {a.offset, a.elevation}, {b.offset, b.elevation});
}

int dbfSectTrav(double offset, const XSECTION* section) {
    return level_line::segmentHolding(offset, sectionLevels(*section), true);
}

int dbfSectElevation(double offset, const XSECTION* section, double& elevation) {
    return level_line::levelAt(offset, sectionLevels(*section), elevation);
}

void dbfSectLimits(_bsRECT& limits, const XSECTION& section) {
    level_line::extents(limits, sectionLevels(section));
}
