#include <cmath>
#include <cstdlib>

#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "database/strings/level_line.h"
#include "database/strings/section_points.h"

namespace {

// The level at the offset on a section of one point or more; just past the
// last offset still counts as on it.
double levelAtOffset(double offset, const XSECTION& section) {
    if (section.count < 1)
        return 0;
    if (section.count == 1) {
        const SECTMEM& only = section.points[0];
        return std::fabs(offset - only.offset) <= coreTolerance(only.offset) ? only.elevation : 0;
    }
    if (const int segment = dbfSectTrav(offset, &section))
        return dbfInterpElevation(offset, segment, &section);
    constexpr double kNear = 0.0001;
    const SECTMEM& last = section.points[section.count - 1];
    if (std::fabs(offset - last.offset) <= kNear)
        return last.elevation;
    return 0;
}

// Relative point 102 (or -102): halfway between the section's 100 and 101
// points of that side. False when either is missing.
bool halfwayOffset(int sign, const XSECTION& section, double& offset) {
    const int a = dbfRelativePtno(100 * sign, section);
    const int b = dbfRelativePtno(101 * sign, section);
    if (a == 0 || b == 0)
        return false;
    offset = (section.points[a - 1].offset + section.points[b - 1].offset) / 2;
    return true;
}

}  // namespace

double dbfInterpSecElevation(double chainage, double offset, short layer) {
    XSECTION section{};
    dbfFindChainage(chainage, 0);
    if (!dbfGrabSect(chainage, static_cast<short>(std::abs(layer)), &section))
        return 0;
    if (layer < 0) {
        // A point number, so beyond int's reach it names no point.
        if (!(std::fabs(offset) < 1e9))
            return 0;
        const int relative = static_cast<int>(offset);
        if (std::abs(relative) != 102) {
            const int point = dbfRelativePtno(relative, section);
            return point != 0 ? section.points[point - 1].elevation : 0;
        }
        if (!halfwayOffset(relative > 0 ? 1 : -1, section, offset))
            return 0;
    }
    return levelAtOffset(offset, section);
}
