#include "survey/calculations/fixing_listings.h"

#include <string>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "survey/calculations/calc_listing.h"
#include "survey/calculations/calc_solutions_listing.h"
#include "survey/entry/survey_output.h"

namespace {

constexpr double kFullCircle = 6.283185307179586;

struct Listed {
    double first = 0;
    double second = 0;
};

Listed InOrder(double y, double x) {
    Listed listed;
    surveyCalcListOrder(y, x, listed.first, listed.second);
    return listed;
}

// "  name  first second   direction  distance": the station and the join
// from it to the point.
void ListStationJoin(const SURVCOORD& station, CalcPlanPoint point) {
    double distance = 0, direction = 0;
    coreSurvJoin(station.y, station.x, point.y, point.x, distance, direction);
    const Listed at = InOrder(station.y, station.x);
    surveyOutputLine("  %-16s  %12.3lf %12.3lf   %s  %10.3lf", station.name, at.first, at.second,
                     surveyCalcAngle(direction).c_str(), distance);
}

void ListPointLine(const char* name, double y, double x) {
    const Listed at = InOrder(y, x);
    surveyOutputLine("  %-16s  %12.3lf %12.3lf", name, at.first, at.second);
}

}  // namespace

void surveyListIntersection(const SURVCOORD& first, const SURVCOORD& second, const SURVCOORD& point) {
    static constexpr const char* kRule =
        "  ----------------  ------------ ------------   ---------  ----------";
    char a = 0, b = 0;
    surveyCalcAxisOrder(a, b);
    surveyOutputNewLine();
    surveyOutputLine("  Intersection");
    surveyOutputLine("  Points                  %c            %c        Obser Dir   Distance", a, b);
    surveyOutputLine("%s", kRule);
    for (const SURVCOORD* station : {&first, &second})
        ListStationJoin(*station, {point.x, point.y});
    surveyOutputLine("%s", kRule);
    surveyOutputNewLine();
    ListPointLine(point.name, point.y, point.x);
    surveyOutputLine("  ================  ============ ============");
}

void surveyListResection(const std::array<SURVCOORD, 3>& points, const std::array<double, 3>& observed,
                         const SURVCOORD& station, double correction) {
    char a = 0, b = 0;
    surveyCalcAxisOrder(a, b);
    surveyOutputNewLine();
    surveyOutputLine("  Resection");
    surveyOutputLine("  Points                   %c            %c       Obser Dir   Final Dir   Distance", a,
                     b);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A direction typed below the first's lists a full circle on.
        double listed = observed[i];
        if (i > 0 && listed < observed[0] - coreTolerance(observed[0]))
            listed += kFullCircle;
        double distance = 0, final = 0;
        coreSurvJoin(station.y, station.x, points[i].y, points[i].x, distance, final);
        const Listed at = InOrder(points[i].y, points[i].x);
        surveyOutputLine("  %-16s  %12.3lf %12.3lf   %s   %s %10.3lf", points[i].name, at.first, at.second,
                         surveyCalcAngle(listed).c_str(), surveyCalcAngle(final).c_str(), distance);
    }
    const Listed at = InOrder(station.y, station.x);
    surveyOutputLine("  %-16s  %12.3lf %12.3lf   Corr. Angle %s", station.name, at.first, at.second,
                     surveyCalcAngle(correction).c_str());
    surveyOutputLine("  ================  ============ ============               =========");
}

void surveyListTrilateration(const SURVCOORD& first, const SURVCOORD& second,
                             const std::array<CalcPlanPoint, 2>& solutions) {
    surveyCalcListSolutions("Trilateration", {first, second}, solutions);
}
