#include "section_grades.h"

#include <cmath>

#include "core/geometry_numeric.h"

namespace {

constexpr double kVerticalGrade = 999.99;

// Number of the first point with the code from first towards last (step +1
// or -1), 0 when none.
int findCode(const XSECTION& section, signed char code, int first, int last, int step) {
    for (int i = first; step > 0 ? i <= last : i >= last; i += step)
        if (section.points[i - 1].code == code)
            return i;
    return 0;
}

double gradeBetween(const SECTMEM& from, const SECTMEM& to) {
    const double run = std::fabs(from.offset - to.offset);
    if (run <= 1e-12)
        return kVerticalGrade;
    return (from.elevation - to.elevation) / run * 100;
}

}  // namespace

double markerGrade(const XSECTION& section, int side) {
    const int count = section.count;
    const SECTMEM* p = section.points;
    if (side < 0) {
        // The point right of the marker takes part, so the last point cannot be one.
        int b = findCode(section, -100, count - 1, 2, -1);
        if (b == 0)
            b = findCode(section, 101, count - 1, 2, -1);
        if (b == 0)
            b = 1;
        return gradeBetween(p[b - 1], p[b]);
    }
    int b = findCode(section, 100, 2, count, 1);
    if (b == 0)
        b = findCode(section, -101, 2, count, 1);
    if (b == 0)
        b = count;
    return gradeBetween(p[b - 1], p[b - 2]);
}

double levelDifference(const SECTMEM& given, const XSECTION& section, int near, int far,
                       double markerPercent) {
    if (coreNear(given.elevation, kMarkerGrade))
        return markerPercent / 100 * given.offset;
    if (!coreNear(given.elevation, kContinueGrade))
        return given.elevation;
    if (far < 1 || far > section.count)
        return 0;
    const SECTMEM& n = section.points[near - 1];
    const SECTMEM& f = section.points[far - 1];
    // The run counted outwards, the way the new point is built.
    const double run = far > near ? f.offset - n.offset : n.offset - f.offset;
    return given.offset * (n.elevation - f.elevation) / (run + 1e-21);
}
