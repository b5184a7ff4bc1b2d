/*
 * Spreads a traverse's misclosure over its stations, changing them in place.
 * surveyTraverseAngularAdjust turns the legs, while surveyTraverseBowditch shifts the stations in
 * proportion to the distance run, lists them and stores the intermediate ones. Both leave station
 * 0 where it is and stop early when surveyTraverseEscape reports a cancel.
 */
#include "survey/adjustments/traverse_adjust.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "core/survey_functions.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_output.h"

namespace {
constexpr double kTurn = 2 * std::numbers::pi;
}  // namespace

void surveyTraverseWriteFinal(const std::string& name, const TraverseStation& station) {
    double first = 0, second = 0;
    surveyTraverseListOrder(station.y, station.x, first, second);
    surveyOutputLine("                Final %-16s %11.3lf %12.3lf", name.c_str(), first, second);
    surveyOutputLine("                      ================ =========== ============");
    surveyOutputNewLine();
}

// A traverse station brings no height, so an existing point's height is looked up and kept; a new
// point gets 0.
void surveyTraverseStoreStation(const std::string& name, const TraverseStation& station) {
    char key[17] = "";
    // At most 16 characters are copied into 17 zeroed bytes, so a longer name is cut and the key
    // still ends in a null.
    std::strncpy(key, name.c_str(), 16);
    SURVCOORD found{};
    char probe[17];
    // The search works on its own copy, which keeps the key intact for the store below.
    std::memcpy(probe, key, sizeof probe);
    const bool exists = dbfLookup(kLookupFind, probe, found) != 0;
    SURVCOORD rec{};
    dbfPackStruct(key, station.y, station.x, exists ? found.z : 0.0,
                  static_cast<std::uint16_t>(traverseReduction().surface), rec);
    dbfLookup(kLookupReplace | kLookupKeepSurface, key, rec);
}

// Takes the misclosure e in radians and n as the number of stations, the start included, so there
// are n - 1 legs to share it.
void surveyTraverseAngularAdjust(TraverseStations& stations, int n, double e) {
    while (std::fabs(e) > kTurn)
        e -= std::copysign(kTurn, e);
    // With e of 40 seconds and n of 5 each share is 10 seconds, and the four legs are turned back
    // by 10, 20, 30 and 40.
    const double share = e / (n - 1);
    // Each leg as reduced, before any set-up moves: turning a leg about its
    // start must carry the set-ups after it along.
    std::vector<double> lengths(n), directions(n);
    for (int r = 1; r < n; ++r)
        coreSurvJoin(stations[r - 1].y, stations[r - 1].x, stations[r].y, stations[r].x, lengths[r], directions[r]);
    for (int r = 1; r < n; ++r) {
        if (surveyTraverseEscape())
            return;
        // The leg starts from the station just moved but keeps its original length and direction,
        // less r shares.
        coreSurvPolar(stations[r - 1].y, stations[r - 1].x, directions[r] - r * share, lengths[r], stations[r].y,
                      stations[r].x);
    }
}

void surveyTraverseBowditch(TraverseStations& stations, int n, double totalDistance, double dy, double dx) {
    surveyOutputLine("  Final Horizontal Adjustment");
    surveyOutputLine("  ===========================");
    surveyOutputNewLine();
    surveyTraverseWriteFinal(surveyStationName(stations, 0), stations[0]);
    if (surveyTraverseEscape())
        return;
    double run = 0;
    for (int r = 1; r < n; ++r) {
        TraverseStation& from = stations[r - 1];
        TraverseStation& to = stations[r];
        double distance = 0, direction = 0;
        coreSurvJoin(from.y, from.x, to.y, to.x, distance, direction);
        run += distance;
        // With 300 run out of 1000 and dy of 0.10, Y moves by 0.03. totalDistance must not be
        // zero.
        to.y += run / totalDistance * dy;
        to.x += run / totalDistance * dx;
        // Joined again because the move changed the leg; the listing shows the adjusted direction
        // and distance.
        coreSurvJoin(from.y, from.x, to.y, to.x, distance, direction);
        const std::string name = surveyStationName(stations, r);
        surveyOutputLine("  %-16s to %-16s %s  %9.3lf", surveyStationName(stations, r - 1).c_str(),
                         name.c_str(), surveyTraverseDirection(direction).c_str(), distance);
        surveyOutputNewLine();
        if (surveyTraverseEscape())
            return;
        surveyTraverseWriteFinal(name, to);
        // The first and last stations are listed but never written to the database here.
        if (r < n - 1)
            surveyTraverseStoreStation(name, to);
        if (surveyTraverseEscape())
            return;
    }
    surveyOutputNewLine();
}
