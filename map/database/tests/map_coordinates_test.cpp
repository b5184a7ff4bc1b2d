#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/cad_rect.h"
#include "command_output.h"
#include "map/database/vl_database.h"
#include "map_project_fixture.h"

#include <gtest/gtest.h>

namespace {

struct Geographic {
    double longitude, latitude;
};

// A Lo system and the same projection as PROJ's cs2cs writes it.
struct LoCase {
    const char* name;
    MapProjectFiles::Keys keys;
    const char* tmerc;  // cs2cs's target system
    double sign;        // the southern Lo system negates easting and northing
    std::vector<Geographic> points;
};

const LoCase kCases[] = {
    {"southern Lo19",
     {{"Hemisphere", "0"},
      {"Projection", "0"},
      {"Datum", "186"},
      {"PrimeMeridian", "19"},
      {"MeridianScale", "1"}},
     "+proj=tmerc +lat_0=0 +lon_0=19 +k=1 +x_0=0 +y_0=0 +ellps=WGS84 +units=m +no_defs",
     -1.0,
     // west and east of the meridian, on it, and north of the equator
     {{18.2, -33.9}, {19.9, -34.4}, {19.0, -25.75}, {17.35, 2.4}, {20.6, 0.05}}},
    {"northern Lo9 with scale and false easting",
     {{"Hemisphere", "1"},
      {"Projection", "0"},
      {"Datum", "186"},
      {"PrimeMeridian", "9"},
      {"MeridianScale", "0.9996"},
      {"FalseEasting", "500000"},
      {"FalseNorthing", "100000"}},
     "+proj=tmerc +lat_0=0 +lon_0=9 +k=0.9996 +x_0=500000 +y_0=100000 +ellps=WGS84 +units=m +no_defs",
     1.0,
     {{8.1, 47.3}, {10.4, 53.6}, {9.5, -2.1}, {7.25, -0.5}}},
};

// cs2cs's easting and northing of each point.
std::vector<std::pair<double, double>> Cs2csProjected(const LoCase& c, const std::string& folder) {
    const std::string input = folder + "/cs2cs_points.txt";
    {
        std::ofstream out(input);
        out.precision(17);
        for (const Geographic& g : c.points)
            out << g.longitude << ' ' << g.latitude << '\n';
    }
    std::istringstream output(CommandOutput(
        std::string("cs2cs -f %.9f +proj=longlat +ellps=WGS84 +no_defs +to ") + c.tmerc + " < " + input));
    std::vector<std::pair<double, double>> result;
    double easting = 0, northing = 0, height = 0;
    while (output >> easting >> northing >> height)
        result.emplace_back(easting, northing);
    return result;
}

struct MapCoordinates : ::testing::Test {
    MapProjectFiles project;
    CVLDatabase database;
};

TEST_F(MapCoordinates, BothWaysAgreeWithCs2csToAMillimetre) {
    constexpr double kMillimetre = 1e-3;
    constexpr double kMillimetreInDegrees = 1e-3 / 111000.0;
    for (const LoCase& c : kCases) {
        project.Open(c.keys);
        const auto projected = Cs2csProjected(c, project.Folder().string());
        ASSERT_EQ(projected.size(), c.points.size()) << "cs2cs (proj-bin) did not answer";
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const Geographic& g = c.points[i];
            const double expectedX = c.sign * projected[i].first, expectedY = c.sign * projected[i].second;
            double x = 0, y = 0;
            database.MapFromLonLat(g.longitude, g.latitude, x, y);
            EXPECT_NEAR(x, expectedX, kMillimetre) << c.name << " point " << i;
            EXPECT_NEAR(y, expectedY, kMillimetre) << c.name << " point " << i;
            double longitude = 0, latitude = 0;
            database.MapToLonLat(expectedX, expectedY, longitude, latitude);
            EXPECT_NEAR(longitude, g.longitude, kMillimetreInDegrees) << c.name << " point " << i;
            EXPECT_NEAR(latitude, g.latitude, kMillimetreInDegrees) << c.name << " point " << i;
        }
    }
}

TEST_F(MapCoordinates, RectanglesConvertCornerByCornerWithTheirSidesInOrder) {
    for (const LoCase& c : kCases) {
        project.Open(c.keys);
        const CadRect geographic{c.points[0].longitude, c.points[0].latitude, c.points[0].longitude + 0.5,
                                 c.points[0].latitude + 0.25};
        CadRect map{};
        database.MapRectFromLonLat(geographic, map);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        database.MapFromLonLat(geographic.left, geographic.bottom, x1, y1);
        database.MapFromLonLat(geographic.right, geographic.top, x2, y2);
        // The southern system's x grows westward and y southward: the
        // corners swap places, the rectangle keeps left below right.
        EXPECT_EQ(x1 > x2, c.sign < 0) << c.name;
        EXPECT_EQ(map.left, std::min(x1, x2)) << c.name;
        EXPECT_EQ(map.right, std::max(x1, x2)) << c.name;
        EXPECT_EQ(map.bottom, std::min(y1, y2)) << c.name;
        EXPECT_EQ(map.top, std::max(y1, y2)) << c.name;

        CadRect back = map;
        database.MapRectToLonLat(back, back);  // in and out one rectangle
        EXPECT_NEAR(back.left, geographic.left, 1e-11) << c.name;
        EXPECT_NEAR(back.bottom, geographic.bottom, 1e-11) << c.name;
        EXPECT_NEAR(back.right, geographic.right, 1e-11) << c.name;
        EXPECT_NEAR(back.top, geographic.top, 1e-11) << c.name;
    }
}

TEST_F(MapCoordinates, TheLocalProjectionPassesCoordinatesThrough) {
    project.Open({{"Projection", "-1"}});
    double x = 0, y = 0;
    database.MapFromLonLat(2500.25, -1200.5, x, y);
    EXPECT_EQ(x, 2500.25);
    EXPECT_EQ(y, -1200.5);
}

}  // namespace
