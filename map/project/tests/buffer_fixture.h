#pragma once
// A project of three themes over random objects (Wells points, Roads lines,
// Zones regions) and a two-vertex line (Road), indexed, with shapely's
// buffer of an object's vertices to compare a buffer outline with.

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "gindex_fixture.h"
#include "gindex_random_objects.h"

// Per line "kind distance segments-per-quarter x y x y ...": the area and
// perimeter of the exterior of shapely's buffer.
inline constexpr const char* kBufferScript = R"(
import sys
from shapely.geometry import Point, Polygon, LineString
for line in open(sys.argv[1]):
    f = line.split()
    kind, d, quad = int(f[0]), float(f[1]), int(f[2])
    xy = [float(v) for v in f[3:]]
    points = list(zip(xy[0::2], xy[1::2]))
    shape = Point(points[0]) if kind == 0 else LineString(points) if kind == 1 else Polygon(points)
    outline = Polygon(shape.buffer(d, resolution=quad).exterior)
    print(repr(outline.area), repr(outline.length))
)";

class BufferProject : public GindexTest {
protected:
    static constexpr const char* kKinds[] = {"Wells", "Roads", "Zones"};

    void SetUp() override {
        GindexTest::SetUp();
        const CadRect area{17.2, -34.6, 19.9, -32.1};
        std::string sql;
        for (int kind = 0; kind < 3; ++kind) {
            const std::string name = kKinds[kind], coords = name + " Coords";
            std::vector<tMapObject> all = RandomObjects(31 + kind, 45, area), mine;
            for (std::size_t i = kind; i < all.size(); i += 3)
                mine.push_back(all[i]);
            m_objects.push_back(mine);
            sql += CoordTable(coords) + "CREATE TABLE [" + name +
                   " Attributes] (GG_ID LONG, Label CHAR(20));" +
                   ThemeRow(name, kind, coords, name + " Attributes") + Rows(mine, coords);
            for (const tMapObject& o : mine)
                sql += "INSERT INTO [" + name + " Attributes] VALUES (" + std::to_string(o.id) + ", '" +
                       name + std::to_string(o.id) + "');";
        }
        sql += ThemeRow("Road", 1, "Road Coords", "Road Attributes") + CoordTable("Road Coords") +
               "CREATE TABLE [Road Attributes] (GG_ID LONG);INSERT INTO [Road Attributes] VALUES (4);"
               "INSERT INTO [Road Coords] VALUES (4, 0, 18.2, -33.1, 0, 0), (4, 1, 18.2, -33.1, 0, 0), "
               "(4, 2, 18.3, -33.05, 0, 0);";
        OpenProject(sql);
        mapGetDatabase()->LoadThemes();
        Index().Reindex();
        double x0, y0, x1, y1;
        mapGetDatabase()->MapFromLonLat(18, -33, x0, y0);
        mapGetDatabase()->MapFromLonLat(18.01, -33, x1, y1);
        m_distance = std::hypot(x1 - x0, y1 - y0);
    }
    CTheme& Theme(const char* name) { return *mapGetDatabase()->GetThemeByName(name); }

    // The object's vertices in map units as a line of kBufferScript's input.
    std::string ScriptLine(CTheme& theme, int id, int kind, int quarter) {
        int read = 0;
        EXPECT_EQ(theme.GetPolygonByID(id, read), 1);
        std::ostringstream line;
        line.precision(17);
        line << kind << " " << m_distance << " " << quarter;
        for (int i = 0; i < read; ++i)
            line << " " << theme.GetpPolyHold()[2 * i] << " " << theme.GetpPolyHold()[2 * i + 1];
        line << "\n";
        return line.str();
    }

    // The outline's area against shapely's line: neighbouring outline
    // vertices a step apart on their circle, one long side of each sausage
    // leaning by two steps over its segment.
    void ExpectArea(double area, const std::string& shapely, int kind, double step, const std::string& what) {
        double expected = 0, perimeter = 0;
        std::istringstream(shapely) >> expected >> perimeter;
        const double chord = m_distance * (1 - std::cos(kind == kPointTheme ? step / 2 : 2 * step));
        EXPECT_NEAR(area, expected, perimeter * chord) << what;
    }

    static double Area(const double* slots, int from, int to) {
        double twice = 0;
        for (int i = from; i < to; ++i) {
            const int j = i + 1 < to ? i + 1 : from;
            twice += slots[2 * i] * slots[2 * j + 1] - slots[2 * j] * slots[2 * i + 1];
        }
        return std::abs(twice) / 2;
    }

    std::vector<std::vector<tMapObject>> m_objects;
    double m_distance = 0;
};
