// Where the water outline's walk starts: rays from the start point until one
// meets ground at the level inside the site, and the DTM line there.

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/messages.h"
#include "core/numeric_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/site_geometry.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "water_outline.h"

namespace {

constexpr int kRays = 8;
constexpr double kOnLine = 0.0001;
constexpr double kSearchMargin = 50;

struct Ray {
    PNT_2D_record from;
    double dx = 0;  // unit direction, survey x then y
    double dy = 0;

    PNT_2D_record At(double distance) const { return {from.x + dx * distance, from.y + dy * distance}; }
};

// The ground along the ray, from its start out to length: the crossings with
// the surface's lines in order of distance. false when Escape stopped it.
bool Profile(const Ray& ray, double length, unsigned short surface, LongSection& section) {
    // Chainage runs along the ray, the offset across it.
    tSectionFrame frame = {};
    frame[0][2] = ray.from.y;
    frame[0][3] = ray.from.x;
    frame[2][0] = ray.dy;
    frame[2][1] = -ray.dx;
    frame[2][2] = 1;
    return dbfLongSectionFromLines(ray.from.y, ray.from.x, length + kSearchMargin, 0, length, 0, surface, 0,
                                   frame, &section) != 0;
}

// The distance of the first profile point at or above level, and where the
// level itself is crossed just before it; false when no point reaches it.
bool FirstRise(const LongSection& section, double level, double& pointDistance, double& crossing) {
    for (int i = 1; i < section.Count(); ++i) {
        const LSECTION* here = section.Get(i);
        if (here->elevation < level - coreTolerance(level))
            continue;
        const LSECTION* before = section.Get(i - 1);
        pointDistance = here->chainage;
        crossing = before->chainage + (here->chainage - before->chainage) *
                                          coreDoubleDivide(level - before->elevation,
                                                           here->elevation - before->elevation);
        return true;
    }
    return false;
}

// The line of the surface the probe lies on, its ends ordered by the ray's
// side of the point it was found from: a point on the right comes first.
bool LineThrough(const PNT_2D_record& probe, const Ray& ray, unsigned short surface, DamLine& line) {
    const PNT_2D_record far = ray.At(1);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (!dbfCheckSurface(rec.surface, surface))
            continue;
        const PNT_2D_record here{rec.x, rec.y};
        unsigned others[kOwnLines + kShadowLines];
        std::copy(std::begin(rec.lines), std::end(rec.lines), others);
        std::copy(std::begin(rec.shadows), std::end(rec.shadows), others + kOwnLines);
        for (unsigned other : others) {
            SURVCOORD end{};
            if (other == 0 || !dbfGrabCoord(end, other))
                continue;
            PNT_2D_record foot{};
            double side = 0, t = 0;
            const double distance = dbfDistToLine(here, PNT_2D_record{end.x, end.y}, probe, foot, side, t);
            if (distance > kOnLine + coreTolerance(kOnLine) || !terrainDamBetween(t, 0, 1))
                continue;
            double raySide = 0;
            dbfDistToLine(ray.from, far, here, foot, raySide, t);
            line = raySide < -1e-12 ? DamLine{ref, other} : DamLine{other, ref};
            return true;
        }
    }
    return false;
}

void Refuse(const char* format, double level) {
    char text[512];
    std::snprintf(text, sizeof text, format, level);
    ErrorMessage(text, terrainMainWindow());
}

}  // namespace

bool terrainDamBetween(double a, double b, double c) {
    const double t = coreTolerance(a);
    return std::fmin(b, c) - t <= a && a <= std::fmax(b, c) + t;
}

bool terrainDamFindStartLine(double level, const SURVCOORD& start, CArray<PNT_2D_record>& perimeter, int& ray,
                             DamLine& line) {
    const unsigned short surface = terrainFamilies().contour.surface;
    RRect extents;
    double blockSize = 0;
    dbfGetExtents(&extents, blockSize);
    const double length = std::fabs(extents.maxY - extents.minY);
    Ray chosen;
    double pointDistance = 0;
    bool found = false;
    for (; ray < kRays && !found; ++ray) {
        const double bearing = ray * std::numbers::pi / 4;
        const Ray candidate{{start.x, start.y}, std::cos(bearing), std::sin(bearing)};
        LongSection section;
        double crossing = 0;
        found = Profile(candidate, length, surface, section) && section.Count() >= 3 &&
                FirstRise(section, level, pointDistance, crossing) &&
                dbfPointInPoly(candidate.At(crossing), perimeter) != 0;
        chosen = candidate;
    }
    if (!found) {
        Refuse("No suitable point found from which to track the %8.3f contour.\nThis could occur if the water "
               "level you specified is too high\nfor the site.\n\nAborting.",
               level);
        return false;
    }
    --ray;  // the loop stepped past the ray used
    if (!LineThrough(chosen.At(pointDistance), chosen, surface, line)) {
        Refuse("No suitable polygon found from which to track the %.3f contour.\nIs the surface properly "
               "triangulated?\nAborting.",
               level);
        return false;
    }
    return true;
}
