/*
 * Checks the conversions between degrees and Lo coordinates through the public projection calls.
 * Each test sets the project's keys with Project, which also makes the layer read them again, and
 * then converts without a record so that those settings apply. Known figures fix the axis
 * directions and signs, round trips bound the error, and the last tests cover the local projection
 * and positions that must be refused.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "project_settings.h"

namespace {

// Clarke 1880 (Arc) of the Cape datum, the ellipsoid of the Lo system.
const std::map<std::string, std::string> kLo29 = {
    {"Hemisphere", "0"}, {"Projection", "0"}, {"Datum", "49"}, {"PrimeMeridian", "29"}};
// FalseEasting and FalseNorthing are given as positive figures here, though the coordinates they
// lead to in the south are negative.
const std::map<std::string, std::string> kUtmSouth35 = {{"Hemisphere", "0"},
                                                        {"Projection", "1"},
                                                        {"Datum", "186"},
                                                        {"PrimeMeridian", "27"},
                                                        {"MeridianScale", "0.99960"},
                                                        {"FalseEasting", "500000.000"},
                                                        {"FalseNorthing", "10000000.000"}};
const std::map<std::string, std::string> kUtmNorth9 = {
    {"Hemisphere", "1"},    {"Projection", "1"},          {"Datum", "186"},
    {"PrimeMeridian", "9"}, {"MeridianScale", "0.99960"}, {"FalseEasting", "500000.000"}};
const std::map<std::string, std::string> kUtmNorth13 = {
    {"Hemisphere", "1"},       {"Projection", "1"},          {"Datum", "186"},
    {"PrimeMeridian", "-105"}, {"MeridianScale", "0.99960"}, {"FalseEasting", "500000.000"}};
// The local projection passes pairs through before a datum is looked at, so the datum given here
// does not affect the results.
const std::map<std::string, std::string> kLocal = {
    {"Hemisphere", "0"}, {"Projection", "-1"}, {"Datum", "45"}};

}  // namespace

using LoConversion = ProjectSettings;

TEST_F(LoConversion, TheSouthernLoSystemRunsYWestAndXSouth) {
    // Independent figures: the meridian arc of Clarke 1880 at 26 degrees south
    // and a point one degree west of the central meridian.
    Project(kLo29);
    // The second point is one degree west of meridian 29 and its y is positive, about 100 km; x is
    // positive although the latitude is south.
    struct Case {
        double latitude, longitude, y, x;
    } cases[] = {{-26, 29, 0.0, 2876600.216}, {-26, 28, 100123.678, 2876983.266}};
    for (const Case& c : cases) {
        double y = 0, x = 0;
        projLatLongToLO(c.latitude, c.longitude, projGetLO(), y, x);
        EXPECT_NEAR(y, c.y, 0.005) << c.longitude;
        EXPECT_NEAR(x, c.x, 0.005) << c.longitude;
    }
}

TEST_F(LoConversion, UTMGivesEastingAndNorthingInTheNorthAndBothTurnedInTheSouth) {
    double y = 0, x = 0;
    Project(kUtmNorth13);
    projLatLongToLO(40, -105, projGetLO(), y, x);
    EXPECT_NEAR(y, 500000.0, 0.001);
    EXPECT_NEAR(x, 4427757.219, 0.001);  // 0.9996 times WGS 84's meridian arc to 40 degrees

    Project(kUtmSouth35);
    projLatLongToLO(0, 27, projGetLO(), y, x);
    // On the central meridian and the equator only the false origin remains: easting 500,000 and
    // northing 10,000,000, both with the sign turned.
    EXPECT_NEAR(y, -500000.0, 1e-6);
    EXPECT_NEAR(x, -10000000.0, 1e-6);
    projLatLongToLO(-40, 27, projGetLO(), y, x);
    // The arc to 40 degrees south is as long as the one to 40 north above, so the northing is
    // 10,000,000 - 4,427,757.219 = 5,572,242.781, and x is its negative.
    EXPECT_NEAR(x, -(10000000.0 - 4427757.219), 0.001);
}

TEST_F(LoConversion, TheMeridianPassedIsTheCentralMeridianUsed) {
    Project(kLo29);
    double y29 = 0, x29 = 0, y31 = 0, x31 = 0;
    projLatLongToLO(-26, 29, 29, y29, x29);
    // The project stays on meridian 29. Were that used in place of the 31 passed, y would be some
    // 200 km off zero and not equal to y29.
    projLatLongToLO(-26, 31, 31, y31, x31);
    EXPECT_NEAR(y29, y31, 1e-6);
    EXPECT_NEAR(x29, x31, 1e-6);
    double latitude = 0, longitude = 0;
    projLOToLatLong(y31, x31, 31, latitude, longitude);
    EXPECT_NEAR(longitude, 31.0, 1e-12);
}

// The round trip is as exact as the doubles allow: a miss of at most 1e-9 m,
// or one last bit of the coordinate where that is coarser (beyond 8,388,608 m).
double Allowed(double value) {
    // The gap to the next double is the last bit. At 2,876,600 it is 2^-31, about 0.47e-9, so 1e-9
    // applies; at 9,999,999 it is 2^-29, about 1.86e-9, and takes over.
    return std::max(1e-9, std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value));
}

TEST_F(LoConversion, LoToGeographicAndBackGivesYAndXBackToTheNanometre) {
    struct Place {
        const std::map<std::string, std::string>* project;
        double y, x;
    } places[] = {
        {&kLo29, 0.0, 0.0},
        {&kLo29, 12345.678, 2876600.216},
        {&kLo29, -99999.999, 3456789.012},
        {&kLo29, 250000.125, 2000000.5},
        {&kLo29, 0.001, 4000000.0},
        {&kUtmSouth35, -412345.678, -7123456.789},
        {&kUtmSouth35, -699999.999, -6500000.001},
        {&kUtmSouth35, -300000.0, -9999999.0},
        {&kUtmSouth35, -512345.5, -9876543.21},
        {&kUtmNorth9, 412345.678, 4427757.219},
        {&kUtmNorth9, 655555.5, 6543210.987},
        {&kUtmNorth9, 500000.0, 1.0},
    };
    for (const Place& p : places) {
        Project(*p.project);
        double latitude = 0, longitude = 0, y = 0, x = 0;
        // The starting values are plane coordinates, so the inverse runs first and the forward
        // conversion has to bring them back.
        projLOToLatLong(p.y, p.x, projGetLO(), latitude, longitude);
        projLatLongToLO(latitude, longitude, projGetLO(), y, x);
        // A conversion that failed would give NaN, which no comparison accepts, so it cannot pass
        // as a small miss.
        EXPECT_LE(std::fabs(y - p.y), Allowed(p.y)) << p.y << " " << p.x;
        EXPECT_LE(std::fabs(x - p.x), Allowed(p.x)) << p.y << " " << p.x;
    }
}

TEST_F(LoConversion, ASweepOfASiteRoundTripsWithinAFewLastBits) {
    // PROJ's own inverse misses by up to six last bits of x; the chosen pair
    // stays within three (1.4 nm at 4,000 km).
    Project(kLo29);
    // The odd steps keep the points off round figures. Each loop takes 51 values, which makes
    // 2,601 points.
    for (double y = -200000.0; y <= 200000.0; y += 7919.37) {
        for (double x = 2000000.0; x <= 4000000.0; x += 39916.81) {
            double latitude = 0, longitude = 0, gotY = 0, gotX = 0;
            projLOToLatLong(y, x, 29, latitude, longitude);
            projLatLongToLO(latitude, longitude, 29, gotY, gotX);
            // Three last bits at 4,000 km are 3 x 0.47e-9, about 1.4e-9, just under the limit.
            // ASSERT stops at the first miss, so one fault does not print thousands of lines.
            ASSERT_LE(std::fabs(gotY - y), 1.5e-9) << y << " " << x;
            ASSERT_LE(std::fabs(gotX - x), 1.5e-9) << y << " " << x;
        }
    }
}

TEST_F(LoConversion, ALatitudeOfOriginAndFalseOriginMoveThePointsOrigin) {
    Project({{"Hemisphere", "1"},
             {"Datum", "186"},
             {"PrimeMeridian", "10"},
             {"LatitudeOrigin", "-20"},
             {"FalseEasting", "1000.5"},
             {"FalseNorthing", "2000.25"}});
    double y = 0, x = 0;
    // The point is the origin itself, so only the false easting and northing are left, with their
    // signs kept in the north. If the latitude of origin were ignored, x would be over 2,000 km
    // away.
    projLatLongToLO(-20, 10, projGetLO(), y, x);
    EXPECT_NEAR(y, 1000.5, 1e-6);
    EXPECT_NEAR(x, 2000.25, 1e-6);
}

TEST_F(LoConversion, TheLocalProjectionPassesThePairThrough) {
    Project(kLocal);
    double latitude = 0, longitude = 0, y = 0, x = 0;
    projLOToLatLong(123456.789, -9876543.21, projGetLO(), latitude, longitude);
    // Exact equality is meant: the values are only handed over, with no arithmetic to round them.
    EXPECT_EQ(latitude, -9876543.21);
    EXPECT_EQ(longitude, 123456.789);
    EXPECT_TRUE(projValidateGeoCoord(latitude, longitude));
    projLatLongToLO(latitude, longitude, projGetLO(), y, x);
    EXPECT_EQ(y, 123456.789);
    EXPECT_EQ(x, -9876543.21);
}

TEST_F(LoConversion, ValidationRefusesWhatCannotBeAGeographicPosition) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Project(kLo29);
    // Latitude 90 itself is accepted and the least step past it is not. The last case is within
    // range, but on the equator 90 degrees from meridian 29, where the transverse Mercator runs
    // off to infinity.
    struct Case {
        double latitude, longitude;
        bool valid;
    } cases[] = {{-26, 28, true},  {90, 29, true},    {-90.000001, 29, false}, {10, 180.5, false},
                 {nan, 29, false}, {-26, inf, false}, {0, 119, false}};
    for (const Case& c : cases)
        EXPECT_EQ(projValidateGeoCoord(c.latitude, c.longitude), c.valid) << c.latitude << " " << c.longitude;

    Project(kLocal);
    // Local pairs skip the range limits but must still be finite.
    EXPECT_TRUE(projValidateGeoCoord(1e9, -1e9));
    EXPECT_FALSE(projValidateGeoCoord(nan, 0));
}

TEST_F(LoConversion, APositionTheProjectionCannotTakeGivesNaN) {
    // PROJ refuses a scale of zero, so neither direction has a projection to work with, even for
    // an ordinary position.
    Project({{"MeridianScale", "0"}});
    double latitude = 0, longitude = 0, y = 0, x = 0;
    projLatLongToLO(-26, 20, projGetLO(), y, x);
    EXPECT_TRUE(std::isnan(y) && std::isnan(x));
    projLOToLatLong(1000, 2000, projGetLO(), latitude, longitude);
    EXPECT_TRUE(std::isnan(latitude) && std::isnan(longitude));
    // The position is within range; it is refused because validation tries the conversion itself.
    EXPECT_FALSE(projValidateGeoCoord(-26, 20));
}
