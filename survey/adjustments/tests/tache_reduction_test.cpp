// The tacheometric reduction's arithmetic on plain readings: the elevation
// from a zenith angle on either face, the three kinds of distance, the
// bearing, the distance corrections worked by hand, and a point placed from
// its station with the curvature term taken before the corrections.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "survey/adjustments/tache_reduction.h"

namespace {

double TacheRadiansOf(double d) {
    return d * std::numbers::pi / 180;
}

TEST(TacheReduction, TheElevationOfAZenithOnEitherFace) {
    struct Case {
        double zenith, index, elevation;
    };
    const Case cases[] = {
        {90, 0, 0},           // face left, level
        {270, 0, 0},          // face right, level
        {84, 0, 6},           // face left above the level
        {276, 0, 6},          // face right above the level
        {95.5, 0, -5.5},      // face left below it
        {89.99, 0.01, 0},     // the index correction first
        {179.9, 0.2, -89.9},  // corrected past half a turn: face right
        {180, 0, -90},        // half a turn itself is face right
    };
    for (const Case& c : cases)
        EXPECT_NEAR(surveyTacheElevation(TacheRadiansOf(c.zenith), TacheRadiansOf(c.index)),
                    TacheRadiansOf(c.elevation), 1e-12)
            << c.zenith << " " << c.index;
}

TEST(TacheReduction, StadiaSlopeAndHorizontalDistances) {
    const double six = TacheRadiansOf(6);
    EXPECT_NEAR(surveyTacheHorizontalDistance('t', 100.0, six), 98.907, 0.0005);
    EXPECT_NEAR(surveyTacheHorizontalDistance('e', 100.0, six), 99.452, 0.0005);
    EXPECT_EQ(surveyTacheHorizontalDistance('p', 100.0, six), 100.0);
    EXPECT_NEAR(surveyTacheHorizontalDistance('t', 100.0, -six), 98.907, 0.0005);
}

TEST(TacheReduction, TheBearingPastAFullTurnComesBackOnceANegativeOneStays) {
    struct Case {
        double horizontal, correction, bearing;
    };
    const Case cases[] = {
        {350, 20, 10},    // past a full turn
        {10, -20, -10},   // used as it stands
        {340, 20, 360},   // a full turn is not past it
        {359, 725, 724},  // brought back once only
        {45.5, 0, 45.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(surveyTacheBearing(TacheRadiansOf(c.horizontal), TacheRadiansOf(c.correction)),
                    TacheRadiansOf(c.bearing), 1e-12)
            << c.horizontal << " + " << c.correction;
}

TEST(TacheReduction, TheDistanceCorrectionsWorkedByHand) {
    // s 250 at bearing 30 and elevation 2 from y 21000.4, z 1234.5, 25 degrees:
    // mean y (21000.4 + floor(21125.4)) / 2 = 21062.7, mean height
    // (1234.5 + floor(1243.230)) / 2 = 1238.75; sea level 1238.75 / 6373000 × 250
    // = 0.048593676, temperature 250 × (3.790575 − 2 + 3.29) / 1e5 =
    // 0.012701437, scale 250 × 21062.7² / 8.1230258e13 = 0.001365370.
    // The second case floors below zero: floor(−48168.445) = −48169 and
    // floor(−29.683) = −30.
    struct Case {
        double s, bearing, elevation, temperature, yConstant, y, z;
        unsigned char flags;
        double corrected;
    };
    const Case cases[] = {
        {250, 30, 2, 25, 0, 21000.4, 1234.5, kTacheSeaLevel | kTacheScale | kTacheTemperature, 249.965473131},
        {250, 30, 2, 25, 0, 21000.4, 1234.5, kTacheSeaLevel, 249.951406324},
        {250, 30, 2, 25, 0, 21000.4, 1234.5, kTacheScale, 250.001365370},
        {250, 30, 2, 25, 0, 21000.4, 1234.5, kTacheTemperature, 250.012701437},
        {180, 250, -3, -5, -60000, 12000.7, -20.25, kTacheSeaLevel | kTacheScale | kTacheTemperature,
         180.002940649},
    };
    for (const Case& c : cases) {
        SURVCOORD station{};
        station.y = c.y;
        station.x = 5000.0;
        station.z = c.z;
        double s = c.s;
        surveyTacheCorrectDistance(s, TacheRadiansOf(c.bearing), TacheRadiansOf(c.elevation), c.temperature,
                                   c.yConstant, station, c.flags);
        EXPECT_NEAR(s, c.corrected, 1e-8) << c.s << " flags " << int(c.flags);
    }
}

class TachePointPlacing : public testing::Test {
protected:
    void SetUp() override {
        m_state.station.y = 21000.4;
        m_state.station.x = -3000.25;
        m_state.station.z = 1234.5;
        m_state.instrumentHeight = 1.55;
        m_state.orientation = TacheRadiansOf(20);
    }
    static TacheObservation Sight(char code, double horizontal, double zenith, double distance,
                                  double height) {
        TacheObservation row;
        row.code = code;
        row.horizontal = TacheRadiansOf(horizontal);
        row.vertical = TacheRadiansOf(zenith);
        row.distance = distance;
        row.height = height;
        return row;
    }
    TacheReductionState m_state;
};

TEST_F(TachePointPlacing, AStadiaPointFromTheStationWithCurvatureAndRefraction) {
    // Bearing 10 + 20 = 30, s = 100 cos² 6 = 98.9073800, height
    // 1234.5 + 1.55 − 1.2 + 10.395585 + 0.000668 = 1245.246253.
    const TacheReducedPoint p = surveyTacheReducePoint(Sight('t', 10, 84, 100.0, 1.2), m_state);
    const double s = 98.907380037;
    EXPECT_NEAR(p.distance, s, 1e-8);
    EXPECT_NEAR(p.bearing, TacheRadiansOf(30), 1e-12);
    EXPECT_NEAR(p.y, 21000.4 + s * 0.5, 1e-8);
    EXPECT_NEAR(p.x, -3000.25 + s * std::sqrt(3.0) / 2, 1e-8);
    EXPECT_NEAR(p.z, 1234.5 + 1.55 - 1.2 + s * std::tan(TacheRadiansOf(6)) + 6.828885400313972e-8 * s * s,
                1e-9);
    EXPECT_NEAR(p.z, 1245.246253, 1e-6);
}

TEST_F(TachePointPlacing, AHorizontalDistanceRowAddsItsHeightAndIgnoresTheVerticalAngle) {
    const TacheReducedPoint p = surveyTacheReducePoint(Sight('p', 340, 70, 50.0, -2.25), m_state);
    EXPECT_NEAR(p.distance, 50.0, 1e-12);
    EXPECT_NEAR(p.y, 21000.4, 1e-9);  // bearing 360: due north
    EXPECT_NEAR(p.x, -3000.25 + 50.0, 1e-9);
    EXPECT_NEAR(p.z, 1234.5 + 1.55 - 2.25, 1e-12);
}

TEST_F(TachePointPlacing, AHorizontalDistanceRowsHeightAboveSeaLevelIsItsHeightNotItsVerticalAngles) {
    // The vertical angle left at 0 (straight up) or booked at 70: either
    // way the point lies 2.25 below the station, mean height
    // (1234.5 + floor(1232.25)) / 2 = 1233.25.
    m_state.corrections = kTacheSeaLevel;
    for (const double zenith : {0.0, 70.0, 180.0}) {
        const TacheReducedPoint p = surveyTacheReducePoint(Sight('p', 340, zenith, 50.0, -2.25), m_state);
        const double corrected = 50.0 - 1233.25 / 6373000 * 50.0;
        EXPECT_NEAR(p.distance, corrected, 1e-9) << zenith;
        EXPECT_NEAR(p.x, -3000.25 + corrected, 1e-9) << zenith;
        EXPECT_NEAR(p.z, 1234.5 + 1.55 - 2.25, 1e-12) << zenith;
    }
}

TEST_F(TachePointPlacing, TheCurvatureTermIsOfTheDistanceBeforeItsCorrectionsTheRestOfTheCorrectedOne) {
    m_state.corrections = kTacheSeaLevel;
    m_state.orientation = 0;
    // Elevation 2 at 250 slope: s = 249.847695, then less the sea-level
    // correction (1234.5 + floor(1243.225)) / 2 / 6373000 × s.
    const TacheReducedPoint p =
        surveyTacheReducePoint(Sight('e', 30, 88, 250 / std::cos(TacheRadiansOf(2)), 0.0), m_state);
    const double raw = 250.0;
    const double corrected = raw - 1238.75 / 6373000 * raw;
    EXPECT_NEAR(p.distance, corrected, 1e-8);
    EXPECT_NEAR(p.y, 21000.4 + corrected * 0.5, 1e-8);
    EXPECT_NEAR(p.z,
                1234.5 + 1.55 + corrected * std::tan(TacheRadiansOf(2)) + 6.828885400313972e-8 * raw * raw,
                1e-9);
}

}  // namespace
