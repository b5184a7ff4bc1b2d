// The placing listing's points: the first walk collects the set-up stations
// into the point database, each later walk lists the points within reach
// of one station.

#include <cmath>
#include <cstring>

#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/walk_listing.h"
#include "horizontal/walk_state.h"
#include "shell/module_values.h"
#include "shell/walk_settings.h"

void CHorAlignment::OutputPlacingPoint(const char* name, double y, double x) {
    HorWalkState& w = horWalk();
    const double radius = roadWalkSettings().placingRadius;
    if (w.collectStations) {
        // Interval points only at whole multiples of the radius; key points
        // (their names hold a C) always.
        const bool keyPoint = std::strchr(name, 'C') != nullptr;
        // With radius 50, an interval point at chainage 150 becomes a station and one at 160 does
        // not.
        if (!keyPoint && !(std::fabs(std::fmod(w.walkChainage, radius)) <= 0.0009 + coreTolerance(radius)))
            return;
        char stationName[32];
        std::snprintf(stationName, sizeof stationName, "%s", name);
        SURVCOORD record{};
        dbfPackStruct(stationName, y, x, 0.0, 1, record);
        const unsigned ref = dbfLookup(kLookupAdd, stationName, record);
        // A zero reference is not kept, as ListPlacingData reads and removes records by these
        // references.
        if (ref != 0)
            w.stations.push_back(ref);
        return;
    }
    // The station is not listed from itself.
    if (w.stationName == name)
        return;
    double distance = 0.0;
    double bearing = 0.0;
    coreSurvJoin(w.stationY, w.stationX, y, x, distance, bearing);
    // A point exactly at the radius is still listed.
    if (distance > radius)
        return;
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    coreSurvBreak(bearing, degrees, minutes, seconds);
    const char separator = roadModules().horizontal.dmsSeparator;
    WalkListLine("  %-16s  %3d%c%02d%c%02d %10.2lf %24.3lf %12.3lf", name, degrees, separator, minutes,
                 separator, seconds, distance, y, x);
}

void CHorAlignment::ListPlacingData(int last) {
    HorWalkState& w = horWalk();
    const AxisLetters axes = roadModules().horizontal.axes;
    w.stations.clear();
    // While this is set, OutputPlacingPoint only gathers stations and lists nothing.
    w.collectStations = 1;
    WalkWholeAlignment(last);
    // Must be cleared before the listing walks: they run inside the loop over w.stations, and
    // adding to the vector there could invalidate that loop. It also keeps them from storing
    // chainages again.
    w.collectStations = 0;
    if (!horState().escape) {
        WalkListText("  Placing Data");
        WalkListText("  ============");
        WalkListText("");
        for (const unsigned ref : w.stations) {
            SURVCOORD station{};
            // A station whose record cannot be fetched is passed over and the rest are still
            // listed.
            if (!dbfGrabCoord(station, ref))
                continue;
            WalkListLine("  Placing Data from %-10s %12.3lf %12.3lf", station.name, station.y, station.x);
            WalkListText("");
            WalkListLine("  %4s     %9s      %5s                   %c%3s         %c%3s", "Name", "Direction",
                         "Dist", axes.first, "ord", axes.second, "ord");
            WalkListText("");
            char name[sizeof station.name];
            coreStrncpy(name, station.name, sizeof name);
            // OutputPlacingPoint is given trimmed names, so padding left here would make the
            // station appear in its own list.
            coreTrimStr(name);
            w.stationName = name;
            w.stationY = station.y;
            w.stationX = station.x;
            // One full walk for each station: 20 stations make 21 walks with the collecting one.
            WalkWholeAlignment(last);
            // Leaves the loop and not the method, so that the station records are still removed.
            if (horState().escape)
                break;
            WalkListText("");
        }
    }
    // The stations were the listing's own: the point database keeps none.
    for (auto ref = w.stations.rbegin(); ref != w.stations.rend(); ++ref)
        dbfRemCoord(*ref);
    w.stations.clear();
}
