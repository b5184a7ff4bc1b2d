/*
 * Places one traverse station from the one before it. surveyTraverseLeg looks for a forward
 * observation and lets DirectLeg orient it, or, without one, lets IndirectLeg solve a triangle
 * from the back observation. Either fills a LegObservation, from which the distance is reduced and
 * the new coordinates are computed and listed. Since each leg starts from coordinates in
 * stations[i - 1], legs must be run in ascending order.
 */
#include "survey/adjustments/traverse_leg.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <numbers>

#include "core/survey_functions.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/adjustments/traverse_distance.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/adjustments/traverse_orientation.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * std::numbers::pi;

// Returning 0 lets a caller set the message and report failure in one statement. Text beyond 255
// characters is cut.
int Fail(std::string& message, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    message = text;
    return 0;
}

double MeanReading(const TraverseRow& row) {
    return surveyMeanDirection(row.horizontalLeft, row.horizontalRight);
}
double Elevation(const TraverseRow& row) {
    return surveyVerticalAngle(row.verticalLeft, row.verticalRight);
}

// What a leg is placed with: the booked distance and its vertical angle, the
// field bearing listed and the bearing it is placed on.
struct LegObservation {
    double slope = 0;
    double verticalAngle = 0;
    double fieldBearing = 0;
    double bearing = 0;
};

// The leg observed forward at A: A oriented, the distance from the forward
// row or, without one there, from the back observation at B.
int DirectLeg(const TraverseStations& stations, int i, int forward, LegObservation& leg, std::string& message) {
    const std::string a = surveyStationName(stations, i - 1);
    const TraverseRow row = surveyTraverseRow(forward);
    double correction = 0;
    // A row coded 'o' skips the orientation, so the correction stays 0 and its mean reading is
    // used directly as the bearing.
    if (row.code != 'o') {
        TraverseOrientations list;
        int count = 0;
        // This return leaves message empty, so a result of 0 does not always come with a text to
        // show.
        if (surveyTraverseOrientations(stations, list, i, count) == 0)
            return 0;
        if (count == 0)
            return Fail(message, "No orientation possible at %s", a.c_str());
        if (surveyTraverseOrient(stations, list, i, count, correction) == 0)
            return Fail(message, "Cancelled at %s", a.c_str());
    }
    leg.fieldBearing = MeanReading(row);
    leg.bearing = leg.fieldBearing + correction;
    // A reading of 350° with a correction of 20° gives 370°, which becomes 10°.
    if (leg.bearing >= kTurn)
        leg.bearing -= kTurn;
    leg.slope = row.distance;
    leg.verticalAngle = Elevation(row);
    // The vertical angle is replaced together with the distance, because a slope can only be
    // reduced with the angle it was measured at.
    if (surveyIsZero(leg.slope)) {
        if (const int back = surveyTraverseFindObservation(stations, kTraverseBack, i + 1)) {
            const TraverseRow backRow = surveyTraverseRow(back);
            leg.slope = backRow.distance;
            leg.verticalAngle = Elevation(backRow);
        }
    }
    if (surveyIsZero(leg.slope))
        return Fail(message, "No suitable distance for %s to %s", a.c_str(), surveyStationName(stations, i).c_str());
    return 1;
}

// The leg with no forward observation: the triangle of A, B and a known
// point O seen from B, with the back observation at B giving the side AB.
int IndirectLeg(const TraverseStations& stations, int i, LegObservation& leg, std::string& message) {
    const std::string a = surveyStationName(stations, i - 1);
    const std::string b = surveyStationName(stations, i);
    const int back = surveyTraverseFindObservation(stations, kTraverseBack, i + 1);
    // A search that was escaped also yields no row; it returns 0 without a message, so that it is
    // not reported as missing data.
    if (back == 0)
        return surveyTraverseEscaped()
                   ? 0
                   : Fail(message, "No Forward at %s and no Back at %s", a.c_str(), b.c_str());
    const TraverseRow k = surveyTraverseRow(back);
    if (surveyIsZero(k.distance))
        return Fail(message, "No Forward at %s and no distance Back at %s", a.c_str(), b.c_str());
    TraverseOrientations list;
    int count = 0;
    if (surveyTraverseOrientations(stations, list, i + 1, count) == 0)
        return Fail(message, "No orientations found at %s", a.c_str());
    // Two entries are needed: list[0] supplies the reading to A and list[1] the reading and
    // coordinates of the known point O.
    if (count < 2)
        return Fail(message, "No Forward at %s and no Orientation at %s", a.c_str(), b.c_str());
    const TraverseStation& from = stations[i - 1];
    const TraverseOrientation& known = list[1];
    const TraverseBookSettings& book = traverseBookSettings();
    double ab = k.distance;
    // The leg's bearing is not known yet. Passing 0 makes the sine term vanish, so the scale
    // correction is worked out with the y of A for both ends.
    surveyReduceDistance(ab, 0, Elevation(k), book.temperatureCorrection, from.y, from.x, book.meanElevation);
    double ao = 0, toKnown = 0;
    coreSurvJoin(from.y, from.x, known.y, known.x, ao, toKnown);
    // The turn from O to A at B, the short way round: readings either side of
    // the zero direction turn the other way than their plain difference says.
    const double turned = surveyHalfTurn(list[0].reading - known.reading);
    const double atB = std::fabs(turned);
    const double side = turned < 0 ? -1.0 : 1.0;
    // The sine rule gives the sine of the angle at O, and the next line takes its arcsine by way
    // of the arctangent. With AB 100, AO 200 and 30° at B, q is 0.25, the angle at O about 14.48°
    // and the angle at A about 135.52°. The fabs keeps the root real when q passes 1.
    const double q = std::sin(atB) * ab / ao + 1e-21;
    const double atO = std::atan(q / std::sqrt(std::fabs(1 - q * q)));
    const double atA = kPi - atB - atO;
    // If O to A turns clockwise at B, then B lies anticlockwise from O as seen at A, hence the
    // minus. The added turn keeps the sum positive: 30° + 360° - 135.52° = 254.48°.
    leg.bearing = surveyFullTurn(toKnown + kTurn - side * atA);
    // No reading from A to B exists, so the listing shows the bearing from A to O in its place.
    leg.fieldBearing = toKnown;
    leg.slope = k.distance;
    leg.verticalAngle = Elevation(k);
    surveyOutputLine("  No setup - Indirect data derived");
    return 1;
}
}  // namespace

// Returns 1 when the leg is placed. On 0, message tells why or is empty, as after an escape;
// distance is written only once the leg has been solved.
int surveyTraverseLeg(TraverseStations& stations, int i, double& distance, std::string& message) {
    message.clear();
    const std::string a = surveyStationName(stations, i - 1);
    surveyOutputLine("  At  %-58s Leg %2d", a.c_str(), i);
    const int forward = surveyTraverseFindObservation(stations, kTraverseForward, i);
    if (surveyTraverseEscape())
        return 0;
    LegObservation leg;
    const int solved = forward != 0 ? DirectLeg(stations, i, forward, leg, message) : IndirectLeg(stations, i, leg, message);
    if (solved == 0 || surveyTraverseEscape())
        return 0;
    TraverseStation& from = stations[i - 1];
    TraverseStation& to = stations[i];
    const TraverseBookSettings& book = traverseBookSettings();
    // The reduction overwrites its argument, so it works on distance and leaves leg.slope as
    // booked for the listing.
    distance = leg.slope;
    surveyReduceDistance(distance, leg.bearing, leg.verticalAngle, book.temperatureCorrection, from.y, from.x,
                         book.meanElevation);
    coreSurvPolar(from.y, from.x, leg.bearing, distance, to.y, to.x);
    // Only the printed order follows the axis setting; stations keeps y and x as they are.
    double first = 0, second = 0;
    surveyTraverseListOrder(to.y, to.x, first, second);
    surveyOutputLine("               Slope    Distance    Bearing");
    surveyOutputLine("  Field ob. %s  %9.3lf  %s", surveyTraverseAngle(leg.verticalAngle).c_str(), leg.slope,
                     surveyTraverseDirection(leg.fieldBearing).c_str());
    surveyOutputLine("  Reduced              %9.3lf  %s", distance,
                     surveyTraverseDirection(leg.bearing).c_str());
    surveyOutputLine("                       Prov  %-16s %12.3lf %12.3lf",
                     surveyStationName(stations, i).c_str(), first, second);
    surveyOutputNewLine();
    // An escape here still reports 0, although stations[i] already has its new coordinates.
    return surveyTraverseEscape() ? 0 : 1;
}
