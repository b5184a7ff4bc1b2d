/*
 * Finds the point ending the segment that holds an offset, whose index from 0 is passed on as the
 * segment number.
 */
#include "sections/section_level.h"

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"

int SectionPointAtOrAfter(const XSECTION& section, double offset) {
    int i = 0;
    while (i < section.count && section.points[i].offset < offset - coreTolerance(section.points[i].offset))
        ++i;
    // With points at 0 and 5, offset 0 gives 1.
    if (i == 0 && section.count > 1 && coreNear(offset, section.points[0].offset))
        return 1;
    return i;
}

double SectionLevelAtOffset(const XSECTION& section, double offset) {
    return dbfInterpElevation(offset, SectionPointAtOrAfter(section, offset), &section);
}
