#include <iterator>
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
    {"northern Lo-3, west of Greenwich",
     {{"Hemisphere", "1"}, {"Projection", "0"}, {"Datum", "186"}, {"PrimeMeridian", "-3"}},
     "+proj=tmerc +lat_0=0 +lon_0=-3 +k=1 +x_0=0 +y_0=0 +ellps=WGS84 +units=m +no_defs",
     1.0,
     // both sides of the meridian and of the equator
     {{-4.2, 51.5}, {-1.1, 57.0}, {-3.0, 40.0}, {-5.5, -1.5}, {0.4, 0.3}}},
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

// A rectangle's edges are straight in one system and curved in the other: a
// view 2 or 3 degrees from the meridian spans some 170 m more longitude along
// its far corners than its (left, bottom) and (right, top) corners give, and
// a parallel bows away from the equator on either side of the meridian.
struct RectCase {
    CadRect rect;
    bool fromMap;  // a map rectangle (a view) to degrees, else degrees to map
};

// The rectangle's boundary, every side cut into as many steps.
std::vector<std::pair<double, double>> Boundary(const CadRect& r, int steps) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= steps; ++i) {
        const double s = static_cast<double>(i) / steps;
        const double x = r.left + (r.right - r.left) * s, y = r.bottom + (r.top - r.bottom) * s;
        points.insert(points.end(), {{x, r.bottom}, {x, r.top}, {r.left, y}, {r.right, y}});
    }
    return points;
}

// cs2cs's bounds of the boundary's points carried from one system to the
// other (the southern Lo system negating easting and northing).
CadRect Cs2csBounds(const LoCase& c, const RectCase& r, const std::string& folder) {
    const std::string input = folder + "/cs2cs_boundary.txt";
    {
        std::ofstream out(input);
        out.precision(17);
        for (const auto& [a, b] : Boundary(r.rect, 4000))
            out << (r.fromMap ? c.sign * a : a) << ' ' << (r.fromMap ? c.sign * b : b) << '\n';
    }
    const std::string geographic = "+proj=longlat +ellps=WGS84 +no_defs";
    const std::string command = "cs2cs -f %.12f " + (r.fromMap ? std::string(c.tmerc) + " +to " + geographic
                                                                : geographic + " +to " + c.tmerc);
    std::istringstream output(CommandOutput(command + " < " + input));
    CadRect bounds = CadRect::Empty();
    double a = 0, b = 0, height = 0;
    while (output >> a >> b >> height)
        r.fromMap ? bounds.ExtendToPoint(a, b) : bounds.ExtendToPoint(c.sign * a, c.sign * b);
    return bounds;
}

TEST_F(MapCoordinates, RectanglesBoundEveryPointOfTheirEdgesAsCs2csConvertsThem) {
    const std::vector<RectCase> rects[] = {
        {
            {{-215000, 3315000, -205000, 3325000}, true},   // a 10 km view 2 degrees east of Lo19
            {{285000, 2870000, 295000, 2880000}, true},     // 3 degrees west
            {{-50000, 3270000, 50000, 3370000}, true},      // 100 km across the meridian
            {{-150000, -60000, 150000, 60000}, true},       // across the meridian and the equator
            {{18.2, -33.9, 18.7, -33.65}, false},           // degrees west of the meridian
            {{17.5, -1.0, 20.5, 1.0}, false},               // across the meridian and the equator
        },
        {
            {{700000, 5600000, 720000, 5620000}, true},     // 20 km, 2.7 degrees east of Lo9
            {{400000, -200000, 600000, 300000}, true},      // across the meridian and the equator
            {{7.0, 45.0, 10.0, 46.0}, false},               // across the meridian
            {{10.5, -2.0, 12.0, 2.0}, false},               // across the equator, east of it
        },
        {
            {{-120000, 5600000, 80000, 5700000}, true},     // across the meridian
            {{-250000, -150000, -200000, 100000}, true},    // across the equator, west of it
            {{-6.0, 50.0, -1.0, 55.0}, false},              // across the meridian
            {{-2.5, -1.0, 0.5, 1.0}, false},                // across the equator and Greenwich
        },
    };
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const LoCase& c = kCases[i];
        project.Open(c.keys);
        for (const RectCase& r : rects[i]) {
            const CadRect expected = Cs2csBounds(c, r, project.Folder().string());
            ASSERT_LT(expected.left, expected.right) << "cs2cs (proj-bin) did not answer";
            CadRect got = r.rect;
            r.fromMap ? database.MapRectToLonLat(got, got) : database.MapRectFromLonLat(got, got);
            // Nothing of the rectangle outside the result, and little more:
            // a millimetre, or its share of a degree.
            const double tolerance = r.fromMap ? 1e-3 / 111000.0 : 1e-3;
            const std::string where = std::string(c.name) + " rectangle from " + std::to_string(r.rect.left) +
                                      "," + std::to_string(r.rect.bottom);
            EXPECT_NEAR(got.left, expected.left, tolerance) << where;
            EXPECT_NEAR(got.bottom, expected.bottom, tolerance) << where;
            EXPECT_NEAR(got.right, expected.right, tolerance) << where;
            EXPECT_NEAR(got.top, expected.top, tolerance) << where;
        }
    }
}

TEST_F(MapCoordinates, TheLocalProjectionPassesCoordinatesThrough) {
    project.Open({{"Projection", "-1"}});
    double x = 0, y = 0;
    database.MapFromLonLat(2500.25, -1200.5, x, y);
    EXPECT_EQ(x, 2500.25);
    EXPECT_EQ(y, -1200.5);
    CadRect rect{-30.5, 12.0, 400.25, 13.5};
    database.MapRectToLonLat(rect, rect);
    EXPECT_EQ(rect.left, -30.5);
    EXPECT_EQ(rect.bottom, 12.0);
    EXPECT_EQ(rect.right, 400.25);
    EXPECT_EQ(rect.top, 13.5);
}

}  // namespace
