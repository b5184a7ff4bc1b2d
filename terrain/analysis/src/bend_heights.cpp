// Heights for the bend points of a long section taken from the model's
// lines: each bend point's height is the ground at its place on a cross
// section square to the bend, stored back into the point.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bend_points.h"
#include "core/axis_transform.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "database/road/ground_sections.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"
#include "long_extract.h"
#include "long_extract_screen.h"
#include "terrain_families.h"

namespace {

void Report(const char* line) {
    terrainLongSectionReport(line);
}

SURVCOORD Read(std::int32_t ref) {
    SURVCOORD point{};
    dbfGrabCoord(point, static_cast<unsigned>(ref));
    return point;
}

// The ground at the bend point from a section square to its bend, ground
// false (height 0) when the section does not reach under it; false when the
// section could not be cut (Escape).
bool SectionHeight(const SURVCOORD& previous, const SURVCOORD& point, const SURVCOORD& next, double& height,
                   bool& ground) {
    const LongSectionSettings& s = terrainFamilies().longSectionSettings;
    double frame[5][5] = {};
    frame[0][2] = previous.y;
    frame[0][3] = previous.x;
    frame[1][2] = point.y;
    frame[1][3] = point.x;
    frame[2][2] = next.y;
    frame[2][3] = next.x;
    coreTranParam(frame);
    XSECTION section{};
    section.capacity = kSectionCapacity;
    const double reach = std::max(s.searchDistance, 50.0);
    if (dbfSectionFromLines(point.y, point.x, std::max(s.searchDistance, 100.0), -reach, reach, 1,
                            s.extractionSurface, s.minDistance, frame, &section, nullptr, 1) == 0)
        return false;
    const int before = dbfSectTrav(0, &section);
    ground = before > 0;
    if (ground)
        height = dbfInterpElevation(0, before, &section);
    else
        // A section touching the model at the bend point alone (its corner)
        // holds that one point: the ground there.
        ground = dbfSectElevation(0, &section, height) != 0;
    return true;
}

// A mirror image of other through point, for the ends' missing neighbours.
SURVCOORD Mirrored(const SURVCOORD& point, const SURVCOORD& other) {
    SURVCOORD image = point;
    image.y = point.y - (other.y - point.y);
    image.x = point.x - (other.x - point.x);
    return image;
}

bool SamePlace(const SURVCOORD& a, const SURVCOORD& b) {
    return std::hypot(a.y - b.y, a.x - b.x) <= 1e-12;
}

// The nearest listed point from i in the step's direction that lies
// elsewhere: a bend point picked twice in one place has no direction of its
// own to cut the section square to.
bool NeighbourElsewhere(const std::vector<std::int32_t>& list, int count, int i, int step, const SURVCOORD& point,
                        SURVCOORD& neighbour) {
    for (int j = i + step; j >= 0 && j < count; j += step) {
        neighbour = Read(list[j]);
        if (!SamePlace(neighbour, point))
            return true;
    }
    return false;
}

// The bend's neighbours, mirrored through it where one is missing; with all
// the bend points in one place, a section along x.
void BendNeighbours(const std::vector<std::int32_t>& list, int count, int i, const SURVCOORD& point,
                    SURVCOORD& previous, SURVCOORD& next) {
    const bool hasPrevious = NeighbourElsewhere(list, count, i, -1, point, previous);
    const bool hasNext = NeighbourElsewhere(list, count, i, 1, point, next);
    if (!hasPrevious && !hasNext) {
        next = point;
        next.x += 1;
    }
    if (!hasPrevious)
        previous = Mirrored(point, next);
    else if (!hasNext)
        next = Mirrored(point, previous);
}

}  // namespace

void terrainBendHeightsFromLines(int count) {
    const auto& list = terrainFamilies().longSectionSettings.bendPoints;
    count = std::min(count, static_cast<int>(list.size()));
    if (count < 2)
        return;
    dbfDispStatus("Extracting bend heights", 4);
    Report("  Bend Height Extraction");
    Report("  ======================");
    Report("");
    for (int i = 0; i < count; ++i) {
        SURVCOORD point = Read(list[i]);
        SURVCOORD previous{}, next{};
        BendNeighbours(list, count, i, point, previous, next);
        double height = 0;
        bool ground = true;
        if (!SectionHeight(previous, point, next, height, ground))
            break;
        point.z = height;
        dbfStoreCoord(point, static_cast<unsigned>(list[i]), 0);
        if (!ground)
            terrainLongSectionRun().groundless.push_back(list[i]);
        char line[64];
        if (ground)
            std::snprintf(line, sizeof line, "  %-16s %9.3lf", point.name, height);
        else
            std::snprintf(line, sizeof line, "  %-16s %9s", point.name, kNoGroundText);
        Report(line);
        if (dbfCheckEscape(terrainFamilies().longSection.escape, 1) != 0)
            break;
    }
    Report("");
    dbfDispStatus(nullptr, 5);
}
