// The built-in LO series on the Clarke 1880 (modified) ellipsoid, on
// figures worked from the series, and the angle breakdown of the listings.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "survey/conversions/dms_breakdown.h"
#include "survey/conversions/lo_builtin.h"

namespace {

constexpr double kMillimetre = 0.0005;

ELLIPSECONST ClarkeConstants() {
    ELLIPSECONST constants;
    surveyInitEllipseConst(constants);
    return constants;
}

struct BuiltInCase {
    double latitude;
    double longitude;
    int lo;
    double y;
    double x;
};

TEST(BuiltInLo, PointsConvertToTheMillimetreBothWays) {
    const BuiltInCase cases[] = {
        {-26, 29, 29, 0, -2876600.216},
        {-26, 28, 29, 100123.678, -2876983.266},
        // East of the meridian Y turns negative; the north has X positive.
        {-26, 29.7, 29, -70085.449, -2876787.901},
        {26, 28, 29, 100123.678, 2876983.266},
    };
    const ELLIPSECONST k = ClarkeConstants();
    for (const BuiltInCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude);
        double y = 0, x = 0;
        surveyGeoToLO(k, c.longitude, c.latitude, c.lo, y, x);
        EXPECT_NEAR(y, c.y, kMillimetre);
        EXPECT_NEAR(x, c.x, kMillimetre);
        double longitude = 0, latitude = 0;
        surveyLOToGeo(k, c.y, c.x, c.lo, longitude, latitude);
        // A millimetre is about 1e-8 degrees.
        EXPECT_NEAR(longitude, c.longitude, 1e-8);
        EXPECT_NEAR(latitude, c.latitude, 1e-8);
    }
}

TEST(BuiltInLo, OnTheCentralMeridianXIsTheMeridianArc) {
    const ELLIPSECONST k = ClarkeConstants();
    for (double latitude : {-34.25, -1.0, 17.5}) {
        const double phi = latitude * std::numbers::pi / 180;
        double y = 1, x = 0;
        surveyGeoToLO(k, 25, latitude, 25, y, x);
        EXPECT_EQ(y, 0);
        EXPECT_DOUBLE_EQ(
            x, k.A * latitude + k.B * std::sin(2 * phi) + k.C * std::sin(4 * phi) + k.D * std::sin(6 * phi));
    }
}

TEST(BuiltInLo, ARoundTripHoldsTheMillimetreWithinADegreeOfTheMeridian) {
    const ELLIPSECONST k = ClarkeConstants();
    auto roundTripMiss = [&](double longitude) {
        double y = 0, x = 0, lon = 0, lat = 0, y2 = 0, x2 = 0;
        surveyGeoToLO(k, longitude, -28.4, 27, y, x);
        surveyLOToGeo(k, y, x, 27, lon, lat);
        surveyGeoToLO(k, lon, lat, 27, y2, x2);
        return std::hypot(y2 - y, x2 - x);
    };
    for (double longitude : {26.0, 26.6, 27.0, 27.3, 28.0})
        EXPECT_LT(roundTripMiss(longitude), 0.001) << longitude;
    // The series lose accuracy towards the edge of a two-degree band.
    EXPECT_GT(roundTripMiss(25.0), 0.01);
    EXPECT_LT(roundTripMiss(25.0), 0.05);
}

// A zone at the date line reaches across it: -179.5 lies a degree and a half
// east of LO 179, where pyproj's transverse Mercator on the same ellipsoid
// puts it (within the series' millimetre at that distance), and back.
TEST(BuiltInLo, ALongitudeAcrossTheDateLineIsTakenTheShortWay) {
    const BuiltInCase cases[] = {
        {-26, -179.5, 179, -150191.428, -2877462.186},
        {-26, 179.5, -179, 150191.428, -2877462.186},
    };
    const ELLIPSECONST k = ClarkeConstants();
    for (const BuiltInCase& c : cases) {
        SCOPED_TRACE(c.lo);
        double y = 0, x = 0;
        surveyGeoToLO(k, c.longitude, c.latitude, c.lo, y, x);
        EXPECT_NEAR(y, c.y, 0.002);
        EXPECT_NEAR(x, c.x, 0.002);
        double longitude = 0, latitude = 0;
        surveyLOToGeo(k, c.y, c.x, c.lo, longitude, latitude);
        EXPECT_NEAR(longitude, c.longitude, 1e-7);
        EXPECT_NEAR(latitude, c.latitude, 1e-7);
    }
}

struct BreakdownCase {
    double degrees;  // the angle in decimal degrees
    int wholeDegrees;
    int minutes;
    double seconds;
    int sign;
};

TEST(AngleBreakdown, AnglesBreakDownWithTheirCarries) {
    const BreakdownCase cases[] = {
        {25 + 30 / 60.0 + 15 / 3600.0, 25, 30, 15, 1},
        {-(25 + 30 / 60.0 + 15 / 3600.0), 25, 30, 15, -1},
        {-0.5, 0, 30, 0, -1},
        {29 + 59 / 60.0 + 59.99995 / 3600, 30, 0, 0, 1},
        {359 + 59 / 60.0 + 59.99999 / 3600, 0, 0, 0, 1},
        {12 + 7 / 60.0 + 59.9998 / 3600, 12, 7, 59.9998, 1},
    };
    for (const BreakdownCase& c : cases) {
        SCOPED_TRACE(c.degrees);
        int degrees = -1, minutes = -1, sign = 0;
        double seconds = -1;
        surveyRadiansToDms(c.degrees * std::numbers::pi / 180, degrees, minutes, seconds, sign);
        EXPECT_EQ(degrees, c.wholeDegrees);
        EXPECT_EQ(minutes, c.minutes);
        EXPECT_NEAR(seconds, c.seconds, 1e-6);
        EXPECT_EQ(sign, c.sign);
    }
}

}  // namespace
