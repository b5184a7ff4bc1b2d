// The projection in use: a project without a projection converts on the
// built-in LO, one with a projection through the projection layer, and both
// land on the pair PROJ's cs2cs gives for Cape (Clarke 1880) on LO 29, in
// the layer's orientation for the project's hemisphere.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "survey/conversions/lo_projection.h"
#include "survey_settings_fixture.h"

namespace {

struct GeoPoint {
    double latitude;
    double longitude;
};

struct LoPair {
    double y;
    double x;
};

// cs2cs's answers for latitude-longitude lines, first two numbers of each.
std::vector<LoPair> Cs2csPairs(const std::string& systems, const std::vector<GeoPoint>& points,
                               bool longitudeFirst) {
    std::string lines;
    for (const GeoPoint& p : points) {
        const double first = longitudeFirst ? p.longitude : p.latitude;
        const double second = longitudeFirst ? p.latitude : p.longitude;
        lines += std::to_string(first) + " " + std::to_string(second) + "\n";
    }
    const std::string command = "printf '%s' '" + lines + "' | cs2cs -f %.6f " + systems;
    std::vector<LoPair> pairs;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return pairs;
    LoPair pair{};
    double height = 0;
    while (std::fscanf(pipe, "%lf %lf %lf", &pair.y, &pair.x, &height) == 3)
        pairs.push_back(pair);
    ::pclose(pipe);
    return pairs;
}

class ProjectionInUse : public SurveySettingsTest {
protected:
    // The project on Cape, on LO 29, in the hemisphere asked for.
    void CapeProject(const char* hemisphere, int projection) {
        std::ofstream(m_user / "Datums.INI") << "[Datums]\nDatum49=Cape,EPSG:4222\n";
        MakeProject(std::string("Hemisphere=") + hemisphere + "\nDatum=49\nPrimeMeridian=29\n", projection);
    }
    // Converted on the project's projection both ways against cs2cs's pairs
    // (already in the layer's orientation).
    void ExpectAgreement(const std::vector<GeoPoint>& points, const std::vector<LoPair>& expected) {
        ASSERT_EQ(expected.size(), points.size()) << "cs2cs (proj-bin) did not answer";
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(testing::Message() << points[i].latitude << " " << points[i].longitude);
            double y = 0, x = 0;
            surveyLatLongToProjectLO(points[i].latitude, points[i].longitude, 29, y, x);
            EXPECT_NEAR(y, expected[i].y, 0.001);
            EXPECT_NEAR(x, expected[i].x, 0.001);
            double latitude = 0, longitude = 0;
            surveyProjectLOToLatLong(expected[i].y, expected[i].x, 29, latitude, longitude);
            // About two millimetres: the built-in series and PROJ's differ by one.
            EXPECT_NEAR(latitude, points[i].latitude, 2e-8);
            EXPECT_NEAR(longitude, points[i].longitude, 2e-8);
        }
    }
};

// Cape is "Datums.INI" entry 49 (EPSG:4222); the project's own projection is
// transverse Mercator (0), none is -1.
constexpr int kTransverseMercator = 0;
constexpr int kNoProjection = -1;

TEST_F(ProjectionInUse, TheSouthLandsOnCapeLo29WithOrWithoutAProjection) {
    const std::vector<GeoPoint> points = {{-26, 29}, {-26, 28}, {-25.5, 29.8}, {-27.2, 28.35}};
    // Cape / Lo29 is south-oriented: y west, x south.
    const std::vector<LoPair> expected = Cs2csPairs("EPSG:4222 EPSG:22289", points, false);
    ASSERT_FALSE(expected.empty());
    EXPECT_NEAR(expected[0].x, 2876600.217, 0.0005);
    EXPECT_NEAR(expected[1].y, 100123.678, 0.0005);
    for (int projection : {kNoProjection, kTransverseMercator}) {
        SCOPED_TRACE(projection);
        CapeProject("0", projection);
        ExpectAgreement(points, expected);
    }
}

TEST_F(ProjectionInUse, TheNorthLandsEastAndNorthWithOrWithoutAProjection) {
    const std::vector<GeoPoint> points = {{26, 28}, {12.3, 29.6}, {31.7, 28.9}};
    const std::vector<LoPair> expected = Cs2csPairs(
        "+proj=longlat +a=6378249.145 +rf=293.4663077 +to +proj=tmerc +lat_0=0 +lon_0=29 +k=1 "
        "+x_0=0 +y_0=0 +a=6378249.145 +rf=293.4663077",
        points, true);
    ASSERT_FALSE(expected.empty());
    EXPECT_LT(expected[0].y, 0);  // west of the meridian: a negative easting
    for (int projection : {kNoProjection, kTransverseMercator}) {
        SCOPED_TRACE(projection);
        CapeProject("1", projection);
        ExpectAgreement(points, expected);
    }
}

}  // namespace
