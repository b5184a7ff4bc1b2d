/*
 * Names the points of a road cross section by their side of the centre line and their place on it.
 * The side counts come first and are handed to the naming, so both must be taken from the same
 * unchanged section. Points have to run from left to right, since the naming works from positions
 * and looks only at the named point's own offset.
 */
#include "cross_translate_points.h"

#include <cmath>
#include <cstdio>

#include "core/geometry_numeric.h"
#include "database/strings/xsection.h"

namespace {

constexpr double kCentreBand = 1e-12;

// An outer point is a top of bank only when it clearly stands above its
// inner neighbour.
bool Above(double outer, double inner) {
    return outer > inner + coreTolerance(inner);
}

void Compose(char* name, std::size_t size, char suffix, const char* format, int number = 0) {
    char base[24];
    // The fixed names hold no number field, so the number passed along with them is ignored.
    std::snprintf(base, sizeof base, format, number);
    if (suffix != 0)
        std::snprintf(name, size, "%s%c", base, suffix);
    else
        std::snprintf(name, size, "%s", base);
}

}  // namespace

void terrainCountSectionSides(const XSECTION& section, int& left, int& right) {
    left = 0;
    right = 0;
    for (int i = 0; i < section.count; ++i) {
        if (section.points[i].offset < -kCentreBand)
            ++left;
        else if (section.points[i].offset > kCentreBand)
            ++right;
    }
}

void terrainTranslatedPointName(const XSECTION& section, int position, int left, int right, char suffix,
                                char* name, std::size_t size) {
    // Offsets -10, -6, -3, 0, 4, 8 give left 3 and right 2, and the names tblx or bblx, sblx, l1x,
    // clx, sbrx, and tbrx or bbrx. A side with a single point has no bank pair: its point is l1x
    // or r1x.
    const int n = section.count;
    const SECTMEM* points = section.points;
    const double offset = points[position - 1].offset;
    if (std::fabs(offset) <= kCentreBand || n == 1) {
        Compose(name, size, suffix, "clx");
    } else if (offset < 0) {
        if (position == 1 && left >= 2)
            Compose(name, size, suffix, Above(points[0].elevation, points[1].elevation) ? "tblx" : "bblx");
        else if (position == 2 && left >= 2)
            Compose(name, size, suffix, "sblx");
        else
            Compose(name, size, suffix, "l%dx", left + 1 - position);
    } else {
        if (position == n && right >= 2)
            Compose(name, size, suffix,
                    Above(points[n - 1].elevation, points[n - 2].elevation) ? "tbrx" : "bbrx");
        else if (position == n - 1 && right >= 2)
            Compose(name, size, suffix, "sbrx");
        else
            Compose(name, size, suffix, "r%dx", position + right - n);
    }
}
