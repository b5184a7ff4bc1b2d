/*
 * Prints the placing joins: a head, the extra stations in the order given, then the scanned points
 * in the order of the walk. Direction and distance are from the base on each line; only the
 * bracketed figure is the leg from the stop before. References are read into records first, and
 * Escape is checked after each line printed.
 */
#include "survey/calculations/placing_joins_listing.h"

#include <string>
#include <vector>

#include "core/survey_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/calculations/calc_listing.h"
#include "survey/calculations/placing_joins_walk.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"

namespace {

void ListHead(const SURVCOORD& base) {
    surveyOutputLine("  Placing Joins");
    surveyOutputLine("  =============");
    surveyOutputNewLine();
    // The same listing order must serve the coordinates here, the axis letters below and the
    // columns of the joins, or the letters would stand over the wrong figures.
    double first = 0, second = 0;
    surveyCalcListOrder(base.y, base.x, first, second);
    surveyOutputLine("  Placing data from %s    ( %.3lf    %.3lf )", base.name, first, second);
    surveyOutputNewLine();
    char firstAxis = ' ', secondAxis = ' ';
    surveyCalcAxisOrder(firstAxis, secondAxis);
    surveyOutputLine("  Name             Direction      Dist.        Walk       %c            %c", firstAxis,
                     secondAxis);
    surveyOutputNewLine();
}

// The join from base to a point, its direction as listed, and the point's
// coordinates in listing order.
struct ListedJoin {
    std::string direction;
    double distance = 0, first = 0, second = 0;

    ListedJoin(const SURVCOORD& base, const SURVCOORD& point) {
        // Needed only to make the text; the struct keeps the direction as it is printed.
        double radians = 0;
        coreSurvJoin(base.y, base.x, point.y, point.x, distance, radians);
        direction = surveyCalcAngle(radians);
        surveyCalcListOrder(point.y, point.x, first, second);
    }
};

// A reference whose record cannot be read is left out, so the result may be shorter than refs and
// its indexes need not match those of refs.
std::vector<SURVCOORD> Grab(std::span<const unsigned> refs) {
    std::vector<SURVCOORD> points;
    points.reserve(refs.size());
    for (const unsigned ref : refs) {
        SURVCOORD rec{};
        if (dbfGrabCoord(rec, ref))
            points.push_back(rec);
    }
    return points;
}

// The joins to the extra stations, then the walk, until Escape stops them.
void ListJoins(const SURVCOORD& base, std::span<const unsigned> extras, std::span<const unsigned> scanned) {
    const CPacedMessagePolls paced;
    int& escape = surveyCalcState().escape;
    for (const SURVCOORD& station : Grab(extras)) {
        const ListedJoin join(base, station);
        // An extra station has no leg. The width of 25 spans what the walk's line uses for it: 7
        // spaces, 6 for the bracketed leg, 1 space and 11 for the coordinate, so both kinds of
        // line keep their columns.
        surveyOutputLine("  %-16s %s %10.3lf%25.3lf %12.3lf", station.name, join.direction.c_str(), join.distance,
                         join.first, join.second);
        if (dbfCheckEscape(escape, 1))
            return;
    }
    const std::vector<SURVCOORD> points = Grab(scanned);
    // Runs parallel to points, so a stop's index into places also finds its record.
    std::vector<CalcPlanPoint> places;
    places.reserve(points.size());
    for (const SURVCOORD& point : points)
        places.push_back({point.x, point.y});
    for (const PlacingStop& stop : surveyPlacingWalk({base.x, base.y}, places)) {
        const SURVCOORD& point = points[stop.index];
        const ListedJoin join(base, point);
        surveyOutputLine("  %-16s %s %10.3lf       (%4.0lf) %11.3lf %12.3lf", point.name, join.direction.c_str(),
                         join.distance, stop.leg, join.first, join.second);
        if (dbfCheckEscape(escape, 1))
            return;
    }
}

}  // namespace

void surveyListPlacingJoins(const SURVCOORD& base, std::span<const unsigned> extras,
                            std::span<const unsigned> scanned) {
    ListHead(base);
    dbfDispStatus("Listing joins (Esc to cancel)", 4);
    ListJoins(base, extras, scanned);
    // Reached after Escape too, since ListJoins simply returns, so the status text is not left
    // standing.
    dbfDispStatus(nullptr, 5);
}
