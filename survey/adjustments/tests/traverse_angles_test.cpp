// The face mean, the vertical angle and the distance reduction on plain
// readings.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/survey_functions.h"
#include "survey/adjustments/traverse_angles.h"
#include "survey/adjustments/traverse_distance.h"
#include "survey/adjustments/traverse_state.h"

namespace {


double Dms(double packed) {
    return coreDmsRad(packed);
}

TEST(TraverseAngles, TheFaceMeanMeetsAboveZeroAndTakesALoneFaceLeft) {
    struct Case {
        double left, right, mean;
    };
    const Case cases[] = {
        {359.5958, 180.0002, 0.0},          // either side of zero: 0, not 180
        {0.0002, 179.5958, 0.0},            // the other way round
        {10.0010, 190.0000, 10.0005},       // collimation split
        {359.5950, 179.5954, 359.5952},     // both below zero, no wrap
        {180.0004, 0.0000, 180.0004},       // no face right: face left alone
        {0.0000, 0.0000, 0.0},              // face left zero used as it is
        {0.0000, 180.0000, 0.0},            // face right half a turn: its zero
        {245.3010, 65.3020, 245.3015},
    };
    for (const Case& c : cases) {
        const double mean = surveyMeanDirection(Dms(c.left), Dms(c.right));
        EXPECT_NEAR(mean, Dms(c.mean), 1e-9) << c.left << " " << c.right;
        EXPECT_GE(mean, 0.0);
        EXPECT_LT(mean, 2 * std::numbers::pi);
    }
}

TEST(TraverseAngles, TheVerticalAngleOfZenithPairsAndLoneReadings) {
    struct Case {
        double left, right, elevation;
    };
    const Case cases[] = {
        {0.0, 0.0, 0.0},                    // not observed
        {90.0, 270.0, 0.0},                 // level
        {85.0, 275.0, 5.0},                 // up
        {93.3000, 266.3000, -3.3},          // down
        {85.0010, 275.0000, 4.5955},        // index error split
        {85.0, 0.0, 5.0},                   // face left alone
        {275.0, 0.0, 5.0},                  // a face-right zenith booked alone in the face-left column
        {264.0, 0.0, -6.0},
        {0.0, 275.0, 5.0},                  // face right alone, in its own column
        {0.0, 266.3000, -3.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(surveyVerticalAngle(Dms(c.left), Dms(c.right)), Dms(c.elevation), 1e-9)
            << c.left << " " << c.right;
}

TEST(TraverseDistance, FlatKeepsSlopeLevelsFullAddsItsCorrections) {
    const double alpha = Dms(4.3000);
    EXPECT_DOUBLE_EQ(surveyReduceDistanceIn(kTraverseFlat, 512.345, 1.0, alpha, 0.05, -45000, 1500), 512.345);
    EXPECT_DOUBLE_EQ(surveyReduceDistanceIn(kTraverseSlope, 512.345, 1.0, alpha, 0.05, -45000, 1500),
                     512.345 * std::cos(alpha));
    // Level, at sea level, no temperature, from y = 0: the scale term of the far end's y alone.
    for (const double bearing : {std::numbers::pi / 2, 3 * std::numbers::pi / 2}) {
        const double d = 1000.4;
        const double yFar = std::floor(d * std::sin(bearing));
        EXPECT_NEAR(surveyReduceDistanceIn(kTraverseFull, d, bearing, 0, 0, 0, 0),
                    d + d * (yFar / 2) * (yFar / 2) / 8.1230258e13, 1e-12)
            << bearing;
    }
    // Worked by hand: sea level on the mean of 1500 and the far end's whole
    // metres, the grid scale on the mean y, the proportional part with its sign.
    struct Full {
        double bearing, alpha, k, reduced;
    };
    for (const Full& c : {Full{std::numbers::pi / 2, 0, 0.02, 999.809011094},
                          Full{5 * std::numbers::pi / 4, Dms(-2.0), -0.05, 999.133684934}})
        EXPECT_NEAR(surveyReduceDistanceIn(kTraverseFull, 1000, c.bearing, c.alpha, c.k, -45000.5, 1500), c.reduced,
                    1e-6)
            << c.reduced;
    // Through the state's mode, as the legs call it.
    traverseReduction().mode = kTraverseSlope;
    double d = 100;
    surveyReduceDistance(d, 0, Dms(60), 0, 0, 0, 0);
    EXPECT_NEAR(d, 50, 1e-9);
}

}  // namespace
