/*
 * Carries heights along a traverse from vertical angles and later spreads a height misclosure over
 * its legs. surveyTraverseHeights gathers the forward and back sights of the legs, checks that
 * they suffice, then lists them and chains z from station to station, so stations[0].z must be set
 * beforehand. surveyTraverseVerticalAdjust reads those z values without changing them and replaces
 * the heights of the intermediate points in the database. Both poll for escape and can stop part
 * way.
 */
#include "survey/adjustments/traverse_heights.h"

#include <cmath>
#include <vector>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/point_lookup.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/adjustments/traverse_orientation.h"
#include "survey/entry/curvature_refraction.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/fieldbooks/field_book.h"
#include "survey/fieldbooks/traverse_row.h"

namespace {
struct HeightSight {
    double angle = 0;
    double instrument = 0;
    double target = 0;
};
// The forward sight runs from the earlier station to the later and the back sight the other way,
// so their height differences have opposite signs.
struct HeightLeg {
    HeightSight forward;
    HeightSight back;
};

// An observation number of 0 gives a sight of zeros, and a zero angle is later read as no sight.
// The instrument height comes from the set-up's own row, the target height from the observation's
// row.
HeightSight SightOf(int observation, int setupRow) {
    if (observation == 0)
        return {};
    const TraverseRow row = surveyTraverseRow(observation);
    return {surveyVerticalAngle(row.verticalLeft, row.verticalRight), surveyTraverseRow(setupRow).height,
            row.height};
}

// With a tangent of 0.02 over 100 m, instrument 1.5, target 1.3 and curvature 0.001, the rise is 2
// + 1.5 - 1.3 + 0.001 = 2.201.
double HeightDifference(const HeightSight& sight, double distance, double curvature) {
    return std::tan(sight.angle) * distance + sight.instrument - sight.target + curvature;
}

void WriteSight(const std::string& from, const std::string& to, const HeightSight& sight, double distance,
                double curvature, double difference) {
    surveyOutputLine("  %-16s to %-16s %s %9.3lf %5.3lf %5.3lf %6.3lf %8.3lf", from.c_str(), to.c_str(),
                     surveyTraverseAngle(sight.angle).c_str(), distance, sight.instrument, sight.target,
                     curvature, difference);
}

void WriteHeightLine(const std::string& name, double height) {
    surveyOutputLine("                                        %-16s     %9.3lf", name.c_str(), height);
}

}  // namespace

int surveyTraverseHeights(TraverseStations& stations, int n) {
    std::vector<HeightLeg> legs(n);
    bool instrumentHeights = false;
    for (int r = 1; r < n; ++r) {
        // The search counts set-ups from one while the array counts from zero: set-up r is
        // stations[r - 1], and the back sight is sought at set-up r + 1, which is stations[r].
        legs[r].forward =
            SightOf(surveyTraverseFindObservation(stations, kTraverseForward, r), stations[r - 1].row);
        legs[r].back = SightOf(surveyTraverseFindObservation(stations, kTraverseBack, r + 1), stations[r].row);
        if (surveyTraverseEscape())
            return 0;
        instrumentHeights = instrumentHeights || !surveyIsZero(legs[r].forward.instrument) ||
                            !surveyIsZero(legs[r].back.instrument);
    }
    // With no instrument height on any leg there is no height traverse to work out, so this ends
    // without a message.
    if (!instrumentHeights)
        return 0;
    // Each leg needs at least one sight with a vertical angle, since a gap would break the chain
    // of heights. Testing all legs before the heading is written keeps a partial listing from
    // being started.
    for (int r = 1; r < n; ++r)
        if (surveyIsZero(legs[r].forward.angle) && surveyIsZero(legs[r].back.angle)) {
            InfoMessage("Insufficient data for vertical traverse", surveyFieldBookOwner());
            return 0;
        }
    surveyOutputLine("  Height Traverse Adjustment");
    surveyOutputLine("  ==========================");
    surveyOutputNewLine();
    surveyOutputLine(
        "  Point               Point            Slope      Distance  I.H.  T.H.   C&R   Ht.Diff");
    for (int r = 1; r < n; ++r) {
        TraverseStation& a = stations[r - 1];
        TraverseStation& b = stations[r];
        const std::string aName = surveyStationName(stations, r - 1);
        const std::string bName = surveyStationName(stations, r);
        double distance = 0, direction = 0;
        coreSurvJoin(a.y, a.x, b.y, b.x, distance, direction);
        const double curvature = surveyCurvatureRefraction(distance);
        const HeightLeg& leg = legs[r];
        const bool forward = !surveyIsZero(leg.forward.angle);
        const bool back = !surveyIsZero(leg.back.angle);
        double forwardDifference = 0, backDifference = 0;
        if (forward) {
            forwardDifference = HeightDifference(leg.forward, distance, curvature);
            WriteSight(aName, bName, leg.forward, distance, curvature, forwardDifference);
            if (!back)
                surveyOutputNewLine();
        }
        if (back) {
            backDifference = HeightDifference(leg.back, distance, curvature);
            WriteSight(bName, aName, leg.back, distance, curvature, backDifference);
            if (!forward)
                surveyOutputNewLine();
        }
        // A back sight measures the drop from b to a, so on its own it is negated to give the rise
        // from a to b.
        double difference = forward ? forwardDifference : -backDifference;
        if (forward && back) {
            // Forward 1.250 and back -1.240 give (1.250 + 1.240) / 2 = 1.245. The curvature term
            // was added to both with the same sign, so it cancels in the mean.
            difference = (forwardDifference - backDifference) / 2;
            surveyOutputLine(
                "                                                                      Mean :- %8.3lf",
                difference);
            surveyOutputNewLine();
        }
        b.z = a.z + difference;
        if (surveyTraverseEscape())
            return 0;
    }
    return 1;
}

// The z values in stations supply only differences here; the running height starts from
// startHeight. totalDistance is a divisor and must not be zero.
void surveyTraverseVerticalAdjust(TraverseStations& stations, int n, const std::string& startName,
                                  double startHeight, double dz, double totalDistance) {
    surveyOutputLine("  Final Vertical Adjustments");
    surveyOutputLine("  ==========================");
    surveyOutputNewLine();
    surveyOutputLine("  Point               Point              Distance    Ht.Diff    Adjust");
    WriteHeightLine(startName, startHeight);
    double height = startHeight;
    for (int r = 1; r < n; ++r) {
        const std::string aName = surveyStationName(stations, r - 1);
        const std::string bName = surveyStationName(stations, r);
        SURVCOORD a{}, b{};
        // A name that cannot be looked up ends the listing, and the points handled before it keep
        // the heights already stored.
        if (!surveyTraverseLookUp(aName, a) || !surveyTraverseLookUp(bName, b))
            return;
        double distance = 0, direction = 0;
        coreSurvJoin(a.y, a.x, b.y, b.x, distance, direction);
        // Each leg takes a share of dz in proportion to its length: 200 m of 1000 m with dz 0.030
        // gets 0.006. The shares add up to dz when totalDistance is the sum of these same joins.
        const double adjustment = distance / totalDistance * dz;
        const double difference = stations[r].z - stations[r - 1].z;
        height += difference + adjustment;
        surveyOutputLine("  %-16s to %-16s  %9.3lf  %9.3lf   %7.3lf", aName.c_str(), bName.c_str(), distance,
                         difference, adjustment);
        WriteHeightLine(bName, height);
        surveyOutputLine("                                        ================     =========");
        // The last station is listed but not stored. For the others the whole looked-up record
        // goes back with only z changed.
        if (r < n - 1) {
            b.z = height;
            dbfLookup(kLookupReplace, b.name, b);
        }
        if (surveyTraverseEscape())
            return;
    }
}
