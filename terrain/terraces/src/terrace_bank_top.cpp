#include "terrace_bank_top.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "platform/win/mem_file.h"
#include "section_frame.h"
#include "terrace_perimeter_command.h"
#include "terrace_perimeter_polygon.h"
#include "terrace_shared.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
// The ground is looked for this far beyond the side's length on every side.
constexpr double kProfileWindow = 50.0;
// and along the side this far before its start and after its end.
constexpr double kProfileOverrun = 10.0;
// A profile point this near a side's end is the end's: stored positions
// come back from the projection this close.
constexpr double kSamePlace = 1e-6;

// A profile point at the chainage, on the ground between its neighbours,
// where the profile runs past it and has no point there yet: the side's end
// gets a TOP point of its own.
void AddProfilePointAt(double chainage, LongSection& profile) {
    const int segment = dbfLSectTrav(chainage, &profile);
    if (segment == 0)
        return;
    for (const LSECTION* point = profile.First(); point != nullptr;
         point = static_cast<const LSECTION*>(point->Next()))
        if (std::fabs(point->chainage - chainage) <= kSamePlace)
            return;
    profile.AddOffsetElevation(chainage, dbfLInterpElevation(chainage, segment, &profile), 0);
}

int Limits(SURVCOORD& record, unsigned& ref, CMemFile& network, CMemFile& perimeter, double& lowest,
           double& highest, double& mean) {
    const TerraceCommandState& state = terrainFamilies().terraceState;
    if (!terrainTraceTerrace(ref, network, perimeter, kTerraceMostPerimeterRefs))
        return 0;
    dbfGrabCoord(record, ref);
    const auto n = static_cast<unsigned>(network.GetLength() / sizeof(std::uint32_t));
    dbfDispStatus("Calculating terrace limits", 4);
    RRect limits{};
    dbfPolyLimitsEx(&limits, state.perimeterCount, &perimeter);
    TerracePerimeterPolygon polygon;
    if (!polygon.Load(perimeter, state.perimeterCount))
        return 0;
    double low = 2147483647.0;
    double high = -2147483647.0;
    SURVCOORD point{};
    for (unsigned at = dbfStartCoord(point, &limits); at != 0; at = dbfNextCoord(point, at)) {
        if (dbfCheckSurface(point.surface, state.terraceSurface) == 0 || std::fabs(point.z) <= 1e-12 ||
            terrainPointInPerimeter(point, polygon) == 0)
            continue;
        if (point.z > high)
            high = point.z;
        if (point.z < low)
            low = point.z;
    }
    // Nothing but zero heights inside: no range for the level to be sought in.
    if (low > high) {
        ErrorMessage("The terrace has no heights", terrainMainWindow());
        return 0;
    }
    double sum = 0;
    network.SeekToBegin();
    for (unsigned k = 0; k < n; ++k) {
        unsigned member = 0;
        if (terrainReadTerraceRef(network, member) && dbfGrabCoord(point, member))
            sum += point.z;
    }
    lowest = low;
    highest = high;
    mean = sum / n;
    return 1;
}

}  // namespace

int terrainBankTopSegment(const SURVCOORD& p, const SURVCOORD& o, LongSection& profile, int i) {
    const TerraceCommandState& state = terrainFamilies().terraceState;
    const double h = std::hypot(o.y - p.y, o.x - p.x);
    // Two corners at one place: a side without a direction has no bank to
    // square to it, and its frame would put the whole profile at one point.
    if (h <= kSamePlace)
        return 1;
    // Chainage along the side from p, the second point of the frame square to
    // the side at p.
    tSectionFrame frame = {};
    frame[0][2] = p.y;
    frame[0][3] = p.x;
    frame[1][1] = h;
    frame[1][2] = p.y + (p.x - o.x);
    frame[1][3] = p.x + (o.y - p.y);
    terrainTwoPointTransform(frame);
    if (dbfLongSectionFromLines(p.y, p.x, h + kProfileWindow, -kProfileOverrun, h + kProfileOverrun, 0,
                                state.groundSurface, 0, frame, &profile) == 0)
        return 0;
    AddProfilePointAt(0, profile);
    AddProfilePointAt(h, profile);

    double length = 0;
    double bearing = 0;
    coreSurvJoin(p.y, p.x, o.y, o.x, length, bearing);
    const double level = state.platformLevel;
    char name[17] = {};
    std::snprintf(name, sizeof name, "TOP%d", i);
    unsigned previous = 0;
    double previousChainage = 0;
    for (const LSECTION* point = profile.First(); point != nullptr;
         point = static_cast<const LSECTION*>(point->Next())) {
        const double c = point->chainage;
        if (c < -1e-12 || c > h + coreTolerance(h))
            continue;
        // Every ground line through a ground point on the side crosses it
        // there: one TOP point for the place, not one on top of another
        // for each line.
        if (previous != 0 && c - previousChainage <= kSamePlace)
            continue;
        const double z = point->elevation;
        const double slope = z <= level + coreTolerance(level) ? state.fillSlope : state.cutSlope;
        const double w = std::fabs(z - level) * slope;
        double by = 0, bx = 0, ty = 0, tx = 0;
        coreSurvPolar(p.y, p.x, bearing, c, by, bx);
        coreSurvPolar(by, bx, bearing + kHalfPi, w, ty, tx);
        SURVCOORD top{};
        dbfPackStruct(name, ty, tx, level, state.terraceSurface, top);
        unsigned added = 0;
        if (dbfAddCoord(top, added) == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            return 0;
        }
        if (previous != 0)
            dbfAddLine(previous, added, 0, 0);
        previous = added;
        previousChainage = c;
    }
    return 1;
}

void terrainGenerateBankTop(CMemFile& perimeter) {
    LongSection profile;
    const unsigned count = terrainFamilies().terraceState.perimeterCount;
    int& escape = terrainFamilies().terrace.escape;
    perimeter.SeekToBegin();
    SURVCOORD previous{};
    for (unsigned i = 0; i < count; ++i) {
        unsigned ref = 0;
        SURVCOORD point{};
        if (!terrainReadTerraceRef(perimeter, ref) || !dbfGrabCoord(point, ref))
            return;
        if (i > 0) {
            profile.Destroy();
            if (terrainBankTopSegment(previous, point, profile, static_cast<int>(i)) == 0)
                return;
        }
        previous = point;
        if (dbfCheckEscape(escape, 1) != 0)
            return;
    }
}

int terrainTerraceLimits(SURVCOORD& record, unsigned& ref, double& lowest, double& highest, double& mean) {
    CMemFile network;
    CMemFile perimeter;
    const int result = Limits(record, ref, network, perimeter, lowest, highest, mean);
    dbfDispStatus("", 5);
    return result;
}
